#pragma once

#include "AdvEngine/VXEngine/qvZoomBase.h"

namespace Engine {
class SpriteCamera;
}

namespace VX {

class MovableScreen;
class ZoomableScreen;
class ZoomParent;

/// The close-up window of a zoom scene drawn by a sprite camera: its view is the part of the native picture that
/// ZoomRect covers, also while the scene view is panned or pinch-zoomed.
class qvZoom : public qvZoomBase {
public:
    using LoadHandler = Callback<Ref<qvZoom>>;

    /// Declared for the content that guards a zoom's load; the window announces itself through the session manager.
    static inline StaticEvent<Ref<qvZoom>> OnZoomLoaded;
    static inline StaticEvent<Ref<qvZoom>> OnZoomFadeOut;
    static inline StaticEvent<Ref<qvZoom>> OnZoomFadeIn;

    Ref<SpriteCamera> MyViewCamera;
    Ref<ZoomParent> mZoomParent;

    void MoveScreen_OnMoveScreen(Ref<MovableScreen> screen);
    void HandleOnZoomScreen(Ref<ZoomableScreen> screen, float currZoom, float prevZoom, Vec2 zoomPos);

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
    Ref<ZoomableScreen> followedZoom_;
    Ref<MovableScreen> followedMove_;
};

} // namespace VX
