/*
 * Answers which file name belongs to a kind of sequence event, by title or by index, with empty
 * text when nothing matches. The manager is taken from the game's references at the first request
 * and cached.
 */
#include "AdvEngine/VXEngine/Sequences/SequencesManager.h"

#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"

ENGINE_TYPE(VX::SequenceEventType, Engine::Asset, fileName, title);
ENGINE_TYPE(VX::SequencesManager, Engine::Asset, sequenceEventTypes);

namespace VX {

Ref<SequencesManager> SequencesManager::GetInstance() {
    // Only a found manager is cached; after a failure the next call asks the references again.
    if (*_instance) return *_instance;
    const Ref<Adv::References> references = Adv::AdvGame::GetReferences();
    if (!references) return nullptr;
    *_instance = references->sequencesManager();
    if (!*_instance) Log::Error("Не задан Sequences Manager", references.Get());
    return *_instance;
}

std::vector<std::string> SequencesManager::GetAllSequenceEventTypesTitles() const {
    std::vector<std::string> titles;
    titles.reserve(sequenceEventTypes.size());
    // A null entry yields an empty title instead of being skipped, so positions still match the
    // indexes of sequenceEventTypes.
    for (const Ref<SequenceEventType>& type : sequenceEventTypes) titles.push_back(type ? type->title : "");
    return titles;
}

std::string SequencesManager::GetEventTypeFileName(const std::string& title) const {
    // When two kinds share a title, the first in the list wins.
    const auto found = std::ranges::find_if(
        sequenceEventTypes, [&](const Ref<SequenceEventType>& type) { return type && type->title == title; });
    return found != sequenceEventTypes.end() ? (*found)->fileName : "";
}

std::string SequencesManager::GetEventTypeFileName(int32_t index) const {
    // With three entries, 1 and 2 can give a name, while -1, 0 and 3 give empty text. The range is
    // tested before the entry is read.
    if (index <= 0 || index >= static_cast<int32_t>(sequenceEventTypes.size()) || !sequenceEventTypes[index]) return "";
    return sequenceEventTypes[index]->fileName;
}

} // namespace VX
