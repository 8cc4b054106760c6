#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"
#include "Engine/UI/EventHandlers.h"

namespace Engine::UI {
class Toggle;
}

namespace Adv {

class advDockingPane;

/// A toggle that shows and sets the docking pane's lock.
class advButton_LockDockingPane : public ButtonHandler {
public:
    Ref<advDockingPane> DockingPane;
    Ref<Engine::UI::Toggle> MyToggle;

    void OnToggleStateChange(bool isOn) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleLocked(bool locked);
};

/// A toggle that opens and closes the docking pane and follows its slides.
class advButton_OpenDockingPane : public ButtonHandler {
public:
    Ref<advDockingPane> DockingPane;
    float DockingPaneStandTime = 10;
    Ref<Engine::UI::Toggle> MyToggle;

    void OnToggleStateChange(bool isOn) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleOpenStart();
    void HandleCloseStart();
};

/// The pane's arrow: points down while the pane opens, up while it closes.
class advDockingPaneArrow : public Component {
public:
    Ref<advDockingPane> DockingPane;

    void CloseStart();
    void OpenStart();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Shows its target only while its interface element is the selected one.
class ObjectEnablerBySelection : public Component,
                                 public Engine::UI::SelectHandler,
                                 public Engine::UI::DeselectHandler {
public:
    Ref<SceneObject> Target;

    void OnSelect(Engine::UI::EventData& event) override;
    void OnDeselect(Engine::UI::EventData& event) override;
};

} // namespace Adv
