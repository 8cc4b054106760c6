/*
 * Works out a rectangle from anchors, pivot and size delta, and keeps its position in the owner's
 * local position. Setters of the layout fields go through Relayout, which notes the anchored
 * positions of the subtree, makes the change and writes them back with PlaceAt. Sizes are computed
 * on demand by walking up the parents, so they are never stale, but a child only moves when
 * PlaceAt runs for it.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Scenes/SceneObject.h"

ENGINE_TYPE(Engine::UI::RectTransform, Engine::Component, anchorMin_, anchorMax_, pivot_, anchoredPosition_,
            sizeDelta_);
ENGINE_ENUM(Engine::UI::Axis, Horizontal, Vertical);

namespace Engine::UI {

namespace {

Ref<RectTransform> RectOf(Ref<SceneObject> object) { return object ? object->GetComponent<RectTransform>() : nullptr; }

} // namespace

Rect RectTransform::ParentRect() const {
    if (const Ref<RectTransform> parent = RectOf(Owner().Parent())) return parent->LocalRect();
    return {};
}

// With a parent 200 wide, anchors from 0 to 1 and a delta of -20, the width is 200 * 1 - 20 = 180.
// Where the anchors coincide, the delta is the whole size.
Vec2 RectTransform::Size() const { return ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_; }

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // For a parent spanning -100 to 100, anchors 0.25 to 0.75 and pivot 0, this gives -100 + 200 *
    // 0.25 = -50.
    return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Vec2 RectTransform::AnchoredPosition() const {
    // Until the first placement the local position does not reflect the anchors yet, so the stored
    // value answers.
    if (!placed_) return anchoredPosition_;
    return Owner().LocalPosition2D() - AnchorReference();
}

void RectTransform::PlaceAt(Vec2 anchoredPosition) {
    anchoredPosition_ = anchoredPosition;
    placed_ = true;
    Owner().SetLocalPosition2D(AnchorReference() + anchoredPosition);
}

void RectTransform::SetAnchoredPosition(Vec2 position) { PlaceAt(position); }

template <class Change> void RectTransform::Relayout(Change change) {
    // Read before the change: AnchoredPosition is derived from the current anchors and parent
    // sizes, so afterwards it would give other numbers.
    std::vector<std::pair<Ref<RectTransform>, Vec2>> kept;
    for (const Ref<RectTransform>& rect : Owner().GetComponentsInChildren<RectTransform>(Inactive::Include))
        kept.emplace_back(rect, rect->AnchoredPosition());
    change();
    // Tree pre-order: a parent is placed before the children that depend on it.
    for (const auto& [rect, position] : kept) rect->PlaceAt(position);
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    Relayout([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    Relayout([&] { anchorMax_ = anchor; });
}

void RectTransform::SetPivot(Vec2 pivot) {
    Relayout([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    Relayout([&] { sizeDelta_ = delta; });
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
Vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (Vec2(1) - pivot_); }

void RectTransform::SetOffsetMin(Vec2 offset) {
    const Vec2 max = OffsetMax();
    // With pivot 0.5, position 0 and delta 100 the offsets are -50 and 50. A new minimum of -30
    // makes the delta 80 and the position -30 + 40 = 10, which leaves the maximum at 50.
    Relayout([&] { sizeDelta_ = max - offset; });
    PlaceAt(offset + sizeDelta_ * pivot_);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 min = OffsetMin();
    Relayout([&] { sizeDelta_ = offset - min; });
    PlaceAt(min + sizeDelta_ * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int index = axis == Axis::Horizontal ? 0 : 1;
    const float span = ParentRect().Size()[index] * (anchorMax_[index] - anchorMin_[index]);
    Vec2 delta = sizeDelta_;
    delta[index] = size - span;
    SetSizeDelta(delta);
}

void RectTransform::SetSizeAsRoot(Vec2 size) {
    Relayout([&] {
        // Equal anchors make the span 0, so the delta assigned next is the full size.
        anchorMin_ = anchorMax_ = Vec2(0.5f);
        sizeDelta_ = size - ParentRect().Size() * (anchorMax_ - anchorMin_);
    });
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const SceneObject& object = Owner();
    return {object.TransformPoint({rect.x, rect.y, 0}), object.TransformPoint({rect.x, rect.y + rect.height, 0}),
            object.TransformPoint({rect.x + rect.width, rect.y + rect.height, 0}),
            object.TransformPoint({rect.x + rect.width, rect.y, 0})};
}

Rect RectTransform::BoundsInSpace(const RectTransform& subtree, const Transform& space, Inactive inactive) {
    // Starts inside out, so the first corner sets both ends; if it is still inside out below,
    // there was no rectangle.
    Bounds bounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const Ref<RectTransform>& rect : subtree.Owner().GetComponentsInChildren<RectTransform>(inactive)) {
        for (const Vec3& corner : rect->WorldCorners()) bounds.Include(space.InverseTransformPoint(corner));
    }
    if (bounds.min.x > bounds.max.x) return {};
    return bounds.Flat();
}

void RectTransform::OnCreate() {
    // A setter may have placed it already, and that position must not be overwritten.
    if (!placed_) PlaceAt(anchoredPosition_);
}

void RectTransform::OnParentChanged(bool /*keptWorldPose*/) {
    if (placed_) anchoredPosition_ = AnchoredPosition();
}

} // namespace Engine::UI
