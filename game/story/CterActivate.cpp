/*
 * Answers an "Animal" entry according to ctertiv, then hides its own object through a delayed
 * call; values other than 0 and 1 do nothing.
 */
#include "game/story/CterActivate.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

void CterActivate::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Animal")) return;
    if (ctertiv == 0) {
        Cter->SetActive(true);
        Invoke("TivPlus", 0.3f);
    } else if (ctertiv == 1) {
        KacinText->SetActive(true);
        Invoke("KacinTxtfalse", 3);
    }
}

void CterActivate::TivPlus() {
    // Counted up before the object is hidden, so that once it is activated again the next entry
    // takes the text branch.
    ++ctertiv;
    gameObject().SetActive(false);
}

void CterActivate::KacinTxtfalse() {
    // KacinText is switched off on its own, so it disappears even if it is not a child of this
    // object.
    KacinText->SetActive(false);
    gameObject().SetActive(false);
}

void RegisterCterActivate() {
    engine::TypeRegistry::Get()
        .RegisterComponent<CterActivate>("CterActivate")
        .Field("ctertiv", &CterActivate::ctertiv)
        .Field("Cter", &CterActivate::Cter)
        .Field("KacinText", &CterActivate::KacinText)
        .Operation("TivPlus", &CterActivate::TivPlus)
        .Operation("KacinTxtfalse", &CterActivate::KacinTxtfalse);
}
