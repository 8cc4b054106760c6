#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class ClickableObject;
class SoundComponent;
} // namespace VX

namespace Minigames {

/// A key of a code entry: the value it enters, and the sound of its press.
class mgPasswordItem : public Component {
public:
    int32_t Bit = 0;
    Ref<VX::SoundComponent> ClickSound;

    /// The key's own clickable, found once.
    Ref<VX::ClickableObject> MyClickable();

private:
    Ref<VX::ClickableObject> clickable_;
    bool looked_ = false;
};

} // namespace Minigames
