/*
 * Handles the bonus menu's buttons: opening a panel, playing a cutscene and returning to its page,
 * or replaying a level. Cutscene buttons go through PlayAndReturn, which queues its steps in a
 * sequence. Level buttons call SetReplayMode before StartReplay, and both must be given the same
 * scene name.
 */
#include "_AddressableAssets/Common/Scripts/BonusMaterials/BonusButtons.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEvents.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"

ENGINE_TYPE(QV1::qvQuillVaneTwo, VX::ButtonHandler);
ENGINE_TYPE(QV1::CutsceneButton, VX::ButtonHandler, SceneName, mLoadOnce);
ENGINE_TYPE(QV1::BloodyIntroductionButton, VX::ButtonHandler, SceneName);
ENGINE_TYPE(QV1::Bonus_HOStart, VX::ButtonHandler, HOSceneName, HOSceneNameStage2, AHOSceneName, AHOSceneNameStage2,
            HOModeActionName, HOModeActionSceneName, bStage2, PreExecuteActionsStage2);
ENGINE_TYPE(QV1::Bonus_PuzzlesStart, VX::ButtonHandler, SceneName);

namespace QV1 {
namespace {

Ref<Adv::advAction> FindAction(const std::string& scene, const std::string& action) {
    const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
    return actions ? actions->GetAction(scene, action) : Ref<Adv::advAction>();
}

bool IsExecuted(const std::string& scene, const std::string& action) {
    const Ref<Adv::advAction> found = FindAction(scene, action);
    // An action that can't be found, or a missing manager, counts as not executed.
    return found && found->IsExecuted();
}

bool BonusCheatOn() {
    const Ref<VX::CheatsManager> cheats = VX::CheatsManager::Instance();
    return cheats && cheats->GetCheatOn(VX::CheatsManager::BonusCheat);
}

void LoadPanel(const std::string& name) {
    if (const Ref<VX::GameScenesManager> scenes = VX::GameScenesManager::Instance())
        scenes->LoadPanel(name, /*manualRunOperation=*/false);
}

/// Plays the cutscene, then rebuilds the bonus menu with `page` over it.
void PlayAndReturn(const std::string& cutscene, const std::string& page) {
    const Ref<VX::Sequence> sequence = CreateAsset<VX::Sequence>("BonusCutscene");
    sequence->AddSequenceEvent(VX::SequenceEvent_RunCutscene::Create(cutscene, /*bFader=*/true));
    // This step unloads all scenes, so it has to come before the page; the page's own step unloads
    // nothing and leaves the menu beneath it.
    sequence->AddSequenceEvent(VX::SequenceEvent_LoadPanel::Create("Bonus_Materials", /*bFader=*/false,
                                                                   /*bUnloadAllScenes=*/true,
                                                                   /*bUnloadGameMenu=*/false));
    sequence->AddSequenceEvent(VX::SequenceEvent_LoadPanel::Create(page, false, false, false));
    if (const Ref<VX::SequenceMB> runner = VX::SequenceMB::Create(sequence, nullptr)) runner->Run();
}

void StartReplay(const std::string& scene, bool bZoom, bool bUnloadAllPanels) {
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    if (!game) return;
    game->StartLevel(scene, /*bFader=*/true, /*bWindowZoom=*/false, bZoom, bUnloadAllPanels,
                     /*bStartSingleLevel=*/false, /*bAfterCutscene=*/false);
}

/// Replay mode, with the freely played scene as the replay's own: otherwise starting it would count as leaving the
/// replay, and nothing would load.
void SetReplayMode(const std::string& scene) {
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    if (!game) return;
    // The mode and the scene list live on the shared GameManager, so they outlast the click that
    // set them.
    game->SetIsSingleLevelMode(true);
    game->ScenesInSingleLevelMode.push_back(scene);
}

} // namespace

void qvQuillVaneTwo::OnButtonClick() {
    // The cheat is tested first and opens the bonus panel whatever the story progress; otherwise
    // the finishing action must have been executed.
    const bool open = BonusCheatOn() || IsExecuted("Mothers_Table", "FinishMainGame");
    LoadPanel(open ? "Bonus_RH2" : "BonusConten_NotAvaible");
}

void CutsceneButton::OnButtonClick() {
    // Sets the flag and tests its old value in one step: the first click finds false and plays,
    // later clicks find true and return. A flag already set in the object's data blocks the first
    // click too.
    if (std::exchange(mLoadOnce, true)) return;
    PlayAndReturn(SceneName, "BonusMaterials_Cutscenes");
}

void BloodyIntroductionButton::OnButtonClick() { PlayAndReturn(SceneName, "Deleted_Scenes"); }

// Two choices give four scenes: the executed mode action picks the AHO pair over the HO pair, and
// bStage2 picks within the pair. With the action not executed and bStage2 set, the result is
// HOSceneNameStage2.
std::string Bonus_HOStart::SceneFor(bool alternativeMode) const {
    if (alternativeMode) return bStage2 ? AHOSceneNameStage2 : AHOSceneName;
    return bStage2 ? HOSceneNameStage2 : HOSceneName;
}

void Bonus_HOStart::OnButtonClick() {
    const bool alternativeMode = IsExecuted(HOModeActionSceneName, HOModeActionName);
    // The stage is static and shared by all observers, so it is reset before each start; otherwise
    // a value from an earlier run would carry over.
    Adv::advHOObserver::StageInSingleMode = 0;
    const std::string scene = SceneFor(alternativeMode);
    SetReplayMode(scene);
    // Only the second stage of the alternative mode needs these actions. They are marked before
    // StartReplay, so they already count as executed when the level is asked to start.
    if (alternativeMode && bStage2) {
        for (const Ref<Adv::advAction>& action : PreExecuteActionsStage2) {
            if (action) action->SetExecuted(true);
        }
    }
    StartReplay(scene, /*bZoom=*/true, /*bUnloadAllPanels=*/false);
}

void Bonus_PuzzlesStart::OnButtonClick() {
    SetReplayMode(SceneName);
    // Unlike the hidden-object start, this one asks for no zoom and has all panels unloaded.
    StartReplay(SceneName, /*bZoom=*/false, /*bUnloadAllPanels=*/true);
}

} // namespace QV1
