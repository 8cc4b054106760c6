/*
 * Keeps a toggle and one registered cheat in step: the first frame copies the cheat's state to the
 * toggle, and each click copies the toggle's state back.
 */
#include "AdvEngine/VXEngine/Cheats/CheatButton.h"

#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "Engine/UI/Toggle.h"

ENGINE_TYPE(VX::CheatButton, Engine::Component, cheat, Click);

namespace VX {

void CheatButton::OnFirstFrame() {
    const Ref<UI::Toggle> toggle = Owner().GetComponent<UI::Toggle>();
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    if (cheat.empty() || !toggle || !cheats) return;
    // Set without notifying, since a change event would come back through Click.
    toggle->SetIsOnWithoutNotify(cheats->GetCheatOn(cheat));
}

void CheatButton::Click() {
    const Ref<UI::Toggle> toggle = Owner().GetComponent<UI::Toggle>();
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    if (cheat.empty() || !toggle || !cheats) return;
    cheats->SetCheatOn(cheat, toggle->IsOn());
}

} // namespace VX
