#pragma once
// Layer numbers and names (0..31). Scene files may give a layer by name: a built-in one, or one the
// content declares (build.json "layers": {"8": "Cars"}).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Layers {
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    // -1 when the name is not a layer
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // A content's own layer name; false with a message when the number or the name is taken.
    static bool Declare(int layer, std::string name, std::string& error);
    static void ClearDeclared();
    static std::vector<std::string> Names();  // built-in, then declared
};

}  // namespace engine
