/*
 * Makes one clue the newest item of its collection for the time a minigame needs it, and steers
 * the diary, the journal and the collection views towards it. The observer's events drive the
 * selection: activation selects the clue and a win clears it. The view handlers run before a view
 * settles its content or mode, and each tests IsSteering first, so the views are left alone at
 * other times.
 */
#include "AdvEngine/Minigames/MinigameClue/MinigameClue.h"

#include "AdvEngine/AdventureEngine/Diary/Diary.h"
#include "AdvEngine/AdventureEngine/Diary/Diary_Journal.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionButtons.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Collections/CollectionVisual.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(Minigames::MinigameClue, Engine::Component, Observer, Clue);

namespace Minigames {

void MinigameClue::OnCreate() {
    if (!Observer) Observer = Owner().GetComponent<MinigameObserver>();
    if (Observer) {
        Observer->OnMinigameActivatedAndCanWin.Add(this, &MinigameClue::HandleActivatedAndCanWin);
        Observer->OnMinigameWin.Add(this, &MinigameClue::HandleWin);
    } else {
        Log::Error(Owner().Name() + ": MinigameClue: Observer is not selected!", this);
    }
    // These events are shared by all views rather than belonging to one, so the collection
    // handlers must check for themselves whether a view concerns the clue's collection.
    CollectionVisual::OnBeforeVizualizationBroadcast.Add(this, &MinigameClue::HandleBeforeVisualization);
    CollectionVisual::OnBeforeSelectLastModeBroadcast.Add(this, &MinigameClue::HandleBeforeSelectViewMode);
    Diary::OnBeforeSelectLastModeBroadcast.Add(this, &MinigameClue::HandleBeforeDiaryMode);
    Diary_Journal::OnBeforeSelectLastModeBroadcast.Add(this, &MinigameClue::HandleBeforeJournalMode);
    if (!Clue || !Clue->Collection()) {
        Log::Error(Owner().Name() + ": MinigameClue: Clue or Clue.Collection is not selected!", this);
    }
}

void MinigameClue::OnDestroy() {
    if (Observer) {
        Observer->OnMinigameActivatedAndCanWin.Remove(this, &MinigameClue::HandleActivatedAndCanWin);
        Observer->OnMinigameWin.Remove(this, &MinigameClue::HandleWin);
    }
    CollectionVisual::OnBeforeVizualizationBroadcast.Remove(this, &MinigameClue::HandleBeforeVisualization);
    CollectionVisual::OnBeforeSelectLastModeBroadcast.Remove(this, &MinigameClue::HandleBeforeSelectViewMode);
    Diary::OnBeforeSelectLastModeBroadcast.Remove(this, &MinigameClue::HandleBeforeDiaryMode);
    Diary_Journal::OnBeforeSelectLastModeBroadcast.Remove(this, &MinigameClue::HandleBeforeJournalMode);
    // A minigame left before it is won never reaches HandleWin, so the clue is taken back here.
    if (bClueSelected) UnselectMinigameClue();
}

// Clue is used without a null test, so callers must check it first.
bool MinigameClue::IsClueCollected() const {
    if (Clue->Collected()) return true;
    Log::Error(ScenesLoader::GetSceneName(&Owner()) + ": " + Owner().Name() +
                   ": MinigameClue: Minigame started? but clue is not collected!",
               this);
    return false;
}

void MinigameClue::SelectMinigameClue(bool bNotify) {
    // An unset collection was reported at creation.
    if (!Clue || !Clue->Collection() || !IsClueCollected()) return;
    Clue->Collection()->SetNewItemInCollection(Clue, /*bJustNowCollected=*/false, bNotify);
    bClueSelected = true;
}

void MinigameClue::UnselectMinigameClue() {
    if (!Clue || !Clue->Collection() || !IsClueCollected()) return;
    Clue->JustCollected = false;
    // Null takes the clue's place as the collection's new item.
    Clue->Collection()->SetNewItemInCollection(nullptr, /*bJustNowCollected=*/false, /*bNotificate=*/true);
    bClueSelected = false;
}

void MinigameClue::HandleActivatedAndCanWin(Ref<MinigameObserver> /*observer*/) { SelectMinigameClue(true); }

void MinigameClue::HandleWin(Ref<MinigameObserver> /*observer*/) { UnselectMinigameClue(); }

bool MinigameClue::IsSteering() const {
    // Asks the observer each time instead of reading bClueSelected, so steering stops as soon as
    // the minigame is no longer active and winnable.
    return Clue && Clue->Collection() && Observer && Observer->IsGameActiveAndCanWin();
}

void MinigameClue::HandleBeforeVisualization(Ref<CollectionVisual> view) {
    if (!IsSteering() || !view || !view->collection) return;
    // Collections are matched by name, not by reference. The selection passes false for bNotify,
    // unlike the one on activation, because the view is only about to be shown.
    if (view->collection->CollectionName() == Clue->Collection()->CollectionName()) SelectMinigameClue(false);
}

void MinigameClue::HandleBeforeSelectViewMode(Ref<CollectionVisual> view) {
    if (!IsSteering() || !view) return;
    const std::string& wanted = Clue->Collection()->CollectionName();
    // Iterates over a copy, so the loop stays valid even if SelectMode changes the view's modes;
    // the first match ends the search.
    for (const Ref<CollectionMode>& mode : std::vector(view->modes)) {
        if (mode && mode->collection && mode->collection->CollectionName() == wanted) {
            view->SelectMode(mode);
            return;
        }
    }
}

void MinigameClue::HandleBeforeDiaryMode(Ref<Diary> /*diary*/) {
    if (IsSteering()) Diary::SetLastMode(Diary::DiaryModes::Journal);
}

void MinigameClue::HandleBeforeJournalMode(Ref<Diary_Journal> /*journal*/) {
    if (IsSteering()) Diary_Journal::SetLastMode(Diary_Journal::JournalModes::TODO);
}

} // namespace Minigames
