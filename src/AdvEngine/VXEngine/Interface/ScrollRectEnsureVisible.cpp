/*
 * Moves a scroll view's content so that a chosen element comes to the centre of the mask.
 * CenterOnItem measures both centres in the scroll view's local space and starts a routine that
 * eases the content by their difference, frame by frame. The routine ends when the content is
 * nearly still or has run past the scroll range, and then calls the callback.
 */
#include "AdvEngine/VXEngine/Interface/ScrollRectEnsureVisible.h"

#include "Engine/Motion/SmoothDamp.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"

ENGINE_TYPE(ScrollRectEnsureVisible, Engine::Component, AnimTime, Snap, MaskTransform);

using namespace Engine;

namespace {
constexpr float kGlideSmoothSeconds = 0.3f;
/// Below this squared speed the content counts as arrived.
constexpr float kStopSpeedSquared = 2;

Vec3 AnchoredPosition3D(const UI::RectTransform& rect) {
    return Vec3(rect.AnchoredPosition(), rect.Owner().LocalPosition().z);
}

void SetAnchoredPosition3D(UI::RectTransform& rect, Vec3 position) {
    rect.SetAnchoredPosition(Vec2(position));
    // Read after the anchored position is set, so the x and y that it produced are kept and only z
    // is replaced.
    const Vec3 local = rect.Owner().LocalPosition();
    rect.Owner().SetLocalPosition({local.x, local.y, position.z});
}
} // namespace

void ScrollRectEnsureVisible::OnCreate() {
    mScrollRect = Owner().GetComponent<UI::ScrollView>();
    mScrollTransform = Owner().GetComponent<UI::RectTransform>();
    if (mScrollRect) mContent = mScrollRect->Content;
}

Vec3 ScrollRectEnsureVisible::GetWidgetWorldPoint(const UI::RectTransform& rect) {
    const Vec3 local = rect.Owner().LocalPosition();
    const Vec2 size = rect.Size();
    const Vec2 pivot = rect.Pivot();
    // Half the size, less the pivot's share, leads from pivot to centre. At local (10, 20) with
    // size 200 by 100 and pivot (0, 1), the centre is (110, -30).
    const Vec3 center(local.x + (0.5f - pivot.x) * size.x, local.y + (0.5f - pivot.y) * size.y, local.z);
    const Ref<SceneObject> parent = rect.Owner().Parent();
    return parent ? parent->TransformPoint(center) : center;
}

Vec3 ScrollRectEnsureVisible::GetWorldPointInWidget(const UI::RectTransform& rect, Vec3 worldPoint) {
    return rect.Owner().InverseTransformPoint(worldPoint);
}

void ScrollRectEnsureVisible::CenterOnItem(Ref<UI::RectTransform> target, Callback<> finished) {
    // Comes before the checks, so a call without a target still stops a running glide.
    StopAllRoutines();
    if (!target || !MaskTransform || !mScrollRect || !mScrollTransform || !mContent) return;
    const Vec3 item = GetWorldPointInWidget(*mScrollTransform, GetWidgetWorldPoint(*target));
    const Vec3 middle = GetWorldPointInWidget(*mScrollTransform, GetWidgetWorldPoint(*MaskTransform));
    // An axis that the view doesn't scroll stays put. With the item at y -300 and the middle at
    // -100, the content moves up by 200.
    const Vec3 offset(mScrollRect->Horizontal ? middle.x - item.x : 0, mScrollRect->Vertical ? middle.y - item.y : 0,
                      0);
    StartRoutine(Glide(AnchoredPosition3D(*mContent) + offset, std::move(finished)));
}

Routine ScrollRectEnsureVisible::Glide(Vec3 goal, Callback<> finished) {
    Vec3 velocity(0);
    co_await NextFrame();
    while (mContent) {
        SetAnchoredPosition3D(*mContent, SmoothDamp(AnchoredPosition3D(*mContent), goal, velocity, kGlideSmoothSeconds,
                                                    std::numeric_limits<float>::infinity(), Time::Delta()));
        // Tested after the step: the velocity starts at zero, so a test before it would end the
        // glide at once.
        const float speedSquared = velocity.x * velocity.x + velocity.y * velocity.y + velocity.z * velocity.z;
        if (speedSquared < kStopSpeedSquared || !CheckOutNormalizedPosition()) break;
        co_await NextFrame();
    }
    finished();
}

bool ScrollRectEnsureVisible::CheckOutNormalizedPosition() {
    if (!mScrollRect) return true;
    const Vec2 position = mScrollRect->NormalizedPosition();
    // The vertical axis goes first, and a clamp there returns before the horizontal one is looked
    // at. A position of 1.04 is set to 1.
    if (mScrollRect->Vertical && (position.y < 0 || position.y > 1)) {
        mScrollRect->SetVerticalNormalizedPosition(std::clamp(position.y, 0.0f, 1.0f));
        return false;
    }
    if (mScrollRect->Horizontal && (position.x < 0 || position.x > 1)) {
        mScrollRect->SetHorizontalNormalizedPosition(std::clamp(position.x, 0.0f, 1.0f));
        return false;
    }
    return true;
}
