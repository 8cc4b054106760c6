/*
 * Keeps a list of holders whose filtered size tells how many still hold. Adding and removing only
 * edit the list; pruning and recounting happen in Count, so a holder that goes inactive stays
 * listed until then. Paused-level holders are skipped, not erased, and count again after the
 * pause.
 */
#include "AdvEngine/VXEngine/SceneManager/RefObjects.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

namespace VX {
namespace {

/// A holder in a paused level does not count while the whole application is paused.
bool Counts(const RefObjects::RefObject& reference) {
    // A holder with no root, or whose root is gone, counts.
    const Ref<RootObject> root = reference.root;
    const bool pausedLevel = root && root->sceneType == RootObject::SceneType::GameLevel && root->bPaused;
    return !(pausedLevel && vxApplication::IsPaused());
}

} // namespace

void RefObjects::Add(Ref<SceneObject> object) {
    if (object) refObjects.push_back({object, ScenesLoader::GetSceneRoot(object)});
}

void RefObjects::Remove(Ref<SceneObject> object) {
    if (!object) return;
    const auto found = std::ranges::find(refObjects, object, &RefObject::go);
    if (found != refObjects.end()) refObjects.erase(found);
}

bool RefObjects::Contains(Ref<SceneObject> object) const {
    return std::ranges::find(refObjects, object, &RefObject::go) != refObjects.end();
}

int32_t RefObjects::Count() {
    UpdateRefs();
    return ActiveRefCount;
}

void RefObjects::UpdateRefs() {
    std::erase_if(refObjects,
                  [](const RefObject& reference) { return !reference.go || !reference.go->IsActiveInHierarchy(); });
    // Three holders, one inactive and one in a paused level during an application pause, leave two
    // listed and a count of 1.
    ActiveRefCount = static_cast<int32_t>(std::ranges::count_if(refObjects, Counts));
}

} // namespace VX
