#pragma once
// home_color: the light colour of the home, one of four picked by the player's buttons. The pick
// is stored ("Tiv_Color") and applied again to this object's material at every start; `dzer` (the
// colour buttons) shows while Sam is inside the trigger volume.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class home_color : public engine::Component {
public:
    engine::Ref<engine::GameObject> dzer;
    int tiv_color = 0;

    void red();
    void Yellow();
    void Blue();
    void Green();

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Pick(int value);
};
