/*
 * Builds steps onto a sequence that the caller made and will run: the events and the fader are
 * created here, but take effect only when the runner reaches them. Each function only appends, so
 * the order of the calls is the order of play.
 */
#include "AdvEngine/VXEngine/Sequences/ReplaySequence.h"

#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Effects/Fader.h"
#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEvents.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEventsGame.h"

namespace VX {

void AddReplayClue(Sequence& replay, Ref<CollectionItem> clue) {
    if (!clue) return;
    replay.AddSequenceEvent(SequenceEvent_SetItemCollected::Create(clue, true, /*showNotification=*/true));
    // The composite itself is queued before its parts, and null parts are skipped.
    if (!clue->IsCompositeItem()) return;
    for (const Ref<CollectionItem>& part : clue->ComponentItems()) {
        if (part) replay.AddSequenceEvent(SequenceEvent_SetItemCollected::Create(part, true, true));
    }
}

void AddReturnToPanels(Sequence& replay, std::string panel, std::string additionalPanel) {
    // One black fader closes the replay and opens the panels again; it shows only when its turn comes.
    const Ref<Fader> fader = Fader::Create();
    if (fader) fader->Owner().SetActive(false);
    replay.AddSequenceEvent(SequenceEvent_Fader::Create(fader, /*isFadeIn=*/true));
    replay.AddSequenceEvent(SequenceEvent_SetSingleLevelMode::Create(false, nullptr));
    // Two separate events, because AddSequenceEvent skips an event that is already in the list:
    // one event added twice would wait only once.
    replay.AddSequenceEvent(SequenceEvent_WaitFrame::Create());
    replay.AddSequenceEvent(SequenceEvent_WaitFrame::Create());
    replay.AddSequenceEvent(SequenceEvent_LoadPanel::Create(std::move(panel), /*bFader=*/false,
                                                            /*bUnloadAllScenes=*/true, /*bUnloadGameMenu=*/true));
    // Only the first panel unloads the scenes. Unloading here too would take away the panel queued
    // just before.
    replay.AddSequenceEvent(SequenceEvent_LoadPanel::Create(std::move(additionalPanel), /*bFader=*/false,
                                                            /*bUnloadAllScenes=*/false, /*bUnloadGameMenu=*/false));
    replay.AddSequenceEvent(SequenceEvent_Fader::Create(fader, /*isFadeIn=*/false));
}

} // namespace VX
