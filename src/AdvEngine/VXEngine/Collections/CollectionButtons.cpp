/*
 * Turns clicks into collection actions: a mode tab raises a static event that CollectionVisual
 * listens to, while an item button finds the place above it, stores that place's current item as
 * its collection's selection and then loads a panel.
 */
#include "AdvEngine/VXEngine/Collections/CollectionButtons.h"

#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Collections/CollectionItemPlace.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"

ENGINE_TYPE(VX::CollectionMode, VX::ButtonHandler, collection);
ENGINE_TYPE(VX::CollectionItemButton, VX::ButtonHandler, SceneName);

namespace VX {

void CollectionMode::OnButtonClick() { OnModeClick.Raise(this); }

void CollectionItemButton::OnButtonClick() {
    const Ref<CollectionItemPlace> place = Owner().GetComponentInParents<CollectionItemPlace>(Inactive::Include);
    const Ref<CollectionItem> item = place ? place->CurrentCollectionItem() : nullptr;
    if (!item || !item->Collection()) return;
    // The selection must be stored before the panel loads, because CollectionItemVisual reads it
    // on its first frame.
    item->Collection()->SetSelectedItemInCollection(item);
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->LoadPanel(SceneName);
}

} // namespace VX
