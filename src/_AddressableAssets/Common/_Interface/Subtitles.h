#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Engine {
class Animator;
}

namespace RH2 {
using namespace QV1;

/// The options' subtitles switch: saved per profile, on unless switched off.
class CheckboxSubtitles : public VX::ButtonHandler {
public:
    static constexpr const char* SubtitlesVar = "SubtitlesOn";

    Ref<Animator> anim;

    static bool IsSubtitlesOn();
    void OnToggleStateChange(bool isOn) override;

private:
    void OnFirstFrame() override;
};

/// On a cutscene's subtitle holder: its lines show only while subtitles are on.
class Subtitles : public Component {
private:
    void OnCreate() override;
};

} // namespace RH2
