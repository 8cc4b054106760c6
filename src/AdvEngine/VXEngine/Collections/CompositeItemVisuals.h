#pragma once

#include "AdvEngine/Game.h"

#include <functional>
#include <string>
#include <vector>

// Small views of composite items and single texts that show the pieces found and mark what the player has seen.

namespace VX {

class Collection;
class CollectionItem;
class vxText;

/// On an object with one child per component, each named after it: shows the pieces found, strikes out the done
/// ones and marks what is shown read.
class CompositeItemSimpleVisual : public Component {
public:
    using ItemHandler = std::function<void(Ref<SceneObject>)>;

    Ref<Collection> collection;
    Ref<CollectionItem> compositeItem;
    bool ShowDoneItems = false;

    void UpdateComponentObjects();
    void DoWithAllChildOjects(const ItemHandler& handler);
    void OnComponentObjectUpdated(Ref<SceneObject> child, Ref<CollectionItem> component, Ref<vxText> text);

protected:
    void OnFirstFrame() override;

private:
    static Routine DelayedRead(Ref<CollectionItem> composite, Ref<CollectionItem> component);
};

/// Joins the texts of the shown pieces of a composite into one, the unread ones in bold.
class CompositeItemUnitedText : public Component {
public:
    using ItemHandler = std::function<void(Ref<SceneObject>)>;

    bool isNeedLineBreak = true;
    std::vector<Ref<SceneObject>> ComponentTextObjects;
    std::string unitedText;
    Ref<CollectionItem> compositeItem;

    void UpdateComponentObjects();
    void DoWithAllComponentObjects(const ItemHandler& handler);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine BuildAtFrameEnd();
};

/// A single item's text, in bold until it has been read once.
class VisualSimpleItem : public Component {
public:
    Ref<Collection> collection;
    Ref<CollectionItem> item;
    Ref<SceneObject> TextObject;

    void UpdateVisualObject();
    void MarkAsRead();

protected:
    void OnFirstFrame() override;

private:
    Routine MarkAtFrameEnd();
};

} // namespace VX
