/*
 * Turns collected items into the page the diary opens on next. While enabled, each watcher listens
 * to the broadcast for collected items, ignores collections it was not given, and saves two modes:
 * the diary's half and the page inside that half. Both are only saved, so a diary already open
 * does not switch.
 */
#include "AdvEngine/AdventureEngine/Diary/CollectWatchers.h"

#include "AdvEngine/AdventureEngine/Diary/Diary.h"
#include "AdvEngine/AdventureEngine/Diary/Diary_CaseFiles.h"
#include "AdvEngine/AdventureEngine/Diary/Diary_Journal.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"

ENGINE_TYPE(Adv::ClueCollectWatcher, Engine::Component, CluesCollections, JourneyCollection);
ENGINE_TYPE(Adv::FactCollectWatcher, Engine::Component, FactsCollections);

namespace Adv {

void ClueCollectWatcher::OnEnable() {
    Collection::OnItemCollectedBroadcast.Add(this, &ClueCollectWatcher::OnItemCollected);
}

void ClueCollectWatcher::OnDisable() {
    Collection::OnItemCollectedBroadcast.Remove(this, &ClueCollectWatcher::OnItemCollected);
}

void ClueCollectWatcher::OnItemCollected(Ref<Collection> collection, Ref<CollectionItem> /*item*/) {
    // An unset JourneyCollection must not match an event without a collection, hence the null
    // check. A collection that is also among the clues counts as Journey.
    const bool journey = collection && collection == JourneyCollection;
    if (!journey && std::ranges::find(CluesCollections, collection) == CluesCollections.end()) return;
    Diary::SetLastMode(Diary::DiaryModes::Journal);
    Diary_Journal::SetLastMode(journey ? Diary_Journal::JournalModes::Journey : Diary_Journal::JournalModes::TODO);
}

void FactCollectWatcher::OnEnable() {
    Collection::OnItemCollectedBroadcast.Add(this, &FactCollectWatcher::OnItemCollected);
}

void FactCollectWatcher::OnDisable() {
    Collection::OnItemCollectedBroadcast.Remove(this, &FactCollectWatcher::OnItemCollected);
}

void FactCollectWatcher::OnItemCollected(Ref<Collection> collection, Ref<CollectionItem> /*item*/) {
    if (std::ranges::find(FactsCollections, collection) == FactsCollections.end()) return;
    Diary::SetLastMode(Diary::DiaryModes::CaseFiles);
    Diary_CaseFiles::SetLastMode(Diary_CaseFiles::CaseFilesModes::CaseFilesPrivate);
}

} // namespace Adv
