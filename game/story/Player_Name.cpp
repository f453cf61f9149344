/*
 * Start picks one of two screen states by whether the "NAME" key exists, not by what it holds, and
 * fills the label in both cases. SetText updates the label and the key alone, so the named state
 * with its city button appears at the next Start.
 */
#include "game/story/Player_Name.h"

#include "platform/animation/Animator.h"
#include "platform/core/TypeRegistry.h"
#include "platform/prefs/Prefs.h"

using namespace engine;

void Player_Name::Start() {
    const bool named = Prefs::HasKey("NAME");
    playerName->SetText(Prefs::GetString("NAME"));
    if (!named) {
        // The car offer is left untouched in this branch, so it keeps whatever active state it
        // had.
        Dialog_TXT->SetActive(true);
        In_City_Button->SetActive(false);
        Camera_Blure->GetComponent<Animator>()->Play("Anim_Blure");
    } else {
        Dialog_TXT->SetActive(false);
        In_City_Button->SetActive(true);
        Cars_Buy_Dialog->SetActive(true);
        Camera_Blure->GetComponent<Animator>()->Play("Anim_Blure minus");
    }
}

// Closes nothing: the button's own scene calls do.
void Player_Name::SetText() {
    const std::string name = input->text();
    playerName->SetText(name);
    Prefs::SetString("NAME", name);
}

void RegisterPlayer_Name() {
    TypeRegistry::Get()
        .RegisterComponent<Player_Name>("Player_Name")
        .Field("input", &Player_Name::input)
        .Field("playerName", &Player_Name::playerName)
        .Field("Dialog_TXT", &Player_Name::Dialog_TXT)
        .Field("Camera_Blure", &Player_Name::Camera_Blure)
        .Field("In_City_Button", &Player_Name::In_City_Button)
        .Field("Cars_Buy_Dialog", &Player_Name::Cars_Buy_Dialog)
        .Operation("SetText", &Player_Name::SetText);
}
