#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {
class Collection;
class CollectionVisual;
} // namespace VX

namespace Adv {

/// One case file, on its button: shown once its first fact is found, with the count of facts found and of all.
class Diary_CaseFiles_Collection : public Component {
public:
    Ref<CollectionVisual> collectionVisual;
    Ref<Collection> collection;
    bool UseStandardUI = false;
    Ref<SceneObject> labelNewItemsCountSt;
    Ref<SceneObject> labelAllItemsCountSt;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

/// Points the private view at the case file used most recently.
class Diary_CaseFiles_Private_CollectionSelect : public Component {
public:
    std::vector<Ref<Diary_CaseFiles_Collection>> caseFilesCollections;

    void SelectLastCollectionPrivate();

protected:
    void OnCreate() override;
};

} // namespace Adv
