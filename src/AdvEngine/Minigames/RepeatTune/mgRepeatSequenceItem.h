#pragma once

#include "AdvEngine/Game.h"

namespace Minigames {

class mgRepeateSequenceController;

/// A note of a repeat-the-tune board. The base only holds the marks its controller reads; a board's own item takes
/// the taps (setting `isClicked` while `isItemEnabled`, and telling the controller's OnClick), sounds the note and
/// shows it through the hooks.
class mgRepeatSequenceItem : public Component {
public:
    Ref<mgRepeateSequenceController> controller;
    /// The item may be tapped.
    bool isItemEnabled = true;
    /// Tapped since the controller last looked; the controller clears it.
    bool isClicked = false;

    /// Sounds the item as the game plays the tune to the player.
    virtual void SimulateClick() {}
    /// At the board's activation.
    virtual void Initialize() {}
    /// After a wrong tap on this item.
    virtual void Reset() {}
};

} // namespace Minigames
