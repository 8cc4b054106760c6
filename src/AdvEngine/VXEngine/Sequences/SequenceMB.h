#pragma once

#include "AdvEngine/Game.h"

namespace Adv {
class advAction;
}

namespace VX {

class Sequence;
class SequenceEventBase;

/// Plays a sequence, one event per step and one step per frame. It lives under the singletons root, so scene
/// changes leave it alone, and destroys its object when its last event has ended.
class SequenceMB : public Engine::Component {
public:
    using CompleteHandler = Callback<Ref<SequenceMB>>;

    /// A runner for the sequence on a new object "SequenceMB" under the singletons root; none when no object could
    /// be made. Without a sequence it has no events and no lock.
    static Ref<SequenceMB> Create(Ref<Sequence> sequence, Ref<Adv::advAction> executedAction);
    /// Every runner from its first frame until it is destroyed.
    static const std::vector<Ref<SequenceMB>>& ActiveSequences() { return *activeSequences; }

    /// Starts: takes the gameplay lock when asked to, and starts the first event at once.
    void Run();
    /// The event has ended; the next one may start.
    void EventEnd(Ref<SequenceEventBase> sequenceEvent);
    void UpdateSequence();

    bool IsStarted() const { return isStarted; }
    Ref<Adv::advAction> ExecutedAction() const { return _executedAction; }
    bool IsCutscene() const { return _isCutscene; }
    void SetIsCutscene(bool isCutscene) { _isCutscene = isCutscene; }

    /// Raised once, just before the runner stops.
    Event<Ref<SequenceMB>> OnComplete;
    bool LockGameplay = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void Complete();

    std::vector<Ref<SequenceEventBase>> sequenceEvents;
    Ref<SequenceEventBase> currentEvent;
    bool isStarted = false;
    bool isNextStageReady = true;
    Ref<Adv::advAction> _executedAction;
    bool _isCutscene = false;

    static inline RunStatic<std::vector<Ref<SequenceMB>>> activeSequences;
};

} // namespace VX
