/*
 * Fits a scene drawn for 16:9 to the screen when it is created, then centres its camera.
 * ScaleFactor holds the arithmetic, ScreenFactor applies it to the current screen, and Fit passes
 * the result to the zoom window or multiplies it into an object's scale. The camera step is
 * skipped in a close-up but runs even when scaling is off.
 */
#include "AdvEngine/Platforms/GfxAdjustSpriteCamera.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/qvZoomBase.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/SpriteCamera.h"

ENGINE_TYPE(VX::GfxAdjustSpriteCamera, Engine::Component, IsScaleEnabled, ScaleTransform, ScaleTransform2,
            WideScreenScale, WideAdjustAspect, MyCamera);

namespace VX {
namespace {

constexpr float kSixteenByNine = 1.7777778f;

} // namespace

Vec2 GfxAdjustSpriteCamera::ScaleFactor(Vec2 screen, bool wideScreen, bool wideScreenScale, float wideAdjustAspect) {
    // The lower bound of 1 prevents a division by zero if the screen reports no size.
    const float width = std::max(screen.x, 1.0f);
    const float height = std::max(screen.y, 1.0f);
    // 0.5625 is 9 / 16, so 1280 x 720 gives 1, and 1024 x 768 gives 576 / 768 = 0.75.
    if (!wideScreen) return Vec2(1, width * 0.5625f / height);
    // A wide screen short of the widest shape shows the scene as it is.
    if (wideScreenScale && width / height < wideAdjustAspect) return Vec2(1, 1);
    const float aspect = wideScreenScale ? wideAdjustAspect : kSixteenByNine;
    // For 2400 x 1080 and a widest aspect of 2.1666 this is 2.1666 * 1080 / 2400, about 0.975;
    // with wideScreenScale off, 16:9 gives 0.8.
    return Vec2(aspect * height / width, 1);
}

Vec2 GfxAdjustSpriteCamera::ScreenFactor() {
    const bool wide = vxApplication::IsWideScreen();
    const Vec2 factor = ScaleFactor(Vec2(Screen::Width(), Screen::Height()), wide, WideScreenScale, WideAdjustAspect);
    if (wide) {
        // exchange returns the old flag, so only the first wide result is stored; later calls
        // return it even if the screen size has changed.
        if (!std::exchange(isCalculatedX, true)) ScaleFactorX = factor.x;
        return Vec2(ScaleFactorX, 1);
    }
    if (!std::exchange(isCalculatedY, true)) ScaleFactorY = factor.y;
    return Vec2(1, ScaleFactorY);
}

void GfxAdjustSpriteCamera::OnCreate() {
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&Owner());
    const Ref<qvZoomBase> zoom = root ? root->Owner().GetComponentInChildren<qvZoomBase>(Inactive::Include) : nullptr;
    if (IsScaleEnabled) {
        Ref<SceneObject> target = ScaleTransform;
        // In a close-up the target only has to exist, as Fit then writes to the zoom window and
        // leaves the object's scale alone.
        if (!target && zoom) target = &zoom->Owner();
        if (!target && root) target = &root->Owner();
        if (!target) {
            Log::Error(fmt::format("{}: GfxAdjustSpriteCamera: there is nothing to scale", Owner().Name()), this);
        } else {
            Fit(target, zoom);
            if (ScaleTransform2) Fit(ScaleTransform2, zoom);
        }
    }
    if (zoom) return;
    // The camera looks at the centre of the 1280 x 720 picture.
    const Ref<SpriteCamera> camera = MyCamera ? MyCamera : Owner().GetComponent<SpriteCamera>();
    // A camera already centred is left alone, so the offset below is not added a second time.
    if (!camera || camera->Origin() == SpriteCameraOrigin::Center) return;
    camera->SetOrigin(SpriteCameraOrigin::Center);
    camera->Owner().SetLocalPosition(camera->Owner().LocalPosition() + Vec3(640, 360, 0));
}

void GfxAdjustSpriteCamera::Fit(Ref<SceneObject> target, Ref<qvZoomBase> zoom) {
    const Vec2 factor = ScreenFactor();
    // A close-up applies the factor itself.
    if (zoom) {
        zoom->gfxAdjustScaleFactor = factor;
        return;
    }
    const Vec3 scale = target->LocalScale();
    // Multiplied into the present scale, so fitting the same object twice would compound: 0.75
    // would become 0.5625.
    target->SetLocalScale(Vec3(scale.x * factor.x, scale.y * factor.y, scale.z));
}

} // namespace VX
