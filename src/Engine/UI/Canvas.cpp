/*
 * Lays top canvases over the screen or a camera's view and works out what canvas groups do to the
 * objects below them. UpdateAll stores the screen size, lists the top canvases in drawing order
 * and, for each, hands on its sort order and then fits its scale, position and size. OnEnable and
 * SetScaleFactor fit to that stored size between updates. Canvas groups run apart from this: For
 * gathers their effect on demand, while ShowChanges tells selectables when a group's say has
 * changed.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/Lists.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"

ENGINE_TYPE(Engine::UI::Canvas, Engine::Component, Mode, WorldCamera, PlaneDistance, SortOrder);
ENGINE_TYPE(Engine::UI::CanvasScaler, Engine::Component, Mode, ReferenceResolution, Match, MatchWidthOrHeight,
            ScaleFactor);
ENGINE_TYPE(Engine::UI::CanvasGroup, Engine::Component, Alpha, Interactable, BlocksRaycasts, IgnoreParentGroups);
ENGINE_ENUM(Engine::UI::CanvasMode, ScreenOverlay, ScreenCamera);
ENGINE_ENUM(Engine::UI::ScaleMode, ConstantPixelSize, ScaleWithScreenSize);
ENGINE_ENUM(Engine::UI::ScreenMatch, MatchWidthOrHeight, Expand, Shrink);

namespace Engine::UI {

namespace {

// Canvases enabled before the first UpdateAll are fitted to this size, then again by that call.
RunStatic<Vec2i> screenSize(Vec2i(1280, 720));
/// Kept between frames for the lay-out and the canvas groups' check. Taken while in use: a nested call starts afresh.
RunStatic<std::vector<Ref<Canvas>>> spareCanvases;
RunStatic<std::vector<Ref<CanvasGroup>>> spareGroups;

} // namespace

bool Canvas::IsRoot() const {
    const Ref<SceneObject> parent = Owner().Parent();
    // The search starts at the parent, so that the canvas does not find itself.
    return !parent || !parent->GetComponentInParents<Canvas>();
}

bool Canvas::IsOverlay() const {
    if (!IsRoot()) return false;
    return Mode == CanvasMode::ScreenOverlay || !WorldCamera || !WorldCamera->IsActiveAndEnabled();
}

Ref<Canvas> Canvas::RootCanvas() const {
    Ref<Canvas> root = const_cast<Canvas*>(this);
    // The walk goes on past the first canvas found: each enabled one higher up replaces the last,
    // so the topmost wins.
    for (Ref<SceneObject> at = Owner().Parent(); at; at = at->Parent()) {
        if (const Ref<Canvas> canvas = at->GetComponent<Canvas>(); canvas && canvas->IsEnabled()) root = canvas;
    }
    return root;
}

void Canvas::SetScaleFactor(float factor) {
    scaleFactor_ = factor;
    // Before creation the factor is only stored. An enabled CanvasScaler on the same object
    // replaces it during Fit.
    if (IsCreated()) Fit(*screenSize);
}

std::vector<Ref<Canvas>> Canvas::RootCanvases() {
    std::vector<Ref<Canvas>> roots;
    RootCanvases(roots);
    return roots;
}

void Canvas::RootCanvases(std::vector<Ref<Canvas>>& roots) {
    FindComponents<Canvas>(roots);
    std::erase_if(roots, [](const Ref<Canvas>& canvas) { return !canvas->IsEnabled() || !canvas->IsRoot(); });
    // Found oldest first: the serial keeps that order among equal sort orders, as a stable sort would.
    std::ranges::sort(roots, {},
                      [](const Ref<Canvas>& canvas) { return std::pair(canvas->SortOrder, canvas.Serial()); });
}

void Canvas::UpdateAll(Vec2i screen) {
    *screenSize = screen;
    Lists::Borrowed roots(*spareCanvases);
    RootCanvases(*roots);
    for (const Ref<Canvas>& canvas : *roots) {
        canvas->PassSortOrder();
        canvas->Fit(screen);
    }
}

void Canvas::PassSortOrder() {
    if (SortOrder == passedSortOrder_) return;
    for (const Ref<Graphic>& graphic : Owner().GetComponentsInChildren<Graphic>(Inactive::Include)) {
        // Holding the old order is the only sign that a widget has none of its own. When the order
        // goes from 0 to 5, widgets at 0 move to 5 and one at 3 stays. Inactive widgets are
        // included because the change is handed out once.
        if (graphic->SortingOrder() == passedSortOrder_) graphic->SetSortingOrder(SortOrder);
    }
    passedSortOrder_ = SortOrder;
}

Vec2i Canvas::ScreenSize() { return *screenSize; }

void Canvas::OnEnable() {
    if (!IsRoot()) return;
    PassSortOrder();
    Fit(*screenSize);
}

Ref<Camera> Canvas::ViewCamera() const {
    // IsOverlay is false for any nested canvas, whatever its camera, so the camera has to be
    // checked again here.
    if (IsOverlay() || !WorldCamera || !WorldCamera->IsActiveAndEnabled()) return nullptr;
    return WorldCamera;
}

void Canvas::Fit(Vec2i screen) {
    const Ref<Camera> camera = ViewCamera();
    const Rect pixels = camera ? camera->PixelRect() : Rect{0, 0, float(screen.x), float(screen.y)};
    if (const Ref<CanvasScaler> scaler = Owner().GetComponent<CanvasScaler>(); scaler && scaler->IsEnabled())
        scaleFactor_ = scaler->FactorFor(Vec2i(pixels.Size()));
    // A zero factor would make the canvas infinite; it shrinks to nearly nothing instead.
    const float factor = scaleFactor_ > 0 ? scaleFactor_ : 1e-6f;
    const Vec3 centre = ScreenToWorld(pixels.Center());
    // Measures the world distance between two points one pixel apart on the canvas's plane, which
    // turns a scale in pixels into one in world units.
    const float unitsPerPixel = camera ? glm::length(ScreenToWorld(pixels.Center() + Vec2(1, 0)) - centre) : 1;

    // Only real changes are written, so that an unchanged screen leaves every cache of poses alone.
    SceneObject& object = Owner();
    const Vec3 parentScale = object.Parent() ? object.Parent()->WorldScale() : Vec3(1);
    const auto divide = [](float value, float by) { return by != 0 ? value / by : value; };
    const float scale = factor * unitsPerPixel;
    // Dividing by the parent's world scale cancels it. With a scale of 2 under a parent scaled by
    // 4, the local scale is 0.5 and the canvas still ends at 2 in the world. A parent scale of
    // zero leaves the value undivided.
    const Vec3 localScale{divide(scale, parentScale.x), divide(scale, parentScale.y), 1};
    if (object.LocalScale() != localScale) object.SetLocalScale(localScale);
    if (!NearlyEqual(object.Position(), centre)) object.SetPosition(centre);
    if (object.EulerAngles() != Vec3()) object.SetRotation(Quat(1, 0, 0, 0));
    const Ref<RectTransform> rect = object.GetOrAddComponent<RectTransform>();
    // With the pivot in the middle, the position set above is the centre of the rectangle.
    if (rect->Pivot() != Vec2(0.5f)) rect->SetPivot(Vec2(0.5f));
    // The size is in canvas units: 1920 pixels at a factor of 1.5 make 1280 units, which the scale
    // stretches back over the 1920 pixels.
    const Vec2 size = pixels.Size() / factor;
    if (rect->Size() != size) rect->SetSizeAsRoot(size);
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    const Ref<Camera> camera = ViewCamera();
    return camera ? camera->ScreenToWorld(Vec3(screenPoint, PlaneDistance)) : Vec3(screenPoint, 0);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    const Ref<Camera> camera = ViewCamera();
    return camera ? Vec2(camera->WorldToScreen(world)) : Vec2(world);
}

float CanvasScaler::FactorFor(Vec2i screen) const {
    if (Mode == ScaleMode::ConstantPixelSize) return ScaleFactor;
    // A size of zero or less would break the division or the logarithms below, so the factor falls
    // back to 1.
    if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const Vec2 ratio = Vec2(screen) / ReferenceResolution;
    // A 2560 by 720 screen against a 1280 by 720 reference has ratios 2 and 1: Expand takes 1,
    // Shrink takes 2.
    switch (Match) {
    case ScreenMatch::Expand: return std::min(ratio.x, ratio.y);
    case ScreenMatch::Shrink: return std::max(ratio.x, ratio.y);
    case ScreenMatch::MatchWidthOrHeight: break;
    }
    const float weight = Clamp01(MatchWidthOrHeight);
    // Averaging the logarithms treats doubling and halving alike. For ratios 2 and 1 with a weight
    // of 0.5, the logarithms 1 and 0 give 0.5, so the factor is about 1.41.
    return std::exp2(std::lerp(std::log2(ratio.x), std::log2(ratio.y), weight));
}

CanvasGroup::Effect CanvasGroup::For(const SceneObject& object) {
    Effect effect;
    for (Ref<SceneObject> at = const_cast<SceneObject*>(&object); at; at = at->Parent()) {
        const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        effect.alpha *= group->Alpha;
        effect.interactable = effect.interactable && group->Interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->BlocksRaycasts;
        // Checked after the group's own values were applied, so those still count. A disabled
        // group was skipped above and does not end the walk.
        if (group->IgnoreParentGroups) break;
    }
    return effect;
}

void CanvasGroup::ShowChanges() {
    Lists::Borrowed groups(*spareGroups);
    FindComponents<CanvasGroup>(*groups);
    for (const Ref<CanvasGroup>& group : *groups) {
        // Alpha is read as each frame draws; what a selectable shows follows the rest.
        const int says =
            !group->IsEnabled() ? 0 : 1 + (group->Interactable ? 2 : 0) + (group->IgnoreParentGroups ? 4 : 0);
        // An enabled group that is interactable and heeds its parents says 3. The added 1 tells an
        // enabled group with neither flag from a disabled one, which says 0. The initial -1
        // matches none of these, so a new group is shown once.
        if (says == group->shown_) continue;
        group->shown_ = says;
        for (const Ref<Selectable>& selectable : group->Owner().GetComponentsInChildren<Selectable>())
            selectable->ShowState();
    }
}

} // namespace Engine::UI
