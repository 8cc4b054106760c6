#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"

namespace VX {
class vxEffect;
}

namespace Minigames {

class SwapObject;
class SwapObjectPlace;

using Swap2Handler = Callback<Ref<SwapObject>>;

/// The controller of a swap minigame: items on places. It turns taps and drops into moves (select, then tap another
/// item to exchange the two or a free place to go there; or drag an item onto a place), animates every move, keeps
/// the one selection and switches the items with the minigame. It has no win test of its own: families derive from
/// it and add one.
class SwapObjectsController : public MinigameController, public VX::IClickableObjectClickHandler {
public:
    std::vector<Ref<SwapObject>> Items;
    /// When empty, taps of any place are handled and drops are not restricted to a list.
    std::vector<Ref<SwapObjectPlace>> Places;
    /// Only marks ShuffleIsDone: the scramble is authored.
    bool RandomShuffle = true;
    bool ShuffleIsDone = false;
    /// An item may move onto an empty place.
    bool SwapOnEmpty = false;
    /// Moves are allowed in any state, and items stay active while the minigame is off.
    bool AllowSwapAlways = false;
    /// Spawned at the first item of every exchange of two.
    Ref<VX::vxEffect> ItemSwapEffect;
    /// A background tap there clears the selection.
    Ref<VX::ClickableObject> FullscreenZone;
    /// Added to a moving item's sorting orders while it moves.
    int32_t SwapEffectSortingOffset = 0;

    static inline StaticEvent<Ref<SwapObject>> OnItemSelected;
    static inline StaticEvent<Ref<SwapObject>> OnItemUnselected;
    static inline StaticEvent<Ref<SwapObject>, Ref<SwapObject>> OnItemsSwapStart;
    static inline StaticEvent<Ref<SwapObject>, Ref<SwapObject>> OnItemsSwaped;
    /// One item's move has ended.
    static inline StaticEvent<Ref<SwapObject>> OnItemSwaped;

    Ref<SwapObject> SelectedItem() const { return _selectedItem; }
    bool ItemSelect(Ref<SwapObject> item);
    bool ItemUnselect(Ref<SwapObject> item);
    /// May `item` go to `dropPlace`.
    virtual bool CanDrop(Ref<SwapObject> item, Ref<SwapObjectPlace> dropPlace);
    /// May an item be put on `place` from outside.
    virtual bool CanActivate(Ref<SwapObject> item, Ref<SwapObjectPlace> place, bool AllowRemoveItems);
    /// One frame later, switches the items on (true) or off.
    virtual Routine SetMinigameEnable(bool enabled);
    void CheckWin() { CheckWinState(); }
    /// Exchanges the places of two items, recorded, with their move animations.
    void SwapItems(Ref<SwapObject> item1, Ref<SwapObject> item2, bool bEffectItem1, bool bEffectItem2);

    void OnResetProgress() override;
    bool ClickedHandler(Ref<VX::ClickableObject> obj) final;

protected:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Never two items on one place: an item standing on a place that names another (a profile that puts two on one
    /// place, two pieces sent to one target) is reported and goes to a free place, its authored one first.
    void SeparateSharedPlaces();
    /// A free place for the item: its authored one first, else the first free one of the board.
    Ref<SwapObjectPlace> FreePlaceFor(Ref<SwapObject> item);

private:
    bool MayMove() const { return IsActive() || AllowSwapAlways; }
    bool HandlePlaceClick(Ref<SwapObjectPlace> place);
    bool HandleItemClick(Ref<SwapObject> item);
    bool HandleTryDrop(Ref<SwapObject> item, Ref<SwapObjectPlace> dropPlace);
    void HandleStateChanged(Ref<MinigameController> controller);
    void HandleItemActivate();
    void MoveToEmptyPlace(Ref<SwapObject> item, Ref<SwapObjectPlace> place, Vec3 from);
    void AnimateMove(Ref<SwapObject> item, Vec3 from, Vec3 to, int32_t sortingOffset);
    void SwapEnd(Ref<SwapObject> item);
    void Subscribe(bool subscribe);

    Ref<SwapObject> _selectedItem;
};

} // namespace Minigames
