#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class SequenceMB;
class SequenceEventType;

/// One event of a sequence. The runner asks it whether it may start, runs it, and steps it until it reports its end
/// through SequenceMB::EventEnd.
class SequenceEventBase : public Engine::Asset {
public:
    bool IsEnded() const { return isEnded; }
    void SetIsEnded(bool ended) { isEnded = ended; }

    /// May the event start now.
    virtual bool Ready() { return false; }
    /// Starts the event on the runner; true when it has already ended.
    virtual bool Run(Ref<SequenceMB> /*sequence*/) { return false; }
    /// One step while the event is its runner's current one.
    virtual void Update() {}
    /// The runner is going away while this event runs or waits: let go of what it listens to.
    virtual void OnDestroyEvent() {}

    /// The authored kind, for the authoring tools; not read while playing.
    Ref<SequenceEventType> eventType;

private:
    bool isEnded = false;
};

/// An ordered list of events that a runner plays one after the other.
class Sequence : public Engine::Asset {
public:
    /// Appends the event unless this very event is already there.
    void AddSequenceEvent(Ref<SequenceEventBase> sequenceEvent);
    const std::vector<Ref<SequenceEventBase>>& GetAllSequenceEvents() const { return sequenceEvents; }

    std::vector<Ref<SequenceEventBase>> sequenceEvents;
    /// The runner holds the gameplay lock while it plays.
    bool LockGameplay = true;
};

} // namespace VX
