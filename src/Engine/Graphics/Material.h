#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Rgba.h"

namespace Engine {

/// The built-in ways to shade a drawn texel.
enum class Shading {
    /// Texture times colour, blended over what lies below.
    Normal,
    /// Added to what lies below, for glows.
    Additive,
    /// Towards grey by the float "Amount" (1 when unset).
    Grayscale,
};

/// How a renderer's texels are shaded: a shading, a colour that multiplies the renderer's own, and named floats that
/// the shading reads. Renderers that share a material batch together.
class Material : public Asset {
public:
    Engine::Shading Shading() const { return shading_; }
    void SetShading(Engine::Shading shading) { shading_ = shading; }
    Rgba Color;

    float Float(std::string_view name, float fallback = 0) const;
    bool HasFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    /// A new material with the same settings, for one renderer's own changes.
    Ref<Material> Copy() const;

private:
    Engine::Shading shading_ = Engine::Shading::Normal;
    OrderedMap<std::string, float> floats_;
};

} // namespace Engine
