#include "AdvEngine/Minigames/DominoGrid/DominoPuzzleItem.h"

ENGINE_TYPE(Minigames::DominoGrid::DominoPuzzleItem, Engine::Component, Kind, SecondPart, Neightbours, ConnectedEffect);

namespace Minigames::DominoGrid {

// A matched joint lights the half, so that the player sees which joints are already right.
void DominoPuzzleItem::Connect() {
    if (ConnectedEffect) ConnectedEffect->SetActive(true);
}

void DominoPuzzleItem::Unconnect() {
    if (ConnectedEffect) ConnectedEffect->SetActive(false);
}

} // namespace Minigames::DominoGrid
