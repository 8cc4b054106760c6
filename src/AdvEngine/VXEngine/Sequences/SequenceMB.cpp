/*
 * Runs a list of events one after another from a component on its own object. Run opens the
 * sequence and OnFrame keeps calling UpdateSequence, which takes the front event off the list and
 * starts it. isNextStageReady is the gate: it closes while currentEvent is awaited, and EventEnd
 * opens it again. An empty list with the gate open leads to Complete.
 */
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sequences/Sequence.h"

ENGINE_TYPE(VX::SequenceMB, Engine::Component);

namespace VX {

Ref<SequenceMB> SequenceMB::Create(Ref<Sequence> sequence, Ref<Adv::advAction> executedAction) {
    const Ref<ScenesLoader> loader = ScenesLoader::Instance();
    if (!loader) return nullptr;
    const Ref<SceneObject> object = SceneObject::Create("SequenceMB");
    loader->AddSingleton(*object);
    const Ref<SequenceMB> runner = object->AddComponent<SequenceMB>();
    if (sequence) {
        // Copies the list, so removing events while playing leaves the sequence's own list intact.
        // The event objects themselves are shared.
        runner->sequenceEvents = sequence->sequenceEvents;
        runner->LockGameplay = sequence->LockGameplay;
    }
    runner->_executedAction = executedAction;
    return runner;
}

void SequenceMB::Run() {
    isStarted = true;
    if (LockGameplay) {
        if (const Ref<GameManager> game = GameManager::Instance()) game->SetGameplayLocked(true, &Owner(), true);
    }
    UpdateSequence();
}

void SequenceMB::EventEnd(Ref<SequenceEventBase> sequenceEvent) {
    if (sequenceEvent) sequenceEvent->SetIsEnded(true);
    isNextStageReady = true;
    currentEvent = nullptr;
}

void SequenceMB::OnFrame() { UpdateSequence(); }

void SequenceMB::UpdateSequence() {
    if (!isStarted) return;
    if (isNextStageReady) {
        // Completion takes an update of its own: with two instant events, Run starts the first,
        // the next update the second, and the one after completes.
        if (sequenceEvents.empty()) {
            Complete();
            return;
        }
        const Ref<SequenceEventBase> next = sequenceEvents.front();
        // An event that is not ready stays at the front and is asked again at the next update; a
        // null entry is dropped.
        if (next && next->Ready()) {
            sequenceEvents.erase(sequenceEvents.begin());
            // Clears the flag left by an earlier playing; otherwise an event that needs waiting
            // for would look finished below.
            next->SetIsEnded(false);
            if (next->Run(this)) {
                next->SetIsEnded(true);
            } else if (!next->IsEnded()) {
                isNextStageReady = false;
                currentEvent = next;
            }
        } else if (!next) {
            sequenceEvents.erase(sequenceEvents.begin());
        }
    }
    if (currentEvent) currentEvent->Update();
}

void SequenceMB::Complete() {
    // Handlers run while the gameplay lock is still held and IsStarted is still true.
    OnComplete.Raise(this);
    isStarted = false;
    if (LockGameplay) {
        if (const Ref<GameManager> game = GameManager::Instance()) game->SetGameplayLocked(false, &Owner(), true);
    }
    Destroy(&Owner());
}

void SequenceMB::OnFirstFrame() {
    if (std::ranges::find(*activeSequences, Ref(this)) == activeSequences->end()) activeSequences->push_back(this);
}

void SequenceMB::OnDestroy() {
    if (currentEvent) currentEvent->OnDestroyEvent();
    // Loops over a copy, so a clean-up that alters the list cannot invalidate the iteration.
    for (const Ref<SequenceEventBase>& waiting : std::vector(sequenceEvents)) {
        if (waiting) waiting->OnDestroyEvent();
    }
    std::erase(*activeSequences, Ref(this));
}

} // namespace VX
