/*
 * Opens the current chapter's map panel on a click, after closing any tutorial and updating the
 * map's locations, provided the game allows it and a main location is known.
 */
#include "AdvEngine/AdventureEngine/Interface/advMapButton.h"

#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialStage.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

ENGINE_TYPE(Adv::advMapButton, VX::ButtonHandler);

namespace Adv {
namespace {

bool Refused(GameManager& game) {
    return game.IsGameplayLocked() || game.IsButtonsLocked() || PlayerCursor::IsHided() || game.IsSingleLevelMode() ||
           game.LockMove();
}

/// The map takes the player away from any tutorial: its shown stage counts as done.
void LeaveTutorial() {
    const Ref<TutorialsManager> tutorials = TutorialsManager::GetInstance();
    if (!tutorials) return;
    if (const Ref<TutorialStage> stage = tutorials->GetCurrentStage()) stage->SetDone(true);
    // The shown stage has already been set done above, so the close is told not to mark it.
    tutorials->TutorialClose(/*markCurrentStageAsDone=*/false);
}

} // namespace

void advMapButton::OnButtonClick() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || Refused(*game)) return;
    // The location may not be set yet, so it is refreshed once and tested again. The tutorial is
    // left only after that test, so a click that finds no location does not end it.
    if (!advMap::CurrentMainLocation()) advMap::RefreshCurrentLocation();
    if (!advMap::CurrentMainLocation()) {
        Log::Info("CurrentMainLocation on Map == null!");
        return;
    }
    LeaveTutorial();
    if (const Ref<advMap> map = advMap::Instance()) map->UpdateLocations(advMap::CurrentMainLocation());
    GameScenesManager::Instance()->LoadPanel(PanelPrefix + game->GetCurrentChapterName());
    if (const Ref<PlayerCursor> cursor = PlayerCursor::Instance()) cursor->ResetCursor();
}

} // namespace Adv
