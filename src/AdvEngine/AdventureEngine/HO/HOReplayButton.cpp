/*
 * On the first frame the button shows or hides the completion mark of the slot it sits in. A click
 * stops the running sequences, then builds a new one in memory and runs it: single-level mode with
 * the scene and its extra scenes, the preparatory actions, the clue, the level itself, and the way
 * back to the panels. Whether the ordinary or the alternative scene is played depends on whether
 * the mode action has been executed.
 */
#include "AdvEngine/AdventureEngine/HO/HOReplayButton.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Sequences/ReplaySequence.h"
#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEvent_RunSingleLevel.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEvents.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEventsGame.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"
#include "AdvEngine/VXEngine/Utils/GameInfoManager.h"

ENGINE_TYPE(Adv::HOReplayPlace, Engine::Component, HOCompletedMark);
ENGINE_TYPE(Adv::HOReplayButton, VX::ButtonHandler, HOSceneName, AHOSceneName, HOModeActionName, HOModeActionSceneName,
            MinigamesWinsCount, Clue, PreExecuteActions, HOStage, AdditionalScenes, SceneAfterReplay,
            AddSceneAfterReplay, HOActionName);

namespace Adv {

void HOReplayButton::OnFirstFrame() { Initialize(); }

void HOReplayButton::Initialize() {
    const Ref<HOReplayPlace> place = Owner().GetComponentInParents<HOReplayPlace>(Inactive::Include);
    if (!place) {
        Log::Error(Owner().Name() + ": HOReplayPlace is not founded in replay panel!", this);
        return;
    }
    // Set both ways, so a mark left active in the template is hidden for a scene without a
    // completion record.
    if (place->HOCompletedMark) place->HOCompletedMark->SetActive(IsHOCompleted());
}

bool HOReplayButton::IsHOCompleted() const {
    if (HOActionName.empty()) {
        Log::Error(Owner().Name() + ": MinigameReplayButton: HOActionName is not selected!", this);
        return false;
    }
    // Done-actions are often named alike in every room: the replayed room's own comes first.
    const Ref<advActionsManager> actions = advActionsManager::GetInstance();
    if (actions && actions->GetAction(HOSceneName, HOActionName))
        return GameInfoManager::IsHOCompleted(HOSceneName, HOActionName);
    // Without a manager, or without such an action in that room, the record is looked up by the
    // action's name alone.
    return GameInfoManager::IsHOCompleted(HOActionName);
}

void HOReplayButton::OnButtonClick() {
    // The first click finds false and goes on; later ones stop here. Nothing in this class sets
    // the flag back, not even the early returns below.
    if (std::exchange(bClicked, true)) return;
    // A replay replaces whatever the panels were playing.
    for (const Ref<SequenceMB>& runner : std::vector(SequenceMB::ActiveSequences())) {
        // The loop walks a copy, so a runner that leaves the active list while being destroyed
        // does not disturb the iteration.
        if (runner) DestroyNow(&runner->Owner());
    }
    const Ref<advActionsManager> actions = advActionsManager::GetInstance();
    const Ref<advAction> mode = actions ? actions->GetAction(HOModeActionSceneName, HOModeActionName) : nullptr;
    // A missing manager or action counts as not executed. With MinigamesWinsCount at 3, the
    // alternative scene runs with 3 finishes, the ordinary one with 1.
    const bool alternative = mode && mode->IsExecuted();
    const std::string scene = alternative ? AHOSceneName : HOSceneName;
    const int finishes = alternative ? MinigamesWinsCount : 1;

    const Ref<Sequence> replay = CreateAsset<Sequence>("HOReplay");
    if (!replay) {
        Log::Error("PuzzleReplayButton: OnClick: sequence == null! PuzzleSceneName = " + scene, this);
        return;
    }
    replay->LockGameplay = false;
    std::vector<std::string> scenes{scene};
    scenes.insert(scenes.end(), AdditionalScenes.begin(), AdditionalScenes.end());
    replay->AddSequenceEvent(SequenceEvent_SetSingleLevelMode::Create(true, &scenes));
    replay->AddSequenceEvent(SequenceEvent_ExecuteActions::Create(PreExecuteActions));
    // Set during the click itself, not by an event, so the stage is in place before the runner
    // starts the level.
    advHOObserver::StageInSingleMode = HOStage;
    AddReplayClue(*replay, Clue);
    replay->AddSequenceEvent(SequenceEvent_RunSingleLevel::Create(scene, /*bFader=*/true, finishes));
    AddReturnToPanels(*replay, SceneAfterReplay, AddSceneAfterReplay);
    const Ref<SequenceMB> runner = SequenceMB::Create(replay, nullptr);
    if (!runner) {
        Log::Error("PuzzleReplayButton: OnClick: sequenceMB == null! PuzzleSceneName = " + scene, this);
        return;
    }
    runner->Run();
}

} // namespace Adv
