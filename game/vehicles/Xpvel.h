#pragma once
// Xpvel: a person's hit reaction. Role 0 plays "Hit_Two" at every collision; role 1 plays
// "Jartvel" when Sam runs into it.
#include "platform/core/Component.h"

class Xpvel : public engine::Component {
public:
    int nmbr = 0;

protected:
    void OnCollisionEnter(engine::Collision& collision) override;
};
