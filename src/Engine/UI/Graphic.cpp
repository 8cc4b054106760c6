/*
 * Decides whether the pointer hits a widget and in what order widgets draw, and turns local shapes
 * into world vertices. A hit test takes the screen point through the root canvas into the world,
 * then into the object's own space to compare it with the rectangle; masks, canvas groups and ray
 * filters may still refuse it. Drawing enters through Submit, which skips what cannot show, pushes
 * the clip and leaves the shapes to the subclass. The draw order is built in working lists shared
 * between calls.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/Lists.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

ENGINE_TYPE(Engine::UI::Graphic, Engine::Renderer, RaycastTarget);

namespace Engine::UI {

Ref<RectTransform> Graphic::RectTransformOf() const { return Owner().GetComponent<RectTransform>(); }

// Inactive objects are searched too, so a widget finds its canvas even while the canvas is
// switched off.
Ref<Canvas> Graphic::GetCanvas() const { return Owner().GetComponentInParents<Canvas>(Inactive::Include); }

std::optional<Vec2> Graphic::ScreenToLocal(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas) return std::nullopt;
    return Vec2(Owner().InverseTransformPoint(canvas->RootCanvas()->ScreenToWorld(screenPoint)));
}

namespace {

// Asks the filters on the object and its ancestors, up to and including the nearest object with a
// canvas. The break comes after that object's own components, so a filter beside the canvas still
// counts.
bool FiltersAllow(const SceneObject& object, Vec2 screenPoint) {
    for (Ref<SceneObject> at = const_cast<SceneObject*>(&object); at; at = at->Parent()) {
        for (int index = 0; index < at->ComponentCount(); ++index) {
            const Component& component = at->ComponentAt(index);
            const auto* filter = dynamic_cast<const RaycastFilter*>(&component);
            if (filter && component.IsEnabled() && !filter->IsRaycastLocationValid(screenPoint)) return false;
        }
        if (at->GetComponent<Canvas>()) break;
    }
    return true;
}

} // namespace

bool Graphic::IsHitAt(Vec2 screenPoint) const {
    if (!RaycastTarget || !IsActiveAndEnabled()) return false;
    // A graphic folded flat covers nothing; its inverse would map every point onto its centre line.
    if (const Vec3 scale = Owner().WorldScale(); scale.x == 0 || scale.y == 0) return false;
    const Ref<RectTransform> rect = RectTransformOf();
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    if (!rect || !local || !rect->LocalRect().Contains(*local)) return false;
    // The clip is in screen pixels, so it is compared with the screen point and not with the local
    // one.
    if (const std::optional<Rect> clip = RectMask::ClipFor(Owner()); clip && !clip->Contains(screenPoint)) return false;
    return CanvasGroup::For(Owner()).blocksRaycasts && FiltersAllow(Owner(), screenPoint);
}

namespace {

/// What the hit test's ordering needs, kept from one call to the next so that a test made every frame allocates
/// nothing. Taken while in use, so that a nested call starts afresh.
struct DrawOrderLists {
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Graphic>> children;
    struct Keyed {
        Renderer::SortKey key;
        // The place before sorting. The sort is not stable by itself, so this last key is what
        // keeps equals in the order found.
        size_t found;
        Ref<Graphic> graphic;
    };
    std::vector<Keyed> keyed;
};
RunStatic<DrawOrderLists> spareLists;

void AddEnabled(const Canvas& canvas, std::vector<Ref<Graphic>>& children, std::vector<Ref<Graphic>>& graphics) {
    canvas.Owner().GetComponentsInChildren<Graphic>(children);
    for (const Ref<Graphic>& graphic : children) {
        if (graphic->IsEnabled()) graphics.push_back(graphic);
    }
}

/// The cameras' rule: sorting layer, then order, then the farther first; equals stay in the order found.
void SortAsDrawn(std::span<Ref<Graphic>> graphics, std::vector<DrawOrderLists::Keyed>& keyed) {
    keyed.clear();
    // Each key is worked out once here, not again in every comparison.
    for (size_t index = 0; index < graphics.size(); ++index)
        keyed.push_back({graphics[index]->Key(), index, graphics[index]});
    std::ranges::sort(keyed, [](const DrawOrderLists::Keyed& a, const DrawOrderLists::Keyed& b) {
        if (a.key.layerRank != b.key.layerRank) return a.key.layerRank < b.key.layerRank;
        if (a.key.order != b.key.order) return a.key.order < b.key.order;
        if (a.key.z > b.key.z) return true;
        if (b.key.z > a.key.z) return false;
        return a.found < b.found;
    });
    for (size_t index = 0; index < graphics.size(); ++index) graphics[index] = keyed[index].graphic;
}

} // namespace

std::vector<Ref<Graphic>> Graphic::InDrawOrder() {
    std::vector<Ref<Graphic>> graphics;
    InDrawOrder(graphics);
    return graphics;
}

void Graphic::InDrawOrder(std::vector<Ref<Graphic>>& graphics) {
    graphics.clear();
    Lists::Borrowed lists(*spareLists);
    Canvas::RootCanvases(lists->canvases);
    for (const Ref<Canvas>& canvas : lists->canvases) {
        if (!canvas->IsOverlay()) AddEnabled(*canvas, lists->children, graphics);
    }
    SortAsDrawn(graphics, lists->keyed);
    // Overlay canvases come after every camera, one after another by their sort order.
    for (const Ref<Canvas>& canvas : lists->canvases) {
        if (!canvas->IsOverlay()) continue;
        // Only the part that this canvas appended is sorted. A graphic with a high order therefore
        // stays within its own canvas and cannot rise above the canvases that follow.
        const size_t first = graphics.size();
        AddEnabled(*canvas, lists->children, graphics);
        SortAsDrawn(std::span(graphics).subspan(first), lists->keyed);
    }
}

void Graphic::OnEnable() {
    const Ref<Canvas> canvas = GetCanvas();
    // An order of 0 counts as not set. Once a canvas's order other than 0 has been taken, enabling
    // again keeps it.
    if (canvas && SortingOrder() == 0) SetSortingOrder(canvas->RootCanvas()->SortOrder);
}

Bounds Graphic::WorldBounds() const {
    const Ref<RectTransform> rect = RectTransformOf();
    if (!rect) return Renderer::WorldBounds();
    const std::array<Vec3, 4> corners = rect->WorldCorners();
    // Starts from a corner, since an empty box at the origin would stretch the bounds to include
    // the origin.
    Bounds bounds{corners[0], corners[0]};
    for (const Vec3& corner : corners) bounds.Include(corner);
    return bounds;
}

// The alphas multiply: a tint of 0.5 under a group of 0.5 gives 0.25.
Rgba Graphic::VertexColour() const { return tint_.WithAlpha(tint_.a * CanvasGroup::For(Owner()).alpha); }

Vec2 Graphic::ToWorld(Vec2 local) const { return Vec2(Owner().TransformPoint(Vec3(local, 0))); }

void Graphic::AddLocalQuad(DrawList& list, Ref<Texture> texture, Rect local, Rect uv) const {
    const Rgba colour = VertexColour();
    // Each corner goes to the world by itself, so a rotated or scaled object gives a turned or
    // scaled quad. The corners run around the rectangle, each with the matching corner of the
    // texture part.
    const auto corner = [&](float x, float y, float u, float v) { return Vertex{ToWorld({x, y}), {u, v}, colour}; };
    list.AddQuad(texture,
                 {corner(local.x, local.y, uv.x, uv.y), corner(local.x + local.width, local.y, uv.x + uv.width, uv.y),
                  corner(local.x + local.width, local.y + local.height, uv.x + uv.width, uv.y + uv.height),
                  corner(local.x, local.y + local.height, uv.x, uv.y + uv.height)});
}

void Graphic::Submit(DrawList& list) const {
    if (!RectTransformOf() || VertexColour().a <= 0) return;
    const std::optional<Rect> clip = RectMask::WorldClipFor(Owner());
    // Masks that do not overlap leave an empty rectangle, which hides the graphic; no clip at all
    // means that it is drawn whole.
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    if (clip) list.PushClip(*clip);
    SubmitShapes(list);
    // Each push needs its pop, or the clip would also cut the graphics submitted afterwards.
    if (clip) list.PopClip();
}

} // namespace Engine::UI
