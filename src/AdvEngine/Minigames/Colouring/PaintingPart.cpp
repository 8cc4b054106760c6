/*
 * Keeps one field's colour and shows it through two sprites, of which one is faded out while the
 * other is seen. SetColor is where the colour changes: MyColor takes the new value at once and the
 * sprites follow, in the same call or through the Fade routine. Load and Reset go through it
 * without a duration, so they also end a fade still running. The profile holds the colour as four
 * entries per object.
 */
#include "AdvEngine/Minigames/Colouring/PaintingPart.h"

#include "AdvEngine/Minigames/Colouring/ColouringRules.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/SpriteRenderer.h"

#include <array>

ENGINE_TYPE(Minigames::PaintingPart, Engine::Component, MyCorrectSprite, MyCorrectColor, MyColor);

namespace Minigames {

namespace {

// White with no alpha hides a sprite while leaving it enabled, so a fade can bring it back.
constexpr Rgba kClearWhite{1, 1, 1, 0};
constexpr std::array<std::string_view, 4> kChannels{"_Color_r", "_Color_g", "_Color_b", "_Color_a"};

void Show(const Ref<SpriteRenderer>& sprite, Rgba color) {
    if (sprite) sprite->SetColor(color);
}

} // namespace

void PaintingPart::OnCreate() {
    MySprite = Owner().GetComponent<SpriteRenderer>();
    if (!MySprite) Log::Error("PaintingPart " + Owner().Name() + " has no sprite to paint", &Owner());
    Show(MySprite, MyColor);
    Show(MyCorrectSprite, kClearWhite);
}

bool PaintingPart::IsColorCorrect() const { return ColouringRules::SameColour(MyColor, MyCorrectColor); }

const std::string& PaintingPart::SceneName() {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

// An object named Leaf gives Leaf_Color_a for its alpha; two fields of one name in a scene would
// share their saved colour.
std::string PaintingPart::Key(std::string_view channel) const { return Owner().Name() + std::string(channel); }

// Save writes the alpha entry last, so finding it means the other three were written before it.
bool PaintingPart::HasSavedColor() { return Profile::IsLocalVarExist(Key(kChannels[3]), SceneName()); }

void PaintingPart::SetColor(Rgba color, float duration) {
    MyColor = color;
    // A fade left running would go on pulling the sprites towards the old colour.
    fade_.Stop();
    // A right field with a finished picture shows that picture; any other shows its own sprite in the colour.
    const bool finished = IsColorCorrect() && MyCorrectSprite;
    const Rgba spriteTarget = finished ? kClearWhite : MyColor;
    const Rgba correctTarget = finished ? Rgba::White() : kClearWhite;
    if (duration == 0) {
        Show(MySprite, spriteTarget);
        Show(MyCorrectSprite, correctTarget);
        return;
    }
    fade_ = StartRoutine(Fade(spriteTarget, correctTarget, duration));
}

// Each step starts from the colour now on the sprite, so a fade begun halfway through another goes
// on without a jump. The last step can pass 1: with a duration of 1, an elapsed 0.98 and a frame
// of 0.05 give t = 1.03.
Routine PaintingPart::Fade(Rgba spriteTarget, Rgba correctTarget, float duration) {
    float elapsed = 0;
    do {
        elapsed += Time::Delta();
        const float t = elapsed / duration;
        if (MySprite) MySprite->SetColor(ColouringRules::Toward(MySprite->Color(), spriteTarget, t));
        if (MyCorrectSprite)
            MyCorrectSprite->SetColor(ColouringRules::Toward(MyCorrectSprite->Color(), correctTarget, t));
        co_await EndOfFrame();
    } while (elapsed < duration);
}

void PaintingPart::Save() {
    const std::array<float, 4> channels{MyColor.r, MyColor.g, MyColor.b, MyColor.a};
    for (size_t i = 0; i < kChannels.size(); ++i) Profile::SaveLocalVar(Key(kChannels[i]), channels[i], SceneName());
}

void PaintingPart::Load() {
    if (!HasSavedColor()) return;
    const auto channel = [&](size_t i) { return Profile::LoadLocalVar<float>(Key(kChannels[i]), SceneName()); };
    const Rgba saved{channel(0), channel(1), channel(2), channel(3)};
    // A colour no jar can hold is a damaged save: the field keeps what it shows and can be painted again.
    if (!ColouringRules::IsValidColour(saved)) {
        Log::Error("PaintingPart " + Owner().Name() + ": saved colour out of range, not loaded", &Owner());
        return;
    }
    SetColor(saved, 0);
}

void PaintingPart::DeleteSavedColor() {
    for (std::string_view channel : kChannels) Profile::DeleteLocalVar(Key(channel), SceneName());
}

void PaintingPart::Reset() {
    if (HasSavedColor()) DeleteSavedColor();
    SetColor(Rgba::White(), 0);
}

} // namespace Minigames
