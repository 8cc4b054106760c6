#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class ButtonBase;

/// The base of every button behaviour: a component on the same object as a ButtonBase, wired to its click, toggle,
/// pointer-over and selection events from its creation to its destruction. Derived behaviours that override OnCreate
/// or OnDestroy call these first.
class ButtonHandler : public Component {
public:
    virtual void OnButtonClick() {}
    virtual void OnToggleStateChange(bool /*isOn*/) {}
    virtual void SetButtonEnabled(bool enable, bool resetState);
    virtual Rgba GetNormalColor() const;
    virtual Rgba GetPressedColor() const;
    virtual Rgba GetDisabledColor() const;
    virtual void OnButtonEnterPointer() {}
    virtual void OnButtonExitPointer() {}
    virtual void OnButtonSelect(bool /*isSelect*/) {}

    void SetTogglesState(bool isOn);
    void SetButtonColor(Rgba colour);
    Rgba GetHighligtedColor() const;
    void Click();

    Ref<ButtonBase> Button() const { return mButtonBase; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<ButtonBase> mButtonBase;

private:
    void HandleClick() { OnButtonClick(); }
    void HandleToggle(bool isOn) { OnToggleStateChange(isOn); }
    void HandleZoneOver(Ref<ButtonBase> button, bool over);
    void HandleSelect(Ref<ButtonBase> button, bool selected);
};

} // namespace VX
