/*
 * Plays one sound when the slider beside it is tapped and another when it comes to rest. OnEnable
 * hooks into the slider's OnMoveToTargetEnd and the clickable's handler list, and OnDisable undoes
 * both.
 */
#include "AdvEngine/Minigames/Puzzle/GraphSliderSounds.h"

#include "AdvEngine/Minigames/Puzzle/GraphSlider.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioSource.h"

#include <algorithm>

ENGINE_TYPE(Minigames::GraphSliderSounds, Engine::Component, TapSound, RestSound);

namespace Minigames {
namespace {

void Play(const Ref<AudioSource>& sound) {
    if (!sound) return;
    if (const Ref<SoundManager> sounds = SoundManager::Instance())
        sounds->PlaySound(sound, /*delayBySeconds=*/0, /*loop=*/false, /*volume=*/1, /*obj=*/nullptr,
                          /*bCreateNewSource=*/true);
}

} // namespace

void GraphSliderSounds::OnEnable() {
    slider_ = Owner().GetComponent<GraphSlider>();
    clickable_ = Owner().GetComponent<VX::ClickableObject>();
    // Without a slider the clickable is not hooked either; OnDisable copes, since erasing a
    // handler that is not in the list does nothing.
    if (!slider_) {
        Log::Error("GraphSliderSounds: no GraphSlider beside it", this);
        return;
    }
    slider_->OnMoveToTargetEnd.Add(this, &GraphSliderSounds::HandleRest);
    if (clickable_) clickable_->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
}

void GraphSliderSounds::OnDisable() {
    if (slider_) slider_->OnMoveToTargetEnd.Remove(this, &GraphSliderSounds::HandleRest);
    if (clickable_) std::erase(clickable_->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
}

bool GraphSliderSounds::ClickedHandler(Ref<VX::ClickableObject> /*obj*/) {
    // Sounds while the drag is enabled, even for a tap that GraphSlider::ClickedHandler answers
    // without a move, such as one with several free ways.
    if (slider_ && slider_->drag && slider_->drag->IsEnabled()) Play(TapSound);
    return false;
}

void GraphSliderSounds::HandleRest(Ref<PuzzleSlider> /*slider*/) {
    // A slider on a point without paths reports itself at rest every frame: it never moved.
    if (slider_ && slider_->PathsCount() > 0) Play(RestSound);
}

} // namespace Minigames
