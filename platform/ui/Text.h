#pragma once
// Text: a line of text on a canvas. Every change of the text emits one trace line (TextTrace.h);
// setting the text it already shows is no change.
#include "platform/ui/Graphic.h"

#include <string>
#include <string_view>

namespace engine {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string_view text);

private:
    friend void RegisterUiTypes();
    std::string text_;
};

}  // namespace engine
