#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// The brightness scrollbar of the options. Its 0 to 1 maps to an offset of -0.25 to 0.25, the middle neutral; the
/// value is shared by every profile, and the brightness filter follows it.
class BrightnessSelector : public Component {
public:
    using BrightnessChangeHandler = Callback<float>;
    static constexpr const char* SavedKey = "_Brightness__Options_";

    static inline StaticEvent<float> OnBrightnessValueChanged;

    float DefaultBrightness = 0;

    /// The saved offset, or DefaultBrightness before the first save.
    float GetBrightnessValue() const;
    /// Keeps the offset within -0.25 to 0.25, saves it and tells the filters.
    static void SetBrightnessValue(float brightness);
    /// Bound to the scrollbar's value change.
    void OnSliderValueChange(float value);

private:
    void OnCreate() override;
};

} // namespace VX
