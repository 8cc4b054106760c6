#pragma once

#include "AdvEngine/Game.h"

namespace QV1 {

/// On a pause panel: freezes game time and sound for the panel's lifetime. When something else already holds the
/// time scale it only pauses the sound, and it leaves the time scale alone when it goes.
class SetTimeScaleToZero : public Component {
public:
    bool IsTimeScaleManualBefore = false;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    bool soundPaused_ = false;
    bool started_ = false;
};

} // namespace QV1

namespace RH2 {
using namespace QV1;

/// The same behaviour under the name the later panels use.
class SetTimeScaleToZero : public QV1::SetTimeScaleToZero {};

} // namespace RH2
