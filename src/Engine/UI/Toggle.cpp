/*
 * Switches toggles and their check marks, and keeps the toggles of a group in step. Clicks,
 * submits and code go through Set, which checks with the group before turning off and has it turn
 * the others off after turning on. The group acts on its toggles through TurnOffForGroup, which
 * skips that check and so does not call back into the group. Toggles register on creation, and
 * unregister on destruction or a change of group.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Scenes/SceneObject.h"
#include "Engine/UI/Graphic.h"

ENGINE_TYPE(Engine::UI::Toggle, Engine::UI::Selectable, CheckMark, OnValueChanged, isOn_, group_);
ENGINE_TYPE(Engine::UI::ToggleGroup, Engine::Component, AllowSwitchOff);

namespace Engine::UI {

void Toggle::OnCreate() {
    if (group_) group_->Register(this);
    ShowCheckMark();
}

void Toggle::OnDestroy() {
    if (group_) group_->Unregister(this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    const Ref<ToggleGroup> group = group_;
    // The count is taken while this toggle is still on. If it is the only one on, the count is 1
    // and turning it off is refused; with two on, the count is 2 and it may go off.
    if (group && !on && !group->AllowSwitchOff && group->ActiveToggles().size() <= 1) return;
    // Set before the others are turned off, so listeners to their events already find this one on.
    isOn_ = on;
    ShowCheckMark();
    if (group && on) group->TurnOthersOff(*this, notify);
    if (notify) OnValueChanged.Raise(isOn_);
}

void Toggle::TurnOffForGroup(bool notify) {
    if (!isOn_) return;
    isOn_ = false;
    ShowCheckMark();
    if (notify) OnValueChanged.Raise(false);
}

void Toggle::ShowCheckMark() const {
    if (const Ref<Graphic> mark = CheckMark) mark->SetEnabled(isOn_);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (group_ == group) return;
    if (group_) group_->Unregister(this);
    group_ = group;
    if (!group) return;
    group->Register(this);
    if (isOn_) group->TurnOthersOff(*this, true);
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (event.button == PointerButton::Left && IsInteractableNow()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit(EventData& /*event*/) {
    if (IsInteractableNow()) SetIsOn(!isOn_);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> toggles;
    for (const Ref<Toggle>& toggle : toggles_) {
        if (toggle) toggles.push_back(toggle);
    }
    return toggles;
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> on = Toggles();
    std::erase_if(on, [](const Ref<Toggle>& toggle) { return !toggle->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    for (const Ref<Toggle>& toggle : ActiveToggles()) toggle->TurnOffForGroup(true);
}

void ToggleGroup::Register(Ref<Toggle> toggle) {
    if (std::ranges::find(toggles_, toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Ref<Toggle> toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::TurnOthersOff(const Toggle& on, bool notify) {
    // ActiveToggles returns a list of its own, so a listener that registers or unregisters toggles
    // does not disturb this loop.
    for (const Ref<Toggle>& toggle : ActiveToggles()) {
        if (toggle.Get() != &on) toggle->TurnOffForGroup(notify);
    }
}

void ToggleGroup::OnFirstFrame() {
    const std::vector<Ref<Toggle>> on = ActiveToggles();
    // Registration order decides: the first of several that are on stays on, and when none is on
    // the first registered is turned on.
    if (on.size() > 1) TurnOthersOff(*on.front(), true);
    if (on.empty() && !AllowSwitchOff && !Toggles().empty()) Toggles().front()->SetIsOn(true);
}

} // namespace Engine::UI
