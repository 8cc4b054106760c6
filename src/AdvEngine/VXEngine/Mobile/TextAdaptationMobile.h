#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class Text;
}

namespace VX {

/// Enlarges font sizes on small physical screens, by their diagonal in inches.
class TextAdaptationMobile : public Component {
public:
    bool ManualParams = false;
    float FontScaleFactorSmallScreen = 1.5f;
    float FontScaleFactorBigScreen = 1.25f;

    float AdjustFontSize(float size) const;
    /// The same for a screen of that many pixels at that density.
    float AdjustFontSize(float size, Vec2 screenPixels, float dpi) const;
};

/// Applies the enlargement to its own label when it starts.
class TextAdaptationMobileTM : public TextAdaptationMobile {
private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<UI::Text> _myUiLabel;
};

} // namespace VX
