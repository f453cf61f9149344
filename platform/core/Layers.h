#pragma once
// Layer numbers and names (0..31). Scene files may give a layer by name.
#include <string>
#include <string_view>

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
};

}  // namespace engine
