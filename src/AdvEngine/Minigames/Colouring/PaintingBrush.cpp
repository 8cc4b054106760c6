/*
 * Tints the tip sprite and keeps no colour of its own: GetColor reads back what the sprite shows,
 * and without one SetColor has no effect.
 */
#include "AdvEngine/Minigames/Colouring/PaintingBrush.h"

#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "Engine/Graphics/SpriteRenderer.h"

ENGINE_TYPE(Minigames::PaintingBrush, Engine::Component, BrushSprite);

namespace Minigames {

void PaintingBrush::OnFirstFrame() {
    MyDragable = Owner().GetComponent<DragableObject>();
    // Replaces whatever offset the draggable had until then.
    if (MyDragable) MyDragable->DragOffsetInScreen = Vec3(0);
}

void PaintingBrush::SetColor(Rgba color) {
    if (BrushSprite) BrushSprite->SetColor(color);
}

Rgba PaintingBrush::GetColor() const { return BrushSprite ? BrushSprite->Color() : Rgba::White(); }

} // namespace Minigames
