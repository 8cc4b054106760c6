#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace VX {

/// What a rewind button of the developer panel rewinds to: an action of a scene, or the scene when no action is
/// named.
class DebugRewindToAction : public Component {
public:
    std::string SceneName;
    std::string ActionName;
};

/// Opens and closes a sub-panel of the developer panel; both start hidden.
class DebugButton : public ButtonHandler {
public:
    Ref<SceneObject> window;
    Ref<SceneObject> buttons;

    void OnButtonClick() override;

private:
    void OnCreate() override;
};

/// Names a button of the achievements page of the developer panel; its work is bound in the panel.
class DebugAch : public ButtonHandler {};
/// Names a button of the profile page of the developer panel; its work is bound in the panel.
class DebugProfile : public ButtonHandler {};
/// The profile manager's button; its click does nothing by itself.
class DebugMngr : public ButtonHandler {
public:
    bool erase = false;
};
/// Marks the object of the profile tricks in the developer panel.
class DebugProfileMagic : public Component {};
/// Marks the object of the profile backup in the developer panel.
class DebugProfileSaveBckup : public Component {};

} // namespace VX
