/*
 * Puts buttons on elements of a panel and, on a tap, scales and moves the whole panel so that the
 * tapped element comes into view. ZoomOn works out the target from the element's bounds in the
 * parent's space, hides the zoom buttons and tweens; when the move ends, the panel becomes the
 * content of the scroll view. ResetZoom runs the other way and brings the buttons back once the
 * panel is home. The zoom flag changes at the start of either move, not at its end.
 */
#include "AdvEngine/VXEngine/Interface/UIObjectZoom.h"

#include "Engine/Motion/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"

ENGINE_RECORD(UIObjectZoom::ZoomableObject, Rect, Button, Eye);
ENGINE_TYPE(UIObjectZoom, Engine::Component, Restriction, Scroll, ButtonPrefub, EyeEffectPrefab);

using namespace Engine;

namespace {
// One lock shared by all zoomable panels.
RunStatic<bool> zoomLocked;

constexpr float kZoomSeconds = 0.2f;
constexpr float kEyeMinimumSize = 100;
} // namespace

bool UIObjectZoom::ZoomLocked() { return *zoomLocked; }

void UIObjectZoom::SetZoomLocked(bool locked) { *zoomLocked = locked; }

void UIObjectZoom::OnFirstFrame() {
    if (!IsInitialized) Initialize();
}

void UIObjectZoom::Initialize() {
    IsInitialized = true;
    if (!Restriction.IsRightPlatform()) SetEnabled(false);
}

void UIObjectZoom::AddZoomableObject(Ref<UI::RectTransform> rect) {
    // An element may be added before the first frame; the platform check must run first, as it
    // decides whether the component is enabled below.
    if (!IsInitialized) Initialize();
    if (!IsEnabled() || !rect || !ButtonPrefub) return;
    const Ref<SceneObject> copy = Instantiate(ButtonPrefub, &rect->Owner());
    if (!copy) return;
    copy->SetActive(true);
    copy->SetLocalPosition({0, 0, 0});
    const Ref<UI::Button> button = copy->GetComponent<UI::Button>();
    if (button) {
        button->OnClick.Add(this, [this, rect] { OnTextClick(rect); });
        // Stays off until EnableButtonLater switches it on.
        button->SetInteractable(false);
    }
    ZoomableObjects.push_back({rect, button, ShowEyeEffect(rect)});
    // Over the marker, so that the marker never takes the tap.
    copy->SetAsLastSibling();
    if (button) StartRoutine(EnableButtonLater(button));
}

Routine UIObjectZoom::EnableButtonLater(Ref<UI::Button> button) {
    // A tap that put the element on screen must not also zoom it.
    co_await NextFrame();
    co_await NextFrame();
    // The button may have been destroyed with its element during the wait.
    if (button) button->SetInteractable(true);
}

Ref<SceneObject> UIObjectZoom::ShowEyeEffect(Ref<UI::RectTransform> rect) {
    if (!EyeEffectPrefab || !rect) return nullptr;
    const Vec2 size = rect->Size();
    // Both sides must exceed the minimum: an element of 150 by 100 gets no marker.
    if (size.x <= kEyeMinimumSize || size.y <= kEyeMinimumSize) return nullptr;
    const Ref<SceneObject> eye = Instantiate(EyeEffectPrefab, &rect->Owner());
    if (eye) eye->SetLocalPosition({0, 0, 0});
    return eye;
}

void UIObjectZoom::RemoveZoomableObject(Ref<UI::RectTransform> rect) {
    const auto found = std::ranges::find(ZoomableObjects, rect, &ZoomableObject::Rect);
    if (found == ZoomableObjects.end()) return;
    // The element may come back; it then gets a new button, so this one must go.
    if (found->Button) Destroy(&found->Button->Owner());
    Destroy(found->Eye);
    ZoomableObjects.erase(found);
}

void UIObjectZoom::OnTextClick(Ref<UI::RectTransform> rect) {
    if (ZoomLocked()) return;
    if (IsZoomOn()) {
        ResetZoom();
    } else {
        ZoomOn(rect);
    }
}

void UIObjectZoom::ZoomOn(Ref<UI::RectTransform> rect) {
    isZoomOn_ = true;
    const Ref<SceneObject> panel = &Owner();
    // All bounds below are measured in the parent's space, the one the panel moves in.
    const Ref<SceneObject> space = panel->Parent() ? panel->Parent() : panel;
    const Rect element = rect ? UI::RectTransform::BoundsInSpace(*rect, *space) : Rect();
    const Ref<UI::RectTransform> spaceRect = space->GetComponent<UI::RectTransform>();
    const Rect whole = spaceRect ? UI::RectTransform::BoundsInSpace(*spaceRect, *space) : element;
    Vec3 center(element.Center(), rect ? space->InverseTransformPoint(rect->Owner().Position()).z : 0);
    const Vec2 extents = element.Size() / 2.0f;
    const Vec2 parentCenter = whole.Center();
    const Vec2 parentExtents = whole.Size() / 2.0f;

    if (extents.x > 0) {
        // How many times the doubled element fits across the parent. If it fits well, the target
        // is pulled back toward the parent's centre, so the element isn't fully centred. Parent
        // width 1000 and element width 250 give w = 2; with the element at x 300 and the parent's
        // centre at 0, center.x becomes 300 - 100 = 200.
        const float w = (2 * parentExtents.x / (2 * extents.x)) * 0.5f;
        if (w > 1.3f) center.x += (center.x - parentCenter.x) / (1 / w + 1) * -0.5f;
    }
    if (extents.y > 0) {
        const float r = 2 * parentExtents.y / (2 * extents.y);
        const float h = r * 0.5f;
        // The same pull vertically, from a ratio above 2.6; between 2 and 2.6 the centre stays as
        // it is.
        if (h > 1.3f) {
            center.y += (center.y - parentCenter.y) / (1 / h + 1) * -0.5f;
        } else if (r < 2) {
            center.y = center.y - extents.y + 2 * parentExtents.y / 1.9f;
        }
    }

    Tweens::Scale(panel, {2, 2, 0}, kZoomSeconds).SetEase(Ease::InOutCubic);
    // At double scale a point p of the panel lands at 2p plus the panel's position, so -2 * center
    // brings the chosen centre to the parent's origin. In the example above the panel goes to x
    // -400 and the element's centre to 600 - 400 = 200.
    Tweens::Move(panel, -2.0f * center, kZoomSeconds, Space::Local)
        .SetEase(Ease::InOutCubic)
        .OnComplete(Callback<>(this, &UIObjectZoom::EnterScroll));
    SetZoomButtonsActive(false);
}

void UIObjectZoom::EnterScroll() {
    // Called when the move ends, so the scroll view gets the panel only after the tween is done
    // with it.
    if (!Scroll) return;
    Scroll->Owner().SetActive(true);
    Scroll->Content = Owner().GetComponent<UI::RectTransform>();
}

void UIObjectZoom::ResetZoom() {
    isZoomOn_ = false;
    // Switched off before the tweens start, so the scroll view isn't active while the panel moves
    // back.
    if (Scroll) Scroll->Owner().SetActive(false);
    const Ref<SceneObject> panel = &Owner();
    Tweens::Scale(panel, {1, 1, 0}, kZoomSeconds).SetEase(Ease::InOutCubic);
    Tweens::Move(panel, Vec3(0, 0, 0), kZoomSeconds, Space::Local)
        .SetEase(Ease::InOutCubic)
        .OnComplete(Callback<>(this, [this] { SetZoomButtonsActive(true); }));
}

void UIObjectZoom::SetZoomButtonsActive(bool active) {
    // Walks a copy, because switching an object on or off can run other components' code, and a
    // change to the list would break the loop.
    for (const ZoomableObject& zoomable : std::vector(ZoomableObjects)) {
        if (zoomable.Button) zoomable.Button->Owner().SetActive(active);
    }
}
