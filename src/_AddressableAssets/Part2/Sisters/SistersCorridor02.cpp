/*
 * Listens to every executed action while enabled and reacts to the one held by MapFoundAction's
 * zone. That action stores the map as found in a global profile variable and refreshes the menu's
 * map button.
 */
#include "_AddressableAssets/Part2/Sisters/SistersCorridor02.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"
#include "_AddressableAssets/Common/GameplayMenu/qvGameplayMenu.h"

ENGINE_TYPE(QV1::SistersCorridor02, Engine::Component, MapFoundAction, TutorialName);

namespace QV1 {

void SistersCorridor02::OnEnable() { advActionsManager::OnActionExecute.Add(this, &SistersCorridor02::HandleAction); }

void SistersCorridor02::OnDisable() {
    advActionsManager::OnActionExecute.Remove(this, &SistersCorridor02::HandleAction);
}

void SistersCorridor02::OnDestroy() {
    if (const Ref<TutorialsManager> tutorials = TutorialsManager::GetInstance()) tutorials->TutorialClose(false);
}

void SistersCorridor02::HandleAction(Ref<advAction> action) {
    if (!MapFoundAction || !action || action != MapFoundAction->Action()) return;
    // Saved before the refresh, so that a menu reading the variable already sees the map as found.
    // Without a menu the variable alone carries the news.
    Profile::SaveGlobalVar(MapFoundVar, true, false);
    if (const Ref<qvGameplayMenu> menu = qvGameplayMenu::Instance()) menu->UpdateMapButtonState();
}

} // namespace QV1
