#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class SpriteRenderer;
}
namespace VX {
class DragableObject;
}

namespace Minigames {

/// The brush: a draggable whose tip shows the colour it carries. It is held exactly at the pointer.
class PaintingBrush : public Engine::Component {
public:
    /// The tip, tinted with the colour.
    Ref<Engine::SpriteRenderer> BrushSprite;
    /// The brush's draggable, taken at the first frame.
    Ref<VX::DragableObject> MyDragable;

    void SetColor(Rgba color);
    /// The tip's colour; white without a tip.
    Rgba GetColor() const;

protected:
    void OnFirstFrame() override;
};

} // namespace Minigames
