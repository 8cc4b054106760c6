#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

/// Raises the saved act to the one its scene begins; the act never goes down.
class advGameAct : public Component {
public:
    using ActChangeHandler = Callback<int>;
    static constexpr const char* CurrentActVar = "CurrentGameAct";

    /// The act that the scene belongs to.
    int BeginAct = 0;

    static inline StaticEvent<int> OnActChangedBroadcast;

    /// The profile's "CurrentGameAct", 0 when missing.
    static int CurrentAct();
    static void SetCurrentAct(int act);

private:
    void OnFirstFrame() override;
};

} // namespace Adv
