/*
 * Turns a click on a bonus panel's replay button into a sequence that sets up, runs and leaves a
 * single-level replay. On the first frame the button looks up its slot and shows the difficulty
 * choice and completed mark there. A click clears the running sequences, builds the replay's
 * events in order and hands them to a new runner.
 */
#include "AdvEngine/Minigames/Replay/MinigameReplayButton.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/Minigames/Replay/MinigameReplayPlace.h"
#include "AdvEngine/Minigames/Replay/ReplayDifficultySelector.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Sequences/ReplaySequence.h"
#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEvent_RunSingleLevel.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEvents.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEventsGame.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"
#include "AdvEngine/VXEngine/Utils/GameInfoManager.h"

ENGINE_TYPE(Minigames::MinigameReplayButton, VX::ButtonHandler, PuzzleSceneName, MinigamesWinsCount,
            DifferentDifficulties, Clue, PreExecuteActions, AdditionalScenes, SceneAfterReplay, AddSceneAfterReplay,
            MinigameObserverName, DifficultySelector);

namespace Minigames {

void MinigameReplayButton::OnFirstFrame() {
    ButtonHandler::OnFirstFrame();
    Initialize();
}

void MinigameReplayButton::Initialize() {
    // Inactive parents are searched too, so a slot that is still hidden is found.
    const Ref<MinigameReplayPlace> place = Owner().GetComponentInParents<MinigameReplayPlace>(Inactive::Include);
    if (!place) {
        Log::Error(Owner().Name() + ": MinigameReplayPlace is not founded in replay panel!", this);
        return;
    }
    // The slot's selector replaces the authored one, even when the slot has none. AddReplayEvents
    // later reads the choice from it.
    DifficultySelector = place->difficultySelect;
    if (DifficultySelector) {
        DifficultySelector->SetVisible(DifferentDifficulties);
        DifficultySelector->SetButtonsEnabled(DifferentDifficulties);
    }
    if (place->MinigameCompletedMark) place->MinigameCompletedMark->SetActive(IsMinigameCompleted());
}

bool MinigameReplayButton::IsMinigameCompleted() const {
    if (MinigameObserverName.empty()) {
        Log::Error(Owner().Name() + ": MinigameReplayButton: MinigameObserverName is not selected!", this);
        return false;
    }
    // The record is looked up by observer and scene together, so both names must match those it
    // was stored under.
    return GameInfoManager::IsMinigameCompleted(MinigameObserverName, PuzzleSceneName);
}

void MinigameReplayButton::OnButtonClick() {
    // The exchange sets the flag and returns its old value, so only the first click gets through
    // and a quick second one cannot build another replay.
    if (std::exchange(bClicked, true)) return;
    // A replay replaces whatever the panels were playing.
    for (const Ref<SequenceMB>& runner : std::vector(SequenceMB::ActiveSequences())) {
        // The loop walks a copy of the list, so a runner that leaves it while being destroyed
        // cannot upset the iteration. This must come before the new runner is created, or that one
        // could be destroyed as well.
        if (runner) DestroyNow(&runner->Owner());
    }
    const Ref<Sequence> replay = CreateAsset<Sequence>("MinigameReplay");
    if (!replay) {
        Log::Error("PuzzleReplayButton: OnClick: sequence == null! PuzzleSceneName = " + PuzzleSceneName, this);
        return;
    }
    AddReplayEvents(replay);
    replay->LockGameplay = false;
    const Ref<SequenceMB> runner = SequenceMB::Create(replay, nullptr);
    if (!runner) {
        Log::Error("PuzzleReplayButton: OnClick: sequenceMB == null! PuzzleSceneName = " + PuzzleSceneName, this);
        return;
    }
    runner->Run();
}

void MinigameReplayButton::AddReplayEvents(Ref<Sequence> replay) {
    std::vector<std::string> scenes{PuzzleSceneName};
    scenes.insert(scenes.end(), AdditionalScenes.begin(), AdditionalScenes.end());
    replay->AddSequenceEvent(SequenceEvent_SetSingleLevelMode::Create(true, &scenes));
    if (DifferentDifficulties) {
        // Without a selector the difficulty falls back to the value 1. When DifferentDifficulties
        // is off, no difficulty event is added at all.
        const auto difficulty = static_cast<GameManager::GameDifficulty>(
            DifficultySelector ? DifficultySelector->GetSelectedDifficulty() : 1);
        replay->AddSequenceEvent(SequenceEvent_SetGameDifficulty::Create(difficulty, difficulty));
    }
    // The action flags and the clue must precede the level's event, since the minigame may depend
    // on them to start.
    replay->AddSequenceEvent(SequenceEvent_ExecuteActions::Create(PreExecuteActions));
    AddReplayClue(*replay, Clue);
    replay->AddSequenceEvent(
        SequenceEvent_RunSingleLevel::Create(PuzzleSceneName, /*bFader=*/true, MinigamesWinsCount));
    // Added last, so the return to the panels follows the level.
    AddReturnToPanels(*replay, SceneAfterReplay, AddSceneAfterReplay);
}

} // namespace Minigames
