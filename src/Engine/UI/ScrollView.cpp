/*
 * Scrolls a content rectangle behind a viewport. Dragging, the wheel, the scroll bars and the
 * position setters all end in MoveContent, which limits the offset, moves the content and calls
 * UpdateScrollbars. That method writes the position back to the bars and raises the change event.
 * No scroll position is stored as the truth: it is measured from the two boxes, and the last one
 * is kept only to notice changes.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/Scenes/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Scrollbar.h"

ENGINE_TYPE(Engine::UI::ScrollView, Engine::Component, Content, Viewport, Horizontal, Vertical, HorizontalScrollbar,
            VerticalScrollbar, ScrollSensitivity, OnValueChanged);

namespace Engine::UI {

Ref<RectTransform> ScrollView::View() const { return Viewport ? Viewport : Owner().GetComponent<RectTransform>(); }

std::pair<Rect, Rect> ScrollView::Boxes() const {
    const Ref<RectTransform> view = View();
    const Ref<RectTransform> content = Content;
    if (!view || !content) return {};
    // The content may be scaled or turned against the view, so the box is built from its four
    // corners in the view's space.
    Bounds box{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : content->WorldCorners()) box.Include(view->Owner().InverseTransformPoint(corner));
    return {box.Flat(), view->LocalRect()};
}

Vec2 ScrollView::NormalizedPosition() const {
    const auto [content, view] = Boxes();
    Vec2 position;
    for (const int axis : {0, 1}) {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        // With a view from -50 to 50 and content from -150 to 150, 200 units are hidden and the
        // position is (-50 + 150) / 200 = 0.5. Content that fits has nothing to scroll and reports
        // 0.
        position[axis] = hidden > 0 ? (view.Min()[axis] - content.Min()[axis]) / hidden : 0;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const auto [content, view] = Boxes();
    Vec2 offset;
    for (const int axis : {0, 1}) {
        const float hidden = std::max(0.0f, content.Size()[axis] - view.Size()[axis]);
        // The inverse of NormalizedPosition: for 0.5 with 200 units hidden and the view starting
        // at -50, the content has to start at -150.
        const float wantedMin = view.Min()[axis] - Clamp01(position[axis]) * hidden;
        offset[axis] = wantedMin - content.Min()[axis];
    }
    MoveContent(offset);
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
    // The other axis is passed its current position, so that it stays where it is.
    SetNormalizedPosition({value, NormalizedPosition().y});
}

void ScrollView::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({NormalizedPosition().x, value}); }

void ScrollView::MoveContent(Vec2 offset) {
    const Ref<RectTransform> content = Content;
    const Ref<RectTransform> view = View();
    if (!content || !view) return;
    const auto [box, window] = Boxes();
    for (const int axis : {0, 1}) {
        if ((axis == 0 && !Horizontal) || (axis == 1 && !Vertical)) {
            offset[axis] = 0;
            continue;
        }
        // The content may not leave a gap at either end of the window.
        const float lowest = std::min(0.0f, window.Max()[axis] - box.Max()[axis]);
        // For content from -150 to 150 in a window from -50 to 50 the offset may run from -100 to
        // 100. Content that lies wholly inside the window gets 0 for both limits and stays put.
        const float highest = std::max(0.0f, window.Min()[axis] - box.Min()[axis]);
        offset[axis] = std::clamp(offset[axis], std::min(lowest, highest), std::max(lowest, highest));
    }
    if (offset == Vec2()) return;
    // The offset is in the viewport's space; the content moves in its parent's.
    const Vec3 worldFrom = view->Owner().TransformPoint(Vec3(0));
    // Two points are converted and subtracted, which cancels the translation and leaves only
    // rotation and scale.
    const Vec3 worldTo = view->Owner().TransformPoint(Vec3(offset, 0));
    const Ref<SceneObject> parent = content->Owner().Parent();
    const Vec2 local = parent ? Vec2(parent->InverseTransformPoint(worldTo) - parent->InverseTransformPoint(worldFrom))
                              : Vec2(worldTo - worldFrom);
    content->SetAnchoredPosition(content->AnchoredPosition() + local);
    UpdateScrollbars();
}

void ScrollView::UpdateScrollbars() {
    const Vec2 position = NormalizedPosition();
    const auto [content, view] = Boxes();
    // A view of 100 over content of 400 gives a handle of 0.25; content without extent gives a
    // full handle.
    const auto share = [](float visible, float whole) { return whole > 0 ? Clamp01(visible / whole) : 1; };
    if (const Ref<Scrollbar> bar = HorizontalScrollbar) {
        bar->SetHandleSize(share(view.width, content.width));
        // Set without notifying: the bar's event leads to FromHorizontalBar and from there back
        // into this method.
        bar->SetValueWithoutNotify(position.x);
    }
    if (const Ref<Scrollbar> bar = VerticalScrollbar) {
        bar->SetHandleSize(share(view.height, content.height));
        bar->SetValueWithoutNotify(position.y);
    }
    if (position == lastPosition_) return;
    // Stored before the event is raised, so a handler that scrolls again compares with the new
    // position.
    lastPosition_ = position;
    OnValueChanged.Raise(position);
}

void ScrollView::FromHorizontalBar(float value) { SetHorizontalNormalizedPosition(value); }

void ScrollView::FromVerticalBar(float value) { SetVerticalNormalizedPosition(value); }

void ScrollView::OnEnable() {
    if (const Ref<Scrollbar> bar = HorizontalScrollbar) bar->OnValueChanged.Add(this, &ScrollView::FromHorizontalBar);
    if (const Ref<Scrollbar> bar = VerticalScrollbar) bar->OnValueChanged.Add(this, &ScrollView::FromVerticalBar);
    // Taken first, so that enabling the view updates the bars without raising the event.
    lastPosition_ = NormalizedPosition();
    UpdateScrollbars();
}

void ScrollView::OnDisable() {
    if (const Ref<Scrollbar> bar = HorizontalScrollbar)
        bar->OnValueChanged.Remove(this, &ScrollView::FromHorizontalBar);
    if (const Ref<Scrollbar> bar = VerticalScrollbar) bar->OnValueChanged.Remove(this, &ScrollView::FromVerticalBar);
}

void ScrollView::OnLateFrame() {
    // The content may be moved or resized by code as well.
    UpdateScrollbars();
}

namespace {

/// A screen distance in the viewport's own units.
Vec2 ScreenToViewDelta(const RectTransform& view, Vec2 from, Vec2 to) {
    const Ref<Canvas> canvas = view.Owner().GetComponentInParents<Canvas>(Inactive::Include);
    // Without a canvas there is no conversion, and the screen distance is used as it is.
    if (!canvas) return to - from;
    const Ref<Canvas> root = canvas->RootCanvas();
    return Vec2(view.Owner().InverseTransformPoint(root->ScreenToWorld(to)) -
                view.Owner().InverseTransformPoint(root->ScreenToWorld(from)));
}

} // namespace

void ScrollView::OnDrag(PointerEventData& event) {
    const Ref<RectTransform> view = View();
    if (!view) return;
    // The previous pointer position is the current one minus the delta. Each step is limited on
    // its own, so movement past an end is dropped and turning back moves the content at once.
    MoveContent(ScreenToViewDelta(*view, event.position - event.delta, event.position));
}

void ScrollView::OnEndDrag(PointerEventData& /*event*/) { UpdateScrollbars(); }

void ScrollView::OnScroll(PointerEventData& event) {
    Vec2 delta = event.scrollDelta * ScrollSensitivity;
    // A wheel that only turns one way scrolls whichever way the view can move.
    if (!Vertical && delta.x == 0) delta = {delta.y, 0};
    // The content moves against the scroll: one step of +1 in y at sensitivity 20 moves it down by
    // 20, which shows what lies higher up.
    MoveContent({-delta.x, -delta.y});
}

} // namespace Engine::UI
