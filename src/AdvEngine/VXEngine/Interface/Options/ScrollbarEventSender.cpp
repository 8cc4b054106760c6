/*
 * Watches a scrollbar and raises OnValueEvent when its value changes to one close enough to a
 * target. Enabling records the present value, against which later reports are compared.
 */
#include "AdvEngine/VXEngine/Interface/Options/ScrollbarEventSender.h"

#include "Engine/UI/Scrollbar.h"

#include <cmath>
#include <limits>

ENGINE_TYPE(VX::ScrollbarEventSender, Engine::Component, ScrollBar, TargetValue, TargetValueDelta, OnValueEvent,
            ValueChanged);

namespace VX {
namespace {

/// Up to three decimals, without trailing zeros: 0.5, 0.97, 1.
std::string Short(float value) {
    std::string text = fmt::format("{:.3f}", value);
    // The search stops at the decimal point at the latest, so 10 goes from "10.000" to "10." and
    // then "10".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

} // namespace

void ScrollbarEventSender::OnCreate() {
    if (ScrollBar) ScrollBar->OnValueChanged.Add(this, &ScrollbarEventSender::ValueChanged);
}

void ScrollbarEventSender::Destroy() {
    if (ScrollBar) ScrollBar->OnValueChanged.Remove(this, &ScrollbarEventSender::ValueChanged);
}

void ScrollbarEventSender::OnEnable() {
    if (ScrollBar) mCurrentValue = ScrollBar->Value();
}

void ScrollbarEventSender::ValueChanged(float value) {
    if (std::abs(value - mCurrentValue) <= std::numeric_limits<float>::denorm_min()) return;
    Log::Info("ScrollBar value changed " + Short(value));
    mCurrentValue = value;
    // The distance must be strictly smaller: with target 1 and delta 0.05, 0.97 raises the event
    // and 0.9 does not. Each further change inside the range raises it again.
    if (TargetValueDelta > std::abs(TargetValue - value)) OnValueEvent.Raise();
}

} // namespace VX
