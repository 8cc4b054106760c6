/*
 * Chooses what a frame's gestures are recognised from: the real fingers while there are any,
 * otherwise the mouse as at most one finger.
 */
#include "Engine/Input/Gestures.h"

#include "Engine/Input/GestureRecognizer.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Input/PointerSpace.h"

namespace Engine {
namespace {

/// The height of the screen that the settings' distances are measured on.
constexpr float kReferenceHeight = 720;

RunStatic<GestureSettings> settings;
RunStatic<GestureRecognizer> recognizer;

} // namespace

GestureSettings& Gestures::Settings() { return *settings; }

void InputFeed::RecogniseGestures() {
    const float scale = static_cast<float>(PointerSpace::OfWindow(0).pixelSize.y) / kReferenceHeight;
    const std::vector<Touch>& touches = Touches::All();
    if (!touches.empty()) return recognizer->Update(touches, /*mouse=*/false, *settings, scale);
    const std::optional<Touch> mouse = MouseFinger();
    // An empty span is passed on too, so the recogniser runs in every frame and can notice that a
    // touch has gone.
    recognizer->Update(mouse ? std::span<const Touch>(&*mouse, 1) : std::span<const Touch>(), /*mouse=*/true, *settings,
                       scale);
}

} // namespace Engine
