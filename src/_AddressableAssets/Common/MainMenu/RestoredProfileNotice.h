#pragma once

#include "AdvEngine/Game.h"

namespace QV1 {

/// Tells the player at the menu, once, that a save which could not be read was put aside and its previous copy
/// taken up in its place, so that a step or two lost is no surprise.
class RestoredProfileNotice : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace QV1
