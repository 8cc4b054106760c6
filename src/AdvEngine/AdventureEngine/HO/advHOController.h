#pragma once

#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"

#include <string>
#include <vector>

namespace Adv {

class advHOItem;
class advHOItemBase;
class advHOItemGroup;
class advHOLabel;
class advHOObserver;
class advInventoryItem;

/// The classic stage: a list of labels in the HUD and the objects they name, tapped to be found. The choice of
/// objects is kept in the profile so a revisit resumes it.
class advHOController : public advHOControllerBase, public IClickableObjectClickHandler {
public:
    using HOItemFindHandler = Callback<Ref<advHOItem>>;

    std::vector<Ref<advHOItem>> AllItems;
    int NumItemsToSelect = 0;
    std::vector<std::string> PreSelectItems;
    std::vector<std::string> DontSelectItems;
    std::vector<Ref<advHOItemBase>> SelectedItems;
    std::string PrefixItemsNamesID;
    Ref<SceneObject> LabelsPrefab;
    Ref<SceneObject> WideScreenLabelsPrefab;
    Rgba LabelColorActive{0, 0, 0, 1};
    Rgba LabelColorLocked{1, 0, 0, 1};
    Rgba LabelColorOffscreen{0.5f, 0.5f, 0.5f, 1};
    int LeftItemsCount = 0;
    bool bMenuLoaded = false;
    bool bCheatOn = false;

    Event<> OnHOBegin;
    Event<Ref<advHOItem>> OnItemActivated;
    /// Raised when an item is tapped and found, before its flight.
    Event<Ref<advHOItem>> OnHOItemFind;
    Event<Ref<advHOItem>> OnHOItemFindFinish;

    const std::vector<Ref<advHOLabel>>& AllLabels() const { return _allLabels; }

    void OnStartHO() override;
    void UpdateHOItems() override;
    bool Hint() override;
    void CheatUse() override;
    bool ClickedHandler(Ref<ClickableObject> obj) override;
    virtual void HOItemFindEffect(Ref<advHOItem> item);

    bool HOItemFind(Ref<advHOItem> item);
    Ref<advHOItem> GetHOItem(const std::string& objectName) const;
    /// The findable items still to find: those that can be taken now, those behind an action, those out of sight.
    void GetActiveItems(std::vector<Ref<advHOItem>>& available, std::vector<Ref<advHOItem>>& locked,
                        std::vector<Ref<advHOItem>>& offscreen) const;
    /// The object to drag for a hint: the item's view in the strip, else a draggable of its name.
    static Ref<SceneObject> GetUseItem(Ref<advInventoryItem> item);
    void ResetHO();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine StartUp();
    void CollectItems();
    void InitializeLabels();
    void RandomizeHO(int count);
    void AddHiddenObject(Ref<advHOItem> item);
    void LoadHO();
    void BeginHO();
    void ActivateEntry(Ref<advHOItemBase> entry, Ref<advHOLabel> label);
    void FreeLabel(Ref<advHOItemBase> owner);
    void UpdateHOState();
    Routine FindEffectRoutine(Ref<advHOItem> item, Ref<SceneObject> effect);
    void OnHOItemFindEffectEnd(Ref<advHOItem> item, Ref<SceneObject> effect);
    void ReleaseMoveLock(Ref<advHOItem> item);
    void ShowLeftCount() const;
    void HandleMenuShown(bool shown);
    bool IsSelectedName(const std::vector<std::string>& names, const std::string& name) const;
    int StageIndex();

    Ref<SceneObject> mCurrentLabelsPrefab;
    std::vector<Ref<advHOLabel>> _allLabels;
    Ref<advHOObserver> mObserver;
    /// Items whose flight holds the move lock; each is let go once, at the flight's end or with the controller.
    std::vector<Ref<advHOItem>> moveLockHolds_;
};

} // namespace Adv
