#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class CollectionItem;
class CollectionVisual;
} // namespace VX
namespace Adv {
class Diary;
class Diary_Journal;
} // namespace Adv

namespace Minigames {

class MinigameObserver;

/// Points the diary at the clue a minigame needs: while the minigame is active and winnable the clue is its
/// collection's newest item, and the diary and the collection views open on that collection.
class MinigameClue : public Component {
public:
    /// The observer on the same object when unset.
    Ref<MinigameObserver> Observer;
    /// Its own collection is the one the views are steered to.
    Ref<VX::CollectionItem> Clue;
    /// This component has made the clue its collection's newest item.
    bool bClueSelected = false;

    void SelectMinigameClue(bool bNotify);
    void UnselectMinigameClue();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void HandleActivatedAndCanWin(Ref<MinigameObserver> observer);
    void HandleWin(Ref<MinigameObserver> observer);
    void HandleBeforeVisualization(Ref<VX::CollectionVisual> view);
    void HandleBeforeSelectViewMode(Ref<VX::CollectionVisual> view);
    void HandleBeforeDiaryMode(Ref<Adv::Diary> diary);
    void HandleBeforeJournalMode(Ref<Adv::Diary_Journal> journal);
    /// The clue has its collection and the minigame is active and winnable: the views are steered.
    bool IsSteering() const;
    /// Logs when the clue is not collected yet.
    bool IsClueCollected() const;
};

} // namespace Minigames
