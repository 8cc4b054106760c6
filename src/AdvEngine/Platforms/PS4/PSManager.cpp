/*
 * Creates and removes a spinner under the manager's own object, and reports the network as ready
 * only when both the shared flag and the instance's flag are set.
 */
#include "AdvEngine/Platforms/PS4/PSManager.h"

#include "Engine/Content/Instantiate.h"

ENGINE_TYPE(VX::PSManager, Engine::Component);

namespace VX {
namespace {

RunStatic<bool> isInit{false};

} // namespace

bool PSManager::NPInited() const { return *isInit && m_NpReady; }

void PSManager::ShowSpinner() {
    if (mSpinner) return;
    const Ref<SceneObject> spinner = Resources::Load<SceneObject>(SpinnerTemplate);
    if (spinner) mSpinner = Instantiate(spinner, &Owner());
}

void PSManager::HideSpinner() {
    Destroy(mSpinner);
    // Clearing the reference lets the next ShowSpinner create a new one.
    mSpinner = {};
}

} // namespace VX
