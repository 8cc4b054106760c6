/*
 * Switches one child off when it is set and on again when the scene named LevelMenu reports itself
 * initialized. The event is heard only while the component is enabled, so a scene initialized
 * before that does not release the child.
 */
#include "_AddressableAssets/Common/Scripts/qvZoomAnimAfterMenu.h"

#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/StaticEvents.h"

ENGINE_TYPE(qvZoomAnimAfterMenu, Engine::Component, LevelMenu);

using namespace Engine;
using namespace VX;

void qvZoomAnimAfterMenu::SetChild(Ref<SceneObject> child) {
    child_ = child;
    if (child_) child_->SetActive(false);
}

void qvZoomAnimAfterMenu::OnEnable() {
    StaticEvents::OnSceneInitialized.Add(this, &qvZoomAnimAfterMenu::HandleSceneLoaded);
}

void qvZoomAnimAfterMenu::OnDisable() {
    StaticEvents::OnSceneInitialized.Remove(this, &qvZoomAnimAfterMenu::HandleSceneLoaded);
}

void qvZoomAnimAfterMenu::HandleSceneLoaded(Ref<RootObject> root) {
    if (root && child_ && root->Owner().Name() == LevelMenu) child_->SetActive(true);
}
