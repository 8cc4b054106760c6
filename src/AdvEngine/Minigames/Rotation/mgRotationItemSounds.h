#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class RotateObject;
class SoundComponent;
} // namespace VX

namespace Minigames {

class mgRotationItem;

/// The sounds of turning pieces: one while a piece turns, and one when a rotation item's turn ends on its target. For
/// the piece on the same object, or, with CommonSounds, for every turning object of the game.
class mgRotationItemSounds : public Component {
public:
    Ref<VX::SoundComponent> RotateSound;
    Ref<VX::SoundComponent> PlacedSound;
    /// Listens to every turning object and rotation item rather than to those beside it.
    bool CommonSounds = false;
    Ref<VX::RotateObject> MyRotateObject;
    Ref<mgRotationItem> MyRotateItem;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe(bool subscribe);
    void HandleRotateBegin(Ref<VX::RotateObject> rotable);
    void HandleRotateEnd(Ref<VX::RotateObject> rotable);
    void HandleItemRotateEnd(Ref<mgRotationItem> item);
    void HandleItemRotateBegin(Ref<mgRotationItem> /*item*/) {}
};

} // namespace Minigames
