#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

/// A simple effect that an action effect drives: it starts, and tells when it has ended.
class advEffectBase : public Component {
public:
    using EffectEndHandler = Callback<>;

    virtual void StartEffect() = 0;
    /// Raises OnEffectEnd.
    void EffectEnd();

    /// Start whenever the component is enabled.
    bool StartOnEnable = false;
    Event<> OnEffectEnd;

protected:
    void OnEnable() override;
};

} // namespace Adv
