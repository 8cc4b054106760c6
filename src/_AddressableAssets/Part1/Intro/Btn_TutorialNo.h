#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace QV1 {

/// The no answer of the panel "Question": interactive help off, tutorials skipped for the profile.
class Btn_TutorialNo : public ButtonHandler {
public:
    static inline StaticEvent<> OnAnswer;

    void OnButtonClick() override;
};

} // namespace QV1
