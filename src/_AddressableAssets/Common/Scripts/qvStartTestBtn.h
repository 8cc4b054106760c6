#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace RH1 {

/// The performance-test panel's start button. Its click does nothing; its fields keep the panel's settings.
class qvStartTestBtn : public VX::ButtonHandler {
public:
    bool OnlyShowResults = false;
    bool WithVideo = true;
    std::string StartAt;
    bool VideoUseRawImage = false;
    float TimeScale = 100;
};

} // namespace RH1
