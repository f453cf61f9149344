#pragma once
// TextTimer: shows a text from 2 s after its scene starts and removes it at 10 s. The text component
// on `Txt` is left disabled in the scene; Txttrue enables it, DestroiTXT destroys `Txt` 10 s later.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class TextTimer final : public engine::Component {
public:
    engine::Ref<engine::GameObject> Txt;  // an object with a text component

    void DestroiTXT();
    void Txttrue();

protected:
    void Start() override;
};
