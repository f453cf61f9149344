#pragma once
// AdPlacement: a surface of the 3D world on which the in-world advert SDK draws an advert. What a
// click on it does belongs to the SDK; the game only switches whether it takes clicks.
#include "platform/core/Component.h"

namespace engine {

class AdPlacement final : public Component {
public:
    bool clickInteraction = false;
};

}  // namespace engine
