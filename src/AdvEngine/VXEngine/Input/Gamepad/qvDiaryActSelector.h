#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <vector>

namespace VX {

/// The diary's previous or next act button: clicks the nearest enabled act button on its side of the current act
/// (the one shown, whose button is disabled). Hides itself when the diary shows fewer than two acts.
class qvDiaryActSelector : public ButtonHandler {
public:
    std::vector<Ref<ButtonBase>> ActsButtons;
    bool IsPrevious = false;

    void OnButtonClick() override;

private:
    void OnFirstFrame() override;
    Routine HideWhenAlone();
    /// The index of the act shown now: the first disabled act button, else the first.
    size_t CurrentAct() const;
};

} // namespace VX
