/*
 * Makes a bell of the repeat-the-tune game: a tap is passed to the sequence controller, while
 * Ring, SimulateClick and Reset supply sound, glow and swing. Glow and swing are tweens tied to
 * their own objects, and each is killed before it is restarted so that two never drive one object.
 */
#include "_AddressableAssets/Part3/Mothers/ChimeBell.h"

#include "AdvEngine/Minigames/RepeatTune/mgRepeateSequenceController.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Motion/Tween.h"

#include <algorithm>

ENGINE_TYPE(QV1::ChimeBell, Minigames::mgRepeatSequenceItem, Note, Bell, Glow, GlowSeconds);

namespace QV1 {

void ChimeBell::OnEnable() {
    mgRepeatSequenceItem::OnEnable();
    if (const Ref<VX::ClickableObject> clickable = Owner().GetComponent<VX::ClickableObject>()) {
        // The bell registers itself as a click handler; OnDisable must erase the same entry, or
        // enabling again would add a second one and each tap would count twice.
        clickable->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
    } else {
        Log::Error("ChimeBell: no ClickableObject to take taps", this);
    }
}

void ChimeBell::OnDisable() {
    if (const Ref<VX::ClickableObject> clickable = Owner().GetComponent<VX::ClickableObject>()) {
        std::erase(clickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
    }
    mgRepeatSequenceItem::OnDisable();
}

bool ChimeBell::ClickedHandler(Ref<VX::ClickableObject> /*obj*/) {
    // A disabled bell refuses the tap: neither isClicked nor the controller changes.
    if (!isItemEnabled) return false;
    isClicked = true;
    if (controller) controller->OnClick(this);
    return true;
}

void ChimeBell::Initialize() {
    // The fade is stopped first, or its next step would overwrite the cleared glow.
    if (Glow) Tweens::Kill(Glow);
    SetGlow(0);
    if (Bell) {
        Tweens::Kill(Bell);
        Bell->SetLocalAngle(0);
    }
}

void ChimeBell::Ring() {
    if (Note) Note->PlayMe();
    if (!Glow) return;
    Tweens::Kill(Glow);
    SetGlow(1);
    // The glow jumps to full and fades to 0 over GlowSeconds; a second ring during the fade starts
    // again from full.
    Tweens::Float(Glow, 1, 0, GlowSeconds, Callback<float>(this, &ChimeBell::SetGlow)).SetEase(Ease::InOutCubic);
}

// Each list of angles ends at 0, so the bell comes to rest upright.
void ChimeBell::SimulateClick() { Tilt({9, -6, 0}, 0.6f); }

void ChimeBell::Reset() { Tilt({-4, 4, -3, 0}, 0.3f); }

void ChimeBell::SetGlow(float alpha) {
    if (!Glow) return;
    Rgba color = Glow->Color();
    color.a = alpha;
    Glow->SetColor(color);
}

void ChimeBell::Tilt(std::initializer_list<float> angles, float seconds) {
    if (!Bell) return;
    Tweens::Kill(Bell);
    Tween swing = Tweens::Sequence();
    for (const float angle : angles) {
        // The time is shared equally among the angles: 0.6 over three gives 0.2 seconds each, and
        // 0.3 over four gives 0.075.
        swing.Append(Tweens::Rotate(Bell, {0, 0, angle}, seconds / static_cast<float>(angles.size())));
    }
}

} // namespace QV1
