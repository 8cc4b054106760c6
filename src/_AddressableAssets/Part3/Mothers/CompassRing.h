#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class RotateObject;
class SoundComponent;
} // namespace VX

namespace Minigames {
class SectionRotationItem;
}

namespace QV1 {

/// A band of the table's rose of the winds: the click of its detents as it begins to turn, and a small chime when a
/// turn leaves it true with every part of it home.
class CompassRing : public Component {
public:
    Ref<VX::SoundComponent> TurnSound;
    Ref<VX::SoundComponent> HomeSound;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleTurnBegin(Ref<VX::RotateObject> rotate);
    void HandleTurnEnded(Ref<Minigames::SectionRotationItem> ring);

    Ref<VX::RotateObject> rotate_;
    Ref<Minigames::SectionRotationItem> ring_;
};

} // namespace QV1
