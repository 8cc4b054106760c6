/*
 * On its first frame looks up the aquarium's action by scene and name, and starts the introduction
 * at stage 0 if that action has not run and the shown flag is not yet stored. Leaving the room
 * closes the tutorial.
 */
#include "_AddressableAssets/Part2/Sisters/SistersLivingroom.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

ENGINE_TYPE(QV1::SistersLivingroom, Engine::Component, Sisters_Aquarium_HO_Action, Sisters_Aquarium_HO_Scene);

namespace QV1 {

void SistersLivingroom::OnFirstFrame() {
    const Ref<advActionsManager> actions = advActionsManager::GetInstance();
    const Ref<advAction> aquarium =
        actions ? actions->GetAction(Sisters_Aquarium_HO_Scene, Sisters_Aquarium_HO_Action) : nullptr;
    // An action that cannot be found counts as nothing to introduce. The flag is tested for
    // existence, not value, so storing false would also silence the introduction.
    if (!aquarium || aquarium->IsExecuted() || Profile::IsLocalVarExist(TutorialShownVar, Location)) return;
    if (const Ref<TutorialsManager> tutorials = TutorialsManager::GetInstance())
        tutorials->TutorialStartAtStage(EnterTutorial, 0);
    Profile::SaveLocalVar(TutorialShownVar, true, Location);
}

void SistersLivingroom::OnDestroy() {
    if (const Ref<TutorialsManager> tutorials = TutorialsManager::IfExists()) tutorials->TutorialClose(false);
}

} // namespace QV1
