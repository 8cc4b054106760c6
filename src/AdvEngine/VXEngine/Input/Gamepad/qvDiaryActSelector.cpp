/*
 * Steps through the diary's acts by clicking their own buttons, taking the disabled one as the
 * current act.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/qvDiaryActSelector.h"

#include "AdvEngine/VXEngine/Interface/ButtonBase.h"

#include <algorithm>

ENGINE_TYPE(VX::qvDiaryActSelector, VX::ButtonHandler, ActsButtons, IsPrevious);

namespace VX {

namespace {

// A null entry counts as neither shown nor enabled.
bool IsActShown(const Ref<ButtonBase>& act) { return act && act->Owner().IsActiveSelf(); }
bool IsActEnabled(const Ref<ButtonBase>& act) { return act && act->IsButtonEnabled(); }

} // namespace

void qvDiaryActSelector::OnFirstFrame() { StartRoutine(HideWhenAlone()); }

// The diary switches its acts on in its own first frame: count them once it has.
Routine qvDiaryActSelector::HideWhenAlone() {
    co_await NextFrame();
    if (std::ranges::count_if(ActsButtons, IsActShown) < 2) Owner().SetActive(false);
}

// With the buttons enabled, disabled, enabled the result is 1, so previous clicks button 0 and
// next clicks button 2.
size_t qvDiaryActSelector::CurrentAct() const {
    const auto current =
        std::ranges::find_if(ActsButtons, [](const Ref<ButtonBase>& act) { return !IsActEnabled(act); });
    return current == ActsButtons.end() ? 0 : static_cast<size_t>(current - ActsButtons.begin());
}

void qvDiaryActSelector::OnButtonClick() {
    if (ActsButtons.empty()) {
        Log::Error("qvDiaryActSelector:: ActsButtons.Count == 0!");
        return;
    }
    const size_t current = CurrentAct();
    if (IsPrevious) {
        // The index is unsigned, so it is tested before it is lowered: from 2 the loop visits 1
        // and 0, and from 0 it does not run.
        for (size_t i = current; i-- > 0;) {
            if (IsActEnabled(ActsButtons[i])) return ActsButtons[i]->Click();
        }
        return;
    }
    // Does not wrap round: on the last act the click does nothing.
    for (size_t i = current + 1; i < ActsButtons.size(); ++i) {
        if (IsActEnabled(ActsButtons[i])) return ActsButtons[i]->Click();
    }
}

} // namespace VX
