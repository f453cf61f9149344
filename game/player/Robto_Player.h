#pragma once
// Robto_Player: hands control from Sam to the spider robot and back, and flies the robot's
// projectiles. Every operation is bound to an on-screen button or an animation event.
//
// Calling the robot puts it on the call point, takes control from Sam (his third-person input and
// character components) and points the follow camera at the robot; handing back does the reverse.
// A tap on fire holds the fire flag for 0.01 s of game time, and every frame that finds it set
// fires one projectile, an instance of the template. All projectiles fly to the one target point,
// read every frame; one that arrives stays there until something else removes it. The list of
// projectiles never shrinks: a new one takes the first entry left empty by a removed one.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

#include <vector>

class Robto_Player final : public engine::Component {
public:
    engine::Ref<engine::GameObject> Robot;             // inactive until called; bool "Jump_Robot"
    engine::Ref<engine::GameObject> Mard;              // Sam, with the third-person controller
    engine::Ref<engine::GameObject> Player_Camer;      // the on-foot camera with the follow camera
    engine::Ref<engine::Transform> Robot_Target;       // call point; the jetpack is parked there
    engine::Ref<engine::Transform> Jet;                // the jetpack object
    engine::Ref<engine::Transform> Bomb;               // projectile template
    engine::Ref<engine::Transform> Bomb_Target;        // where every projectile flies
    float speed = 0;                                   // projectile speed, units per second
    engine::Ref<engine::Transform> head;               // optional: turned towards the main camera
    engine::Ref<engine::Transform> bulletSpawnPoint;   // optional: else the own transform
    bool fire = false;                                 // firing flag (state)
    engine::Ref<engine::GameObject> Bullet;            // the projectile fired last (state)
    std::vector<engine::Ref<engine::GameObject>> _bullets;  // in flight; removed ones read empty (state)

    void Robot_Button_Func();
    void Mard_Button_Func();
    void Fire_True();
    void Fire_False();
    void Robot_Jump();
    void Robot_Jump_False();
    void JetPack_Trans();

protected:
    void Update() override;

private:
    void Firing();
    void Flight();
    void Head();
};
