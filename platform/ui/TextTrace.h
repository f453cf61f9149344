#pragma once
// The transcript line of a text shown to the player changing: `Path/To/Object: "new text"`.
#include <string_view>

namespace engine {

class Component;

void TraceTextChange(const Component& shownBy, std::string_view text);

}  // namespace engine
