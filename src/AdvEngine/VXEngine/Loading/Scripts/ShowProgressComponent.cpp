/*
 * Polls the loading manager each frame and passes its progress to a bar; a bar set beforehand wins
 * over one found on the object, and without either nothing happens.
 */
#include "AdvEngine/VXEngine/Loading/Scripts/ShowProgressComponent.h"

#include "AdvEngine/VXEngine/Interface/ProgressBase.h"
#include "AdvEngine/VXEngine/Loading/Scripts/LoadingManager.h"

ENGINE_TYPE(VX::ShowProgressComponent, Engine::Component, progress);

namespace VX {

void ShowProgressComponent::OnFirstFrame() {
    if (!progress) progress = Owner().GetComponent<ProgressBase>();
}

void ShowProgressComponent::OnFrame() {
    if (!progress) return;
    if (const Ref<LoadingManager> manager = LoadingManager::Instance()) progress->SetProgress(manager->progress());
}

} // namespace VX
