#pragma once
// InputField: a text the player types. An accepted tap starts editing (isFocused). Every change of
// the text emits a trace line (TextTrace.h) and invokes onValueChanged; ending the edit invokes
// onEndEdit. The runner types with Submit, which a field that ignores taps refuses.
#include "platform/core/SceneEvent.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <string_view>

namespace engine {

class InputField : public Selectable {
public:
    SceneEvent onValueChanged;
    SceneEvent onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    bool isFocused() const { return focused_; }
    void EndEdit();
    // A tap on the field, the text typed, then the end of the edit.
    ClickResult Submit(std::string_view text);

protected:
    void Press() override { focused_ = true; }

private:
    friend void RegisterUiTypes();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
