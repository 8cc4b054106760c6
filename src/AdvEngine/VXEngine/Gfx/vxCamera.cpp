/*
 * Builds a camera's projection from an aspect scale, a pinch zoom and a pan. The aspect scale is
 * worked out at creation, while zoom and pan arrive later through events of the session's
 * pinch-zoom object. Both event handlers store their value and then have SetupCameraMatrix combine
 * everything stored. A direct change to Scale or Translate shows only after the next such rebuild,
 * which SetupInUpdate brings about each frame.
 */
#include "AdvEngine/VXEngine/Gfx/vxCamera.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Mobile/MovableScreenNew.h"
#include "AdvEngine/VXEngine/Mobile/ZoomParentNew.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreenNew.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

ENGINE_TYPE(VX::vxCamera, Engine::Component, Scale, Translate, Cam, WideScreenScaleLimit, NonwideScreenScaleY,
            SetupInUpdate, TranslateSize, SetupCameraMatrix, SetPinchZoom);

namespace VX {
namespace {

/// Height / width of the 1280 x 720 picture.
constexpr float kReferenceRatio = 0.5625f;
/// The cap on very wide screens: kReferenceRatio / WideLimit, as a float.
constexpr float kWidestScale = 1.2188516f;
/// The pan is measured against half the reference screen.
constexpr Vec2 kHalfScreen{640, 360};

} // namespace

void vxCamera::OnCreate() {
    if (!Cam) Cam = Owner().GetComponent<Camera>();
    CalculateScaleFactor();
    SetupCameraMatrix();
    if (const Ref<GameManager> session = GameManager::Instance()) PinchZoomParent = session->CreatePinchZoom();
    // Without a session or a pinch-zoom object the camera keeps the plain aspect fit applied
    // above.
    if (!PinchZoomParent) return;
    if (const Ref<MovableScreenNew> movable = PinchZoomParent->MyMovableScreen) {
        movable->OnMoveScreenByPlayer.Add(this, &vxCamera::MyMovableScreen_OnMoveScreen);
        movable->OnMoveScreenByZoom.Add(this, &vxCamera::MyMovableScreen_OnMoveScreen);
    }
    if (const Ref<ZoomableScreenNew> zoomable = PinchZoomParent->MyZoomableScreen) {
        zoomable->OnZoomScreen.Add(this, &vxCamera::MyZoomableScreen_OnZoomScreen);
    }
}

// Takes off the handlers that OnCreate added, so the events hold no call into a destroyed camera.
void vxCamera::OnDestroy() {
    if (!PinchZoomParent) return;
    if (const Ref<MovableScreenNew> movable = PinchZoomParent->MyMovableScreen) {
        movable->OnMoveScreenByPlayer.Remove(this, &vxCamera::MyMovableScreen_OnMoveScreen);
        movable->OnMoveScreenByZoom.Remove(this, &vxCamera::MyMovableScreen_OnMoveScreen);
    }
    if (const Ref<ZoomableScreenNew> zoomable = PinchZoomParent->MyZoomableScreen) {
        zoomable->OnZoomScreen.Remove(this, &vxCamera::MyZoomableScreen_OnZoomScreen);
    }
}

void vxCamera::OnFrame() {
    if (SetupInUpdate) SetupCameraMatrix();
}

void vxCamera::CalculateScaleFactor() {
    const Vec2i screen = Screen::Size();
    const float ratio = screen.x > 0 ? static_cast<float>(screen.y) / static_cast<float>(screen.x) : 0;
    float scale = 1;
    // A 1920 x 1080 screen has ratio 0.5625 and scale 1; 1024 x 768 has 0.75 and scale 0.75; 2400
    // x 1080 has 0.45, below WideLimit, and gets 1.2188516 instead of 1.25.
    if (WideScreenScaleLimit && ratio < WideLimit) {
        scale = kWidestScale;
    } else if (ratio > 0) {
        scale = kReferenceRatio / ratio;
    }
    Scale.x = scale;
    // On a wide screen only x is fitted and y keeps its value.
    if (vxApplication::IsWideScreen()) return;
    if (NonwideScreenScaleY) Scale.y = scale;
}

void vxCamera::SetupCameraMatrix() {
    if (!Cam) return;
    // Each rebuild starts from the camera's own projection; scaling the one set last time would
    // multiply the factors again on every call.
    Cam->ResetProjection();
    const Mat4 projection = Cam->Projection();
    ScaleSummary = {Scale.x * PinchZoom, Scale.y * PinchZoom, Scale.z};
    Cam->SetProjection(glm::translate(glm::scale(projection, ScaleSummary), Translate));
}

void vxCamera::SetPinchZoom(float zoom) {
    PinchZoom = zoom;
    SetupCameraMatrix();
}

void vxCamera::MyZoomableScreen_OnZoomScreen(Ref<ZoomableScreenNew> /*screen*/, float currentZoom,
                                             float /*previousZoom*/, Vec2 /*centre*/) {
    SetPinchZoom(currentZoom);
}

void vxCamera::MyMovableScreen_OnMoveScreen(Ref<MovableScreenNew> screen) {
    // Measured from the start position and not from the last event, so repeated moves do not add
    // up. With the default TranslateSize a move of (64, 36) gives the offset (64, 36) and a
    // Translate of (32, 18).
    const Vec3 moved = screen->Owner().Position() - screen->InitPos();
    const Vec2 offset = Vec2(moved) / kHalfScreen * Vec2(TranslateSize);
    dPos = {offset.x, offset.y, moved.z};
    Translate = {0.5f * offset.x, 0.5f * offset.y, 0};
    SetupCameraMatrix();
}

} // namespace VX
