#include "Engine/Graphics/SpriteCamera.h"

#include "Engine/Core/Declare.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scenes/SceneObject.h"

ENGINE_ENUM(Engine::SpriteCameraOrigin, BottomLeft, Center);
ENGINE_TYPE(Engine::SpriteCamera, Engine::Component, nativeResolution_, origin_, viewport_, Recompute);

namespace Engine {
namespace {

/// Keeps the projection invertible for a viewport of no size.
constexpr float kSmallest = 1e-6f;

} // namespace

void SpriteCamera::Recompute() {
    const Ref<Camera> camera = Owner().GetComponent<Camera>();
    if (!camera) return;
    camera->SetViewport(viewport_);

    // The view in camera space: the viewport's share of the native picture, placed by the origin.
    const Vec2 native(nativeResolution_);
    const Vec2 size = glm::max(Vec2(viewport_.width, viewport_.height) * native, Vec2(kSmallest));
    const Vec2 low =
        origin_ == SpriteCameraOrigin::Center ? Vec2(viewport_.x, viewport_.y) * native - native / 2.0f : Vec2(0);
    // Depth stays as the camera's own orthographic projection has it.
    Mat4 projection = camera->DefaultProjection();
    projection[0][0] = 2 / size.x;
    projection[1][1] = 2 / size.y;
    projection[3][0] = -1 - 2 * low.x / size.x;
    projection[3][1] = -1 - 2 * low.y / size.y;
    camera->SetProjection(projection);
}

} // namespace Engine
