/*
 * Converts points between the world, a camera's rectangle and the screen, and keeps the list of
 * enabled cameras. Screen conversions go through viewport ones, which combine the object's pose
 * with Projection(), so a projection set by hand reaches them all. OnEnable and OnDisable maintain
 * the shared list; AllEnabled filters and sorts a copy of it, and Main picks from that.
 */
#include "Engine/Graphics/Camera.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Graphics/Gpu.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scenes/SceneObject.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

ENGINE_ENUM(Engine::CameraClear, Color, Nothing);
ENGINE_TYPE(Engine::Camera, Engine::Component, depth_, cullingMask_, size_, viewport_, clear_, background_, target_);

namespace Engine {
namespace {

constexpr float kNear = 0.3f;
constexpr float kFar = 1000;
/// Keeps the projection invertible for a camera of no size.
constexpr float kSmallest = 1e-6f;

// In the order of enabling, which decides between cameras of equal depth.
RunStatic<std::vector<Ref<Camera>>> enabled;

/// The camera-space point that projects onto `ndc` at depth `z`: two linear equations, whatever the projection.
std::optional<Vec2> Unproject(const Mat4& projection, Vec2 ndc, float z) {
    // Mat4 is indexed by column first, so a row has to be gathered.
    const auto row = [&](int i) {
        return Vec4(projection[0][i], projection[1][i], projection[2][i], projection[3][i]);
    };
    const Vec4 w = row(3);
    // From ndc.x = (row 0 · p) / (row 3 · p): multiplied out, the difference of the rows times p
    // is zero. The same holds for y, and with z known, x and y are left to solve for.
    const Vec4 first = row(0) - ndc.x * w;
    const Vec4 second = row(1) - ndc.y * w;
    const float determinant = first.x * second.y - first.y * second.x;
    // The two equations do not fix one point. ViewportToWorld then takes the point on the camera's
    // axis.
    if (std::abs(determinant) < 1e-20f) return std::nullopt;
    const float c1 = -(first.z * z + first.w);
    const float c2 = -(second.z * z + second.w);
    // Cramer's rule for the two equations.
    return Vec2((c1 * second.y - first.y * c2) / determinant, (first.x * c2 - c1 * second.x) / determinant);
}

} // namespace

Rect Camera::PixelRect() const {
    const Vec2 size(target_ ? target_->Size() : Screen::Size());
    return {viewport_.x * size.x, viewport_.y * size.y, viewport_.width * size.x, viewport_.height * size.y};
}

float Camera::Aspect() const {
    const Rect rect = PixelRect();
    return rect.width > 0 && rect.height > 0 ? rect.width / rect.height : 1;
}

Mat4 Camera::DefaultProjection() const {
    // With Size 360 on a 1280 x 720 rectangle the half width is 640, so one world unit covers one
    // pixel.
    const float halfHeight = std::max(std::abs(size_), kSmallest);
    const float halfWidth = halfHeight * Aspect();
    Mat4 projection(1);
    projection[0][0] = 1 / halfWidth;
    projection[1][1] = 1 / halfHeight;
    // Maps a distance of kNear to -1 and kFar to 1, with z growing away from the camera.
    projection[2][2] = 2 / (kFar - kNear);
    projection[3][2] = -(kFar + kNear) / (kFar - kNear);
    return projection;
}

Mat4 Camera::Projection() const { return projection_.value_or(DefaultProjection()); }

Mat4 Camera::WorldToCamera() const {
    const Mat4 pose = glm::translate(Mat4(1), Owner().Position()) * glm::mat4_cast(Owner().Rotation());
    return glm::inverse(pose);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec4 view = WorldToCamera() * Vec4(world, 1);
    const Vec4 clip = Projection() * view;
    const Vec2 ndc = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(clip);
    // z is the distance in camera space, not the projected depth, so that ViewportToWorld can take
    // the result back.
    return {(ndc + 1.0f) / 2.0f, view.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Vec2 ndc = Vec2(viewport) * 2.0f - 1.0f;
    const Vec2 view = Unproject(Projection(), ndc, viewport.z).value_or(Vec2(0));
    return Vec3(glm::inverse(WorldToCamera()) * Vec4(view, viewport.z, 1));
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 viewport = WorldToViewport(world);
    const Rect rect = PixelRect();
    return {rect.x + viewport.x * rect.width, rect.y + viewport.y * rect.height, viewport.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Rect rect = PixelRect();
    // A rectangle of no width or height reads as its left or bottom edge instead of dividing by
    // zero.
    const Vec2 viewport(rect.width != 0 ? (screen.x - rect.x) / rect.width : 0,
                        rect.height != 0 ? (screen.y - rect.y) / rect.height : 0);
    return ViewportToWorld({viewport, screen.z});
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Two points under the same pixel, one unit apart in depth, give the direction for
    // orthographic and perspective projections alike. The ray starts kNear in front of the camera.
    const Vec3 near = ScreenToWorld({screen, kNear});
    const Vec3 far = ScreenToWorld({screen, kNear + 1});
    const Vec3 direction = Normalized(far - near);
    return {near, direction == Vec3(0) ? Owner().Rotation() * Vec3(0, 0, 1) : direction};
}

Vec3 Camera::Carry(Vec3 world, const Camera& from, const Camera& to) {
    const Vec3 screen = from.WorldToScreen(world);
    // Taken from `to`, as the two cameras may stand at different distances from the point.
    const float depth = (to.WorldToCamera() * Vec4(world, 1)).z;
    return to.ScreenToWorld({screen.x, screen.y, depth});
}

void Camera::Render() {
    if (Gpu::IsActive()) Painter::DrawCamera(*this);
}

std::vector<Ref<Camera>> Camera::AllEnabled() {
    std::vector<Ref<Camera>> cameras = *enabled;
    std::erase_if(cameras, [](Ref<Camera> camera) { return !camera || !camera->IsActiveAndEnabled(); });
    // Stable, so cameras of equal depth keep the order in which they were enabled, and Main keeps
    // its choice.
    std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->Depth(); });
    return cameras;
}

Ref<Camera> Camera::Main() {
    const std::vector<Ref<Camera>> cameras = AllEnabled();
    const auto tagged =
        std::ranges::find_if(cameras, [](Ref<Camera> camera) { return camera->Owner().Tag() == "MainCamera"; });
    if (tagged != cameras.end()) return *tagged;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { enabled->push_back(this); }

void Camera::OnDisable() { std::erase(*enabled, Ref<Camera>(this)); }

} // namespace Engine
