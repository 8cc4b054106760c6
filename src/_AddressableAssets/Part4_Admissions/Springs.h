#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine {
class BoxCollider2D;
}

namespace Minigames {
class PuzzleSlider;
}

namespace QV1 {

/// One picture of a spring at its natural length: the height of its box.
class Spring : public Component {
public:
    Ref<Engine::BoxCollider2D> _collider;

    /// Its natural length in world units.
    float Length() const;

protected:
    void OnCreate() override;
};

/// The spring between a bar and a fixed edge: of its pictures, the one nearest the gap is shown, halfway between
/// them, stretched to span it. It follows every bar moved by the springs lock.
class Springs : public Component {
public:
    /// The pictures, of different natural lengths.
    std::vector<Ref<Spring>> SpringsList;
    /// The bar, and the fixed end.
    Ref<SceneObject> Item;
    Ref<SceneObject> Edge;

    void UpdateSprings();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

private:
    void OnSliderMove(Ref<Minigames::PuzzleSlider> slider);
    Ref<Minigames::PuzzleSlider> ItemSlider() const;
};

} // namespace QV1
