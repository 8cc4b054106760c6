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

Vec2 GfxAdjustSpriteCamera::ScaleFactor(Vec2 screen, bool wideScreen) {
    Vec2 factor(1, 1);
    const float width = std::max(screen.x, 1.0f);
    const float height = std::max(screen.y, 1.0f);
    if (wideScreen) {
        if (WideScreenScale && width / height < WideAdjustAspect) return factor;
        if (!isCalculatedX) {
            const float aspect = WideScreenScale ? WideAdjustAspect : kSixteenByNine;
            ScaleFactorX = aspect * height / width;
            isCalculatedX = true;
        }
        factor.x *= ScaleFactorX;
        return factor;
    }
    if (!isCalculatedY) {
        ScaleFactorY = width * 0.5625f / height;
        isCalculatedY = true;
    }
    factor.y *= ScaleFactorY;
    return factor;
}

void GfxAdjustSpriteCamera::OnCreate() {
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&Owner());
    const Ref<qvZoomBase> zoom = root ? root->Owner().GetComponentInChildren<qvZoomBase>(Inactive::Include) : nullptr;
    if (IsScaleEnabled) {
        Ref<SceneObject> target = ScaleTransform;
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
    if (!camera || camera->Origin() == SpriteCameraOrigin::Center) return;
    camera->SetOrigin(SpriteCameraOrigin::Center);
    camera->Owner().SetLocalPosition(camera->Owner().LocalPosition() + Vec3(640, 360, 0));
}

void GfxAdjustSpriteCamera::Fit(Ref<SceneObject> target, Ref<qvZoomBase> zoom) {
    const Vec2 factor = ScaleFactor(Vec2(Screen::Width(), Screen::Height()), vxApplication::IsWideScreen());
    // A close-up applies the factor itself.
    if (zoom) {
        zoom->gfxAdjustScaleFactor = factor;
        return;
    }
    const Vec3 scale = target->LocalScale();
    target->SetLocalScale(Vec3(scale.x * factor.x, scale.y * factor.y, scale.z));
}

} // namespace VX
