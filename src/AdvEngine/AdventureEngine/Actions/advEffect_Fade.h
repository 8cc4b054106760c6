#pragma once

#include "AdvEngine/AdventureEngine/Actions/advEffectBase.h"

namespace Engine {
class SpriteRenderer;
}

namespace Adv {

/// Fades a sprite, and optionally the sprites below it, from one colour to another.
class advEffect_Fade : public advEffectBase {
public:
    void StartEffect() override;

    float FadeTime = 0.5f;
    float Delay = 0;
    /// Only the alpha changes; the sprite keeps its own colour.
    bool AffectOnlyAlpha = true;
    bool IncludeChildObjects = false;
    Rgba StartColor{0, 0, 0, 0};
    Rgba EndColor{1, 1, 1, 1};
    /// The object faded; none means this one.
    Ref<SceneObject> EffectObject;
    Ref<SpriteRenderer> spr;
    std::vector<Ref<SpriteRenderer>> childSprites;

private:
    Routine Fade();
    void ApplyColor(float t);
};

} // namespace Adv
