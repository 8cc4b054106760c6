/*
 * Switches the parts of a menu panel on and off to suit a mode. Each mode method records the mode
 * and then sets the hint, skip, instruction and hidden-object parts outright, so their state does
 * not depend on the mode before.
 */
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenu.h"

#include "AdvEngine/Minigames/Base/MinigameObserver.h"

ENGINE_ENUM(Adv::advGameplayMenu::Modes, None, Adventure, Minigames, HO);
ENGINE_TYPE(Adv::advGameplayMenu, Engine::Component, HintButton, SkipButton, MinigameInstruction,
            MinigameDifficultyGroup, HOPanel, HOLabelsParent, Inventory, CurrentMode);

namespace Adv {
namespace {
void Show(const Ref<SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}
} // namespace

void advGameplayMenu::SetAdventureMode() {
    CurrentMode = Modes::Adventure;
    Show(HintButton, true);
    Show(SkipButton, false);
    Show(MinigameInstruction, false);
    Show(HOPanel, false);
}

void advGameplayMenu::SetMinigameMode() {
    CurrentMode = Modes::Minigames;
    Show(HintButton, false);
    Show(SkipButton, true);
    Show(MinigameInstruction, true);
    const Ref<Minigames::MinigameObserver> observer = Minigames::MinigameObserver::GetActiveObserver();
    // Without an active observer the group is hidden. One difficulty leaves nothing to choose and
    // hides it too; two or more show it.
    Show(MinigameDifficultyGroup, observer && observer->Difficulties.size() > 1);
    Show(HOPanel, false);
}

void advGameplayMenu::SetHOMode() {
    CurrentMode = Modes::HO;
    Show(HintButton, true);
    Show(SkipButton, false);
    Show(MinigameInstruction, false);
    Show(HOPanel, true);
}

void advGameplayMenu::SetInventoryVisible(bool visible) { Show(Inventory, visible); }

} // namespace Adv
