/*
 * Keeps a material's named colours, floats and keywords in plain lists searched from the front,
 * and copies a whole material for a renderer's own use. Setters overwrite an entry of the same
 * name or append a new one, so each name stays unique as long as changes go through them. "_Color"
 * bypasses the lists and goes to the color field.
 */
#include "platform/rendering/Material.h"

#include "platform/core/TypeRegistry.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kColorProperty = "_Color";

// The pointer goes into the vector's storage, so it is valid only until the list grows or shrinks.
template <class P>
P* FindProperty(std::vector<P>& list, std::string_view name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const P& p) { return p.name == name; });
    return it == list.end() ? nullptr : &*it;
}
template <class P>
const P* FindProperty(const std::vector<P>& list, std::string_view name) {
    return FindProperty(const_cast<std::vector<P>&>(list), name);
}

}  // namespace

void Material::SetColor(std::string_view property, const Color& value) {
    if (property == kColorProperty) {
        color = value;
    } else if (MaterialColor* p = FindProperty(colors, property)) {
        p->value = value;
    } else {
        colors.push_back({std::string(property), value});
    }
}

Color Material::GetColor(std::string_view property) const {
    // Tested first, so an entry named "_Color" placed directly in the list is never read.
    if (property == kColorProperty) return color;
    const MaterialColor* p = FindProperty(colors, property);
    return p ? p->value : Colors::clear;
}

void Material::SetFloat(std::string_view property, float value) {
    if (MaterialFloat* p = FindProperty(floats, property))
        p->value = value;
    else
        floats.push_back({std::string(property), value});
}

float Material::GetFloat(std::string_view property) const {
    const MaterialFloat* p = FindProperty(floats, property);
    return p ? p->value : 0.f;
}

// Tells a float set to 0 from one never set, which GetFloat cannot.
bool Material::HasProperty(std::string_view property) const {
    return property == kColorProperty || FindProperty(colors, property) || FindProperty(floats, property);
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) { std::erase(keywords, keyword); }

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

// Copied field by field: a field added to Material must be added here too, or instances lose its
// value.
std::unique_ptr<Material> Material::MakeInstance() const {
    auto copy = std::make_unique<Material>();
    TypeRegistry::Get().Stamp(*copy, typeid(Material));
    // Copying a copy appends again: "Stone (Instance)" becomes "Stone (Instance) (Instance)".
    copy->name = name + " (Instance)";
    copy->color = color;
    copy->mainTexture = mainTexture;
    copy->mainTextureOffset = mainTextureOffset;
    copy->colors = colors;
    copy->floats = floats;
    copy->keywords = keywords;
    return copy;
}

}  // namespace engine
