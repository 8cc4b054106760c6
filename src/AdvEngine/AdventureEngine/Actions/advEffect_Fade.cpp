#include "AdvEngine/AdventureEngine/Actions/advEffect_Fade.h"

#include "Engine/Graphics/SpriteRenderer.h"

ENGINE_TYPE(Adv::advEffect_Fade, Adv::advEffectBase, FadeTime, Delay, AffectOnlyAlpha, IncludeChildObjects, StartColor,
            EndColor, EffectObject);

namespace Adv {

void advEffect_Fade::StartEffect() {
    const Ref<SceneObject> faded = EffectObject ? EffectObject : Ref<SceneObject>(&Owner());
    faded->SetActive(true);
    spr = faded->GetComponent<SpriteRenderer>();
    childSprites.clear();
    if (IncludeChildObjects) {
        for (const Ref<SpriteRenderer>& sprite : faded->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
            if (sprite != spr) childSprites.push_back(sprite);
        }
    }
    StartRoutine(Fade());
}

void advEffect_Fade::ApplyColor(float t) {
    if (!spr) return;
    const float k = std::clamp(t, 0.0f, 1.0f);
    const auto blend = [k](float from, float to) { return from + (to - from) * k; };
    Rgba color = spr->Color();
    if (AffectOnlyAlpha) {
        color.a = blend(StartColor.a, EndColor.a);
    } else {
        color = {blend(StartColor.r, EndColor.r), blend(StartColor.g, EndColor.g), blend(StartColor.b, EndColor.b),
                 blend(StartColor.a, EndColor.a)};
    }
    spr->SetColor(color);
    for (const Ref<SpriteRenderer>& child : childSprites) {
        if (child) child->SetColor(color);
    }
}

Routine advEffect_Fade::Fade() {
    float t = 0;
    ApplyColor(t);
    if (Delay > 0) co_await Seconds(Delay);
    const float duration = FadeTime > 0 ? FadeTime : 0.0001f;
    t += Time::Delta() / duration;
    co_await NextFrame();
    for (;;) {
        const bool ended = t > 1;
        if (ended) t = 1;
        ApplyColor(t);
        t += Time::Delta() / duration;
        if (ended) break;
        co_await NextFrame();
    }
    EffectEnd();
}

} // namespace Adv
