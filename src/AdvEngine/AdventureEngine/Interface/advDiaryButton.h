#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Adv {

/// Opens the diary of the current chapter ("Diary_" + chapter).
class advDiaryButton : public ButtonHandler {
public:
    static constexpr const char* PanelPrefix = "Diary_";
    void OnButtonClick() override;
};

} // namespace Adv
