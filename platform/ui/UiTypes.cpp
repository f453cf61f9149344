/*
 * Enters the UI's asset, record and component types in the type registry and then puts the UI
 * system into the frame. Each entry ties a name to a C++ member, and some pair the member with its
 * setter or add a method as an operation. The core and input registrations run before these
 * entries, and the UI system is added after them, so the order of the calls matters.
 */
#include "platform/ui/UiTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"
#include "platform/input/InputTypes.h"
#include "platform/scene/SceneFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

namespace engine {

void RegisterUiTypes() {
    // Set before any work is done, so a repeated call returns at once and neither registers the
    // types again nor adds the UI system to the frame a second time.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterCoreTypes();
    RegisterInputTypes();  // first, so input is read before the UI handles pointers
    TypeRegistry& r = TypeRegistry::Get();

    r.RegisterAsset<Sprite>("Sprite");
    SceneFile::RegisterAssetCategory("sprites", "Sprite");
    r.RegisterRecord<Rect>("Rect")
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height);

    r.RegisterComponent<Canvas>("Canvas").Field("sortingOrder", &Canvas::sortingOrder);
    r.RegisterComponent<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    r.RegisterComponent<RectTransform>("RectTransform")
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);

    // Registered ahead of Image and Text, which name Graphic as their base; their own entries list
    // just the fields they add to color and raycastTarget.
    r.RegisterComponent<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
    // The entry gives SetFillAmount along with the stored member, so a write can go through the
    // setter instead of straight into fillAmount_. Text, TextMesh, Toggle and InputField pair a
    // member with a setter in the same way.
    r.RegisterComponent<Image, Graphic>("Image")
        .Field("sprite", &Image::sprite)
        .Field("fillAmount", &Image::fillAmount_, &Image::SetFillAmount);
    r.RegisterComponent<Text, Graphic>("Text").Field("text", &Text::text_, &Text::SetText);
    r.RegisterComponent<TextMesh>("TextMesh").Field("text", &TextMesh::text_, &TextMesh::SetText);

    // Base of Button, Toggle and InputField below, so interactable is listed once, here.
    r.RegisterComponent<Selectable>("Selectable").Field("interactable", &Selectable::interactable);
    r.RegisterComponent<Button, Selectable>("Button").Field("onClick", &Button::onClick);
    r.RegisterComponent<Toggle, Selectable>("Toggle")
        .Field("isOn", &Toggle::isOn_, &Toggle::SetIsOn)
        .Field("onValueChanged", &Toggle::onValueChanged);
    // EndEdit is a method and not a value, so it is entered as an operation beside the fields.
    r.RegisterComponent<InputField, Selectable>("InputField")
        .Field("text", &InputField::text_, &InputField::SetText)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Operation("EndEdit", &InputField::EndEdit);

    r.RegisterComponent<EventTrigger>("EventTrigger")
        .Field("onPointerDown", &EventTrigger::onPointerDown)
        .Field("onDrag", &EventTrigger::onDrag)
        .Field("onPointerUp", &EventTrigger::onPointerUp)
        .Field("onPointerClick", &EventTrigger::onPointerClick);
    r.RegisterComponent<EventSystem>("EventSystem");

    // The shared UiSystem joins the world that is current at the first call; later calls return
    // before they get here.
    World::Current().AddSystem(UiSystem::Get());
}

}  // namespace engine
