/*
 * Builds the large view of a collection's selected item on the first frame. If the item has no
 * small view yet, building waits for the callback of LoadFromReference. The view is then parented
 * to the placeholder, its caption and description are filled in, and OnItemShow is called as the
 * hook for subclasses.
 */
#include "AdvEngine/VXEngine/Collections/CollectionItemVisual.h"

#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Collections/CollectionItemPlace.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"

ENGINE_TYPE(VX::CollectionItemVisual, Engine::Component, collection, placeholder, Item, CreatedItem);

namespace VX {

void CollectionItemVisual::OnFirstFrame() {
    if (!collection) return Log::Error("Collection == null", this);
    if (!placeholder) return Log::Error("placeholder == null", this);
    Item = collection->GetSelectedItemInCollection();
    if (!Item) return Log::Error("Selected item == null", this);
    if (Item->ItemPrefab()) {
        CreatedItemObject();
    } else {
        Item->LoadFromReference(Callback<>(this, &CollectionItemVisual::CreatedItemObject));
    }
}

Ref<SceneObject> CollectionItemVisual::CreateItemTransform(Ref<CollectionItem> item) {
    // The small view stands in when there is no full one; with neither, the result is null.
    const Ref<SceneObject> prefab = item->ItemPrefabFull() ? item->ItemPrefabFull() : item->ItemPrefab();
    return prefab ? Instantiate(prefab) : nullptr;
}

void CollectionItemVisual::CreatedItemObject() {
    if (!Item) return;
    CreatedItem = CreateItemTransform(Item);
    if (CreatedItem && placeholder) {
        if (placeholder->ItemPlace) CreatedItem->SetParent(placeholder->ItemPlace, Keep::LocalPose);
        SetText(placeholder->ItemCaption, Item->CaptionID());
        SetText(placeholder->ItemDescription, Item->DescriptionID());
    }
    // Runs even when no view could be created, so overrides must not count on CreatedItem being
    // set.
    OnItemShow(Item);
}

void CollectionItemVisual::SetText(Ref<SceneObject> obj, const std::string& termId) {
    if (!obj) return Log::Error("SetText:: obj == null");
    const Ref<UI::Localize> localize = obj->GetComponent<UI::Localize>();
    // An empty term skips localisation and falls through to the label, which is then blanked
    // instead of keeping its old text.
    if (localize && !termId.empty()) {
        localize->SetTerm(termId);
        localize->OnLocalize(true);
        return;
    }
    const Ref<UI::Text> label = obj->GetComponent<UI::Text>();
    if (!label) return Log::Error("SetText:: UILabel == null", obj);
    label->SetText(termId);
}

} // namespace VX
