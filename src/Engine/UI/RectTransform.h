#pragma once

#include "Engine/Scenes/Component.h"
#include "Engine/Scenes/Transform.h"

#include <array>

namespace Engine::UI {

enum class Axis { Horizontal, Vertical };

/// The rectangle of an interface object, placed by anchors on its parent's rectangle. The object's transform stays the
/// truth for where it is: the anchored position is read from and written to its local position, so tweens and code
/// that move the object keep working. Nothing is laid out automatically.
class RectTransform : public Component {
public:
    /// Fractions of the parent's rectangle, from its lower left corner.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    /// The point of this rectangle that the position names, as a fraction of its size.
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    /// The pivot relative to the anchors' reference point.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// What the size adds to the span of the anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta);
    /// The corners relative to the anchor corners.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    /// Changes the size delta so that the size along the axis is as given.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    Vec2 Size() const;
    /// In the object's own space: the pivot is the origin.
    Rect LocalRect() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The rectangle of the parent's RectTransform, or this one's own size when there is none (a canvas).
    Rect ParentRect() const;

    /// The box around every RectTransform in and below `subtree`, in the local space of `space`.
    static Rect BoundsInSpace(const RectTransform& subtree, const Transform& space, Inactive inactive = Inactive::Skip);

    /// Sets the size directly, keeping the children's anchored positions: for a canvas that follows the screen.
    void SetSizeAsRoot(Vec2 size);

private:
    void OnCreate() override;
    void OnParentChanged(bool keptWorldPose) override;

    /// Where the anchors' reference point is in the parent's space.
    Vec2 AnchorReference() const;
    /// Makes a change that may move the anchors or resize, keeping the anchored positions of this and its children.
    template <class Change> void Relayout(Change change);
    void PlaceAt(Vec2 anchoredPosition);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    /// The authored position, applied at creation; afterwards the transform holds it.
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    bool placed_ = false;
};

} // namespace Engine::UI
