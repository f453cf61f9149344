/*
 * Sets a cat running in two stages joined by isClicked. A trigger entry only starts the animation
 * and sound; catTrue places the cat and sets the flag, and from then on FixedUpdate does the
 * moving.
 */
#include "game/story/Cat.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"

using namespace engine;

void Cat::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Animal")) return;
    AnimObject->SetBool("CatRun", true);
    GetComponent<AudioSource>()->Play();
    // With the box off, a second entry through it cannot restart the sound.
    GetComponent<BoxCollider>()->SetEnabled(false);
}

void Cat::catTrue() {
    isClicked = true;
    transform().SetPositionAndRotation(Vector3(82.26f, 13.397f, -21.54f), Euler(0, 213.5f, 0));
    AnimObject->SetBool("CatRun", false);
    GetComponent<BoxCollider>()->size = Vector3(0, 136.311f, 0);
}

// Once going, every step moves the cat on and asks for catTrue again 5 s later.
void Cat::FixedUpdate() {
    if (!isClicked) return;
    Transform& cat = AnimObject->transform();
    // A step covers speed times the fixed step, 0.1 units at speed 5 and 0.02 s. It moves
    // AnimObject's transform, whereas catTrue places the component's own.
    cat.SetPosition(MoveTowards(cat.position(), target->transform().position(), speed * Time::fixedDeltaTime));
    Invoke("catTrue", 5);
}

void RegisterCat() {
    TypeRegistry::Get()
        .RegisterComponent<Cat>("Cat")
        .Field("AnimObject", &Cat::AnimObject)
        .Field("speed", &Cat::speed)
        .Field("isClicked", &Cat::isClicked)
        .Field("target", &Cat::target)
        .Operation("catTrue", &Cat::catTrue);
}
