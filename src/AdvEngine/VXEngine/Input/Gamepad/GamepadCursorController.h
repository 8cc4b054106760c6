#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <string>
#include <vector>

namespace Engine {
struct ActionEvent;
}
namespace Engine::UI {
struct PointerEventData;
}

namespace VX {

class GamepadButtonBase;
class RootObject;

/// The gamepad's virtual pointer. The cursor actions move it over the screen; the click action touches the screen at
/// it exactly as a finger would (touch start, then a tap or a drag, then touch up) through the touch event hub, so
/// every scene plays with the pad as it does by touch. It clicks a hovered gamepad button first, and the drop action
/// uses or picks up the item selected on the gamepad inventory strip.
class GamepadCursorController : public SingletonMB<GamepadCursorController> {
public:
    using CursorMoveEndHandler = Callback<>;

    static constexpr float DefaultCursorSpeed = 1100;
    static constexpr float MinCursorSpeed = 500;
    static constexpr float MaxCursorSpeed = 2000;
    /// The current profile's speed, in pixels per second on a screen 1280 wide.
    static constexpr const char* CursorSpeedKey = "GamepadCursorSpeed";
    static constexpr float DefaultTimeInertionOnStart() { return 0.35f; }

    /// A hovered gamepad button was clicked by the cursor's press (false) or release (true).
    static inline StaticEvent<bool, Ref<GamepadButtonBase>> OnGamepadButton;
    /// A cursor action was taken.
    static inline StaticEvent<> OnGampadCursorMove;
    /// The pointer moved this frame, by so many pixels before it was kept on the screen.
    static inline StaticEvent<float> OnCursorMove;
    static inline StaticEvent<> OnCursorMoveStartEvent;
    static inline StaticEvent<> OnCursorMoveEndEvent;

    std::string MoveLeftActionName = "CursorMoveLeft";
    std::string MoveRightActionName = "CursorMoveRight";
    std::string MoveUpActionName = "CursorMoveUp";
    std::string MoveDownActionName = "CursorMoveDown";
    /// Read by directional navigation.
    std::string MoveFocusLeftActionName = "MoveLeft";
    std::string MoveFocusRightActionName = "MoveRight";
    std::string MoveFocusUpActionName = "MoveForward";
    std::string MoveFocusDownActionName = "MoveBack";
    std::string ClickActionName = "CursorClick";
    std::string DropItemActionName = "DropItem";

    float CursorSpeed = DefaultCursorSpeed;
    /// Seconds a full deflection takes to reach full speed.
    float TimeInertionOnStart = DefaultTimeInertionOnStart();

    bool IsPress = false;
    bool IsDrag = false;
    bool IsCanDragEnd = false;
    bool IsMoving = false;
    bool IsMovingPrev = false;
    float MovingTimeCounter = 0;
    /// The wanted step of this frame, from the four cursor actions.
    Vec3 CursorDMove{0, 0, 0};

    /// The saved speed of the current profile; the first read of a new profile saves the default.
    float CursorSpeedSaved();
    void SetCursorSpeedSaved(float speed);
    /// The speed as a share of its range, 0 to 1.
    float GetCursorSpeedFactor();
    void MultipleCursorSpeed(float factor);

    /// While locked the click and drop actions do nothing (a list menu holds the selection).
    bool GetLocked() const { return isLocked_; }
    void SetLocked(bool locked) { isLocked_ = locked; }
    /// While move-locked the pointer stays (a captured slider takes the stick); lockers are counted by identity.
    /// The virtual cursor's pointer record in the interface, with what lies under it; none while no interface
    /// module follows the cursor.
    const UI::PointerEventData* currentEventData() const;

    bool GetMoveLocked() const { return moveLocked_; }
    void SetMoveLocked(bool locked, Ref<Object> locker);

    /// Resets the pointer's picture and tells the interface elements under the pointer that it left them.
    void ClearSelection();
    /// The console touchpad does not move the pointer here.
    bool IsTouchpadPlayStationMoved() const { return false; }

    // The handlers of the cursor's actions.
    void SetHorizontal(float x);
    void SetVertival(float y);
    void OnGamepadPress(const ActionEvent& event);
    void OnGamepadRelease(const ActionEvent& event);
    void OnGamepadDrop(const ActionEvent& event);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    Routine SetUp();
    Routine ShowWrongItem();
    Routine RefreshHover();
    void MoveStep();
    /// The first live, hovered gamepad button that works on that edge; none when there is none.
    Ref<GamepadButtonBase> ClickHoveredButton(bool release);
    void PointInterface(bool pressed);
    void HandleSceneChanged(Ref<RootObject> root);

    void MoveLeft(const ActionEvent& event);
    void MoveRight(const ActionEvent& event);
    void MoveUp(const ActionEvent& event);
    void MoveDown(const ActionEvent& event);

    bool isLocked_ = false;
    bool moveLocked_ = false;
    std::vector<Ref<Object>> lockers_;
};

} // namespace VX
