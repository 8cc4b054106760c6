#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Engine::UI {
class Button;
}

namespace Adv {

/// One location's button on the map screen, named as its scene: reachable locations can be tapped to travel there;
/// the "Current" and "Available" markers show where the player is and where something is left to do.
class advLocationButton : public ButtonHandler {
public:
    /// Shown only while the location can be reached.
    Ref<SceneObject> hiddenObject;
    /// Markers; when not authored, the direct children "Current" and "Available".
    Ref<SceneObject> CurrentLocation;
    Ref<SceneObject> Available;

    void OnButtonClick() override;
    bool IsCurrenLocation() const { return isCurrent; }
    bool IsAvailableLocation() const { return isAvailable; }
    bool IsLocationEnabled() const;

protected:
    void OnCreate() override;

private:
    bool isCurrent = false;
    bool isAvailable = false;
    Ref<Engine::UI::Button> btn;
};

} // namespace Adv
