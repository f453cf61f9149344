/*
 * Changes the text, ends edits and plays typed input through the same tap check a player meets.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/TextTrace.h"

namespace engine {

void InputField::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    TraceTextChange(*this, text_);
    onValueChanged.Invoke();
}

void InputField::EndEdit() {
    focused_ = false;
    onEndEdit.Invoke();
}

ClickResult InputField::Submit(std::string_view text) {
    // A refused tap returns here, leaving text and focus untouched.
    ClickResult result = Click();
    if (!result) return result;
    SetText(text);
    EndEdit();
    return result;
}

}  // namespace engine
