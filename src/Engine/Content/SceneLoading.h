#pragma once

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Scenes/Scenes.h"

namespace Engine {

/// A load or an unload. Requests complete in the order they were made.
class SceneRequest : public AsyncOperation {
public:
    /// For a load, set once the scene exists.
    Ref<Scene> scene;
    /// Carried for the caller; every load runs at once and activates when it is ready.
    int priority = 0;
    bool allowActivation = true;
};

/// A scene is the file content/scenes/**/<name>.json; the case of the name's letters does not matter. Loading adds to
/// the scenes there are. A missing or malformed scene logs one error and fails its request.
namespace Scenes {

bool Exists(std::string_view name);
/// Of every scene file, sorted by path.
std::vector<std::string> AllNames();

/// Reads the scene's pictures in the background, then creates its objects, then completes.
std::shared_ptr<SceneRequest> LoadAsync(std::string name);
/// Completes in the next completions step, however long the pictures take.
std::shared_ptr<SceneRequest> Load(std::string name);
/// Unloads every scene, then loads this one.
std::shared_ptr<SceneRequest> LoadInsteadOfAll(std::string name);
/// Inside the call, for the first scene of a run. None when it fails.
Ref<Scene> LoadNow(std::string_view name);

/// Takes the oldest loaded scene of that name that is not being unloaded yet. Throws SceneError when there is none.
std::shared_ptr<SceneRequest> UnloadAsync(std::string_view name);
std::shared_ptr<SceneRequest> UnloadAsync(Ref<Scene> scene);

/// Lets the assets that no scene links to drop their contents. Follows every unload.
void EvictUnusedAssets();

/// The step of the frame that carries out the requests.
void ProcessRequests();

} // namespace Scenes
} // namespace Engine
