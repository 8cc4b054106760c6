/*
 * Adds a display and a click sound to the password lock. OnDigitEnter updates the display of the
 * position, plays the sound for a real value, and then passes the entry on to mgPassword.
 */
#include "_AddressableAssets/Part4_Admissions/qvBasementLock.h"

#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "_AddressableAssets/Part4_Admissions/qvDisplayDigit.h"

ENGINE_TYPE(QV1::qvBasementLock, Minigames::mgPassword, DisplayDigits, ButtonClickSound);

namespace QV1 {

void qvBasementLock::OnCreate() {
    mgPassword::OnCreate();
    // A missing display only leaves its position blank; the lock still opens.
    for (size_t position = 0; position < DisplayDigits.size(); ++position) {
        if (!DisplayDigits[position]) {
            Log::Error(Owner().Name() + ": qvBasementLock: the display of position " + std::to_string(position) +
                           " is not set",
                       this);
        }
    }
}

void qvBasementLock::OnDigitEnter(int32_t position, int32_t value) {
    // A position without a display skips only this update; the sound and the base class still get
    // the entry. The value -1 blanks the display and stays silent.
    if (position >= 0 && static_cast<size_t>(position) < DisplayDigits.size() && DisplayDigits[position]) {
        DisplayDigits[position]->UpdateDigit(value);
    }
    if (value != -1 && ButtonClickSound) ButtonClickSound->PlayMe();
    mgPassword::OnDigitEnter(position, value);
}

} // namespace QV1
