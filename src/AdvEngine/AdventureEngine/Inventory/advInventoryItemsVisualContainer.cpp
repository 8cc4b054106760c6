/*
 * Builds the pair of objects that represents an item, a place with the view as its child, and
 * destroys such pairs again. Creation runs from the item's template to the view, then to the
 * place, and finally to the drag component and collider if the template lacks them. The list of
 * views and the loaded parameters sit in one state shared by the static functions, so listing and
 * destroying need no container instance. Parameters may be missing, and creation then falls back
 * to built-in values.
 */
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemsVisualContainer.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemPlace.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemsVisualParams.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/UI/Image.h"

ENGINE_TYPE(Adv::advInventoryItemsVisualContainer, Engine::Component);
ENGINE_TYPE(Adv::advInventoryItemsVisualParams, Engine::Component, DSortItems, ItemSize, ItemAddEffect,
            ItemReturnEffect, ItemPlacePrefab);

namespace Adv {

namespace {

constexpr const char* ParamsResource = "InventoryItems/InventoryItemsParams";

struct State {
    std::vector<Ref<advInventoryItemVisual>> visualItems;
    bool isLoaded = false;
    Ref<advInventoryItemsVisualParams> params;
};
RunStatic<State> state;

void ResetLocal(SceneObject& object) {
    object.SetLocalPosition(Vec3(0, 0, 0));
    object.SetLocalRotation(Quat(1, 0, 0, 0));
    object.SetLocalScale(Vec3(1, 1, 1));
}

// The view's object is a child of its place, so destroying the place takes both. A view without a
// place is destroyed by itself.
void DestroyViewAndPlace(const Ref<advInventoryItemVisual>& view) {
    if (!view) return;
    const Ref<advInventoryItemPlace> place = view->InventoryItemPlace;
    DestroyNow(place ? Ref<SceneObject>(&place->Owner()) : Ref<SceneObject>(&view->Owner()));
}

} // namespace

void advInventoryItemsVisualContainer::OnCreate() {
    const Vec3 at = Owner().LocalPosition();
    // Only x moves: a container authored at x = 50 ends up at -9950, and everything parented to it
    // moves along.
    Owner().SetLocalPosition(Vec3(at.x - 10000, at.y, at.z));
}

Ref<advInventoryItemsVisualParams> advInventoryItemsVisualContainer::Params() {
    if (state->isLoaded) return state->params;
    // Set before the load is tried, so a failure is remembered too: the error is logged once and
    // later calls quietly return null. Callers must therefore cope with null parameters.
    state->isLoaded = true;
    const Ref<SceneObject> prefab = Resources::Load<SceneObject>(ParamsResource);
    if (!prefab) {
        Log::Error(std::string("Could't load resource: ") + ParamsResource + "!");
        return nullptr;
    }
    const Ref<advInventoryItemsVisualContainer> container = GetInstance();
    const Ref<SceneObject> copy = Instantiate(prefab, container ? Ref<SceneObject>(&container->Owner()) : nullptr);
    state->params = copy ? copy->GetComponent<advInventoryItemsVisualParams>() : nullptr;
    if (!state->params) {
        Log::Error("Could't find advInventoryItemsVisualParams component in InventoryItemsParams prefab!");
        return nullptr;
    }
    // The return effect must keep its pace when game time is slowed, or a released item would hang
    // on its way back.
    if (state->params->ItemReturnEffect) state->params->ItemReturnEffect->SetIgnoreTimeScale(true);
    return state->params;
}

Ref<advInventoryItemVisual> advInventoryItemsVisualContainer::CreateVisualItem(Ref<advInventoryItem> item) {
    const Ref<SceneObject> prefab = item ? item->ItemPrefab() : nullptr;
    if (!prefab) return nullptr;
    const Ref<SceneObject> object = Instantiate(prefab, Ref<SceneObject>(&Owner()));
    if (!object) {
        Log::Error("Error instantiate inventory item " + item->ItemName() + " from prefab!", item);
        return nullptr;
    }
    const Ref<advInventoryItemVisual> view = object->GetOrAddComponent<advInventoryItemVisual>();
    // View and item are linked both ways, and GetVisualItem reads nothing but the link on the
    // item.
    view->InventoryItem = item;
    item->VisualItem = view;

    const Ref<advInventoryItemPlace> place = CreatePlaceholder(item, view);
    object->SetParent(&place->Owner(), Keep::LocalPose);
    ResetLocal(*object);
    // ResetLocal has just forced the scale to one, so the template's own scale is put back
    // afterwards. Swapping these two steps would lose the authored size.
    object->SetLocalScale(prefab->LocalScale());
    object->SetName(item->ItemName());

    const Ref<advInventoryItemsVisualParams> params = Params();
    if (object->GetComponent<UI::Image>()) object->SetSiblingIndex(params ? params->DSortItems : 100);

    // A drag component that comes with the template keeps its authored settings; the values below
    // apply only to one added here. The collider further down follows the same rule.
    Ref<DragableObject> drag = object->GetComponent<DragableObject>();
    if (!drag) {
        drag = object->AddComponent<DragableObject>();
        drag->SetAllowTouchDisabledZones(true);
        drag->ReturnBack = true;
        drag->ReturnBackEffect = params ? params->ItemReturnEffect : nullptr;
        drag->SetPriority(100000);
        drag->Restriction = DragableObject::RestrictionStyle::Vertical;
    }
    if (!object->GetComponent<BoxCollider2D>()) {
        object->AddComponent<BoxCollider2D>()->SetSize(params ? params->ItemSize : Vec2(0, 0));
    }
    // Switching off the place also takes the view inside it out of play until the place is
    // activated again.
    place->Owner().SetActive(false);

    if (std::ranges::find(state->visualItems, view) != state->visualItems.end()) {
        Log::Error("advInventoryItemsVisualContainer::ReturnVisualItem: visual item with name " + object->Name() +
                   " already contains in list!");
    } else {
        state->visualItems.push_back(view);
    }
    return view;
}

// Uses the place template when the parameters name one, otherwise a bare object. Both item and
// view must be set, since they are used unchecked. The pose is reset after parenting, so the place
// sits exactly on the container's origin.
Ref<advInventoryItemPlace> advInventoryItemsVisualContainer::CreatePlaceholder(Ref<advInventoryItem> item,
                                                                               Ref<advInventoryItemVisual> view) {
    const Ref<advInventoryItemsVisualParams> params = Params();
    const Ref<SceneObject> object = params && params->ItemPlacePrefab
                                        ? Instantiate(params->ItemPlacePrefab, Ref<SceneObject>(&Owner()))
                                        : SceneObject::Create("Place", &Owner());
    const Ref<advInventoryItemPlace> place = object->GetOrAddComponent<advInventoryItemPlace>();
    place->SetInventoryItemVisual(view);
    view->InventoryItemPlace = place;
    object->SetName("Place_" + item->ItemName());
    object->SetParent(&Owner(), Keep::LocalPose);
    ResetLocal(*object);
    return place;
}

Ref<advInventoryItemVisual> advInventoryItemsVisualContainer::GetVisualItem(Ref<advInventoryItem> item) {
    if (!item) {
        Log::Error("advInventoryItemsVisualContainer:: GetVisualItem: item == null!");
        return nullptr;
    }
    return item->VisualItem;
}

void advInventoryItemsVisualContainer::DestroyVisualItem(Ref<advInventoryItem> item) {
    if (!item) return;
    const Ref<advInventoryItemVisual> view = item->VisualItem;
    // The view leaves the list before its object is destroyed, so the list never holds a view that
    // is already gone. An item without a view passes through without effect.
    std::erase(state->visualItems, view);
    DestroyViewAndPlace(view);
}

void advInventoryItemsVisualContainer::DestroyVisualItems() {
    // The shared list is emptied first and the loop runs over a local copy, so code triggered by a
    // destruction can read or change the list without disturbing the loop.
    const std::vector<Ref<advInventoryItemVisual>> views = std::exchange(state->visualItems, {});
    for (const Ref<advInventoryItemVisual>& view : views) DestroyViewAndPlace(view);
}

const std::vector<Ref<advInventoryItemVisual>>& advInventoryItemsVisualContainer::GetVisualItems() {
    return state->visualItems;
}

} // namespace Adv
