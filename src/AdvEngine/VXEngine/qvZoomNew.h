#pragma once

#include "AdvEngine/VXEngine/qvZoomBase.h"

namespace VX {

class MovableScreenNew;
class vxCamera;
class ZoomableScreenNew;
class ZoomParentNew;

/// The close-up window of a zoom scene drawn by a plain orthographic camera with the vxCamera adapter. While the
/// scene view is pinch-zoomed in, the camera shows its saved full view; back at zoom 1 it shows ZoomRect again.
class qvZoomNew : public qvZoomBase {
public:
    static constexpr float WideLimit = 0.4615f;

    Ref<Camera> MyViewCamera;
    Ref<vxCamera> MyCamera;
    float MyViewCamera_size = 0;
    Ref<ZoomParentNew> mZoomParent;
    /// The screen's correction of the window's width; only x is read.
    Vec3 Scale{1, 1, 1};

    void CalculateScaleFactor();
    void MoveScreen_OnMoveScreen(Ref<MovableScreenNew> screen);
    void HandleOnZoomScreen(Ref<ZoomableScreenNew> screen, float currZoom, float prevZoom, Vec2 zoomPos);

protected:
    void FindViewCamera() override;
    bool HasViewCamera() const override { return bool(MyViewCamera); }
    void SaveCameraState() override;
    void ApplyView(const BoxCollider2D& rect, bool onlyReset) override;
    void ResetCameraOnClose() override;
    void FindZoomParent() override;
    void FollowSceneView() override;
    void UnfollowSceneView() override;

private:
    Ref<ZoomableScreenNew> followedZoom_;
    Ref<MovableScreenNew> followedMove_;
};

} // namespace VX
