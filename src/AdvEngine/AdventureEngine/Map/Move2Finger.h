#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

/// Turns a two-finger swipe into the move of that direction in its scene.
class Move2Finger : public Component {
public:
    void OnTouchMove2FingerEnd(Vec2 startPosition, Vec2 position, int finger, Vec2 direction);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    bool subscribed_ = false;
};

} // namespace Adv
