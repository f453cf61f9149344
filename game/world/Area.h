#pragma once
// Area: a named area of a scene; it only carries its two fields.
#include "platform/core/Component.h"

#include <string>

class Area : public engine::Component {
public:
    std::string name;
    bool isCreated = false;
};
