#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Rgba.h"
#include "Engine/Scenes/Component.h"

#include <optional>

namespace Engine {

class Texture;

/// What a camera does to its rectangle before it draws.
enum class CameraClear { Color, Nothing };

/// An orthographic camera, looking along +z from its object's position. It shows Size world units from its centre to
/// its top edge, as wide as its rectangle's shape asks. Cameras draw in rising Depth onto the screen, or into their
/// Target; one of depth 9999 draws over all others.
///
/// Screen points are pixels from the bottom left of the screen (or of the target), with z the distance in world units
/// in front of the camera. Every conversion goes through Projection(), so a projection set by hand moves them too.
class Camera : public Component {
public:
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    /// The layers whose renderers it draws.
    LayerMask CullingMask() const { return cullingMask_; }
    void SetCullingMask(LayerMask mask) { cullingMask_ = mask; }
    /// Half the height of the view, in world units.
    float Size() const { return size_; }
    void SetSize(float size) { size_ = size; }
    /// A part of the screen from 0 to 1; it may reach past the edges, where it is cut off without squeezing the view.
    Rect Viewport() const { return viewport_; }
    void SetViewport(Rect viewport) { viewport_ = viewport; }
    CameraClear Clear() const { return clear_; }
    void SetClear(CameraClear clear) { clear_ = clear; }
    /// Straight colour. An opaque background is filled without blending.
    Rgba Background() const { return background_; }
    void SetBackground(Rgba color) { background_ = color; }
    /// Draws into this texture instead of the screen; its texels are read back when asked for.
    Ref<Texture> Target() const { return target_; }
    void SetTarget(Ref<Texture> target) { target_ = target; }

    /// The viewport in pixels of the screen or the target, not cut to it.
    Rect PixelRect() const;
    float Aspect() const;

    /// From the camera's own space to clip space: the set one, or the orthographic one of Size and Aspect.
    Mat4 Projection() const;
    void SetProjection(const Mat4& projection) { projection_ = projection; }
    void ResetProjection() { projection_.reset(); }
    Mat4 DefaultProjection() const;
    /// From the world to the camera's own space: its object's pose, without scale.
    Mat4 WorldToCamera() const;

    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    /// From 0 to 1 across the camera's rectangle.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    /// Through a screen point, along the camera's view.
    Ray ScreenPointToRay(Vec2 screen) const;
    /// The world point that `to` shows where `from` shows `world`, at the same distance in front of `to`'s view.
    static Vec3 Carry(Vec3 world, const Camera& from, const Camera& to);

    /// Draws now into the target or onto the screen, enabled or not, as for a picture taken on demand. Nothing when
    /// there is no picture.
    void Render();

    /// The enabled cameras on active objects, by rising depth.
    static std::vector<Ref<Camera>> AllEnabled();
    /// The first enabled one tagged "MainCamera", or else the first enabled one; none when there is none.
    static Ref<Camera> Main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float depth_ = 0;
    LayerMask cullingMask_ = LayerMask::All();
    float size_ = 360;
    Rect viewport_{0, 0, 1, 1};
    CameraClear clear_ = CameraClear::Color;
    Rgba background_ = Rgba::Black();
    Ref<Texture> target_;
    std::optional<Mat4> projection_;
};

} // namespace Engine
