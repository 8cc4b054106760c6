#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Engine {
class Animator;
}

// The switches of the options panel. Each shows the present state when it starts and applies every change of its
// toggle; an animator, when there is one, follows through its "IsOn".

namespace VX {

class OptionCheckbox : public ButtonHandler {
public:
    static constexpr const char* AnimatorParameter = "IsOn";

    Ref<Animator> anim;

    void OnToggleStateChange(bool isOn) override;

protected:
    virtual bool CurrentState() const = 0;
    virtual void Apply(bool isOn) = 0;

private:
    void OnFirstFrame() override;
    void ShowOnAnimator(bool isOn);
};

/// On: the drawn cursor; off: the system's.
class CheckboxCursorMode : public OptionCheckbox {
protected:
    bool CurrentState() const override;
    void Apply(bool isOn) override;
};

class CheckboxFullscreen : public OptionCheckbox {
protected:
    bool CurrentState() const override;
    void Apply(bool isOn) override;
};

class CheckboxMusic : public OptionCheckbox {
protected:
    bool CurrentState() const override;
    void Apply(bool isOn) override;
};

class CheckboxSound : public OptionCheckbox {
protected:
    bool CurrentState() const override;
    void Apply(bool isOn) override;
};

} // namespace VX
