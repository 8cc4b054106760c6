#pragma once

#include "AdvEngine/VXEngine/Interface/ProgressBase.h"

namespace Engine::UI {
class Image;
}

namespace VX {

/// A progress bar that shows a fraction by the fill amount of the interface image on its object.
class ProgressUGUI : public ProgressBase {
public:
    void SetProgress(float value) override;

private:
    void OnFirstFrame() override;
    Ref<UI::Image> ProgressSprite();

    Ref<UI::Image> progressSprite;
};

} // namespace VX
