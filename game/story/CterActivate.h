#pragma once
// CterActivate: a show trigger for the player tagged "Animal". Form 0 shows `Cter` and, 0.3 s later,
// becomes form 1 and hides itself; form 1 shows `KacinText` for 3 s, then hides it and itself.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class CterActivate : public engine::Component {
public:
    int ctertiv = 0;
    engine::Ref<engine::GameObject> Cter;
    engine::Ref<engine::GameObject> KacinText;

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    friend void RegisterCterActivate();
    void TivPlus();
    void KacinTxtfalse();
};
