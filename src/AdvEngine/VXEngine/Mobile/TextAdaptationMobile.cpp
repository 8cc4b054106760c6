/*
 * Works out a font size from the screen's physical diagonal, using either two fixed factors or a
 * sliding one, and applies it once to a label.
 */
#include "AdvEngine/VXEngine/Mobile/TextAdaptationMobile.h"

#include "Engine/Graphics/Screen.h"
#include "Engine/UI/Text.h"

#include <cmath>

ENGINE_TYPE(VX::TextAdaptationMobile, Engine::Component, ManualParams, FontScaleFactorSmallScreen,
            FontScaleFactorBigScreen);
ENGINE_TYPE(VX::TextAdaptationMobileTM, VX::TextAdaptationMobile);

namespace VX {

float TextAdaptationMobile::AdjustFontSize(float size) const {
    return AdjustFontSize(size, Vec2(Screen::Size()), Screen::Dpi());
}

float TextAdaptationMobile::AdjustFontSize(float size, Vec2 screenPixels, float dpi) const {
    // Pixels over dots per inch give inches: 1280 by 720 at 160 is 8 by 4.5, a diagonal of about
    // 9.2.
    const float inches = std::hypot(screenPixels.x / dpi, screenPixels.y / dpi);
    // A density of 0 gives no finite diagonal: the size stays.
    if (!std::isfinite(inches) || inches <= 0) return size;
    if (ManualParams) {
        // Both limits are inclusive: exactly 6 inches is still small, exactly 12 still big, and
        // anything larger keeps its size.
        if (inches <= 6) return size * FontScaleFactorSmallScreen;
        if (inches <= 12) return size * FontScaleFactorBigScreen;
        return size;
    }
    // The factor falls evenly with the diagonal: 1.45 at 6 inches, so size 20 becomes 29, and
    // exactly 1 at 15, where it meets the unscaled case without a jump.
    if (inches <= 15) return size * (1.75f - 0.75f * inches / 15);
    return size;
}

void TextAdaptationMobileTM::OnCreate() { _myUiLabel = Owner().GetComponent<UI::Text>(); }

void TextAdaptationMobileTM::OnFirstFrame() {
    if (!_myUiLabel) return;
    // An automatically sized label takes the adjusted size as its largest.
    _myUiLabel->FontSize = std::trunc(AdjustFontSize(_myUiLabel->FontSize));
}

} // namespace VX
