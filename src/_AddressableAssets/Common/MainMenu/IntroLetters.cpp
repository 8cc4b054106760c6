/*
 * Runs the intro letters: one component hides the gameplay menu from its first frame until its
 * destruction, and the other turns a click into an action.
 */
#include "_AddressableAssets/Common/MainMenu/IntroLetters.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"

ENGINE_TYPE(RH1::Main_Letter, Engine::Component, ContinueAction);
ENGINE_TYPE(IntroLetter, VX::ButtonHandler, actionTap);

namespace RH1 {
namespace {
void SetMenuVisible(bool visible) {
    if (const Ref<Adv::advGameplayMenuManager> menu = Adv::advGameplayMenuManager::Instance())
        menu->SetMenuVisible(visible);
}
} // namespace

void Main_Letter::OnFirstFrame() {
    SetMenuVisible(false);
    const Ref<VX::advAutoPlay> autoPlay = VX::advAutoPlay::Instance();
    if (autoPlay && autoPlay->GetIsEnabled() && ContinueAction) ContinueAction->Execute();
}

void Main_Letter::OnDestroy() { SetMenuVisible(true); }

} // namespace RH1

void IntroLetter::OnButtonClick() {
    if (bClicked) return;
    // Set before the action runs, so a click arriving during it is ignored. The click is used up
    // even when no action is assigned.
    bClicked = true;
    if (actionTap) actionTap->Execute();
}
