/*
 * Looks up the timeline on its own object once at creation, then resumes or pauses it as focus
 * comes and goes; without one it does nothing.
 */
#include "AdvEngine/VXEngine/Effects/PlayableDirectiorFocusController.h"

#include "Engine/Motion/Timeline.h"

ENGINE_TYPE(PlayableDirectiorFocusController, Engine::Component);

void PlayableDirectiorFocusController::OnCreate() { _playableDirector = Owner().GetComponent<Engine::Timeline>(); }

void PlayableDirectiorFocusController::OnFocus(bool focused) {
    if (!_playableDirector) return;
    if (focused) {
        _playableDirector->Resume();
    } else {
        _playableDirector->Pause();
    }
}
