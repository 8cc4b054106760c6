#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Rgba.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scenes/Component.h"

namespace Engine {

class Material;

/// Whether a renderer shows only inside the sprite masks that its camera sees, only outside them, or regardless.
enum class MaskInteraction { None, VisibleInside, VisibleOutside };

/// Everything that is drawn: sprites, lines, widgets. Each camera draws the enabled renderers on the layers of its mask
/// in one order: by sorting layer, then SortingOrder, then the farther z first, then the order of the scene tree. So a
/// sprite and a widget interleave by the same rules.
///
/// A kind of renderer overrides Submit and adds its shapes to the list in world units: a widget adds one textured,
/// tinted quad with `list.AddQuad(texture, worldRect, uv)`, inside `list.PushClip(rect)` and `list.PopClip()` when a
/// clip mask holds it.
class Renderer : public Component {
public:
    /// Straight colour; floats, so that halving and doubling the alpha gives it back.
    Rgba Color() const { return color_; }
    void SetColor(Rgba color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    /// The sorting layer by name, from the resource "SortingLayers". An unknown name logs an error and keeps the layer.
    const std::string& SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int SortingLayerId() const { return sortingLayerId_; }
    void SetSortingLayerId(int id);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// Shared with other renderers; none for the normal shading.
    Ref<Material> SharedMaterial() const { return material_; }
    void SetMaterial(Ref<Material> material);
    /// This renderer's own copy, made on first use, so that changing it leaves the shared one alone.
    Material& InstanceMaterial();

    Engine::MaskInteraction MaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(Engine::MaskInteraction interaction) { maskInteraction_ = interaction; }

    /// What it covers in the world; a point at its position when it draws nothing.
    virtual Bounds WorldBounds() const;

    /// The sort key among renderers, for the picture module.
    struct SortKey {
        int layerRank;
        int order;
        float z;
    };
    SortKey Key() const;
    /// Adds this renderer's shapes for one camera.
    virtual void Submit(DrawList& list) const = 0;

protected:
    void OnLoaded() override;

private:
    Rgba color_;
    /// The authored name; the id follows it.
    std::string sortingLayer_;
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
    Ref<Material> material_;
    Ref<Material> instanceMaterial_;
    Engine::MaskInteraction maskInteraction_ = Engine::MaskInteraction::None;
};

/// A component that takes its object's subtree from the cameras: the subtree's renderers are drawn after every camera,
/// straight onto the screen, with a world unit for a pixel from the lower left. Such subtrees draw in their
/// ScreenOrder, the lower first.
class ScreenLayer {
public:
    virtual bool IsScreenLayer() const = 0;
    virtual int ScreenOrder() const = 0;

protected:
    ~ScreenLayer() = default;
};

/// The sorting layers, from the resource "SortingLayers": a list of names, drawn first to last. "Default" has the id 0
/// and stands first unless the list places it.
namespace SortingLayers {

/// -1 for an unknown name.
int Id(std::string_view name);
/// Empty for an unknown id.
const std::string& Name(int id);
/// Where the layer is drawn among the others.
int Rank(int id);

} // namespace SortingLayers
} // namespace Engine
