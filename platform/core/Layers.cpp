#include "platform/core/Layers.h"

#include <array>

namespace engine {
namespace {
constexpr std::array<std::pair<std::string_view, int>, 5> kNamed{{
    {"Default", Layers::Default},
    {"TransparentFX", Layers::TransparentFX},
    {"Ignore Raycast", Layers::IgnoreRaycast},
    {"Water", Layers::Water},
    {"UI", Layers::UI},
}};
}

int Layers::NameToLayer(std::string_view name) {
    for (auto [n, layer] : kNamed)
        if (n == name) return layer;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    for (auto [n, l] : kNamed)
        if (l == layer) return std::string(n);
    return "";
}

}  // namespace engine
