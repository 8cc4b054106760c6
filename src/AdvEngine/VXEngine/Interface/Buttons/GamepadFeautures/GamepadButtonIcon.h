#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Input/Gamepad/InputMapActionNames.h"

#include <string>
#include <vector>

namespace Engine {
class Camera;
}

namespace VX {

class GamepadButtonBase;

/// The picture of a controller button beside the thing it acts on. Sits on an icon template; a copy follows its
/// button on the screen every frame, whichever cameras draw the two.
class GamepadButtonIcon : public Component {
public:
    /// The controller elements this template stands for ("A", "Start"; a longer name matches as a part of one).
    std::vector<std::string> ButtonNames;
    std::vector<InputMapActionNames> ActionNames;
    /// Shown only on icons of buttons that must be held.
    Ref<SceneObject> HoldIcon;
    /// For interface buttons; false for scene objects.
    bool UiIcon = true;
    bool ToDestroy = false;
    /// The point the icon follows; none follows the corner of its parent's rectangle.
    Ref<SceneObject> IconParent;
    Vec3 OriginScale{1, 1, 1};
    Ref<Camera> ObjectCamera;
    Ref<Camera> UICamera;

    /// A copy of this template at the button, or none when it cannot be made.
    virtual Ref<GamepadButtonIcon> Create(Ref<GamepadButtonBase> button, const std::string& buttonName, bool hold);
    virtual Ref<GamepadButtonIcon> Create(Ref<SceneObject> buttonTransform, Ref<SceneObject> iconPoint,
                                          const std::string& buttonName, bool hold);
    /// Called just before the icon is destroyed.
    virtual void Delete() {}
    /// The button fired: the icon's press effects play.
    virtual void OnButtonClick();

    void UpdatePositionAndSize();

private:
    void OnLateFrame() override;
    /// The right (or left) and top (or bottom) corner of the parent's rectangle, by its scale's signs.
    Vec3 AnchorPoint() const;
};

} // namespace VX
