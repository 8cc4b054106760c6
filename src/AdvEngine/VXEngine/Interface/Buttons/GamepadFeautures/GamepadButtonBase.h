#pragma once

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadSettings.h"
#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

#include <string>
#include <vector>

namespace Engine {
struct ActionEvent;
}

namespace Adv {
class advAction;
class advActionMB;
} // namespace Adv

namespace VX {

class ButtonBase;
class ClickableObject;
class GamepadButtonIcon;

/// Lets the gamepad click the interface buttons, clickable objects and zone of its object: by its own action, and by
/// the cursor's click while the cursor is over its over-zone. Shows the icon of the controller button mapped to its
/// action beside the object while the gamepad is in use.
class GamepadButtonBase : public Component, public IZoneOverHandler {
public:
    /// The gamepad action that clicks the object; empty for none.
    std::string ActionName;
    bool ShowIcon = true;
    /// Where the icon goes; none puts it at the corner of the object's rectangle.
    Ref<SceneObject> IconPoint;
    ShowIconCases ShowIconCase = ShowIconCases::Always;
    /// The gesture object whose hover by the cursor makes the cursor's click reach this button.
    Ref<GestureObjectBase> OverZone;
    std::vector<Ref<ButtonBase>> MyButtons;
    std::vector<Ref<ClickableObject>> MyClickables;

    /// Every live gamepad button, oldest first.
    static const std::vector<Ref<GamepadButtonBase>>& GetGamepadButtonBaseList();
    /// A button's over-zone was entered or left by the cursor.
    static inline StaticEvent<Ref<GamepadButtonBase>, bool> OnButtonOverEvent;

    Ref<Adv::advActionMB> ActionMB() const { return myActionMB_; }
    Ref<GamepadButtonIcon> ButtonIcon() const { return buttonIcon_; }
    bool IsOver() const { return isOver_; }
    bool GetButtonActivate() const { return bActivate_; }

    virtual void ShowButtonIcon();
    virtual void CreateIcon(Ref<GamepadButtonIcon> iconTemplate, const std::string& buttonName);
    virtual void OnButtonPress(const ActionEvent& event);
    virtual void OnButtonRelease(const ActionEvent& event);
    virtual void OnButtonOver(bool /*over*/) {}
    bool ZoneOver(Ref<GestureObjectBase> object, bool over) override;
    virtual bool IsWorkOnPress() const { return false; }
    virtual bool IsWorkOnRelease() const { return true; }

    /// Clicks now, as the action would.
    void OnButtonClick() { ClickOnButton(); }
    /// The object can be used now: its zone's action may run, or one of its buttons or clickables is enabled.
    bool IsActive() const;
    /// Locks the object's interface buttons unless active; list navigation marks its selected entry so.
    void OnActivate(bool active);
    /// The icon shows a few frames later, once the scene has settled.
    void ShowButton();
    void HideButtonIcon();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ClickOnButton();

    Ref<GamepadButtonIcon> buttonIcon_;

private:
    void VarInit();
    Routine LateShow();
    void HandleActionExecuteFinish(Ref<Adv::advAction> action);
    void OnInputMapActivate(bool active);
    void LeaveHover();

    Ref<Adv::advActionMB> myActionMB_;
    bool componentsCollected_ = false;
    bool isOver_ = false;
    bool bActivate_ = false;
};

} // namespace VX
