/*
 * Gives each static event a plain function that raises it; the second hands the scene's root on to
 * the listeners.
 */
#include "AdvEngine/VXEngine/SceneManager/StaticEvents.h"

#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

namespace VX {

void StaticEvents::SceneLoaded() { OnSceneLoaded.Raise(); }

void StaticEvents::SceneInitialized(Ref<RootObject> scene) { OnSceneInitialized.Raise(scene); }

} // namespace VX
