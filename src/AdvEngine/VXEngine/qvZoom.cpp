/*
 * Supplies the sprite-camera half of the zoom window; the base class decides when each step runs.
 * It finds the camera, keeps its original position and viewport, and works out a cropped view from
 * ZoomRect each time the view is set up. While the window follows a scene view, every pan or pinch
 * runs that setup again from the saved state.
 */
#include "AdvEngine/VXEngine/qvZoom.h"

#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Mobile/MovableScreen.h"
#include "AdvEngine/VXEngine/Mobile/ZoomParent.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreen.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteCamera.h"
#include "Engine/Physics/Collider2D.h"

ENGINE_TYPE(VX::qvZoom, VX::qvZoomBase);

namespace VX {

void qvZoom::FindViewCamera() {
    if (!ZoomCamera) ZoomCamera = CameraUtilities::FindObjectCamera(&Owner());
    // Stays null when the camera's object has no SpriteCamera; HasViewCamera then tells the base
    // class to skip the camera steps.
    MyViewCamera = ZoomCamera ? ZoomCamera->Owner().GetComponent<SpriteCamera>() : nullptr;
}

void qvZoom::SaveCameraState() {
    // Needs a camera, which the caller checks, and must run before ApplyView, which starts from
    // these values.
    MyViewCamera_pos = MyViewCamera->Owner().Position();
    MyViewCamera_viewport = MyViewCamera->Viewport();
}

// The view is the part of the native picture under ZoomRect; what lies left of or below the screen's origin is cut.
void qvZoom::ApplyView(const BoxCollider2D& rect, bool onlyReset) {
    // Starting from the saved state keeps repeated calls from adding up. With onlyReset the view
    // stays there.
    MyViewCamera->Owner().SetPosition(MyViewCamera_pos);
    MyViewCamera->SetViewport(MyViewCamera_viewport);
    if (!onlyReset) {
        const Vec2 native(MyViewCamera->NativeResolution());
        const Bounds bounds = rect.WorldBounds();
        const Vec2 min(bounds.min);
        const Vec2 corner = glm::max(min, Vec2(0));
        MyViewCamera->Owner().SetPosition({corner.x, corner.y, MyViewCamera_pos.z});
        Vec2 size = rect.Size() / native;
        if (mZoomParent) size *= Vec2(mZoomParent->Owner().LocalScale());
        size -= glm::abs(corner - min) / native;
        if (ZoomCamera) size *= gfxAdjustScaleFactor;
        // The viewport is in fractions of the native size. For a native 1000 by 500, a 400 by 200
        // rectangle with its corner at (-100, 50) and scale factors of 1, the corner moves to (0,
        // 50), the size is (0.4, 0.4) less (0.1, 0), and the viewport is (0, 0.1, 0.3, 0.4).
        MyViewCamera->SetViewport({corner.x / native.x, corner.y / native.y, size.x, size.y});
    }
    MyViewCamera->Recompute();
}

void qvZoom::ResetCameraOnClose() {
    // Goes to the full screen and a fixed position, not to the saved state, so the shrinking
    // window is not cropped on its flight.
    MyViewCamera->SetViewport({0, 0, 1, 1});
    MyViewCamera->Owner().SetPosition({0, 0, -500});
    MyViewCamera->Recompute();
}

void qvZoom::FindZoomParent() { mZoomParent = Owner().GetComponentInParents<ZoomParent>(Inactive::Include); }

void qvZoom::FollowSceneView() {
    // A ZoomParent decides alone: if it names no screen, the ancestors are not searched instead.
    followedZoom_ =
        mZoomParent ? mZoomParent->MyZoomableScreen : Owner().GetComponentInParents<ZoomableScreen>(Inactive::Include);
    followedMove_ =
        mZoomParent ? mZoomParent->MyMovableScreen : Owner().GetComponentInParents<MovableScreen>(Inactive::Include);
    if (followedZoom_) followedZoom_->OnZoomScreen.Add(this, &qvZoom::HandleOnZoomScreen);
    if (followedMove_) followedMove_->OnMoveScreen.Add(this, &qvZoom::MoveScreen_OnMoveScreen);
}

void qvZoom::UnfollowSceneView() {
    // Uses the references kept when following began, so the handlers come off the same screens
    // even if the hierarchy has changed; when nothing was followed it does nothing.
    if (followedZoom_) followedZoom_->OnZoomScreen.Remove(this, &qvZoom::HandleOnZoomScreen);
    if (followedMove_) followedMove_->OnMoveScreen.Remove(this, &qvZoom::MoveScreen_OnMoveScreen);
}

// The arguments are not needed, since the view is measured afresh from ZoomRect's current bounds.
void qvZoom::MoveScreen_OnMoveScreen(Ref<MovableScreen> /*screen*/) { SetupZoomViewRect(false); }

void qvZoom::HandleOnZoomScreen(Ref<ZoomableScreen> /*screen*/, float /*currZoom*/, float /*prevZoom*/,
                                Vec2 /*zoomPos*/) {
    SetupZoomViewRect(false);
}

} // namespace VX
