#pragma once
// CatCall: a cat that, once called (func1) and far enough from the object tagged "GirlTarget", runs
// to it on its navigation agent; within 2 units the character of `anim` is put in place and falls.
// The call button `but` shows while Sam is near the cat.
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/NavMeshAgent.h"

class CatCall : public engine::Component {
public:
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::GameObject> Player;
    float EnemyDistanceRun = 4;
    engine::Ref<engine::GameObject> mtecucich;
    engine::Ref<engine::Animator> anim;
    bool isClicked = true;
    engine::Ref<engine::AudioSource> Audio;
    engine::Ref<engine::GameObject> but;

    void func1();
    void myau();
    void GirlTalk();
    void MardTransform();

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
