/*
 * Forwards the common load interface to a built-in scene's request or to a content-pack load,
 * which differ in when they count as ready.
 */
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperationHandlers.h"

#include "Engine/Content/SceneLoading.h"
#include "Engine/Services/Bundles/KeyedAssets.h"

namespace VX {

int32_t SceneOperationHandler_Local::Priority() const { return _op->priority; }

void SceneOperationHandler_Local::SetPriority(int32_t priority) { _op->priority = priority; }

float SceneOperationHandler_Local::Progress() const { return _op->Progress(); }

void SceneOperationHandler_Local::AllowSceneActivation() {
    if (_op && !_op->allowActivation) _op->allowActivation = true;
}

// Ready from 0.9 on, before the request reports full progress.
bool SceneOperationHandler_Local::IsReadyToLoad() const { return _op->Progress() >= 0.9f; }

// Reports 1 once the load is done, whatever figure the load itself gives.
float SceneOperationHandler_Addressable::Progress() const { return _op->IsDone() ? 1.0f : _op->Progress(); }

bool SceneOperationHandler_Addressable::IsReadyToLoad() const { return _op->IsDone(); }

} // namespace VX
