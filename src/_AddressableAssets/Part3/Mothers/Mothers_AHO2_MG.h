#pragma once

#include "AdvEngine/Minigames/Puzzle/SliderController.h"

namespace QV1 {

/// A slider stage of a drag-to-use scene, which may be authored with no slider yet: it is judged only when it has one.
class Mothers_AHO2_MG : public Minigames::SliderController {
public:
    void CheckWinState() override;
};

} // namespace QV1
