#pragma once

#include "Engine/Core/MethodCall.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class Graphic;
class ToggleGroup;

/// A switch that a click turns on or off. Its check mark graphic shows only while it is on.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    Ref<Graphic> CheckMark;
    /// Raised with the new value whenever it changes, from code as well as from the player.
    AuthoredEvent<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    /// Raises the change event only when the value changes. In a group, turning this on turns the other off first.
    void SetIsOn(bool on);
    /// Changes the value without the change event.
    void SetIsOnWithoutNotify(bool on);

    Ref<ToggleGroup> Group() const { return group_; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(EventData& event) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Set(bool on, bool notify);
    /// Off, as its group asks, even if it was the only one on.
    void TurnOffForGroup(bool notify);
    void ShowCheckMark() const;

    bool isOn_ = false;
    Ref<ToggleGroup> group_;

    friend class ToggleGroup;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// When false, turning the one that is on off is refused.
    bool AllowSwitchOff = false;

    std::vector<Ref<Toggle>> Toggles() const;
    std::vector<Ref<Toggle>> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Ref<Toggle> toggle);
    void Unregister(Ref<Toggle> toggle);
    /// Turns the others off, each raising its own change event, before `on` reports that it is on.
    void TurnOthersOff(const Toggle& on, bool notify);
    /// Without AllowSwitchOff, one toggle is on from the start.
    void OnFirstFrame() override;

    std::vector<Ref<Toggle>> toggles_;
};

} // namespace Engine::UI
