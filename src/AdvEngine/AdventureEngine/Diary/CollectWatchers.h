#pragma once

#include "AdvEngine/Game.h"

#include <vector>

// The watchers that point the diary's saved page at the newest material.

namespace VX {
class Collection;
class CollectionItem;
} // namespace VX

namespace Adv {

/// A clue or journal entry collected: the diary will open on the journal, on Journey or TODO.
class ClueCollectWatcher : public Component {
public:
    std::vector<Ref<Collection>> CluesCollections;
    Ref<Collection> JourneyCollection;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnItemCollected(Ref<Collection> collection, Ref<CollectionItem> item);
};

/// A fact collected: the diary will open on the case files' private view.
class FactCollectWatcher : public Component {
public:
    std::vector<Ref<Collection>> FactsCollections;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnItemCollected(Ref<Collection> collection, Ref<CollectionItem> item);
};

} // namespace Adv
