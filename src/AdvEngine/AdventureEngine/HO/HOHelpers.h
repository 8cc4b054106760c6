#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {
class RootObject;
}

namespace Adv {

class advActionMB;
class advInventoryItem;

/// What the hidden-object controllers share: saved choice names, hint targets among zones, the find flights' parenting.
namespace HOHelpers {

template <class T> void AddOnce(std::vector<T>& list, const T& entry) {
    if (std::ranges::find(list, entry) == list.end()) list.push_back(entry);
}

/// The profile's local flag that says the stage's objects are chosen anew: missing or true.
std::string FirstLaunchVar(const std::string& controllerName, int stage);
bool IsCheatOn(const char* name);

/// Keeps the world position, and with `keepScale` the object's own local scale.
void Reparent(SceneObject& object, SceneObject& parent, bool keepScale = true);
/// Switches off the emission of its particle systems and destroys it after the delay.
void StopAndDestroy(Ref<SceneObject> effect, float afterSeconds);

/// The object to drag for a hint: the held item's view in a strip, else (or, with `draggableOnlyWhenNotHeld`, only
/// when the item is not held) an active draggable named as the item.
Ref<SceneObject> GetUseItem(Ref<advInventoryItem> item, bool draggableOnlyWhenNotHeld = false);
/// The zone has an action that can run now and the zone runs neither at start-up, nor by itself, nor by code.
bool IsHintableZone(Ref<advActionMB> zone);
/// Every zone under the current level's root.
std::vector<Ref<advActionMB>> ZonesOfCurrentLevel();
/// The first zone of the current level whose important or low-important action can run now, run by the player.
Ref<advActionMB> FirstImportantZoneOfLevel();
/// The cheat's way towards out-of-sight objects: into the stage's scene, or into the close-up of `sceneName`.
void CheatMoveTowards(Ref<RootObject> stageRoot, const std::string& sceneName);

} // namespace HOHelpers

} // namespace Adv
