#pragma once

#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"

#include <string>
#include <vector>

namespace VX {
class RootObject;
}

namespace Adv {

class advHOObserver;
class advShapeHOItem;
class advShapeHOItemBase;
class advShapeHOPlace;

/// The silhouette stage: slots in the HUD show the silhouettes of the objects to find; found objects fly into them.
/// Objects may lie in close-up scenes that the stage loads at its start and keeps hidden until opened.
class advShapeHOController : public advHOControllerBase, public IClickableObjectClickHandler {
public:
    std::vector<Ref<advShapeHOItem>> AllItems;
    int NumItemsToSelect = 0;
    std::vector<std::string> PreSelectItems;
    std::vector<std::string> DontSelectItems;
    std::vector<Ref<advShapeHOItemBase>> SelectedItems;
    std::vector<Ref<advShapeHOPlace>> AllPlaces;
    std::vector<Ref<advShapeHOPlace>> WideScreenAllPlaces;
    std::vector<Ref<advShapeHOPlace>> SelectedPlaces;
    std::vector<std::string> AllZoomsNames;
    bool bZoomsLoaded = false;
    bool bMenuLoaded = false;
    int LeftItemsCount = 0;
    bool bCheatOn = false;

    Event<> OnShapeHOBegin;
    /// Raised after a found object's flight has ended.
    Event<Ref<advShapeHOItem>> OnShapeHOItemFind;
    /// Raised on every tap offered to the stage, with the tapped object's item or none.
    Event<Ref<ClickableObject>, Ref<advShapeHOItemBase>> OnShapeHOClick;

    void OnStartHO() override;
    void UpdateHOItems() override;
    bool Hint() override;
    void CheatUse() override;
    bool ClickedHandler(Ref<ClickableObject> obj) override;
    virtual void HOItemFindEffect(Ref<advShapeHOItem> item);

    bool HOItemFind(Ref<advShapeHOItem> item);
    Ref<advShapeHOItem> GetHOItem(const std::string& objectName) const;
    void GetActiveItems(std::vector<Ref<advShapeHOItem>>& available, std::vector<Ref<advShapeHOItem>>& locked,
                        std::vector<Ref<advShapeHOItem>>& offscreen) const;
    void ResetHO();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine StartUp();
    void LoadZooms();
    bool AllZoomsLoaded() const;
    void HideZooms();
    void RandomizeHO(int count);
    void AddHiddenObject(Ref<advShapeHOItem> item);
    void LoadHO();
    void BeginHO();
    void ActivateEntry(Ref<advShapeHOItemBase> entry, Ref<advShapeHOPlace> slot);
    void UpdateHOState();
    Routine FindEffectRoutine(Ref<advShapeHOItem> item, Ref<SceneObject> effect);
    void OnSlideEnd(Ref<advShapeHOItem> item);
    void OnHOItemFindEffectEnd(Ref<advShapeHOItem> item, Ref<SceneObject> effect);
    void TakeMoveLock(Ref<advShapeHOItem> item);
    void ReleaseMoveLock(Ref<advShapeHOItem> item);
    void ShowLeftCount() const;
    void HandleMenuShown(bool shown);
    void HandleSceneLoaded();
    void HandleLevelChanged(Ref<RootObject> level, bool bZoom);
    int StageIndex();

    Ref<advHOObserver> mObserver;
    std::vector<Ref<advShapeHOItem>> moveLockHolds_;
};

} // namespace Adv
