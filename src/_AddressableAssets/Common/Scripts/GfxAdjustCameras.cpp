/*
 * Fits cameras and a 3D object to screens that are not 16:9, once, on creation. On screens that
 * are not wide, all three components give their camera a centred 16:9 band across the full width.
 * On wide screens one scales up a transform, one narrows its camera to a centred column, and the
 * third leaves its camera alone.
 */
#include "_AddressableAssets/Common/Scripts/GfxAdjustCameras.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/SpriteCamera.h"

#include <algorithm>

ENGINE_TYPE(RH2::GfxAdjust3D, Engine::Component, ScaleTransformWideScreen, ScaleX, ScaleY, ScaleZ, MyCamera);
ENGINE_TYPE(RH2::GfxAdjustUICamera, Engine::Component, MyCamera);
ENGINE_TYPE(RH2::GfxAdjustFXTop, Engine::Component, MyCamera);

namespace RH2 {
namespace {

using namespace Engine;

float ScreenWidth() { return static_cast<float>(Screen::Width()); }
float ScreenHeight() { return static_cast<float>(std::max(Screen::Height(), 1)); }

/// The letterbox of a 16:9 picture as wide as the screen: (y, h) in viewport units.
std::pair<float, float> Letterbox() {
    // On a 1024 x 768 screen the height is 1024 * 0.5625 / 768 = 0.75 and the band starts at (1 -
    // 0.75) / 2 = 0.125, which leaves equal bars above and below.
    const float h = CalculateScaleFactorY(ScreenWidth(), ScreenHeight());
    return {(1 - h) / 2, h};
}

} // namespace

float CalculateScaleFactorX(float width, float height) {
    // The aspect is capped, so beyond kWidestAspect the factor stops growing. The height is held
    // to at least 1 to avoid dividing by zero.
    return std::min(width / std::max(height, 1.0f), kWidestAspect) / kReferenceAspect;
}

// The result is 1 at 16:9, less on narrower screens and more than 1 on wider ones, where it would
// not fit a viewport; the callers here use it only when the screen is not wide.
float CalculateScaleFactorY(float width, float height) { return width * (9.0f / 16.0f) / std::max(height, 1.0f); }

void GfxAdjust3D::OnCreate() {
    if (!MyCamera) MyCamera = Owner().GetComponent<Camera>();
    if (!VX::vxApplication::IsWideScreen()) return AdjustNonWideScreen();
    // On a wide screen the camera's viewport is untouched; only the transform changes, and only if
    // one is set.
    if (ScaleTransformWideScreen) AdjustWideScreen(ScaleTransformWideScreen);
}

void GfxAdjust3D::AdjustWideScreen(Ref<SceneObject> transform) {
    w = CalculateScaleFactorX(ScreenWidth(), ScreenHeight());
    x = (1 - w) / 2;
    Vec3 scale = transform->LocalScale();
    // The factor multiplies the authored scale on the chosen axes, so a second run on the same
    // transform would enlarge it again.
    if (ScaleX) scale.x *= w;
    if (ScaleY) scale.y *= w;
    if (ScaleZ) scale.z *= w;
    transform->SetLocalScale(scale);
}

void GfxAdjust3D::AdjustNonWideScreen() {
    std::tie(y, h) = Letterbox();
    if (MyCamera) MyCamera->SetViewport({0, y, 1, h});
}

void GfxAdjustUICamera::OnCreate() {
    if (!MyCamera) MyCamera = Owner().GetComponent<Camera>();
    if (VX::vxApplication::IsWideScreen()) return AdjustWideScreen();
    AdjustNonWideScreen();
}

void GfxAdjustUICamera::AdjustWideScreen() {
    // The viewport narrows by as much as the screen is wider than the reference: a factor of 1.25
    // gives a width of 0.8 starting at 0.1. Because the factor is capped, the column stops
    // narrowing on the widest screens.
    w = 1 / CalculateScaleFactorX(ScreenWidth(), ScreenHeight());
    x = (1 - w) / 2;
    if (MyCamera) MyCamera->SetViewport({x, 0, w, 1});
}

void GfxAdjustUICamera::AdjustNonWideScreen() {
    std::tie(y, h) = Letterbox();
    if (MyCamera) MyCamera->SetViewport({0, y, 1, h});
}

void GfxAdjustFXTop::OnCreate() {
    if (!VX::vxApplication::IsWideScreen()) AdjustCamera();
}

void GfxAdjustFXTop::AdjustCamera() {
    if (!MyCamera) MyCamera = Owner().GetComponent<SpriteCamera>();
    if (!MyCamera) {
        Log::Error(Owner().Name() + ": GfxAdjustFXTop needs a 2D camera", this);
        return;
    }
    std::tie(y, h) = Letterbox();
    MyCamera->SetViewport({0, y, 1, h});
    // Comes after the viewport is set, so that the camera recomputes from the new band.
    MyCamera->Recompute();
}

} // namespace RH2
