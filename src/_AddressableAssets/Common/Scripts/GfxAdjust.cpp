/*
 * Adapts menus, panels and zoom pictures to the screen's shape. Each component runs once, on
 * creation or on its first frame, so a later change of resolution is not followed. Most choose by
 * IsWide(), and some add an aspect limit of their own. Most work on the scaler or rectangle set by
 * content, or else on the one found on their own object, and do nothing when there is neither. The
 * view component instead hands a pair of factors to the scene's zoom.
 */
#include "_AddressableAssets/Common/Scripts/GfxAdjust.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/qvZoomBase.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

ENGINE_TYPE(GfxAdjustDebugPanelCanvas, Engine::Component, MyDiaryCanvasScaler);
ENGINE_TYPE(GfxAdjustGameplayMenuAnchors, Engine::Component, MyRectTransform);
ENGINE_TYPE(GfxAdjustGameplayMenuArrowsAnchors, Engine::Component, MyRectTransform);
ENGINE_TYPE(GfxAdjustGameplayMenuFogAnchors, Engine::Component, MyRectTransform);
ENGINE_TYPE(GfxAdjustGameplayMenuBottom, Engine::Component, MyRectTransform);
ENGINE_TYPE(GfxAdjustGameplayMenuRoot, Engine::Component, MyCanvasScaler);
ENGINE_TYPE(GfxAdjustPanelCanvas, Engine::Component, MyCanvasScaler);
ENGINE_TYPE(GfxAdjustPanelCanvasBM, Engine::Component, MyCanvasScaler);
ENGINE_TYPE(GfxAdjustPanelCanvasPW, Engine::Component, MyCanvasScaler);
ENGINE_TYPE(GfxAdjustRectTransform, Engine::Component, MyTransform);
ENGINE_TYPE(GfxAdjustView, Engine::Component, Scale, FactorX, FactorY, KeepOnWide, WideAspectLimit);

using namespace Engine;
using UI::Axis;
using UI::CanvasScaler;
using UI::RectTransform;
using UI::ScreenMatch;

namespace {

// The two ratios are inverses: 1920 x 1080 gives 1.778 here and 0.5625 below, so a limit on one
// must be turned over before it is compared with the other.
float WidthOverHeight() { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }
float HeightOverWidth() { return static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()); }
bool IsWide() { return VX::vxApplication::IsWideScreen(); }

// The component found is also stored in the field. The result is null when the object has none, so
// callers must check it.
template <class T> Ref<T> OwnUnlessSet(Ref<T>& field, const Component& component) {
    if (!field) field = component.Owner().GetComponent<T>();
    return field;
}

// With both anchors on one point the size delta is the whole size, so the rectangle becomes a 1 x
// 1 marker centred at the given offset from that point.
void PlaceMarker(RectTransform& rect, Vec2 anchor, Vec2 position) {
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta({1, 1});
}

} // namespace

void GfxAdjustDebugPanelCanvas::OnCreate() {
    if (!MyDiaryCanvasScaler) {
        Log::Error("GfxAdjustDebugPanelCanvas: MyDiaryCanvasScaler is not set", this);
        return;
    }
    // 16:9 is 0.5625 and falls under the limit, 16:10 is 0.625 and does not. A match of 1 follows
    // the height, 0 the width.
    MyDiaryCanvasScaler->MatchWidthOrHeight = IsWide() && HeightOverWidth() < 0.57f ? 1.0f : 0.0f;
}

void GfxAdjustGameplayMenuAnchors::OnFirstFrame() {
    const Ref<RectTransform> rect = OwnUnlessSet(MyRectTransform, *this);
    if (!rect) return;
    if (IsWide()) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        // The zero size delta still counts after the anchors change below: they keep stretching
        // from 0 to 1 vertically, so the column stays exactly as tall as its parent, and only its
        // width is fixed.
        rect->SetSizeDelta({0, 0});
        rect->SetAnchorMin({0.5f, 0});
        rect->SetAnchorMax({0.5f, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, 1280);
        return;
    }
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({1, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    rect->SetSizeWithCurrentAnchors(Axis::Vertical, 720);
}

void GfxAdjustGameplayMenuArrowsAnchors::OnFirstFrame() {
    const Ref<RectTransform> rect = OwnUnlessSet(MyRectTransform, *this);
    if (!rect) return;
    if (IsWide()) {
        // Both branches aim at the same corner of the menu's frame. In a 1280-wide column, 590
        // left of the centre is 640 - 590 = 50 from its left edge; in a 720-high band, 310 above
        // the middle is 360 - 310 = 50 below its top.
        PlaceMarker(*rect, {0.5f, 1}, {-590, -50});
    } else {
        PlaceMarker(*rect, {0, 0.5f}, {50, 310});
    }
}

void GfxAdjustGameplayMenuFogAnchors::OnFirstFrame() {
    const Ref<RectTransform> rect = OwnUnlessSet(MyRectTransform, *this);
    if (!rect) return;
    if (IsWide()) {
        rect->SetAnchorMin({0.5f, 0});
        rect->SetAnchorMax({0.5f, 0});
        rect->SetPivot({0.5f, 0.5f});
        // 360 is half of 720, so a 720-high picture with a centred pivot rests its lower side on
        // the bottom edge. The size itself is left as authored.
        rect->SetAnchoredPosition({0, 360});
        return;
    }
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({1, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeWithCurrentAnchors(Axis::Vertical, 720);
    rect->SetAnchoredPosition({0, 0});
}

void GfxAdjustGameplayMenuBottom::OnFirstFrame() {
    const Ref<RectTransform> rect = OwnUnlessSet(MyRectTransform, *this);
    const Ref<UI::Canvas> canvas = Owner().GetComponentInParents<UI::Canvas>();
    if (!rect || !canvas || !IsWide()) return;
    // A wide scene shows its 720 units over the screen's height; the menu has as many pixels to a unit as its canvas.
    const float scenePixelsPerUnit = static_cast<float>(Screen::Height()) / 720;
    // Read on the first frame because the scalers in this file are set on creation, and this
    // factor depends on them.
    const float menuPixelsPerUnit = canvas->RootCanvas()->ScaleFactor();
    if (menuPixelsPerUnit <= scenePixelsPerUnit) return;
    // On a 2160 x 1080 screen the scene has 1080 / 720 = 1.5 pixels to a unit. A canvas matched to
    // a width of 1280 has 2160 / 1280 = 1.6875, so the strip shrinks to about 0.889. At 1920 x
    // 1080 both are 1.5 and the method has already returned.
    const float shrink = scenePixelsPerUnit / menuPixelsPerUnit;
    Owner().SetLocalScale(Owner().LocalScale() * Vec3(shrink, shrink, 1));
    // The offset shrinks with the scale; otherwise the smaller strip would keep its full-size
    // distance from the anchor.
    rect->SetAnchoredPosition(rect->AnchoredPosition() * shrink);
}

void GfxAdjustGameplayMenuRoot::OnCreate() {
    const Ref<CanvasScaler> scaler = OwnUnlessSet(MyCanvasScaler, *this);
    if (!scaler) return;
    const bool ultraWide = WidthOverHeight() >= 2.1666f;
    // 1280 / 590.7874 is about 2.1666, the same as the limit. At that aspect, matching by width or
    // by height gives the same scale, so the menu does not jump in size where the branches meet.
    // Keep the two numbers in step.
    scaler->ReferenceResolution = ultraWide ? Vec2(1280, 590.7874f) : Vec2(1280, 720);
    scaler->MatchWidthOrHeight = ultraWide ? 1.0f : 0.0f;
}

void GfxAdjustPanelCanvas::OnCreate() {
    const Ref<CanvasScaler> scaler = OwnUnlessSet(MyCanvasScaler, *this);
    if (!scaler) return;
    scaler->MatchWidthOrHeight = IsWide() ? 1.0f : 0.0f;
    // Switched off and on so that the canvas takes the new factor at once.
    scaler->SetEnabled(false);
    scaler->SetEnabled(true);
}

void GfxAdjustPanelCanvasBM::OnCreate() {
    const Ref<CanvasScaler> scaler = OwnUnlessSet(MyCanvasScaler, *this);
    if (!scaler) return;
    // A match of 0.44 blends both directions and leans slightly towards the width.
    scaler->MatchWidthOrHeight = IsWide() ? 1.0f : 0.44f;
}

void GfxAdjustPanelCanvasPW::OnCreate() {
    const Ref<CanvasScaler> scaler = OwnUnlessSet(MyCanvasScaler, *this);
    if (!scaler) return;
    // A ratio of 0.4 is 2.5:1. At 2560 x 1024 the wider reference brings the scale by width down
    // from 2560 / 1280 = 2 to 2560 / 1600 = 1.6.
    if (HeightOverWidth() <= 0.4f) {
        scaler->ReferenceResolution = {1600, 720};
        scaler->Match = ScreenMatch::Shrink;
        return;
    }
    // Only the match mode changes here; the reference resolution stays as authored.
    scaler->Match = IsWide() ? ScreenMatch::Shrink : ScreenMatch::Expand;
}

void GfxAdjustRectTransform::OnCreate() {
    const Ref<RectTransform> rect = OwnUnlessSet(MyTransform, *this);
    if (!rect) return;
    // 720 / 1600 is exactly 0.45, so the last branch reaches a width of 1600 just where this one
    // takes over and holds it there. Between the limits the width follows the aspect: 2160 x 1080
    // gives 1440 x 720.
    if (HeightOverWidth() <= 0.45f) {
        rect->SetSizeDelta({1600, 720});
    } else if (!IsWide()) {
        rect->SetSizeDelta({1280, 720});
    } else {
        rect->SetSizeDelta({720 * WidthOverHeight(), 720});
    }
}

Vec2 GfxAdjustView::Correction() const {
    Vec2 correction{1, 1};
    if (!IsWide()) {
        correction.y *= FactorY;
    } else if (!(KeepOnWide && WidthOverHeight() < WideAspectLimit)) {
        correction.x *= FactorX;
    }
    return correction;
}

void GfxAdjustView::OnCreate() {
    if (!Scale) return;
    const Ref<VX::RootObject> root = VX::ScenesLoader::GetSceneRoot(&Owner());
    // The zoom is looked up from the scene's root, so this component need not be its parent.
    // Inactive objects are included because the zoom may still be closed at this point.
    const Ref<VX::qvZoomBase> zoom =
        root ? root->Owner().GetComponentInChildren<VX::qvZoomBase>(Inactive::Include) : nullptr;
    // The pair replaces the zoom's earlier factor and is not multiplied into it.
    if (zoom) zoom->gfxAdjustScaleFactor = Correction();
}
