/*
 * Translates between layer numbers and names by searching a fixed table first and then a map of
 * declared names shared by the whole process. Declare uses both lookups to keep numbers and names
 * unique, so the two directions agree.
 */
#include "platform/core/Layers.h"

#include <array>
#include <map>

namespace engine {
namespace {
constexpr std::array<std::pair<std::string_view, int>, 5> kNamed{{
    {"Default", Layers::Default},
    {"TransparentFX", Layers::TransparentFX},
    {"Ignore Raycast", Layers::IgnoreRaycast},
    {"Water", Layers::Water},
    {"UI", Layers::UI},
}};

// A function-local static is built on first use, so it does not depend on static initialisation
// order.
std::map<int, std::string>& declared() {
    static std::map<int, std::string> d;
    return d;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    for (auto [n, layer] : kNamed)
        if (n == name) return layer;
    for (const auto& [layer, n] : declared())
        if (n == name) return layer;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    for (auto [n, l] : kNamed)
        if (l == layer) return std::string(n);
    if (auto it = declared().find(layer); it != declared().end()) return it->second;
    return "";
}

bool Layers::Declare(int layer, std::string name, std::string& error) {
    // An empty name from LayerToName means the number is free: 8 can be declared, 4 is refused as
    // "Water".
    if (layer < 0 || layer > 31 || !LayerToName(layer).empty()) {
        error = "layer " + std::to_string(layer) + " is not free (0 to 31, without the named ones)";
        return false;
    }
    if (name.empty() || NameToLayer(name) >= 0) {
        error = "the layer name \"" + name + "\" is empty or taken";
        return false;
    }
    declared()[layer] = std::move(name);
    return true;
}

void Layers::ClearDeclared() { declared().clear(); }

std::vector<std::string> Layers::Names() {
    std::vector<std::string> names;
    for (auto [n, l] : kNamed) names.emplace_back(n);
    for (const auto& [l, n] : declared()) names.push_back(n);
    return names;
}

}  // namespace engine
