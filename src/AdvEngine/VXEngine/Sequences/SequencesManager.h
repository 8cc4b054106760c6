#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// One kind of sequence event that the authoring tools offer.
class SequenceEventType : public Engine::Asset {
public:
    std::string fileName;
    std::string title;
};

/// The list of event kinds, named by the references asset.
class SequencesManager : public Engine::Asset {
public:
    /// The cached manager, else the one the references name; none (and an error) when they name none.
    static Ref<SequencesManager> GetInstance();

    const std::vector<Ref<SequenceEventType>>& GetAllSequenceEventTypes() const { return sequenceEventTypes; }
    std::vector<std::string> GetAllSequenceEventTypesTitles() const;
    std::string GetEventTypeFileName(const std::string& title) const;
    /// Entry 0 answers the empty text too.
    std::string GetEventTypeFileName(int32_t index) const;

    std::vector<Ref<SequenceEventType>> sequenceEventTypes;

private:
    static inline RunStatic<Ref<SequencesManager>> _instance;
};

} // namespace VX
