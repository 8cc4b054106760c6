#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class Text;
}

namespace RH2 {

/// The clock of the in-game computer: the device's local time as "hh:mm".
class SysTime : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> MyText;

    /// "{0:00}:{1:00}" of the hours and minutes.
    static std::string FormatTime(int hours, int minutes);

private:
    void OnFixedStep() override;
};

} // namespace RH2
