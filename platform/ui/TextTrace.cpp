/*
 * Writes the trace line for changed text.
 */
#include "platform/ui/TextTrace.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

#include <fmt/format.h>

namespace engine {

void TraceTextChange(const Component& shownBy, std::string_view text) {
    // The {:?} format quotes and escapes the text, so a line break stays within one line.
    if (Trace::Active()) Trace::Emit(TraceKind::Text, fmt::format("{}: {:?}", shownBy.gameObject().Path(), text));
}

}  // namespace engine
