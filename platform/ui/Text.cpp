/*
 * Stores new text and traces it, skipping text equal to the current one.
 */
#include "platform/ui/Text.h"

#include "platform/ui/TextTrace.h"

namespace engine {

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    TraceTextChange(*this, text_);
}

}  // namespace engine
