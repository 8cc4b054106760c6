#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class AudioSource;
}
namespace VX {
class DragableObject;
}

namespace Minigames {
class GridController;
class GridItem;
} // namespace Minigames

namespace Minigames::DominoGrid {

/// The sounds of a domino board, on the board's object: a tile taken up, laid on its cells, and refused.
class DominoGridSounds : public Engine::Component {
public:
    Ref<Engine::AudioSource> TakeSound;
    Ref<Engine::AudioSource> LaySound;
    Ref<Engine::AudioSource> WrongSound;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Subscribe(bool subscribe);
    void HandleTake(Ref<VX::DragableObject> drag);
    void HandleLaid(Ref<GridItem> item);
    void HandleWrong(Ref<GridItem> item);

    Ref<GridController> board;
};

} // namespace Minigames::DominoGrid
