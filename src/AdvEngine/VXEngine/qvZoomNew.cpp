/*
 * Points a close-up window's orthographic camera at the part of the screen that ZoomRect covers.
 * FindViewCamera has to run before SaveCameraState, and that before ApplyView or
 * ResetCameraOnClose, since both go back to the position, viewport and size stored there.
 * FollowSceneView then subscribes to the scene's zoom event, which leads through SetupZoomViewRect
 * to either the saved view or the window's view.
 */
#include "AdvEngine/VXEngine/qvZoomNew.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Gfx/vxCamera.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Mobile/MovableScreenNew.h"
#include "AdvEngine/VXEngine/Mobile/ZoomParentNew.h"
#include "AdvEngine/VXEngine/Mobile/ZoomableScreenNew.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Physics/Collider2D.h"

ENGINE_TYPE(VX::qvZoomNew, VX::qvZoomBase, Scale);

namespace VX {
namespace {

constexpr Vec2 kReferenceScreen{1280, 720};
constexpr float kReferenceAspect = 1.7777778f;
constexpr float kReferenceHeightOverWidth = 0.5625f;

} // namespace

void qvZoomNew::FindViewCamera() {
    if (!ZoomCamera) ZoomCamera = CameraUtilities::FindObjectCamera(&Owner());
    MyViewCamera = ZoomCamera;
    // Stays null on a camera without the adapter, hence the checks before SetupCameraMatrix.
    MyCamera = ZoomCamera ? ZoomCamera->Owner().GetComponent<vxCamera>() : nullptr;
}

void qvZoomNew::SaveCameraState() {
    MyViewCamera_pos = MyViewCamera->Owner().Position();
    MyViewCamera_viewport = MyViewCamera->Viewport();
    MyViewCamera_size = MyViewCamera->Size();
}

// Width correction against a 1280 x 720 screen. At 1024 x 768, r = 0.75 and x = 0.75. At 2400 x
// 1080, height over width is 0.45, so WideLimit takes over and x = 1.219; a still wider screen
// gets no larger factor.
void qvZoomNew::CalculateScaleFactor() {
    const float width = static_cast<float>(Screen::Width());
    const float r = width > 0 ? std::max(static_cast<float>(Screen::Height()) / width, WideLimit) : WideLimit;
    const float s = r > 0 ? kReferenceHeightOverWidth / r : 1;
    Scale.x = s;
    if (!vxApplication::IsWideScreen()) Scale.y = s;
}

// The window's part of the 1280 x 720 picture, widened by the screen's shape.
void qvZoomNew::ApplyView(const BoxCollider2D& rect, bool onlyReset) {
    MyViewCamera->Owner().SetPosition(MyViewCamera_pos);
    MyViewCamera->SetViewport(MyViewCamera_viewport);
    MyViewCamera->SetSize(MyViewCamera_size);
    CalculateScaleFactor();
    if (onlyReset) return;
    const float height = static_cast<float>(Screen::Height());
    const float aspect = height > 0 ? static_cast<float>(Screen::Width()) / height : kReferenceAspect;
    // Until WideLimit applies, l and Scale.x cancel out: at 1024 x 768 they are 1.333 and 0.75, so
    // the viewport keeps the rectangle's share of 1280 x 720. At 2400 x 1080 they are 0.8 and
    // 1.219, which narrows it to 0.975 of that share and scales x0 up by about 1.3 percent.
    const float l = kReferenceAspect / aspect;
    const Bounds bounds = rect.WorldBounds();
    const Vec3 centre = bounds.Center();
    const Vec3 extents = bounds.Extents();
    MyViewCamera->Owner().SetPosition({std::max(centre.x, 0.0f), std::max(centre.y, 0.0f), MyViewCamera_pos.z});
    const float x0 = bounds.min.x / kReferenceScreen.x;
    const float h = 2 * extents.y / kReferenceScreen.y;
    MyViewCamera->SetViewport({x0 + (x0 / l / Scale.x - x0) * 0.5f, bounds.min.y / kReferenceScreen.y,
                               Scale.x * (2 * extents.x / kReferenceScreen.x * l), h});
    // The size shrinks with the viewport's height, so the content keeps its scale: a rectangle 360
    // units high gives h = 0.5 and half the saved size.
    MyViewCamera->SetSize(MyViewCamera_size * h);
    if (MyCamera) MyCamera->SetupCameraMatrix();
}

void qvZoomNew::ResetCameraOnClose() {
    MyViewCamera->Owner().SetPosition(MyViewCamera_pos);
    MyViewCamera->SetViewport(MyViewCamera_viewport);
    MyViewCamera->SetSize(MyViewCamera_size);
    if (MyCamera) MyCamera->SetupCameraMatrix();
}

void qvZoomNew::FindZoomParent() { mZoomParent = Owner().GetComponentInParents<ZoomParentNew>(Inactive::Include); }

void qvZoomNew::FollowSceneView() {
    // Kept in fields of their own so that unfollowing reaches the same screens, whatever
    // mZoomParent is by then.
    followedZoom_ = mZoomParent ? mZoomParent->MyZoomableScreen
                                : Owner().GetComponentInChildren<ZoomableScreenNew>(Inactive::Include);
    followedMove_ = mZoomParent ? mZoomParent->MyMovableScreen
                                : Owner().GetComponentInChildren<MovableScreenNew>(Inactive::Include);
    if (followedZoom_) followedZoom_->OnZoomScreen.Add(this, &qvZoomNew::HandleOnZoomScreen);
    if (followedMove_) followedMove_->OnMoveScreenByPlayer.Add(this, &qvZoomNew::MoveScreen_OnMoveScreen);
}

void qvZoomNew::UnfollowSceneView() {
    if (followedZoom_) followedZoom_->OnZoomScreen.Remove(this, &qvZoomNew::HandleOnZoomScreen);
    if (followedMove_) followedMove_->OnMoveScreenByPlayer.Remove(this, &qvZoomNew::MoveScreen_OnMoveScreen);
}

// A pan changes nothing: the camera follows the pan by itself.
void qvZoomNew::MoveScreen_OnMoveScreen(Ref<MovableScreenNew> /*screen*/) {}

// Zoomed in, the camera shows its saved full view; back at 1 it shows the window again.
void qvZoomNew::HandleOnZoomScreen(Ref<ZoomableScreenNew> /*screen*/, float currZoom, float /*prevZoom*/,
                                   Vec2 /*zoomPos*/) {
    SetupZoomViewRect(currZoom != 1);
}

} // namespace VX
