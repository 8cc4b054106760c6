#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Minigames {

class PuzzlePiece;

/// On a piece: hides objects once the piece is placed (a shadow, a gap), for good until the scene is loaded again.
class PuzzleOnPlaced : public Engine::Component {
public:
    std::vector<Ref<SceneObject>> items;

    void DisableAll();
    void Placed(Ref<PuzzlePiece> piece, bool atStart);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<PuzzlePiece> mPuzzle;
};

} // namespace Minigames
