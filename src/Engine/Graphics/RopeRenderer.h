#pragma once

#include "Engine/Graphics/Renderer.h"

namespace Engine {

class SceneObject;
class Sprite;

/// A rope, cord or ribbon: a textured strip of one width straight between two objects, drawn where they stand in
/// every frame, so it follows its ends as they move. The sprite repeats along the strip, one copy every RepeatLength
/// world units (its own aspect at the strip's width when 0), the last copy cut off; without a sprite, plain colour.
class RopeRenderer : public Renderer {
public:
    Ref<SceneObject> Start;
    Ref<SceneObject> End;
    float Width = 12;
    float RepeatLength = 0;
    Ref<Engine::Sprite> Sprite;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    /// The world length one copy of the sprite spans; 0 when the strip is drawn as one piece.
    float TileLength() const;
};

} // namespace Engine
