#pragma once
// CameraRotete: one room interaction of the home (a door, a dance, sitting down and getting up, a
// character sent walking, the girl's call, the dog). Buttons bound in the scene call the func…
// operations that fit the interaction; they animate MyPivot and, for some, the camera pivot
// MyPivot2 with its follow camera. The trigger volume's role (trgNumber) starts an idle animation
// or shows the prompt `Door` while the player is inside. One `state` toggle serves every two-way
// operation, so an instance carries one interaction.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class CameraRotete : public engine::Component {
public:
    engine::Ref<engine::GameObject> MyPivot;
    engine::Ref<engine::GameObject> MyPivot2;
    engine::Ref<engine::GameObject> Door;
    engine::Ref<engine::GameObject> Mard;
    int trgNumber = 0;
    engine::Ref<engine::Animator> animPivot;
    engine::Ref<engine::Animator> animPivot2;
    bool state = true;
    bool GirlCall = false;
    engine::Ref<engine::GameObject> GirlButtonCul;

    void func3();
    void func4();
    void func5();
    void func6();
    void func7();
    void func8();
    void func9();
    void func10();
    void func11();
    void func12();
    void func13();

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // Plays the sound of the named object, then the first or second state by `state`, and flips it.
    void TwoWay(const char* sound, const char* whenTrue, const char* whenFalse);
};
