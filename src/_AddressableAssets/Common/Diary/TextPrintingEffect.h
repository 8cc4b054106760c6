#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {
class vxEffect;
class vxText;
} // namespace VX

namespace RH1 {
using namespace QV1;

/// Types its label's text out letter by letter, with a sound while it types; a tap shows the rest at once.
class TextPrintingEffect : public Component {
public:
    static constexpr float SecondsPerCharacter = 0.0125f;

    Ref<vxText> MyLabel;
    Ref<vxEffect> printingSound;
    bool skipText = false;
    bool isPrepared = false;
    bool isPrint = false;
    Rgba MyColor{1, 1, 1, 1};

    void SetPrintingSound(Ref<vxEffect> sound) { printingSound = sound; }
    /// Hides the text until it is typed.
    void PrepareToPlay();
    /// Types the label's current text; ignored while typing.
    void Play(bool skip);
    Routine TextPrint(std::string text, float delay, bool skip);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleTouch(Vec2 startPosition, Vec2 position, int finger);
    /// Finds the label and its authored colour, once; the card may first wake after the page was built.
    void Bind();
};

} // namespace RH1
