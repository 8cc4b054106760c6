// Content that packs and bundles may bring: scene files, built with the shipped templates, played and unloaded; and
// input maps.
#include "FuzzTarget.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/SceneLoading.h"
#include "Engine/Input/InputMap.h"
#include "Engine/Scenes/Scene.h"

using namespace Engine;

namespace {

constexpr std::string_view kScene = "FuzzedScene";
constexpr std::string_view kPath = "scenes/FuzzedScene.json";

/// Content that holds one scene file, beside the shipped content whose templates it may name.
class OneSceneSource final : public ContentSource {
public:
    explicit OneSceneSource(std::string_view bytes) : bytes_(bytes) {}

    bool Contains(const std::string& path) const override { return path == kPath; }
    std::optional<std::string> Read(const std::string& path) const override {
        return Contains(path) ? std::optional(bytes_) : std::nullopt;
    }
    std::vector<std::string> List(const std::string& folder) const override {
        return folder == "scenes" || folder == "scenes/" ? std::vector{std::string(kPath)} : std::vector<std::string>{};
    }

private:
    std::string bytes_;
};

} // namespace

FUZZ_GAME_TARGET(scene, bytes) {
    const auto source = std::make_shared<OneSceneSource>(bytes);
    ContentFiles::Mount(source);
    if (const Ref<Scene> scene = Scenes::LoadNow(kScene)) {
        // A few frames, so that what starts on the first frame and the first fixed step runs too.
        for (int frame = 0; frame < 3; ++frame) Fuzz::StepFrame();
        if (scene) Scenes::UnloadAsync(scene);
        for (int frame = 0; frame < 2; ++frame) Fuzz::StepFrame();
    }
    ContentFiles::Unmount(source);
}

FUZZ_GAME_TARGET(input_map, bytes) {
    if (InputMap::Configure(bytes, "fuzzed input map")) Fuzz::StepFrame();
}
