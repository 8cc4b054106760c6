/*
 * Prepares one slot of a collection view by creating text wrappers for its caption and
 * description, and hides the slot's parts until CollectionVisual fills them.
 */
#include "AdvEngine/VXEngine/Collections/CollectionItemPlace.h"

#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"

ENGINE_TYPE(VX::CollectionItemPlace, Engine::Component, ItemPlace, ItemCaption, ItemDescription, Background, CustomItem,
            DontInstantiateFromPrefab, DeactivateNotCollectedItem, DisableButtonsNotCollectedItem,
            ChangeColorNotCollectedItem, CollectedItemColor, NotCollectedItemColor);

namespace VX {

void CollectionItemPlace::OnCreate() {
    if (!ItemPlace) ItemPlace = &Owner();
    // CaptionText exists only when ItemCaption is set; CollectionVisual::SetPlace relies on this
    // to use ItemCaption unchecked. The description follows the same rule.
    if (ItemCaption) CaptionText = vxText::Create(ItemCaption);
    if (ItemDescription) DescriptionText = vxText::Create(ItemDescription);
}

void CollectionItemPlace::HideParts() {
    for (const Ref<SceneObject>& part : {ItemPlace, ItemDescription, ItemCaption, Background}) {
        if (part) part->SetActive(false);
    }
}

} // namespace VX
