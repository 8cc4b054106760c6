/*
 * Turns the code entry's callbacks into windows and lamps: a digit entered or cleared repaints its
 * window, and a verdict on a digit lights one of its two lamps. The base class decides whether the
 * entry is right; this class only adds the sound of a failure.
 */
#include "_AddressableAssets/Part2/Sisters/LinenChestKeypad.h"

#include "AdvEngine/VXEngine/Sound/SoundComponent.h"

#include <string>

ENGINE_TYPE(QV1::LinenChestKeypad, Minigames::mgPassword, Windows, RightLamps, WrongLamps, HideDigits, WrongSound);

namespace QV1 {
namespace {

/// The object of a list at a position, if the list reaches it.
Ref<SceneObject> At(const std::vector<Ref<SceneObject>>& list, int32_t position) {
    return position >= 0 && static_cast<size_t>(position) < list.size() ? list[position] : nullptr;
}

void Show(const Ref<SceneObject>& object, bool bShow) {
    if (object) object->SetActive(bShow);
}

} // namespace

void LinenChestKeypad::OnDigitEnter(int32_t position, int32_t value) {
    if (const Ref<SceneObject> window = At(Windows, position)) {
        // With value 7 the child named "7" is shown, or "Dot" when HideDigits is set, and the
        // window's other children are hidden.
        const std::string shown = value < 0 ? "" : HideDigits ? "Dot" : std::to_string(value);
        for (int i = 0; i < window->ChildCount(); ++i) {
            const Ref<SceneObject> child = window->Child(i);
            child->SetActive(child->Name() == shown);
        }
    }
    // A negative value clears the position, so a verdict lit for the digit before it must go out
    // too.
    if (value < 0) {
        Show(At(RightLamps, position), false);
        Show(At(WrongLamps, position), false);
    }
}

void LinenChestKeypad::OnRightDigit(int32_t position, int32_t /*value*/) { Show(At(RightLamps, position), true); }

void LinenChestKeypad::OnErrorDigit(int32_t position, int32_t /*value*/) { Show(At(WrongLamps, position), true); }

bool LinenChestKeypad::CheckWictory() {
    const bool right = mgPassword::CheckWictory();
    if (!right && WrongSound) WrongSound->PlayMe();
    return right;
}

} // namespace QV1
