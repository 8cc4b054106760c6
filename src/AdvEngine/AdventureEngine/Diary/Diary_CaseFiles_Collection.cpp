/*
 * Shows case files on their buttons and picks the one for the private view. An entry's visibility
 * is set on creation, from its collected items; its counts are refreshed on each enable. The
 * selector compares the collections' use orders, on creation and whenever a button asks, and hands
 * the winner to its visual.
 */
#include "AdvEngine/AdventureEngine/Diary/Diary_CaseFiles_Collection.h"

#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Collections/CollectionVisual.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"

ENGINE_TYPE(Adv::Diary_CaseFiles_Collection, Engine::Component, collectionVisual, collection, UseStandardUI,
            labelNewItemsCountSt, labelAllItemsCountSt);
ENGINE_TYPE(Adv::Diary_CaseFiles_Private_CollectionSelect, Engine::Component, caseFilesCollections);

namespace Adv {
namespace {

void ShowCount(Ref<SceneObject> label, size_t count) {
    if (!label) return;
    // Reuses a text already on the label, and creates one only when there is none.
    const Ref<vxText> text = label->GetComponent<vxText>() ? label->GetComponent<vxText>() : vxText::Create(label);
    text->SetText(std::to_string(count));
}

} // namespace

void Diary_CaseFiles_Collection::OnCreate() {
    if (!collection) {
        Log::Error(Owner().Path() + "collection = null!", this);
        return;
    }
    // A case file appears with its first fact.
    Owner().SetActive(!collection->GetAllCollectedItems().empty());
}

void Diary_CaseFiles_Collection::OnEnable() {
    if (!collection || !UseStandardUI) return;
    ShowCount(labelNewItemsCountSt, collection->GetAllCollectedItems().size());
    ShowCount(labelAllItemsCountSt, collection->GetAllItems().size());
}

void Diary_CaseFiles_Private_CollectionSelect::OnCreate() { SelectLastCollectionPrivate(); }

void Diary_CaseFiles_Private_CollectionSelect::SelectLastCollectionPrivate() {
    Ref<Diary_CaseFiles_Collection> best;
    // Below zero, so an order of 0 can still win. The strict comparison keeps the earlier entry on
    // a tie: orders 0, 2, 2 pick the second.
    int bestOrder = -1;
    for (const Ref<Diary_CaseFiles_Collection>& entry : caseFilesCollections) {
        if (!entry || !entry->collection || !entry->collectionVisual) continue;
        const int order = entry->collection->GetUseOrder();
        if (order > bestOrder) {
            bestOrder = order;
            best = entry;
        }
    }
    if (best) best->collectionVisual->ChangeCollection(best->collection);
}

} // namespace Adv
