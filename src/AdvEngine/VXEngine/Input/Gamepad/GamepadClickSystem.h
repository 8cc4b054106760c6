#pragma once

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadSettings.h"
#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {
struct ActionEvent;
}

namespace VX {

class ButtonBase;
class RadialProgressBar;

/// Which edge of which action clicks an object.
struct ClickActionKey {
    std::string ActionName;
    InputEventType InputType = InputEventType::Release;

    friend bool operator==(const ClickActionKey&, const ClickActionKey&) = default;
    friend auto operator<=>(const ClickActionKey&, const ClickActionKey&) = default;
};

/// One object an action clicks, with the settings it had when it joined.
struct ClickActionValue {
    GamepadSettings Settings;
    Ref<SceneObject> Subscriber;
    /// The object is hovered by the pointer or selected.
    bool IsActive = false;

    /// Whether this value takes the click of the named action now.
    bool Activated(std::string_view actionName) const;
};

/// The objects each action and edge clicks, in the order they joined.
struct ClickEventsDictionary {
    std::map<ClickActionKey, std::vector<ClickActionValue>> eventTable;

    void AddEvent(const std::string& name, InputEventType type, const GamepadSettings& settings,
                  Ref<SceneObject> object);
    void RemoveEvent(const std::string& name, InputEventType type, Ref<SceneObject> object);
    /// The list of a key; empty when none.
    const std::vector<ClickActionValue>& Values(const std::string& name, InputEventType type) const;
    /// Marks every value of the object hovered or not.
    void SetActive(Ref<SceneObject> object, bool active);
    /// True while some value of the action still waits for holds.
    bool HasHoldValues(const std::string& name) const;
};

/// Clicks interface buttons and scene objects by their own gamepad action: hovered or selected ones first, the
/// others only when no hovered one answers. Made once by the gamepad manager, on its object.
class GamepadClickSystem : public Component, public IZoneOverHandler {
public:
    ClickEventsDictionary ClickActions;
    std::vector<Ref<ButtonBase>> ButtonList;
    std::vector<Ref<GestureObjectBase>> GestureObjectList;

    /// The live system, when the application allows gamepads; none otherwise.
    static Ref<GamepadClickSystem> Enabled();
    static void AddButton(Ref<ButtonBase> button);
    static void RemoveButton(Ref<ButtonBase> button);
    static void AddGesture(Ref<GestureObjectBase> gestureObject);
    static void RemoveGesture(Ref<GestureObjectBase> gestureObject);

    bool ZoneOver(Ref<GestureObjectBase> object, bool over) override;
    void OnZoneOver(Ref<ButtonBase> button, bool over);
    void OnZoneOverObject(Ref<SceneObject> object, bool over);
    void ButtonEnabled(Ref<ButtonBase> button, bool enabled);

    void OnGamepadPress(const ActionEvent& event);
    void OnGamepadRelease(const ActionEvent& event);
    void OnGamepadHoldPress(const ActionEvent& event);
    void OnGamepadHoldRelease(const ActionEvent& event);
    /// Advances running holds by the frame's game time; the manager calls it every frame.
    void UpdateHold(float deltaTime);

    /// Clicks every click handler of the object and flashes its icons.
    static void ProcessClick(Ref<SceneObject> object);

    float HoldTimeCounter() const { return mHoldTimeCounter; }
    const std::vector<ClickActionValue>& HoldActionValues() const { return mHoldActionValues; }
    Ref<RadialProgressBar> ProgressBar() const { return progressBar; }

private:
    void AddButtonToList(Ref<ButtonBase> button);
    void RemoveButtonFromList(Ref<ButtonBase> button);
    void AddClickListener(Ref<SceneObject> object);
    void RemoveClickListener(Ref<SceneObject> object);
    void EnsureHandlers(const std::string& actionName, InputEventType type);
    void Dispatch(const std::string& actionName, std::initializer_list<InputEventType> types);
    void CallActions(const std::vector<ClickActionValue>& values, const std::string& actionName);
    void DropHoldsOf(Ref<SceneObject> object);
    void RemoveProgressBar();

    std::vector<ClickActionValue> cashedProcessActionVales;
    std::vector<ClickActionValue> cashedProcessActionValesLowPriority;
    float mHoldTimeCounter = 0;
    std::vector<ClickActionValue> mHoldActionValues;
    Ref<RadialProgressBar> progressBar;
    /// The object the running ring belongs to.
    Ref<SceneObject> progressBarOwner;
};

} // namespace VX
