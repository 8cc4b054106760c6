#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

#include <vector>

namespace Minigames {

class mgRotationButton;
class mgRotationItem;

/// A fixed spot that holds one rotation item and owns the arrow buttons beside it. A button turns whichever item
/// stands on the place at that moment: where items change places, the buttons stay with the place.
class mgRotationItemPlace : public Component, public VX::IClickableObjectClickHandler {
public:
    /// As authored, the item that starts here; then the item that stands here now, kept by mgRotationItem::SetPlace.
    Ref<mgRotationItem> Item;
    std::vector<Ref<mgRotationButton>> RotateButtons;

    /// A tap of one of the buttons: the item turns by the button's direction. Without an item the tap goes on.
    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe(bool subscribe);
};

} // namespace Minigames
