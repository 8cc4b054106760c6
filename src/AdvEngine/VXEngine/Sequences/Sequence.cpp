/*
 * Registers the sequence types and appends events: one already in the list keeps its first place
 * and is not added again.
 */
#include "AdvEngine/VXEngine/Sequences/Sequence.h"

ENGINE_TYPE(VX::SequenceEventBase, Engine::Asset);
ENGINE_TYPE(VX::Sequence, Engine::Asset, sequenceEvents, LockGameplay);

namespace VX {

void Sequence::AddSequenceEvent(Ref<SequenceEventBase> sequenceEvent) {
    if (std::ranges::find(sequenceEvents, sequenceEvent) == sequenceEvents.end()) {
        sequenceEvents.push_back(sequenceEvent);
    }
}

} // namespace VX
