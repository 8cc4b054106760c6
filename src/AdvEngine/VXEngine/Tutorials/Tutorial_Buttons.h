#pragma once

// The button behaviours of tutorial stage templates.

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace VX {

class TutorialPanel;

/// Closes the running tutorial, its shown stage done, at the end of the frame of the first click.
class Tutorial_ButtonClose : public ButtonHandler {
public:
    /// Closes through this panel when set.
    Ref<TutorialPanel> Panel;

    void OnButtonClick() override;

private:
    Routine CloseAtEndOfFrame();

    bool clicked = false;
};

/// Marks the shown stage done and shows the first other available one.
class Tutorial_ButtonNext : public ButtonHandler {
public:
    void OnButtonClick() override;
};

/// Kept for templates that carry it; going back is not offered.
class Tutorial_ButtonPrev : public ButtonHandler {
public:
    void OnButtonClick() override {}
};

/// Ends the running tutorial.
class Tutorial_ButtonSkip : public ButtonHandler {
public:
    void OnButtonClick() override;
};

/// Turns all tutorials off (on) for the profile.
class Tutorial_ToogleSkipAll : public ButtonHandler {
public:
    void OnToggleStateChange(bool isOn) override;
};

} // namespace VX
