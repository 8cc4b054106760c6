#pragma once

#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneObject.h"

#include <stdexcept>

namespace Engine {

/// A scene call that cannot be carried out.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The scenes of the run. Content/SceneLoading.h loads and unloads them.
namespace Scenes {

Ref<Scene> CreateEmpty(std::string name);
/// In the order they were loaded, without the persistent scene. Two may have one name.
std::vector<Ref<Scene>> Loaded();
/// The oldest of that name, whatever the case of its letters.
Ref<Scene> Find(std::string_view name);

/// Where new objects without a parent go: the scene last made active, else the oldest, else the persistent one.
Ref<Scene> Active();
/// Throws SceneError for a scene that is not loaded.
void SetActive(Ref<Scene> scene);

/// The scene that is never unloaded.
Ref<Scene> Persistent();
/// Moves the object's whole tree to the persistent scene.
void KeepAcrossLoads(SceneObject& object);

// These walk the active objects of every scene, in tree order.
Ref<SceneObject> FindObject(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

/// The top objects of the loaded scenes, then those of the persistent one.
std::vector<Ref<SceneObject>> TopObjects();

/// Scene names are compared without regard to case.
bool IsSameName(std::string_view a, std::string_view b);

} // namespace Scenes
} // namespace Engine
