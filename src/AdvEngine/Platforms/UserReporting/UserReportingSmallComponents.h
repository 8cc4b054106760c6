#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class Image;
}

// Small pieces of the problem-report form.

namespace VX {

/// Fills its image over two seconds while the report is on its way.
class SimpleProgressBar : public Component {
public:
    Ref<Engine::UI::Image> ProgressImage;

private:
    void OnEnable() override;
    void OnFrame() override;
};

/// Configures the report service's client, for scenes that send reports without the form.
class UserReportingConfigureOnly : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace VX
