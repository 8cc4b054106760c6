#pragma once

#include "AdvEngine/Game.h"

#include <memory>
#include <vector>

namespace Engine {
class BoxCollider2D;
class Camera;
} // namespace Engine

namespace VX {

class RootObject;
class SceneOperationBase;
class SoundComponent;

/// What both kinds of close-up window share. The window flies out of the tapped zone's centre and grows to its
/// authored place and scale, confines the zoom's camera to its ZoomRect, and on close flies back and shrinks while it
/// holds the unload of its scene. It holds the gameplay lock while it flies. The kinds differ in the camera they drive.
class qvZoomBase : public Component {
public:
    /// Seconds of the open and of the close flight.
    float FadeAnimDuration = 1;
    /// Draws the zoom's content; when unset, the camera that draws the window's object.
    Ref<Camera> ZoomCamera;
    /// The window's rectangle in world units.
    Ref<BoxCollider2D> ZoomRect;
    /// Hidden while the window opens and when it closes.
    std::vector<Ref<SceneObject>> DisableWhileFade;
    bool SetupViewRect = true;
    bool FadeEnabled = true;
    Ref<SoundComponent> SoundZoomOpen;
    Ref<SoundComponent> SoundZoomClose;
    /// Multiplies the x and y of the final scale (and, for sprite cameras, of the view).
    Vec2 gfxAdjustScaleFactor{1, 1};

    /// Puts the camera back to its saved state and, unless `bOnlyResetViewRect`, confines it to ZoomRect.
    void SetupZoomViewRect(bool bOnlyResetViewRect);
    /// Holds the window back until the level's gameplay-menu scene `menu` has loaded.
    void OnPanelStartLoading(const std::string& menu);
    /// The close of a zoom level: this window's own flies back, then lets the unload go on.
    void OnZoomClose(Ref<RootObject> level, std::shared_ptr<SceneOperationBase> operation);

    Vec3 P1() const { return p1; }
    Vec3 P2() const { return p2; }
    Vec3 GetInitScale() const { return InitScale; }
    Ref<RootObject> Level() const { return MyLevel; }
    const std::vector<Ref<SceneObject>>& GetDisabledObjects() const { return DisabledObjects; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// The camera component the kind drives, found on ZoomCamera.
    virtual void FindViewCamera() = 0;
    virtual bool HasViewCamera() const = 0;
    virtual void SaveCameraState() = 0;
    /// Back to the state saved in the first frame, then, unless `onlyReset`, the view of `rect`.
    virtual void ApplyView(const BoxCollider2D& rect, bool onlyReset) = 0;
    /// The camera on close, before the flight back.
    virtual void ResetCameraOnClose() = 0;
    virtual void FindZoomParent() = 0;
    /// Subscribes the window to the pans and pinch zooms of its view.
    virtual void FollowSceneView() = 0;
    virtual void UnfollowSceneView() = 0;
    /// For the hold on an unload: the window is what pauses it.
    Ref<Engine::Object> LockObject() { return Ref<Engine::Object>(this); }

    Vec3 MyViewCamera_pos{0, 0, 0};
    Rect MyViewCamera_viewport{0, 0, 0, 0};
    Vec3 p1{0, 0, 0};
    Vec3 p2{0, 0, 0};
    Ref<RootObject> MyLevel;
    std::vector<Ref<SceneObject>> DisabledObjects;
    Vec3 InitScale{1, 1, 1};

private:
    Routine FadeIn();
    void EndOfOpening();
    void EndOfClosing();
    Routine DelayedSetupZoomViewRect();
    static Routine DelayedOperationProceed(Ref<Engine::Object> lock, std::shared_ptr<SceneOperationBase> operation);
    void StartOperationProceed();
    void HideWhileFading();
    void WaitForLevelMenu();
    void SetLocked(bool locked);

    enum class Phase { Created, Opening, Open, Closing };

    Phase phase_ = Phase::Created;
    Routine opening_;
    /// The unload held while the window flies back; let go once, by the flight's end or by the window's end.
    std::shared_ptr<SceneOperationBase> heldUnload_;
};

} // namespace VX
