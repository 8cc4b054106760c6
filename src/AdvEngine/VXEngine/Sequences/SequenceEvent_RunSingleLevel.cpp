/*
 * Starts a level in single-level mode, then waits on three static events for the replay to end.
 * Minigame wins and hidden-object finishes both go through CountWin, which counts down, while
 * leaving the replay goes through OnSingleLevelEnd. Both routes lock the gameplay and meet in
 * Finish, which unsubscribes, destroys the other runners and reports to its own. bStarted is true
 * from Run until the first ending, so the clean-up is done once per run.
 */
#include "AdvEngine/VXEngine/Sequences/SequenceEvent_RunSingleLevel.h"

#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"

ENGINE_TYPE(VX::SequenceEvent_RunSingleLevel, VX::SequenceEventBase, SceneName, bFader, MinigamesWinsCount);

namespace VX {

Ref<SequenceEvent_RunSingleLevel> SequenceEvent_RunSingleLevel::Create(std::string sceneName, bool bFader,
                                                                       int32_t minigamesWinsCount) {
    const Ref<SequenceEvent_RunSingleLevel> made =
        CreateAsset<SequenceEvent_RunSingleLevel>("SequenceEvent_RunSingleLevel");
    made->SceneName = std::move(sceneName);
    made->bFader = bFader;
    made->MinigamesWinsCount = minigamesWinsCount;
    return made;
}

bool SequenceEvent_RunSingleLevel::Run(Ref<SequenceMB> runner) {
    // Refilled from the authored count, which stays untouched, so a second run starts with the
    // full number of wins.
    MinigamesWinCounter = MinigamesWinsCount;
    if (const Ref<GameManager> game = GameManager::Instance()) {
        game->StartLevel(SceneName, bFader, /*bWindowZoom=*/false, /*bZoom=*/false, /*bUnloadAllPanels=*/true,
                         /*bStartSingleLevel=*/true, /*bAfterCutscene=*/false);
    }
    sequence = runner;
    Minigames::MinigameObserver::OnMinigameWinMoveEndBroadcast.Add(this, &SequenceEvent_RunSingleLevel::OnMinigameWin);
    Adv::advHOObserver::OnHOFinishActionHanler.Add(this, &SequenceEvent_RunSingleLevel::OnHOFinish);
    GameManager::OnSingleLevelEnd.Add(this, &SequenceEvent_RunSingleLevel::OnSingleLevelEnd);
    bStarted = true;
    return false;
}

void SequenceEvent_RunSingleLevel::OnMinigameWin(Ref<Minigames::MinigameObserver> observer) {
    if (observer) CountWin(&observer->Owner());
}

// A hidden-object finish takes one from the same counter as a minigame win.
void SequenceEvent_RunSingleLevel::OnHOFinish(Ref<Adv::advHOObserver> observer) {
    if (observer) CountWin(&observer->Owner());
}

void SequenceEvent_RunSingleLevel::CountWin(Ref<SceneObject> observer) {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || !game->IsSingleLevelMode() || !sequence || !observer) return;
    // Wins in other scenes that are open at the same time do not count towards this replay.
    if (!Scenes::IsSameName(observer->Root()->Name(), SceneName)) return;
    // With MinigamesWinsCount 2 the first win leaves 1 and returns, and the second leaves 0 and
    // goes on to the finish. A count of 0 or less acts like 1.
    if (--MinigamesWinCounter > 0) return;
    // Held until the replayed scene, and its observer, are gone.
    game->SetGameplayLocked(true, observer, /*bHideCursor=*/true);
    if (bStarted) Finish();
}

void SequenceEvent_RunSingleLevel::OnSingleLevelEnd() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return;
    Ref<SceneObject> holder;
    // The first live observer in the list holds the lock; with none, the lock is asked for with a
    // null holder.
    for (const Ref<Minigames::MinigameObserver>& observer : Minigames::MinigameObserver::mObserversList()) {
        if (observer) {
            holder = &observer->Owner();
            break;
        }
    }
    game->SetGameplayLocked(true, holder, /*bHideCursor=*/true);
    if (bStarted) Finish();
}

void SequenceEvent_RunSingleLevel::Finish() {
    // Cleared first: destroying the other runners must not bring this finish round again.
    bStarted = false;
    Unsubscribe();
    DestroyOtherRunners();
    if (sequence) sequence->EventEnd(this);
}

// The same clean-up as Finish, but without EventEnd, since the runner is itself going away. After
// a normal finish bStarted is already false and nothing is done twice.
void SequenceEvent_RunSingleLevel::OnDestroyEvent() {
    if (!bStarted) return;
    bStarted = false;
    Unsubscribe();
    DestroyOtherRunners();
}

void SequenceEvent_RunSingleLevel::Unsubscribe() {
    Minigames::MinigameObserver::OnMinigameWinMoveEndBroadcast.Remove(this,
                                                                      &SequenceEvent_RunSingleLevel::OnMinigameWin);
    Adv::advHOObserver::OnHOFinishActionHanler.Remove(this, &SequenceEvent_RunSingleLevel::OnHOFinish);
    GameManager::OnSingleLevelEnd.Remove(this, &SequenceEvent_RunSingleLevel::OnSingleLevelEnd);
}

// Inactive runners are searched too. The event's own runner is spared because Finish still has to
// call EventEnd on it.
void SequenceEvent_RunSingleLevel::DestroyOtherRunners() const {
    for (const Ref<SequenceMB>& runner : FindComponents<SequenceMB>(Inactive::Include)) {
        if (runner && runner != sequence) DestroyNow(&runner->Owner());
    }
}

} // namespace VX
