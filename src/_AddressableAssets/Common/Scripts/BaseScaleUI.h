#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/Platforms/PlatformRestriction.h"

namespace Engine {
class TweenAnimation;
}

/// Enlarges an interface object on the platforms it is meant for (small screens), once its scene is built.
class BaseScaleUI : public Engine::Component {
public:
    float ScaleFactor = 1.4f;
    VX::PlatformRestriction PRestriction;

    virtual void Scale();

protected:
    void OnFirstFrame() override;
};

/// The same for a panel that slides in: its slide is lengthened by the factor too, and it always plays.
class HintScalerUI : public BaseScaleUI {
public:
    void Scale() override;

private:
    void OnFirstFrame() override;

    Engine::Ref<Engine::TweenAnimation> _tweenAnimation;
};
