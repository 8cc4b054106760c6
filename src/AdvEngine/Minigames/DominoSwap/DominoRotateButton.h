#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

namespace Minigames::DominoSwap {

class DominoItem;

/// A turn button of the domino swap: tapped, it turns the chosen domino half a turn its way. A board's two buttons
/// share one parent, which the chosen domino brings beside itself.
class DominoRotateButton : public Engine::Component, public VX::IClickableObjectClickHandler {
public:
    bool RotateCounterClockwise = false;
    /// The domino it turns: the one chosen last.
    Ref<DominoItem> ItemToRotate;
    Ref<VX::ClickableObject> MyClickable;

    /// Always takes the tap.
    bool ClickedHandler(Ref<VX::ClickableObject> obj) final;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Minigames::DominoSwap
