/*
 * Runs a scrolling row or column of item slots and the flight of a newly received item into its
 * slot. Slots hang on one row object that moves behind a fixed window; GetItemLocation compares a
 * slot with that window, and ApplyVisibility turns the answers into shown and hidden slots. Button
 * and wheel scrolls go through ChangeScrollPos, which saves the shift at once, while a drag moves
 * the row itself and OnUpdateItemsBegin reads the shift back from what is in view. A flight ends
 * by giving back its locks, and OnDisable does so for one cut short.
 */
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual.h"

#include "AdvEngine/AdventureEngine/Actions/ReceiveItemSettings.h"
#include "AdvEngine/AdventureEngine/Interface/DockingPane/advDockingPane.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemAddPanel.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemPlace.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/MouseWheelScrollObject.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Motion/TweenAnimation.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

ENGINE_ENUM(Adv::advInventoryVisual::ItemLocation, Prev, Center, Next);
ENGINE_TYPE(Adv::advInventoryVisual, Adv::advInventoryVisual_Base, FirstItemPosition, FirstItemPositionIOS,
            ItemsOffsetTouchscreen, ItemSize, DistanceBetweenItems, NumberOfVisibleItems, NumberOfVisibleItemsIOS,
            NeedSetAsFirstSibling, HideItems, DragableItems, ItemAddEffect, ItemReturnEffect, ItemAddPanelName,
            WheelScrollObject, Horizontal, DSortItems, PrevBtn, NextBtn, vDragBoxStartOffset, ScrollParent);

namespace Adv {

namespace {

constexpr const char* ShiftVar = "Shift";
constexpr float EffectLingerSeconds = 10;

// The limit applies to the squared distance, so points closer than about 0.00001 units count as
// the same.
bool SamePoint(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; }

/// Carries a point seen by one camera to where another camera shows the same screen point.
Vec3 CarryBetweenCameras(Vec3 pos, const Ref<Camera>& from, const Ref<Camera>& to) {
    // With a camera missing, or one camera for both, there is nothing to convert and the point is
    // returned as it came.
    if (!from || !to || from == to) return pos;
    return to->ScreenToWorld(from->WorldToScreen(pos));
}

/// Views and places are made outside any canvas; in the strip they draw in its canvas's order, over the band.
void TakeCanvasOrder(SceneObject& place) {
    const Ref<UI::Canvas> canvas = place.GetComponentInParents<UI::Canvas>(Inactive::Include);
    if (!canvas) return;
    const int order = canvas->RootCanvas()->SortOrder;
    for (const Ref<UI::Graphic>& graphic : place.GetComponentsInChildren<UI::Graphic>(Inactive::Include)) {
        // A graphic with an order of its own keeps it; an order of 0 is taken to mean that none
        // was set.
        if (graphic->SortingOrder() == 0) graphic->SetSortingOrder(order);
    }
}

void StopEmitting(const Ref<vxEffect>& effect) {
    if (!effect) return;
    for (const Ref<ParticleSystem>& particles : effect->Owner().GetComponentsInChildren<ParticleSystem>()) {
        particles->Stop();
    }
}

} // namespace

void advInventoryVisual::OnCreate() {
    advInventoryVisual_Base::OnCreate();
    HideItems = false;
    // Added into the field itself, so this must run once per object: a second pass would move the
    // first slot by the offset again.
    FirstItemPosition += ItemsOffsetTouchscreen;
}

void advInventoryVisual::OnEnable() {
    disabling_ = false;
    advInventoryVisual_Base::OnEnable();
    if (WheelScrollObject) WheelScrollObject->OnScroll.Add(this, &advInventoryVisual::MouseWheelScroll);
    DragableObject::OnAlignEndBroadcast.Add(this, &advInventoryVisual::DragableObject_OnAlignEnd);
    DragableObject::OnDragStartBroadcast.Add(this, &advInventoryVisual::DragableObject_OnDragStartBroadcast);
    CloseAddPanel();
}

void advInventoryVisual::OnDisable() {
    // Set before anything else, so that IsLive is already false for landings settled during the
    // base call: they then clean up at once instead of starting routines on a strip that is going
    // away.
    disabling_ = true;
    if (WheelScrollObject) WheelScrollObject->OnScroll.Remove(this, &advInventoryVisual::MouseWheelScroll);
    DragableObject::OnAlignEndBroadcast.Remove(this, &advInventoryVisual::DragableObject_OnAlignEnd);
    DragableObject::OnDragStartBroadcast.Remove(this, &advInventoryVisual::DragableObject_OnDragStartBroadcast);
    CloseAddPanel();
    // Read before the base call, because that call settles the landings and the count would no
    // longer tell that a flight was under way.
    const bool inFlight = mDestroyCoroutine.Count() > 0;
    advInventoryVisual_Base::OnDisable();
    // Whatever was still landing has been settled: nothing may keep the input method or gameplay locked.
    if (inFlight) UnlockInputMethod();
    DropLandings();
    ReleaseFlightLock();
}

void advInventoryVisual::OnDestroy() {
    advInventoryVisual_Base::OnDestroy();
    ReleaseFlightLock();
    // The row may hang under ScrollParent rather than under this object, so it would not
    // necessarily go together with the strip.
    if (_scrollObject) DestroyNow(_scrollObject);
}

bool advInventoryVisual::IsLive() const { return IsActiveAndEnabled() && !disabling_; }

// Distance between the starts of neighbouring slots: a size of 100 with a gap of 10 gives 110.
float advInventoryVisual::Step() const { return (Horizontal ? ItemSize.x : ItemSize.y) + DistanceBetweenItems; }

Ref<advDockingPane> advInventoryVisual::GetDocking() {
    // Looked up on first use and kept. If there is no pane the search is repeated on the next call
    // and null is returned, so callers test the result.
    if (!dockingPane) dockingPane = Owner().GetComponent<advDockingPane>();
    return dockingPane;
}

std::string advInventoryVisual::GetSaveLocationName() const {
    const Ref<advInventoryManager> main = advInventoryManager::GetInstance();
    // Without an inventory the main one's location is used, so the shift of the main strip is
    // found under the same key either way.
    if (!Inventory_ || (main && Inventory_->Name() == main->Name())) return "Inventory";
    return Inventory_->Name() + "_loc";
}

int advInventoryVisual::Shift() const {
    const std::string location = GetSaveLocationName();
    // A strip that has never saved a shift starts at its lowest one.
    if (!Profile::IsLocalVarExist(ShiftVar, location)) return GetMinShift();
    return Profile::LoadLocalVar<int32_t>(ShiftVar, location);
}

void advInventoryVisual::SetShift(int shift) { Profile::SaveLocalVar<int32_t>(ShiftVar, shift, GetSaveLocationName()); }

// The shift at which the last slot is in view: 10 views with 7 visible give 3. With fewer views
// than visible slots it is negative, so OnNext with a positive offset is refused from shift 0.
int advInventoryVisual::GetMaxShift() const { return static_cast<int>(VisualItems.size()) - GetNumberOfVisibleItems(); }

void advInventoryVisual::ChangeScrollPos(int offset, bool onlyChangePos) {
    if (offset == 0 || !_scrollObject) return;
    const float distance = static_cast<float>(offset) * Step();
    const Vec3 at = _scrollObject->LocalPosition();
    // A positive offset brings later slots into view, so the row itself goes the other way: with a
    // step of 100, an offset of 2 moves a horizontal row 200 to the left, and a column 200 up. The
    // move is relative to where the row stands now.
    _scrollObject->SetLocalPosition(Horizontal ? Vec3(at.x - distance, at.y, at.z) : Vec3(at.x, at.y + distance, at.z));
    if (!onlyChangePos) SetShift(Shift() + offset);
}

// GetItemLocation works with these copies, while Step reads ItemSize directly. A change of
// ItemSize must therefore be followed by this call, which OnUpdateItemsBegin makes before it
// scans.
void advInventoryVisual::CopySizes() {
    itemSizeX = ItemSize.x;
    itemSizeY = ItemSize.y;
    halfItemSizeX = itemSizeX / 2;
    halfItemSizeY = itemSizeY / 2;
}

void advInventoryVisual::OnInitializeEnd() {
    GetDocking();
    _scrollObject = SceneObject::Create("ScrollObject", ScrollParent ? ScrollParent : Ref<SceneObject>(&Owner()));
    _scrollObject->SetLayer(Owner().Layer());
    _scrollObject->SetLocalPosition(Vec3(0, 0, 0));
    _scrollObject->SetLocalScale(Vec3(1, 1, 1));
    const Ref<UI::RectTransform> rect = _scrollObject->AddComponent<UI::RectTransform>();
    // Anchors at opposite corners with no size difference stretch the row object over its parent.
    rect->SetAnchorMin(Vec2(0, 0));
    rect->SetAnchorMax(Vec2(1, 1));
    rect->SetSizeDelta(Vec2(0, 0));
    rect->SetAnchoredPosition(Vec2(0, 0));
    if (NeedSetAsFirstSibling) _scrollObject->SetAsFirstSibling();
    if (!IsGamepadStrip()) {
        dragableScroll = _scrollObject->AddComponent<DragableObject>();
        dragableScroll->SetAllowTouchDisabledZones(true);
        dragableScroll->ReturnBack = false;
        dragableScroll->SetPriority(99999);
        // The row is dragged along its own axis; OnItemCreated gives the items' drags the opposite
        // restriction, which keeps the two gestures apart.
        dragableScroll->direction =
            Horizontal ? DragableObject::directionStyle::HorizontalMove : DragableObject::directionStyle::VerticalMove;
        dragableScroll->Restriction =
            Horizontal ? DragableObject::RestrictionStyle::Horizontal : DragableObject::RestrictionStyle::Vertical;
        dragableScroll->allowClickClick = false;
        dragableScroll->SortingOffset = 0;
        dragableScroll->DragOffset = Vec3(0, 0, 0);
        dragableScrollCollider = _scrollObject->AddComponent<BoxCollider2D>();
        dragableScrollCollider->SetSize(Horizontal ? Vec2(850, 100) : Vec2(100, 850));
        if (Horizontal) dragableScrollCollider->Offset = vDragBoxStartOffset;
    }
    // Taken after the anchors are set, because they may have moved the object. Window tests, drag
    // bounds and the collider offset are all measured from this position, and ResetScroll below
    // already needs it.
    ScrollInitPos = _scrollObject->LocalPosition();
    ResetScroll();
    CopySizes();
}

void advInventoryVisual::ResetScroll() {
    if (!_scrollObject) {
        Log::Error("advInventoryVisual::ResetScroll: ScrollObject == null", this);
        return;
    }
    // A tween still running would go on moving the row away from the start position set below. The
    // saved shift is not touched here, so OnUpdateInventoryBegin can apply it again.
    CompleteScroll();
    _scrollObject->SetLocalPosition(ScrollInitPos);
}

void advInventoryVisual::CompleteScroll() {
    if (IsScrollMoving_ && scrollTween_) scrollTween_.Complete();
    // Cleared here as well as in ScrollMoveEnd, since ScrollByPlayer and ScrollMove refuse to work
    // while it is set.
    IsScrollMoving_ = false;
}

void advInventoryVisual::OnInitializeItemsBegin() {
    CurrPosition = GetFirstItemPosition();
    createdItemsCount = 0;
    UpdateNextPrev(false, false);
}

void advInventoryVisual::OnItemCreated(Ref<advInventoryItemVisual> view) {
    if (const Ref<advInventoryItemPlace> place = view->InventoryItemPlace) {
        // The parent comes first: TakeCanvasOrder looks for the canvas among the place's parents
        // and does nothing if it finds none.
        place->Owner().SetParent(_scrollObject, Keep::LocalPose);
        // Drawn and touched as part of this strip, by the cameras that see the strip's layer.
        place->Owner().SetLayerInChildren(Owner().Layer());
        TakeCanvasOrder(place->Owner());
        place->Owner().SetLocalScale(Vec3(1, 1, 1));
        place->Owner().SetLocalPosition(Vec3(CurrPosition, 0));
    }
    // Moves on to the next slot even when the view has no place. With a step of 100 and a start at
    // 0, a row gets x = 0, 100, 200 and a column y = 0, -100, -200.
    CurrPosition += Horizontal ? Vec2(Step(), 0) : Vec2(0, -Step());
    if (const Ref<DragableObject> drag = view->GetDrag()) {
        drag->Restriction =
            Horizontal ? DragableObject::RestrictionStyle::Vertical : DragableObject::RestrictionStyle::Horizontal;
    }
}

void advInventoryVisual::OnItemInitialized(Ref<advInventoryItemVisual> view) {
    const int before = createdItemsCount++;
    // The count before this item equals the visible number exactly once, at the first item that
    // does not fit: with 7 visible, the eighth item turns the next button on.
    if (before == GetNumberOfVisibleItems()) UpdateNextPrev(false, true);
    const bool inView = createdItemsCount <= GetNumberOfVisibleItems();
    view->SetEnabled(inView, HideItems);
    if (view->InventoryItemPlace) view->InventoryItemPlace->SetEnabled(inView, HideItems);
}

void advInventoryVisual::OnItemUpdatedAfterRemove(Ref<advInventoryItemVisual> view) {
    const Ref<advInventoryItemPlace> place = view->InventoryItemPlace;
    if (!place) return;
    const Vec3 at = place->Owner().LocalPosition();
    // Closes the gap by moving the place one step back towards the start of the strip.
    place->Owner().SetLocalPosition(Horizontal ? Vec3(at.x - Step(), at.y, at.z) : Vec3(at.x, at.y + Step(), at.z));
}

void advInventoryVisual::OnItemsUpdatedAfterRemove() {
    // The insertion point steps back too, so that the next created item follows the last slot
    // without a hole.
    CurrPosition -= Horizontal ? Vec2(Step(), 0) : Vec2(0, -Step());
}

advInventoryVisual::ItemLocation advInventoryVisual::GetItemLocation(Ref<advInventoryItemVisual> view) {
    const Ref<advInventoryItemPlace> place = view ? view->InventoryItemPlace : nullptr;
    if (!place || !_scrollObject) return ItemLocation::Next;
    const Vec3 p = place->Owner().LocalPosition();
    const Vec3 s = _scrollObject->LocalPosition();
    const Vec2 f = GetFirstItemPosition();
    const auto n = static_cast<float>(GetNumberOfVisibleItems());
    if (Horizontal) {
        // The row's travel is subtracted to put the window into the row's own coordinates. For a
        // row with size 100, no gap, 7 visible and a start at 0, the window spans -101 to 700:
        // slot 6 ends at 650 and is in view, slot 7 ends at 750 and is Next. With the row moved by
        // -100 the window becomes -1 to 800, slot 0 begins at -50 and is Prev, and slot 7 is in
        // view. The slack at both ends keeps a slot shown until it is about half a step out.
        const float left = f.x - (s.x - ScrollInitPos.x) - itemSizeX - 1;
        const float right = left + (itemSizeX + DistanceBetweenItems) * (n - 1) + 2 * itemSizeX + 1;
        if (p.x - halfItemSizeX < left) return ItemLocation::Prev;
        if (p.x + halfItemSizeX > right) return ItemLocation::Next;
        return ItemLocation::Center;
    }
    const float top = f.y - (s.y - ScrollInitPos.y) + itemSizeY;
    const float bottom = top - (itemSizeY + DistanceBetweenItems) * (n - 1) - 2 * itemSizeY;
    if (p.y > top) return ItemLocation::Prev;
    if (p.y < bottom) return ItemLocation::Next;
    return ItemLocation::Center;
}

void advInventoryVisual::OnUpdateInventoryBegin() {
    const int count = static_cast<int>(mItemsList.size());
    const int visible = GetNumberOfVisibleItems();
    if (dragableScroll) {
        // How far the row can travel: with 10 slots, 7 visible and a step of 100 it is 300, so a
        // horizontal row may be dragged from its start to 300 left of it. With no more slots than
        // fit, the result is zero or negative, and the drag is switched off below.
        const float extent = Step() * static_cast<float>(count - 1) - Step() * static_cast<float>(visible - 1);
        dragableScroll->ScrollBounds = Horizontal ? Vec2(ScrollInitPos.x - extent, ScrollInitPos.x)
                                                  : Vec2(ScrollInitPos.y, ScrollInitPos.y + extent);
        dragableScroll->SnapOnGrid = true;
        // A grid of one step makes a released row come to rest on whole slots, which is what a
        // whole-number shift can describe.
        dragableScroll->GridSize = Step();
        dragableScroll->SetEnabled(count > visible);
    }
    // Items may have gone since the shift was saved. With 10 slots and 7 visible a saved 5 becomes
    // 3; with 4 slots the limit is -3, which the second test raises to 0.
    int shift = Shift();
    if (shift >= count - visible) shift = count - visible;
    if (shift < 0) shift = 0;
    if (shift != Shift()) SetShift(shift);
    // The shift is already saved, so just the position changes. As the move is relative, the row
    // has to stand at ScrollInitPos here, or the shift would be added to an earlier one.
    ChangeScrollPos(shift, /*onlyChangePos=*/true);
}

void advInventoryVisual::OnUpdateItemsBegin() {
    CopySizes();
    const ScanResult scan = ApplyVisibility();
    if (dragableScroll && _scrollObject) {
        // Dragging moves the row without ChangeScrollPos, so the shift is taken from the first
        // slot found in view.
        SetShift(scan.firstCenter);
        const Vec3 s = _scrollObject->LocalPosition();
        if (dragableScrollCollider) {
            // The collider rides on the row, so its offset has to undo the row's travel to keep
            // the touch area over the window. With a start at 0, an authored offset of 20 and the
            // row at -300, the offset becomes 320, which is again 20 as seen from the parent.
            dragableScrollCollider->Offset =
                Horizontal ? Vec2(ScrollInitPos.x + vDragBoxStartOffset.x - s.x, vDragBoxStartOffset.y)
                           : Vec2(0, ScrollInitPos.y - s.y);
        }
    }
    UpdateNextPrev(scan.prev, scan.next);
}

advInventoryVisual::ScanResult advInventoryVisual::ApplyVisibility() {
    ScanResult scan;
    for (size_t i = 0; i < mItemsList.size(); ++i) {
        const Ref<advInventoryItemPlace> place = mItemsList[i];
        const Ref<advInventoryItemVisual> view = place ? place->InventoryItemVisual : nullptr;
        // Empty slots are passed over but still count in the index, so firstCenter is a slot
        // number and not a number of items.
        if (!view || !view->InventoryItem) continue;
        const ItemLocation location = GetItemLocation(view);
        const bool inView = location == ItemLocation::Center;
        view->SetEnabled(inView, HideItems);
        place->SetEnabled(inView, HideItems);
        if (inView && scan.firstCenter < 0) scan.firstCenter = static_cast<int>(i);
        scan.prev = scan.prev || location == ItemLocation::Prev;
        scan.next = scan.next || location == ItemLocation::Next;
    }
    return scan;
}

void advInventoryVisual::UpdateNextPrev(bool prev, bool next) {
    IsPrevEnabled_ = prev;
    IsNextEnabled_ = next;
    // A button that has a picture for its disabled state stays visible and shows it; one without
    // has its image hidden instead. A missing button object is skipped, and the two flags above
    // are kept regardless.
    const auto apply = [](const Ref<SceneObject>& buttonObject, bool enabled) {
        const Ref<UI::Button> button = buttonObject ? buttonObject->GetComponent<UI::Button>() : nullptr;
        if (!button) return;
        button->SetInteractable(enabled);
        if (button->HasDisabledSprite()) return;
        if (const Ref<UI::Image> image = buttonObject->GetComponent<UI::Image>()) image->SetEnabled(enabled);
    };
    apply(PrevBtn, prev);
    apply(NextBtn, next);
}

bool advInventoryVisual::OnPrev(int32_t offset) {
    // A positive offset goes towards the start here, a negative one the other way, and the end in
    // that direction refuses the call. The test holds during a running scroll too, because the
    // shift is saved before the animation starts.
    if ((offset > 0 && Shift() == GetMinShift()) || (offset < 0 && Shift() >= GetMaxShift())) return false;
    CompleteScroll();
    return ScrollByPlayer(-offset);
}

bool advInventoryVisual::OnNext(int32_t offset) {
    if ((offset < 0 && Shift() == GetMinShift()) || (offset > 0 && Shift() >= GetMaxShift())) return false;
    // Ends a running scroll so that ScrollByPlayer does not refuse this one; quick presses
    // therefore add up instead of being lost.
    CompleteScroll();
    return ScrollByPlayer(offset);
}

void advInventoryVisual::OnMouseWheelScroll(Ref<MouseWheelScrollObject> /*obj*/, float delta) {
    int offset = 0;
    if (delta > 0) {
        // Turning the wheel with a positive delta goes towards the start, a negative delta towards
        // the end.
        if (Shift() == GetMinShift()) return;
        offset = -1;
    } else if (delta < 0) {
        if (Shift() >= GetMaxShift()) return;
        offset = 1;
    }
    CompleteScroll();
    ScrollByPlayer(offset);
}

bool advInventoryVisual::ScrollByPlayer(int offset) {
    if (IsScrollMoving_ || !_scrollObject) return false;
    const int shift = Shift();
    int a = offset;
    // The request is cut to what is left. At shift 2 with a highest shift of 3, a page of 7
    // becomes 1, and then also takes the shorter time of a single slot.
    if (shift + a < GetMinShift()) a = GetMinShift() - shift;
    if (shift + a > GetMaxShift()) a = GetMaxShift() - shift;
    const Vec3 from = _scrollObject->LocalPosition();
    // Moves the row to its end position at once to save the shift and learn the target; ScrollMove
    // then puts it back and glides there.
    ChangeScrollPos(a, /*onlyChangePos=*/false);
    const Vec3 to = _scrollObject->LocalPosition();
    ScrollMove(from, to, std::abs(a) == 1 ? ScrollMoveTime : ScrollMoveTimePage);
    OnScrollByPlayer();
    if (const Ref<advDockingPane> pane = GetDocking()) pane->Open(5);
    // True means that the request was taken, which includes one cut down to no movement.
    return true;
}

float advInventoryVisual::ScrollMove(Vec3 from, Vec3 to, float seconds) {
    if (IsScrollMoving_ || SamePoint(from, to) || !_scrollObject) return 0;
    IsScrollMoving_ = true;
    _scrollObject->SetLocalPosition(from);
    // Both ends are kept in fields because the tween's end callback carries no arguments.
    ScrollTargetPos = to;
    scrollFrom_ = from;
    scrollTween_ = Tweens::Move(_scrollObject, to, seconds, Space::Local)
                       .OnComplete(Callback<>(this, &advInventoryVisual::OnScrollTweenEnd));
    return seconds;
}

void advInventoryVisual::OnScrollTweenEnd() { ScrollMoveEnd(scrollFrom_, ScrollTargetPos); }

void advInventoryVisual::ScrollMoveEnd(Vec3 from, Vec3 to) {
    // Cleared before the hook at the end, so an override of OnScrollMoveEnd can start another
    // scroll.
    IsScrollMoving_ = false;
    UpdateItems();
    OnScrollMoveEnd(from, to);
}

void advInventoryVisual::OnFrame() {
    // Just the visibility follows the moving row. Going through OnUpdateItemsBegin here could save
    // a slot passed on the way over the target shift that ChangeScrollPos has already stored.
    if (IsScrollMoving_) ApplyVisibility();
}

void advInventoryVisual::OnFixedStep() {
    // Covers the time the player holds the row. Animated scrolls are left to OnFrame.
    if (!dragableScroll || !dragableScroll->DragStarted || IsScrollMoving_) return;
    UpdateItems();
    // Keeps the pane's timer from running out under a row that is still being dragged.
    if (const Ref<advDockingPane> pane = GetDocking()) pane->ResetTimer();
}

// The broadcast is not filtered by sender, so an aligned item refreshes the strip just as the row
// does.
void advInventoryVisual::DragableObject_OnAlignEnd(Ref<DragableObject> /*dragable*/) { UpdateItems(); }

void advInventoryVisual::DragableObject_OnDragStartBroadcast(Ref<DragableObject> dragable) {
    if (!dragable) return;
    if (dragable == dragableScroll) return OnScrollByPlayer();
    LiftOutOfWindow(dragable);
}

// A view carried out of the strip would be cut off by the window's clip: it rides above the strip until let go, and
// the drag puts it back under its place when it ends.
void advInventoryVisual::LiftOutOfWindow(Ref<DragableObject> dragable) {
    // Without a window there is no clip to escape. A back_parent already set must not be
    // overwritten, or the drag would lose the place it has to return to.
    if (!ScrollParent || dragable->back_parent || !Owner().Parent()) return;
    const Ref<advInventoryItemVisual> view = dragable->Owner().GetComponent<advInventoryItemVisual>();
    // The broadcast comes from draggable objects in general, so those that are not views of this
    // strip are left alone.
    if (!view || std::ranges::find(VisualItems, view) == VisualItems.end()) return;
    // Noted before the move, since afterwards Parent would give the strip's own parent instead of
    // the slot. Keeping the world pose stops the view from jumping when it changes parent.
    dragable->back_parent = dragable->Owner().Parent();
    dragable->Owner().SetParent(Owner().Parent(), Keep::WorldPose);
}

void advInventoryVisual::OnScrollByPlayer() {
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_UseScroll);
}

Ref<advInventoryItemVisual> advInventoryVisual::GetItemVisual(Ref<advInventoryItem> item) {
    // The search goes through the row's children, so a view that LiftOutOfWindow has taken out for
    // a drag is not found until it is back.
    if (!_scrollObject) return nullptr;
    for (const Ref<SceneObject>& child : _scrollObject->Children()) {
        for (const Ref<advInventoryItemVisual>& view :
             child->GetComponentsInChildren<advInventoryItemVisual>(Inactive::Include)) {
            if (SameItem(view->InventoryItem, item)) return view;
        }
    }
    return nullptr;
}

float advInventoryVisual::OnShowItem(Ref<advInventoryItem> item, float standTime, bool immediate, bool openPane) {
    float wait = 0;
    if (openPane) {
        if (const Ref<advDockingPane> pane = GetDocking()) wait = pane->SetOpened(true, standTime);
    }
    if (!_scrollObject) {
        Log::Error("advInventoryVisual::ShowItem: ScrollObject == null", this);
    } else {
        if (scrollTween_) scrollTween_.Complete();
        _scrollObject->SetLocalPosition(ScrollTargetPos);
        IsScrollMoving_ = false;
        const Vec3 from = _scrollObject->LocalPosition();
        const Ref<advInventoryItemVisual> view = GetItemVisual(item);
        if (!view) {
            Log::Error("advInventoryVisual::ShowItem: itemVisual == null! Item name = " +
                           (item ? item->ItemName() : std::string()),
                       this);
        } else {
            // Walks one slot at a time and saves the shift with each step. For a row with 7
            // visible at shift 0, slot 9 needs three steps and ends as the last one in view, at
            // shift 3. The limit on steps ends the loop even if the slot never reaches the window.
            for (int steps = 0; steps < 1002; ++steps) {
                const ItemLocation location = GetItemLocation(view);
                if (location == ItemLocation::Center) break;
                ChangeScrollPos(location == ItemLocation::Prev ? -1 : 1, /*onlyChangePos=*/false);
            }
            if (IsGamepadStrip()) SelectItem(view);
            if (immediate) {
                UpdateItems();
            } else {
                // The pane opens while the row moves, so the longer of the two times is the wait,
                // not their sum. ScrollMove adds nothing when the slot was already in view.
                wait = std::max(wait, ScrollMove(from, _scrollObject->LocalPosition(), 0.2f));
            }
        }
    }
    // Raised on failure too, so listeners get an answer even when the item has no view.
    OnShowItemDelayHandler.Raise(wait);
    return wait;
}

void advInventoryVisual::ShowItemAdding(Ref<advInventoryItem> item, Vec3 pos, Ref<Camera> locationCamera,
                                        Ref<ReceiveItemSettings> receiveSettings) {
    const Ref<advInventoryItemVisual> view = GetVisualItem(item);
    // Each early return from here unlocks the input method, since without a flight no landing will
    // come to do it.
    if (!view) return UnlockInputMethod();
    // Shown at once rather than by a glide: the slot has to be at rest, because LandingFor copies
    // its position a single time.
    if (!bItemsCreation) OnShowItem(item, 5, true, true);
    // Without a flight the item is only brought into view.
    if (!ItemAddEffect) return UnlockInputMethod();

    const Ref<Camera> slotCamera = view->GetCamera();
    const Ref<Camera> sourceCamera = locationCamera ? locationCamera : Camera::Main();
    // The item was found in the scene's view but flies in the slot's, so the point is converted to
    // start at the same spot on the screen. Its depth is then dropped.
    pos = CarryBetweenCameras(pos, sourceCamera, slotCamera);
    const Vec3 start(pos.x, pos.y, 0);

    const Ref<vxEffect> effect = vxEffect::InstantiateEffect(ItemAddEffect, nullptr, false, true);
    if (!effect) return UnlockInputMethod();
    SceneObject& effectObject = effect->Owner();
    effectObject.SetPosition(start);
    // Keeping the world pose under a new parent can alter the local scale, so the effect's own
    // scale is noted here and put back after the move.
    const Vec3 scale = effectObject.LocalScale();
    effectObject.SetParent(LandingFor(view, effect), Keep::WorldPose);
    effectObject.SetLayerInChildren(view->Owner().Layer());
    effectObject.SetLocalScale(scale);
    TakeCanvasOrder(effectObject);
    // Its glide was made where the effect was created: it starts again from where the item was found.
    for (const Ref<TweenAnimation>& tween : effect->tweens) {
        if (tween) tween->Build(/*play=*/true);
    }

    const Ref<SceneObject> prefab = receiveSettings && receiveSettings->ReceiveItemPrefab
                                        ? receiveSettings->ReceiveItemPrefab
                                        : Ref<SceneObject>(&view->Owner());
    // A child of the effect, so it travels with it. It is made before the view is hidden further
    // down, because the view itself may be the object being copied.
    const Ref<SceneObject> copy = Instantiate(prefab, Placement{.parent = &effectObject});
    const Ref<advInventoryItemPlace> place = view->InventoryItemPlace;
    if (copy) {
        copy->SetLocalRotation(prefab->LocalRotation());
        copy->SetLocalPosition(Vec3(0, 0, 0));
        copy->SetLocalScale(prefab->LocalScale());
        copy->SetLayerInChildren(view->Owner().Layer());
        // The copy is for show and must not be picked up in flight.
        if (const Ref<DragableObject> drag = copy->GetComponent<DragableObject>()) drag->SetEnabled(false);
        if (const Ref<UI::Image> image = copy->GetComponent<UI::Image>()) image->SetEnabled(true);
        // The part in the air is not counted yet: with 3 of 5 found the slot shows 2 of 5 until
        // the landing sets 3. A single-part item, or the first part of several, has nothing to
        // show before it lands, so the view is hidden instead.
        const int found = advInventoryManager::LoadPlayerItemTotalCount(item);
        if (item->TotalCount() < 2 || found < 2) {
            if (place) place->SetFoundedPartsCountVisible(false);
            view->SetVisible(false, true);
        } else if (place) {
            place->SetFoundedPartsCount(found - 1, item->TotalCount());
        }
    }

    const Callback<> landed(this, [this, view, copy, effect] { OnItemAddEffectEnd(view, copy, effect); });
    // Listed so that a strip disabled in mid-flight still has its landing settled.
    mDestroyCoroutine.AddObject(landed);
    mDestroyCoroutine.AddObject(effect);
    // These entries have to go before landed runs. OnItemAddEffectEnd lists the effect again for
    // its remaining time, and a later removal would take out that new entry.
    effect->WaitForAnimationContinues(Callback<>(this, [this, landed, effect] {
        mDestroyCoroutine.RemoveFromListCoroutine(landed);
        mDestroyCoroutine.RemoveFromListCoroutine(effect);
    }));
    effect->WaitForAnimationContinues(landed);
}

void advInventoryVisual::OnItemAddEffectEnd(Ref<advInventoryItemVisual> view, Ref<SceneObject> copy,
                                            Ref<vxEffect> effect) {
    if (view) {
        view->SetVisible(true, true);
        const Ref<advInventoryItem> item = view->InventoryItem;
        if (item && view->InventoryItemPlace) {
            view->InventoryItemPlace->SetFoundedPartsCount(advInventoryManager::LoadPlayerItemTotalCount(item),
                                                           item->TotalCount());
        }
    }
    // A live strip leaves the unlocking to DelayedDestroyItem when there is a copy; the other
    // branches unlock here, so one landing gives one unlock.
    if (IsLive()) {
        if (copy) {
            mDestroyCoroutine.AddObject(copy);
            StartRoutine(DelayedDestroyItem(copy));
        } else {
            UnlockInputMethod();
        }
    } else {
        UnlockInputMethod();
        if (copy) DestroyNow(copy);
    }
    if (!effect) return;
    // No new particles come out, and those already in the air get EffectLingerSeconds to fade
    // before the effect is destroyed.
    StopEmitting(effect);
    if (IsLive()) {
        mDestroyCoroutine.AddObject(effect);
        StartRoutine(DelayedDestroyEffect(effect));
    } else {
        DestroyNow(&effect->Owner());
        DropLandings();
    }
}

Routine advInventoryVisual::DelayedDestroyItem(Ref<SceneObject> copy) {
    // The slot view is already visible again; the copy stays one more frame so the two overlap and
    // the item does not blink.
    co_await NextFrame();
    UnlockInputMethod();
    mDestroyCoroutine.RemoveFromListCoroutine(copy);
    if (copy) DestroyNow(copy);
}

Routine advInventoryVisual::DelayedDestroyEffect(Ref<vxEffect> effect) {
    co_await Seconds(EffectLingerSeconds);
    mDestroyCoroutine.RemoveFromListCoroutine(effect);
    if (effect) DestroyNow(&effect->Owner());
    DropLandings();
}

// The window's clip would hide a flight until it reached its slot: inside a window the effect glides onto a stand-in
// of the slot beside the window instead, which goes when its effect has gone.
Ref<SceneObject> advInventoryVisual::LandingFor(Ref<advInventoryItemVisual> view, Ref<vxEffect> effect) {
    const Ref<SceneObject> slot = view->Owner().Parent();
    // Outside a window the slot itself is the target, and it may be null.
    if (!ScrollParent || !slot) return slot;
    const Ref<SceneObject> landing = SceneObject::Create("Landing_" + slot->Name(), &Owner());
    landing->SetLayer(Owner().Layer());
    landing->SetPosition(slot->Position());
    landings_.emplace_back(effect, landing);
    return landing;
}

void advInventoryVisual::DropLandings() {
    std::erase_if(landings_, [](const auto& landing) {
        if (landing.first) return false;
        if (landing.second) DestroyNow(landing.second);
        return true;
    });
}

} // namespace Adv

namespace Adv {

void advInventoryVisual::ShowItemAddingWithPanel(Ref<advInventoryItem> item) {
    if (!bItemsCreation) OnShowItem(item, 5, true, true);
    if (const Ref<advDockingPane> pane = GetDocking()) pane->Open(5);
    // Marks the coming panel as opened from here. OnItemAddPanelShown reads the mark and clears
    // it, and without it the panel is shown with no flight afterwards.
    bFromCode = true;
    // One hidden view is remembered at a time, so the previous one is brought back before another
    // takes its place.
    if (inventoryItemWasDisabled) inventoryItemWasDisabled->SetVisible(true, true);
    inventoryItemWasDisabled = nullptr;
    const Ref<advInventoryItemVisual> view = GetVisualItem(item);
    if (view && view->Owner().IsActiveInHierarchy()) {
        view->SetVisible(false, true);
        inventoryItemWasDisabled = view;
    }
    // Comes last because OnItemAddPanelShown uses the mark and the remembered view set above.
    advInventoryItemAddPanel::Show(ItemAddPanelName, view);
}

void advInventoryVisual::OnItemAddPanelShown(Ref<advInventoryItemAddPanel> panel, Ref<SceneObject> /*item*/) {
    if (inventoryItemWasDisabled) inventoryItemWasDisabled->SetVisible(true, true);
    inventoryItemWasDisabled = nullptr;
    const bool fromCode = std::exchange(bFromCode, false);
    const Ref<advInventoryItemVisual> view = advInventoryItemAddPanel::InventoryVisualItem();
    if (!view) return;
    const Ref<advInventoryItem> item = view->InventoryItem;
    // With a single part, or the first of several, the slot stays empty until the item arrives.
    // With 3 of 5 found the view stays, as earlier parts are already there.
    if (!item || item->TotalCount() == 1 || advInventoryManager::LoadPlayerItemTotalCount(item) == 1) {
        view->SetVisible(false, true);
    }
    if (!fromCode || !panel) return;
    if (!view->GetCamera()) {
        // Nothing can fly without a camera to see the slot: the panel goes and the item is simply in the strip.
        panel->Close();
        UnlockInputMethod();
        return;
    }
    if (const Ref<GameManager> session = GameManager::Instance()) {
        session->SetGameplayLocked(true, &Owner());
        // Records that this strip owes an unlock; ReleaseFlightLock does nothing without it.
        flightLocked_ = true;
    }
    panelFlight_ = panel;
    panel->Stand(1, Callback<>(this, &advInventoryVisual::OnPanelStandEnd));
}

void advInventoryVisual::OnPanelStandEnd() {
    const Ref<advInventoryItemAddPanel> panel = std::exchange(panelFlight_, nullptr);
    // The lock was given back in the meantime, as OnDisable does, so there is no flight left to
    // carry on.
    if (!flightLocked_) return;
    // The panel went away while standing, so the steps that the end of the flight would take are
    // done here.
    if (!panel) {
        ReleaseFlightLock();
        UnlockInputMethod();
        OnItemAddPanelClose();
        return;
    }
    // Stored before the flight starts, so its end callback finds the panel; a panel destroyed on
    // the way is then seen as null.
    panelLanding_ = panel;
    panel->ShowItemMoveFromPanel(Callback<>(this, &advInventoryVisual::OnPanelFlightEnd));
}

void advInventoryVisual::OnPanelFlightEnd() {
    const Ref<advInventoryItemAddPanel> panel = std::exchange(panelLanding_, nullptr);
    if (panel) {
        panel->Close();
    } else {
        OnItemAddPanelClose();
    }
    ReleaseFlightLock();
    UnlockInputMethod();
}

void advInventoryVisual::OnItemAddPanelClose() {
    const Ref<advInventoryItemVisual> view = advInventoryItemAddPanel::InventoryVisualItem();
    if (!view) return;
    const Ref<advInventoryItem> item = view->InventoryItem;
    // The reverse of the test in OnItemAddPanelShown. When it holds, the view was not hidden there
    // and is left as it is; otherwise it is shown again.
    const bool keepHidden = item && item->TotalCount() != 1 && advInventoryManager::LoadPlayerItemTotalCount(item) != 1;
    if (!keepHidden) view->SetVisible(true, true);
}

void advInventoryVisual::ReleaseFlightLock() {
    // The flag is cleared as it is read, so the repeated calls from OnDisable, OnDestroy and the
    // flight's end release the lock just once.
    if (!std::exchange(flightLocked_, false)) return;
    if (const Ref<GameManager> session = GameManager::Instance()) session->SetGameplayLocked(false, &Owner());
}

void advInventoryVisual::CloseAddPanel() {
    if (const Ref<advInventoryItemAddPanel> panel = advInventoryItemAddPanel::GetClass()) panel->Close();
}

} // namespace Adv
