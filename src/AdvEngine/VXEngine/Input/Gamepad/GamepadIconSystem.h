#pragma once

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadSettings.h"
#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

#include <map>
#include <string>
#include <vector>

namespace Adv {
class advAction;
}

namespace VX {

class ButtonBase;
class GamepadButtonIcon;
class GamepadZoneIcon;

/// Shows, while the gamepad is the input, the icon of each registered interface button's action on the button, and
/// the zone icon at the cursor while it hovers a button or a clickable scene object. Made once by the manager.
class GamepadIconSystem : public Component, public IZoneOverHandler {
public:
    std::map<Ref<ButtonBase>, GamepadSettings> ButtonList;
    std::vector<Ref<GestureObjectBase>> GestureObjectList;

    /// The live system, when the application allows gamepads; none otherwise.
    static Ref<GamepadIconSystem> Enabled();
    static void AddButton(Ref<ButtonBase> button);
    static void RemoveButton(Ref<ButtonBase> button);
    static void AddGesture(Ref<GestureObjectBase> gestureObject);
    static void RemoveGesture(Ref<GestureObjectBase> gestureObject);

    void GamepadWasActivate(bool active);
    void OnActionExecuteFinish(Ref<Adv::advAction> action);
    void ButtonSelected(Ref<ButtonBase> button, bool selected);
    void OnZoneOver(Ref<ButtonBase> button, bool over);
    void ButtonEnabled(Ref<ButtonBase> button, bool enabled);
    bool ZoneOver(Ref<GestureObjectBase> object, bool over) override;

    /// The icon shown on a button for an action, or none.
    Ref<GamepadButtonIcon> ButtonIcon(Ref<ButtonBase> button, const std::string& actionName) const;
    Ref<GamepadZoneIcon> CurrentZoneIcon() const { return mCurrentZoneIcon; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void AddButtonToList(Ref<ButtonBase> button);
    void RemoveButtonFromList(Ref<ButtonBase> button);
    void TryShowButtonIcon(Ref<ButtonBase> button);
    void ShowButtonIcon(Ref<ButtonBase> button, const std::string& actionName, Ref<SceneObject> iconPoint);
    void TryHideButtonIcon(Ref<ButtonBase> button, bool forced);
    void ShowZoneIcon(Ref<SceneObject> transform);
    void RemoveZoneIcon();

    Ref<SceneObject> mCurrentZoneTranform;
    Ref<GamepadZoneIcon> mCurrentZoneIcon;
    std::map<Ref<ButtonBase>, std::map<std::string, Ref<GamepadButtonIcon>>> mCurrentButtonIcons;
};

} // namespace VX
