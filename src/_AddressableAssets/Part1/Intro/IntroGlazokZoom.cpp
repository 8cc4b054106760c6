/*
 * Moves the running tutorial on when this close-up has its first frame and ends it when a close-up
 * closes.
 */
#include "_AddressableAssets/Part1/Intro/IntroGlazokZoom.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "_AddressableAssets/Part1/Intro/IntroTutorials.h"

ENGINE_TYPE(QV1::IntroGlazokZoom, Engine::Component);

namespace QV1 {

void IntroGlazokZoom::OnFirstFrame() {
    subscribed_ = true;
    GameManager::OnZoomClose.Add(this, &IntroGlazokZoom::OnZoomClose);
    if (IntroTutorials::IsAnyRunning()) IntroTutorials::Advance();
}

void IntroGlazokZoom::OnDestroy() {
    // The handler exists only after a first frame, so an object destroyed earlier has nothing to
    // remove.
    if (subscribed_) GameManager::OnZoomClose.Remove(this, &IntroGlazokZoom::OnZoomClose);
}

void IntroGlazokZoom::OnZoomClose(Ref<RootObject> /*root*/, std::shared_ptr<SceneOperationBase> /*operation*/) {
    IntroTutorials::EndRunning();
}

} // namespace QV1
