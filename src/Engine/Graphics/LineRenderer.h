#pragma once

#include "Engine/Graphics/Renderer.h"

namespace Engine {

class Sprite;

/// A strip through points, of one width: a rope, a beam, a stretched sprite. With a sprite, each segment shows the
/// whole sprite stretched along it; without one, plain colour.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> Points;
    /// Points are in the world rather than the object's own space.
    bool WorldSpace = false;
    float Width = 4;
    bool Loop = false;
    Ref<Engine::Sprite> Sprite;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    std::vector<Vec2> WorldPoints() const;
};

} // namespace Engine
