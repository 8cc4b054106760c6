#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"

#include <string>

namespace VX {
class vxEffect;
}

namespace Minigames {

class MinigameController;
class SwapObject;
class SwapObjectPlace;
class SwapObjectsController;

using TakeHandler = Callback<Ref<SwapObject>, Ref<SwapObjectPlace>>;
using TakeHandlerAdvanced = Callback<Ref<SwapObject>, Ref<SwapObjectPlace>, bool>;
using DropHandlerDelegate = BasicCallback<bool, Ref<SwapObject>, Ref<SwapObjectPlace>>;
using SwapHandler = Callback<Ref<SwapObject>, Ref<SwapObjectPlace>>;
using ReturnHandler = Callback<Ref<SwapObject>, Ref<SwapObjectPlace>>;
using SelectHandler = Callback<Ref<SwapObject>>;
using UnselectHandler = Callback<Ref<SwapObject>>;
using ItemClickHandler = BasicCallback<bool, Ref<SwapObject>>;

/// An item that rests on one of a fixed set of places and changes place by a drag or by two taps. The swap
/// controller decides every move; the item keeps its place and its record in the profile, raises the events around
/// a take, a drop and a swap, and shows its selection. Families derive their pieces from it and say when a piece is
/// completed.
class SwapObject : public Engine::Component, public VX::IClickableObjectClickHandler, public VX::IDropHandler {
public:
    /// The place is recorded and read back.
    bool SaveOnPlace = true;
    /// The point of the item that is brought onto the place's align point.
    Ref<SceneObject> AlignPoint;
    /// The item takes its rotation from the place; otherwise it keeps its world rotation on every move.
    bool RotateByPlace = true;
    /// Given to the drag component at the first frame.
    bool AllowClickClick = false;
    Ref<VX::ClickableObject> MyClickable;
    Ref<VX::DragableObject> MyDragable;
    /// The place it had as authored; a reset returns there.
    Ref<SwapObjectPlace> InitPlace;
    /// The place at the last drag start or selection change.
    Ref<SwapObjectPlace> PrevPlace;

    Event<> OnItemActivate;
    Event<Ref<SwapObject>, Ref<SwapObjectPlace>> OnObjectTake;
    Event<Ref<SwapObject>, Ref<SwapObjectPlace>, bool> OnObjectTakeAdvanced;
    static inline StaticEvent<Ref<SwapObject>, Ref<SwapObjectPlace>> OnObjectTakeBroadcast;
    /// A drop on a place is proposed; the broadcast is asked when this did not accept.
    BoolEvent<Ref<SwapObject>, Ref<SwapObjectPlace>> OnObjectTryDrop;
    static inline StaticBoolEvent<Ref<SwapObject>, Ref<SwapObjectPlace>> OnObjectTryDropBroadcast;
    /// The item changed place.
    Event<Ref<SwapObject>, Ref<SwapObjectPlace>> OnObjectSwapStart;
    static inline StaticEvent<Ref<SwapObject>, Ref<SwapObjectPlace>> OnObjectSwapStartBroadcast;
    /// The item's move animation ended.
    Event<Ref<SwapObject>, Ref<SwapObjectPlace>> OnObjectSwapEnd;
    static inline StaticEvent<Ref<SwapObject>, Ref<SwapObjectPlace>> OnObjectSwapEndBroadcast;
    /// A drag ended on the item's own place.
    Event<Ref<SwapObject>, Ref<SwapObjectPlace>> OnObjectReturn;
    static inline StaticEvent<Ref<SwapObject>, Ref<SwapObjectPlace>> OnObjectReturnBroadcast;
    static inline StaticEvent<Ref<SwapObject>> OnItemSelected;
    static inline StaticEvent<Ref<SwapObject>> OnItemUnselected;
    /// After every change of place.
    Event<> OnPlaceChangedEvent;
    /// The item was tapped; the broadcast is asked when this did not consume the tap.
    BoolEvent<Ref<SwapObject>> OnItemClick;
    static inline StaticBoolEvent<Ref<SwapObject>> OnItemClickBroadcast;

    /// The profile variable that records where the item named `itemName` of that controller stands.
    static std::string PlaceVarName(const std::string& controllerName, const std::string& itemName) {
        return "MinigameItemPlace_" + controllerName + "_" + itemName;
    }
    /// The location of the recorded place: the item's scene.
    const std::string& SceneName();
    Ref<SwapObjectsController> SwapController() const { return mSwapController; }
    Ref<MinigameController> Controller() const { return mController; }

    Ref<SwapObjectPlace> Place() const { return _place; }
    /// Puts the item on `value` (aligned, as its child); none leaves it where it is.
    void SetPlace(Ref<SwapObjectPlace> value);
    void SetInitPlace(Ref<SwapObjectPlace> place) { InitPlace = place; }

    bool IsLocked() const { return _IsLocked; }
    /// A locked item cannot be dragged.
    void SetIsLocked(bool locked);
    bool IsActive() const { return _IsActive; }
    /// Switches taps, drags and the item itself, then raises OnItemActivate.
    void SetIsActive(bool active);
    /// The same, raising nothing.
    void SetItemEnabled(bool bEnabled);
    bool IsSelected() const { return _IsSelected; }
    void SetSelected(bool selected);
    Vec3 DragStartPos() const { return _dragStartPos; }
    bool IsTaked() const { return _isTaked; }
    bool IsCompleted() const { return _IsCompleted; }
    /// Neither dragged nor tapped: the item never moves.
    bool IsFixed() const { return _isFixed; }

    /// Raises the swap-start events with the current place.
    void SwapEvent();
    /// An instance of `effectTemplate` at the item, left to run; none without a template.
    Ref<VX::vxEffect> ShowEffect(Ref<VX::vxEffect> effectTemplate);
    void SavePlace();
    /// Back to the authored place, recorded.
    void Reset() { ResetPlace(); }
    void FindController();

    /// Whether the item stands where it belongs; the base never does.
    virtual bool CheckCompleted();
    /// Halves the sprites' alpha while selected and doubles it back after.
    virtual void ItemSelectEffect();
    virtual void OnObjectSelected() {}
    virtual void OnObjectUnselected() {}
    /// Raises OnPlaceChangedEvent, then tests the completion.
    virtual void OnPlaceChanged();
    /// Puts the item where the profile says it stands; a place that is no longer on the board is reported and left
    /// alone, so that the item keeps the place it has.
    virtual void LoadPlace();

    bool ClickedHandler(Ref<VX::ClickableObject> obj) final;
    bool DropHandler(Ref<VX::DragableObject> obj, Ref<VX::DropZone> zone) final;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetIsCompleted(bool completed) { _IsCompleted = completed; }

private:
    std::string PlaceKey();
    void ResetPlace();
    void RaiseTake(bool bDrag);
    void HandleTake(Ref<VX::DragableObject> drag);
    void HandleDragEnd(Ref<VX::DragableObject> drag);
    void HandleSwapEnd(Ref<SwapObject> item);

    std::string _SceneName;
    Ref<MinigameController> mController;
    Ref<SwapObjectsController> mSwapController;
    bool bPlaceSaveIsLoaded = false;
    Ref<SwapObjectPlace> _place;
    bool _IsLocked = false;
    bool _IsActive = true;
    bool _IsSelected = false;
    Vec3 _dragStartPos{0, 0, 0};
    bool _isTaked = false;
    bool _IsCompleted = false;
    bool _isFixed = false;
};

} // namespace Minigames
