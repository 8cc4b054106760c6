#pragma once

#include "AdvEngine/Game.h"
#include "Engine/Core/MethodCall.h"

namespace VX {

/// The icon the gamepad shows at a zone under its cursor: a copy of a template placed at the zone.
class GamepadZoneIcon : public Component {
public:
    /// Put the copy under the parent's scene root rather than the parent.
    bool UnderRoot = false;
    /// Bound to the icon's press effects; raised after each click of the zone that owns the icon.
    AuthoredEvent<> OnPress;

    /// A copy of the template under `parent` at a world point; none when the template is missing or has no icon.
    static Ref<GamepadZoneIcon> Create(Ref<SceneObject> iconTemplate, Ref<SceneObject> parent, Vec3 worldPosition);
    /// The owning zone was clicked: the press effects start.
    void OnButtonClick();
    /// An item was dropped on the owning zone: the press effects start as for a click.
    void OnButtonDropClick();
    int ClickCount() const { return clickCount_; }

private:
    int clickCount_ = 0;
};

} // namespace VX
