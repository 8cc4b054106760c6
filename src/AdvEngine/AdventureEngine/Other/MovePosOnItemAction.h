#pragma once

#include "AdvEngine/Game.h"

namespace Minigames {
class PuzzlePiece;
}

namespace Adv {

class advAction;
class advActionMB;
class advInventoryItemVisual;

/// On a zone: moves a minigame piece to where the zone's item was dropped, then lets the piece test its place.
class MovePosOnItemAction : public Engine::Component {
public:
    void OnDrop(Ref<advInventoryItemVisual> visual, Ref<advAction> action);

    Ref<Minigames::PuzzlePiece> ObjectForMove;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Where the dropped view lies, in the world that the piece is drawn in.
    Vec2 DropPosition(Ref<advInventoryItemVisual> visual) const;

    Ref<advActionMB> mAction;
};

} // namespace Adv
