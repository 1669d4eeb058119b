#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Named float, colour and vector properties a visual is drawn with; each visual owns its own instance, so
/// setting a property changes that visual only. The renderer reads the properties named below; others are kept
/// for the game's own use. Unset properties read as the fallback given to the getter.
class Material final {
public:
    /// Float in [0, 1]: how far the drawn colour is blended toward the hit-effect colour (1: a flat silhouette).
    static constexpr std::string_view HitEffectBlend = "_HitEffectBlend";
    /// Colour the hit effect blends toward; white when unset.
    static constexpr std::string_view HitEffectColor = "_HitEffectColor";
    /// Colour multiplied into every drawn pixel; white when unset.
    static constexpr std::string_view TintColor = "_TintColor";
    /// Texture whose offset and scale pick the drawn cell of a sprite sheet (see MainTextureCell).
    static constexpr std::string_view MainTexture = "_MainTex";

    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name, float fallback = 0) const;
    void SetColor(std::string_view name, Color value);
    [[nodiscard]] Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    void SetVector(std::string_view name, Vector2 value);
    [[nodiscard]] Vector2 GetVector(std::string_view name, Vector2 fallback = {}) const;

    /// Texture offset and scale are the vector properties "<texture>_Offset" and "<texture>_Scale" (fraction of
    /// the texture, origin at its bottom-left). Offset (0.25, 0) with scale (0.25, 1) shows the second of four
    /// cells in a row.
    void SetTextureOffset(std::string_view texture, Vector2 offset);
    [[nodiscard]] Vector2 GetTextureOffset(std::string_view texture) const;
    void SetTextureScale(std::string_view texture, Vector2 scale);
    [[nodiscard]] Vector2 GetTextureScale(std::string_view texture) const;

    [[nodiscard]] Color Tint() const { return GetColor(TintColor); }
    [[nodiscard]] float HitEffectAmount() const { return Math::Clamp01(GetFloat(HitEffectBlend)); }
    [[nodiscard]] Color HitEffectTarget() const { return GetColor(HitEffectColor); }
    /// The part of the texture "_MainTex" shows, in texture coordinates (0..1, origin at the top-left as backends
    /// sample them): the whole texture when no offset or scale is set.
    [[nodiscard]] Rect MainTextureCell() const;

private:
    enum class EKind { Float, Color, Vector };
    struct Property {
        std::string name;
        EKind kind;
        float number = 0;
        Color color;
        Vector2 vector;
    };
    // A visual has a handful of properties, so a flat list beats a map.
    [[nodiscard]] const Property* Find(std::string_view name, EKind kind) const;
    Property& FindOrAdd(std::string_view name, EKind kind);
    std::vector<Property> properties;
};

}  // namespace Engine
