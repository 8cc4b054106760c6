#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Rgba.h"

namespace Engine {

class Texture;

/// The built-in ways to shade a drawn texel.
enum class Shading {
    /// Texture times colour, blended over what lies below.
    Normal,
    /// Added to what lies below, for glows.
    Additive,
    /// Towards grey by the float "Amount" (1 when unset).
    Grayscale,
    /// Green-grey, as through a night-vision sight, except through a hole. The hole is the texture "HoleTexture"
    /// laid over the rectangle "HoleBounds" (x, y, width, height); its alpha lets the true colour through. Both are
    /// in the space of "MainBounds", the rectangle the drawn texels fill, whose texture coordinates run from the first
    /// two parts of "MainUv" to the last two. Without a hole texture the whole sprite is night-vision.
    NightVision,
};

/// How a renderer's texels are shaded: a shading, a colour that multiplies the renderer's own, and named floats,
/// vectors and textures that the shading reads. Renderers that share a material batch together.
class Material : public Asset {
public:
    Engine::Shading Shading() const { return shading_; }
    void SetShading(Engine::Shading shading) { shading_ = shading; }
    Rgba Color;

    float Float(std::string_view name, float fallback = 0) const;
    bool HasFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Vec4 Vector(std::string_view name, Vec4 fallback = Vec4(0)) const;
    bool HasVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    /// None when unset.
    Ref<Engine::Texture> Texture(std::string_view name) const;
    void SetTexture(std::string_view name, Ref<Engine::Texture> texture);

    /// A new material with the same settings, for one renderer's own changes.
    Ref<Material> Copy() const;

private:
    Engine::Shading shading_ = Engine::Shading::Normal;
    OrderedMap<std::string, float> floats_;
    OrderedMap<std::string, Vec4> vectors_;
    OrderedMap<std::string, Ref<Engine::Texture>> textures_;
};

} // namespace Engine
