#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace QV1 {

/// The yes answer of the panel "Question": interactive help on, the location's tutorial started.
class Btn_TutorialYes : public ButtonHandler {
public:
    static inline StaticEvent<> OnAnswer;

    void OnButtonClick() override;
};

} // namespace QV1
