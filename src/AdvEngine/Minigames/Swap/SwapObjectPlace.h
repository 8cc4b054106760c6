#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

namespace Minigames {

class SwapObject;
class SwapObjectPlace;

using PlaceClickHandler = BasicCallback<bool, Ref<SwapObjectPlace>>;

/// A slot of a swap minigame on which at most one item rests. An item authored on it starts here.
class SwapObjectPlace : public Engine::Component, public VX::IClickableObjectClickHandler {
public:
    /// The item on the place; as authored, the item that starts here.
    Ref<SwapObject> Item;
    /// Where an arriving item's own align point is brought.
    Ref<SceneObject> AlignPoint;
    Ref<VX::ClickableObject> MyClickable;
    /// The place was tapped; the broadcast is asked when this did not consume the tap.
    BoolEvent<Ref<SwapObjectPlace>> OnPlaceClick;
    static inline StaticBoolEvent<Ref<SwapObjectPlace>> OnPlaceClickBroadcast;

    /// A locked place takes no drops and no items from outside.
    bool IsLocked() const { return _IsLocked; }
    void SetIsLocked(bool locked) { _IsLocked = locked; }
    void SetItem(Ref<SwapObject> item);
    void SetPlaceEnabled(bool bEnabled);

    /// Called whenever `Item` is assigned.
    virtual void OnItemChanged() {}
    bool ClickedHandler(Ref<VX::ClickableObject> obj) final;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _IsLocked = false;
};

} // namespace Minigames
