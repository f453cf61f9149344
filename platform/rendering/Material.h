#pragma once
// Material: a shared asset ("materials" in a scene file's assets) that renderers draw with.
//
// Besides its colour, main texture and main-texture offset, a material holds named properties as a
// shader would: colours ("_EmissionColor"), floats ("_Metallic") and enabled keywords ("_EMISSION").
// There is no shader to say which names exist, so any name may be set; reading one never set gives
// the zero value (a clear colour, 0). The colour property "_Color" is `color` itself.
//
// Changing a shared material changes it for every renderer that uses it; a renderer's `material`
// (Renderer.h) is its own copy, made on first use and named "<name> (Instance)".
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/rendering/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MaterialColor {
    std::string name;
    Color value;
};

struct MaterialFloat {
    std::string name;
    float value = 0;
};

class Material final : public Asset {
public:
    Color color = Colors::white;
    Ref<Texture> mainTexture;
    Vector2 mainTextureOffset{0};
    std::vector<MaterialColor> colors;
    std::vector<MaterialFloat> floats;
    std::vector<std::string> keywords;  // the enabled ones, in the order enabled

    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    // A copy of every property under the name "<name> (Instance)", with its registered type.
    std::unique_ptr<Material> MakeInstance() const;
};

}  // namespace engine
