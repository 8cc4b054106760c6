#pragma once

#include "AdvEngine/Game.h"
#include "Engine/Motion/Tween.h"

#include <memory>
#include <string>

namespace Engine {
class BoxCollider2D;
class Camera;
} // namespace Engine
namespace Engine::UI {
class Toggle;
}
namespace VX {
class DragableObject;
class RootObject;
class SceneOperationBase;
} // namespace VX

namespace Adv {

class advAction;
class advActionMB;
class advInventoryVisual;

/// The sliding part of the HUD that carries the inventory strip: it opens when the player reaches for it and slides
/// back by itself after a stand time, unless locked open; it also gets out of the way of important low zones. Its
/// state and lock are saved per HUD menu.
class advDockingPane : public Component {
public:
    enum class States { Unknown = 0, Closed = 1, Closing = 2, Opened = 3, Opening = 4 };
    using OpenStartHandler = Callback<>;
    using CloseStartHandler = Callback<>;
    using LockHandler = Callback<bool>;

    static constexpr const char* STATE_VAR = "advDockingPane_state";
    static constexpr const char* LOCK_VAR = "advDockingPane_lock";
    /// Zones whose collider centre lies below this height are covered by the open pane.
    static constexpr float OverlapHeight = 140;

    std::string UniqueSavePrefix;
    /// The pane does not use it; the lock button refers to the pane.
    Ref<Engine::UI::Toggle> ButtonToLock;
    bool LockDefault = false;
    /// Hovering it opens the pane.
    Ref<Engine::BoxCollider2D> OverZone;
    /// While the pointer stays inside it, the pane counts as hovered or touched.
    Ref<Engine::BoxCollider2D> OverEndZone;
    Vec3 PositionOpened{};
    Vec3 PositionClosed{};
    bool IsOver = false;
    Ref<Engine::Camera> CurrentCamera;
    float StandTimeCounter = 0;
    float StandTimeZoneOver = 0.01f;
    float StandTimeButtonClick = 7;
    /// Seconds of one slide.
    float OpenTime = 0.3f;

    Event<> OnOpenStart;
    Event<> OnCloseStart;
    Event<bool> OnLocked;

    /// Opens for at least that many seconds; the slide's duration (0 when already open).
    float Open(float standTime);
    /// Closes (and unlocks); the slide's duration.
    float Close();
    float SetOpened(bool bOpened, float standTime = 0);
    void ResetOpenTime() { StandTimeCounter = 0; }
    /// While open, gives it a fresh stand time.
    void ResetTimer();
    /// Opens a closed pane by hovering; true when it did.
    bool OnZoneOver();

    bool Locked() const;
    void SetLocked(bool bLocked);
    States State() const;
    /// Where its state is saved: the HUD menu last loaded, else its own scene's name.
    const std::string& SceneName() const;

    /// Some registered zone would be covered by the open pane.
    static bool IsOverlapAction();
    static bool IsOverlapAction(Ref<advActionMB> zone);

    void DragStartHandler(Ref<DragableObject> drag);
    void GameManager_OnLevelActivated(Ref<RootObject> level, bool bZoom);
    void GameManager_OnZoomClose(Ref<RootObject> level, std::shared_ptr<SceneOperationBase> operation);
    void AdvHintController_OnHint(Ref<advActionMB> zone, Ref<advAction> action);
    void AdvActionsManager_OnActionExecute(Ref<advAction> action);

    Ref<advInventoryVisual> Inventory() const { return inventory; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void UpdateState();
    void SetState(States state);
    void WriteLocked(bool locked);
    /// The name one of its saved values goes by, in a string reused by every look-up of the frame.
    const std::string& SavedName(const char* var) const;
    void Slide(Vec3 to, States from, States after);
    void CloseIfOverlapping();
    void TouchCheck();
    void MouseOrGamepadCheck();
    bool PointInside(const Ref<Engine::BoxCollider2D>& zone, Vec2 screenPoint);
    Routine CloseAfterAFrame();

    Ref<advInventoryVisual> inventory;
    mutable std::string _SceneName;
    mutable std::string savedName_;
    Tween slide_;
};

} // namespace Adv
