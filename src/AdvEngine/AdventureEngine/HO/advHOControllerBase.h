#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {
class TimeCounter;
}

namespace Adv {

/// The common base of the hidden-object stage controllers.
class advHOControllerBase : public Component {
public:
    Ref<VX::TimeCounter> mTimeCounter;

    /// A hint was used in this stage: the profile's local flag of the object's name and "_HintUsed_".
    bool HintUsed() const;
    void SetHintUsed();
    const std::string& SceneName() const;

private:
    mutable std::string _SceneName;
};

} // namespace Adv
