#include "AdvEngine/Minigames/Sokoban/SokobanItem.h"

#include "AdvEngine/Minigames/Sokoban/SokobanCell.h"

ENGINE_TYPE(Minigames::SokobanItem, Engine::Component, InitCell, AlignPoint);
ENGINE_TYPE(Minigames::SokobanPlayer, Minigames::SokobanItem);

namespace Minigames {

void SokobanItem::OnCreate() {
    if (!AlignPoint) AlignPoint = &Owner();
}

// The board places its items as it is created, before they and their cells have taken their own objects as align
// points: an unset point is the object itself from the start.
void SokobanItem::AlignByCell(Ref<SokobanCell> cell) {
    if (!cell) return;
    const Ref<SceneObject> own = AlignPoint ? AlignPoint : Ref<SceneObject>(&Owner());
    const Ref<SceneObject> target = cell->AlignPoint ? cell->AlignPoint : Ref<SceneObject>(&cell->Owner());
    Owner().SetPosition(Owner().Position() + target->Position() - own->Position());
}

} // namespace Minigames
