/*
 * Fills the texts of collection views when they first appear and then records their items as read.
 * Children are matched to components by object name, so a renamed child no longer finds its item.
 * The timing matters: pieces are switched on and struck out in the first frame, the joined text is
 * built at the end of that frame, and the read marks follow a frame later, so bold still shows
 * what was new.
 */
#include "AdvEngine/VXEngine/Collections/CompositeItemVisuals.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"

ENGINE_TYPE(VX::CompositeItemSimpleVisual, Engine::Component, collection, compositeItem, ShowDoneItems);
ENGINE_TYPE(VX::CompositeItemUnitedText, Engine::Component, isNeedLineBreak, ComponentTextObjects, unitedText,
            compositeItem);
ENGINE_TYPE(VX::VisualSimpleItem, Engine::Component, collection, item, TextObject);

namespace VX {
namespace {

// Adds a vxText to an object that has none; a null object gives null.
Ref<vxText> TextOf(Ref<SceneObject> object) {
    if (!object) return nullptr;
    if (const Ref<vxText> text = object->GetComponent<vxText>()) return text;
    return vxText::Create(object);
}

} // namespace

void CompositeItemSimpleVisual::OnFirstFrame() {
    if (!collection) {
        Log::Error("CompositeItemSimpleVisual: collection == null! name = " + Owner().Name(), this);
        return;
    }
    UpdateComponentObjects();
}

void CompositeItemSimpleVisual::DoWithAllChildOjects(const ItemHandler& handler) {
    for (const Ref<SceneObject>& child : Owner().Children()) handler(child);
}

void CompositeItemSimpleVisual::UpdateComponentObjects() {
    if (!compositeItem || !compositeItem->IsCompositeItem()) return;
    DoWithAllChildOjects([this](Ref<SceneObject> child) {
        // A child whose name matches no component keeps its active state and text.
        const Ref<CollectionItem> component = compositeItem->GetComponentItem(child->Name());
        if (!component) return;
        // With ShowDoneItems set, a piece that is done but not collected still shows; without it,
        // only collected pieces do.
        const bool shown = component->Collected() || (ShowDoneItems && component->Done());
        child->SetActive(shown);
        const Ref<SceneObject> textObject = vxText::FindTextInChildren(child, /*includeInactive=*/false);
        OnComponentObjectUpdated(child, component, textObject ? TextOf(textObject) : nullptr);
    });
}

void CompositeItemSimpleVisual::OnComponentObjectUpdated(Ref<SceneObject> child, Ref<CollectionItem> component,
                                                         Ref<vxText> text) {
    if (!child->IsActiveSelf()) return;
    if (text && component->Done()) text->SetText("<s>" + text->GetText() + "</s>");
    // The routine runs on the game manager and takes its items as arguments, so it needs nothing
    // from this view in the next frame.
    if (const Ref<GameManager> game = GameManager::Instance())
        game->RunCoroutine(DelayedRead(compositeItem, component));
}

Routine CompositeItemSimpleVisual::DelayedRead(Ref<CollectionItem> composite, Ref<CollectionItem> component) {
    co_await NextFrame();
    if (composite) composite->SetRead(true);
    if (component) component->SetRead(true);
}

void CompositeItemUnitedText::OnCreate() {
    // An item assigned beforehand wins; otherwise the enclosing view's item is borrowed.
    if (compositeItem) return;
    const Ref<CompositeItemSimpleVisual> pieces = Owner().GetComponentInParents<CompositeItemSimpleVisual>();
    if (pieces) compositeItem = pieces->compositeItem;
}

void CompositeItemUnitedText::OnFirstFrame() { StartRoutine(BuildAtFrameEnd()); }

Routine CompositeItemUnitedText::BuildAtFrameEnd() {
    co_await EndOfFrame();
    UpdateComponentObjects();
}

void CompositeItemUnitedText::DoWithAllComponentObjects(const ItemHandler& handler) {
    for (const Ref<SceneObject>& object : ComponentTextObjects) {
        if (object) handler(object);
    }
}

void CompositeItemUnitedText::UpdateComponentObjects() {
    if (!compositeItem || ComponentTextObjects.empty()) return;
    unitedText.clear();
    DoWithAllComponentObjects([this](Ref<SceneObject> object) {
        if (!object->IsActiveInHierarchy() || !object->Parent()) return;
        // The component's name is on the text's parent, the piece itself.
        const Ref<CollectionItem> component = compositeItem->GetComponentItem(object->Parent()->Name());
        if (!component) return;
        std::string part = TextOf(object)->GetText() + "\n";
        if (isNeedLineBreak) part += "\n";
        // An unread "Key" with isNeedLineBreak set becomes "<b>Key\n\n</b>".
        if (!component->Read()) part = "<b>" + part + "</b>";
        unitedText += part;
        // The joined text replaces this one; a later pass skips it unless it is activated again.
        object->SetActive(false);
    });
    if (const Ref<vxText> own = TextOf(&Owner())) own->SetText(unitedText);
}

void VisualSimpleItem::OnFirstFrame() { StartRoutine(MarkAtFrameEnd()); }

Routine VisualSimpleItem::MarkAtFrameEnd() {
    co_await EndOfFrame();
    // The bold must come first, since an item already read is left plain.
    UpdateVisualObject();
    MarkAsRead();
}

void VisualSimpleItem::UpdateVisualObject() {
    if (!item || !TextObject || item->Read()) return;
    const Ref<vxText> text = TextOf(TextObject);
    text->SetText("<b>" + text->GetText() + "</b>");
}

void VisualSimpleItem::MarkAsRead() {
    if (item) item->SetRead(true);
}

} // namespace VX
