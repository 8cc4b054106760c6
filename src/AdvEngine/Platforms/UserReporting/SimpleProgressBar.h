#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class Image;
}

namespace VX {

/// Fills its image over two seconds while the problem report is on its way.
class SimpleProgressBar : public Component {
public:
    Ref<Engine::UI::Image> ProgressImage;

private:
    void OnEnable() override;
    void OnFrame() override;
};

} // namespace VX
