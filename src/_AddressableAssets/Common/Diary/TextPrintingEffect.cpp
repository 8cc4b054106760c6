/*
 * Types a label's text out over time and finishes it at once when the player taps. PrepareToPlay
 * makes the text transparent ahead of time, Play hands the label's text to the TextPrint routine,
 * and the routine restores the colour and reveals the letters. The flags shared between them keep
 * a running routine from being prepared or started again.
 */
#include "_AddressableAssets/Common/Diary/TextPrintingEffect.h"

#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Data/Text.h"

ENGINE_TYPE(RH1::TextPrintingEffect, Engine::Component, MyLabel, printingSound, MyColor);

namespace RH1 {

void TextPrintingEffect::OnCreate() {
    Bind();
    if (const Ref<vxInputTouchEventsProvider> touches = vxInputTouchEventsProvider::Instance()) {
        touches->OnSimpleTouch.Add(this, &TextPrintingEffect::HandleTouch);
    }
}

void TextPrintingEffect::OnDestroy() {
    if (const Ref<vxInputTouchEventsProvider> touches = vxInputTouchEventsProvider::Instance()) {
        touches->OnSimpleTouch.Remove(this, &TextPrintingEffect::HandleTouch);
    }
}

void TextPrintingEffect::HandleTouch(Vec2 /*startPosition*/, Vec2 /*position*/, int /*finger*/) {
    // A tap counts only while typing, so one made earlier cannot skip the next text.
    if (isPrint) skipText = true;
}

void TextPrintingEffect::Bind() {
    if (MyLabel) return;
    MyLabel = Owner().GetComponent<vxText>() ? Owner().GetComponent<vxText>() : vxText::Create(&Owner());
    // The colour must be read before PrepareToPlay sets its alpha to 0, or the typed text would
    // come back transparent.
    if (MyLabel) MyColor = MyLabel->GetColor();
}

void TextPrintingEffect::PrepareToPlay() {
    Bind();
    if (isPrint || isPrepared || !MyLabel) return;
    MyLabel->SetColor(MyColor.WithAlpha(0));
    isPrepared = true;
}

void TextPrintingEffect::Play(bool skip) {
    Bind();
    if (isPrint || !MyLabel) return;
    if (!isPrepared) PrepareToPlay();
    // The routine gets the text by value, because it empties the label before typing and needs the
    // whole text until the end.
    StartRoutine(TextPrint(MyLabel->GetText(), SecondsPerCharacter, skip));
}

Routine TextPrintingEffect::TextPrint(std::string text, float delay, bool skip) {
    co_await NextFrame();
    if (!MyLabel) co_return;
    MyLabel->SetColor(MyColor);
    MyLabel->SetAutoScaleEnabled(false);
    MyLabel->SetText({});
    isPrepared = false;
    isPrint = true;
    skipText = skip;
    Ref<SceneObject> sound;
    if (printingSound) {
        if (const Ref<vxEffect> copy = vxEffect::InstantiateEffect(printingSound, &Owner(), true, false)) {
            sound = &copy->Owner();
            copy->StartEffect();
        }
    }
    // Letters follow the clock rather than the frames: each stands for its delay, at any frame rate.
    const size_t length = Text::Length(text);
    // Unscaled time keeps the typing at its pace when the game's time is slowed or paused.
    const double start = Time::UnscaledNow();
    const double total = static_cast<double>(length) * delay;
    size_t shown = 0;
    while (MyLabel && !skipText) {
        const double elapsed = Time::UnscaledNow() - start;
        // The added 1 shows the first letter at once. With a delay of 0.0125, 0.03 seconds make
        // 2.4, cut to 2, so 3 letters are due; a long frame can add several. The minimum keeps the
        // count within the text.
        const size_t due = std::min(length, static_cast<size_t>(elapsed / delay) + 1);
        if (due != shown) MyLabel->SetText(std::string(Text::Slice(text, 0, due)));
        shown = due;
        if (elapsed >= total) break;
        co_await NextFrame();
    }
    // Completes the text after a tap, and when skip was set from the start and the loop never ran.
    if (MyLabel) MyLabel->SetText(text);
    if (sound) Destroy(sound);
    isPrint = false;
    skipText = false;
}

} // namespace RH1
