#pragma once

#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "Engine/Motion/Tween.h"

namespace Engine {
class BoxCollider2D;
}

namespace VX {
class DragableObject;
class vxEffect;
} // namespace VX

namespace Adv {

class advDockingPane;

/// The inventory strip of mouse and touch play: a row (or column) of slots of which a few are in view, scrolled by a
/// slot or a page with its buttons, by the wheel or by dragging the row. The row's position is saved, so the strip
/// reopens where the player left it. A received item flies from where it was found into its slot.
class advInventoryVisual : public advInventoryVisual_Base {
public:
    enum class ItemLocation { Prev = 0, Center = 1, Next = 2 };
    using OnShowItemDelay = Callback<float>;

    static constexpr float ScrollMoveTime = 0.1f;
    static constexpr float ScrollMoveTimePage = 0.5f;
    /// Raised after every show request with the seconds the caller should wait.
    static inline StaticEvent<float> OnShowItemDelayHandler;

    // Authored.
    Vec2 FirstItemPosition{0, 0};
    Vec2 FirstItemPositionIOS{0, 0};
    Vec2 ItemsOffsetTouchscreen{0, 0};
    Vec2 ItemSize{100, 100};
    float DistanceBetweenItems = 0;
    int NumberOfVisibleItems = 7;
    int NumberOfVisibleItemsIOS = 7;
    bool NeedSetAsFirstSibling = true;
    bool HideItems = true;
    bool DragableItems = true;
    Ref<vxEffect> ItemAddEffect;
    Ref<vxEffect> ItemReturnEffect;
    std::string ItemAddPanelName = "InvInfo";
    Ref<MouseWheelScrollObject> WheelScrollObject;
    bool Horizontal = true;
    int32_t DSortItems = 100;
    Ref<SceneObject> PrevBtn;
    Ref<SceneObject> NextBtn;
    Vec2 vDragBoxStartOffset{20, -25};
    /// Where the row is made: a window with a clip mask, so that slots scrolled out of it are not drawn. The strip
    /// itself when unset.
    Ref<SceneObject> ScrollParent;

    Ref<SceneObject> ScrollObject() const { return _scrollObject; }
    Ref<advDockingPane> GetDocking();
    /// The saved shift: the first slot in view.
    int Shift() const;
    void SetShift(int shift);
    bool IsScrollMoving() const { return IsScrollMoving_; }
    bool IsPrevEnabled() const { return IsPrevEnabled_; }
    bool IsNextEnabled() const { return IsNextEnabled_; }

    /// Moves the row by that many slots at once; unless `onlyChangePos`, the shift is saved too.
    void ChangeScrollPos(int offset, bool onlyChangePos);
    /// A scroll the player asked for; false while the row is moving.
    bool ScrollByPlayer(int offset);
    /// Animates the row; the seconds it takes, 0 when nothing moves.
    float ScrollMove(Vec3 from, Vec3 to, float seconds);
    void ScrollMoveEnd(Vec3 from, Vec3 to);
    ItemLocation GetItemLocation(Ref<advInventoryItemVisual> view);
    /// The view of the item among the row's children, inactive ones included.
    Ref<advInventoryItemVisual> GetItemVisual(Ref<advInventoryItem> item);
    void OnScrollByPlayer();

    virtual Vec2 GetFirstItemPosition() const { return FirstItemPosition; }
    virtual int GetNumberOfVisibleItems() const { return NumberOfVisibleItems; }
    /// "Inventory" for the main inventory, else the inventory's name and "_loc".
    virtual std::string GetSaveLocationName() const;
    virtual void OnScrollMoveEnd(Vec3 /*from*/, Vec3 /*to*/) {}
    virtual int GetMinShift() const { return 0; }
    virtual int GetMaxShift() const;
    virtual void UpdateNextPrev(bool prev, bool next);
    /// The flight has landed: the slot view shows again, the copy and the spent effect go.
    virtual void OnItemAddEffectEnd(Ref<advInventoryItemVisual> view, Ref<SceneObject> copy, Ref<vxEffect> effect);
    /// Gamepad strips have no drag of the row, and select what they bring into view.
    virtual bool IsGamepadStrip() const { return false; }
    virtual void SelectItem(Ref<advInventoryItemVisual> /*view*/) {}

    void OnInitializeEnd() override;
    void OnInitializeItemsBegin() override;
    void OnItemCreated(Ref<advInventoryItemVisual> view) override;
    void OnItemInitialized(Ref<advInventoryItemVisual> view) override;
    void OnItemUpdatedAfterRemove(Ref<advInventoryItemVisual> view) override;
    void OnItemsUpdatedAfterRemove() override;
    void OnUpdateInventoryBegin() override;
    void OnUpdateItemsBegin() override;
    bool OnPrev(int32_t offset) override;
    bool OnNext(int32_t offset) override;
    void OnMouseWheelScroll(Ref<MouseWheelScrollObject> obj, float delta) override;
    float OnShowItem(Ref<advInventoryItem> item, float standTime, bool immediate, bool openPane) override;
    void ShowItemAdding(Ref<advInventoryItem> item, Vec3 pos, Ref<Engine::Camera> locationCamera,
                        Ref<ReceiveItemSettings> receiveSettings) override;
    void ShowItemAddingWithPanel(Ref<advInventoryItem> item) override;
    void OnItemAddPanelShown(Ref<advInventoryItemAddPanel> panel, Ref<SceneObject> item) override;
    void OnItemAddPanelClose() override;
    void ResetScroll() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnFixedStep() override;

private:
    struct ScanResult {
        int firstCenter = -1;
        bool prev = false;
        bool next = false;
    };

    float Step() const;
    bool IsLive() const;
    void CopySizes();
    void CompleteScroll();
    /// Shows what lies in the window and hides the rest; saves nothing.
    ScanResult ApplyVisibility();
    void OnScrollTweenEnd();
    void OnPanelStandEnd();
    void OnPanelFlightEnd();
    void DragableObject_OnAlignEnd(Ref<DragableObject> dragable);
    void DragableObject_OnDragStartBroadcast(Ref<DragableObject> dragable);
    void LiftOutOfWindow(Ref<DragableObject> dragable);
    Routine DelayedDestroyItem(Ref<SceneObject> copy);
    Routine DelayedDestroyEffect(Ref<vxEffect> effect);
    Ref<SceneObject> LandingFor(Ref<advInventoryItemVisual> view, Ref<vxEffect> effect);
    /// Destroys the stand-ins whose effects have gone.
    void DropLandings();
    void ReleaseFlightLock();
    void CloseAddPanel();

    Ref<SceneObject> _scrollObject;
    Vec3 ScrollInitPos{0, 0, 0};
    bool IsScrollMoving_ = false;
    Vec3 ScrollTargetPos{0, 0, 0};
    Ref<advDockingPane> dockingPane;
    Vec2 CurrPosition{0, 0};
    float itemSizeX = 0, itemSizeY = 0, halfItemSizeX = 0, halfItemSizeY = 0;
    bool IsPrevEnabled_ = false;
    bool IsNextEnabled_ = false;
    Ref<DragableObject> dragableScroll;
    Ref<BoxCollider2D> dragableScrollCollider;
    int createdItemsCount = 0;
    Ref<advInventoryItemVisual> inventoryItemWasDisabled;
    bool bFromCode = false;
    /// The gameplay lock is held by this strip while an item flies in from the panel.
    bool flightLocked_ = false;
    bool disabling_ = false;
    Ref<advInventoryItemAddPanel> panelFlight_;
    Ref<advInventoryItemAddPanel> panelLanding_;
    Vec3 scrollFrom_{0, 0, 0};
    Tween scrollTween_;
    std::vector<std::pair<Ref<vxEffect>, Ref<SceneObject>>> landings_;
};

} // namespace Adv
