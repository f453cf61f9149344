#pragma once
// TextMesh: a text shown in the 3D world. Changes are traced as for a UI Text.
#include "platform/core/Component.h"

#include <string>
#include <string_view>

namespace engine {

class TextMesh : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string_view text);

private:
    friend void RegisterUiTypes();
    std::string text_;
};

}  // namespace engine
