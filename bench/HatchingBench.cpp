#include "ShippedRooms.h"

#include "AdvEngine/Minigames/Hatching/mgHatchingController.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/Scenes/SceneObject.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <optional>

using namespace Engine;

namespace {

/// The drawer's rubbing with a paper the size of the screen, which no amount of rubbing wins.
constexpr std::string_view kFullScreenRubbing = R"({
 "template": "Minigames/Level",
 "with": {"Background": "art/backgrounds/Mothers_Rubbing", "Win": "Actions#MothersRubbing_Win",
          "Leave": "Actions#MothersRubbing_Leave", "Difficulties": [{"Controllers": ["Plate"]}]},
 "children": {"Plate": {"template": "Minigames/Hatching/DrawerPlate", "with": {"ProgressToWin": 100}, "children": {
   "Paper": {"position": [0, 0, 1], "SpriteRenderer": {"Sprite": "bench/FullCover#Cover", "SortingOrder": 12},
             "PolygonCollider2D": {"Points": [[0, 0], [1280, 0], [1280, 720], [0, 720]]}},
   "Face": {"position": [640, 360, 1], "BoxCollider2D": {"Size": [1280, 720]}}}}}})";

constexpr std::string_view kFullCoverSheet =
    R"({"$type": "SpriteSheet", "Texture": "bench/FullCover",
        "Sprites": [{"$name": "Cover", "Rect": [0, 0, 1280, 720], "Pivot": [0, 0]}]})";

/// An opaque paper of 1280 by 720 texels, written once the engine runs.
void WriteFullCover(const std::filesystem::path& file) {
    const Ref<Texture> cover = Texture::Create({1280, 720}, "FullCover");
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) cover->SetPixel(x, y, Rgba{0.92f, 0.89f, 0.82f, 1});
    }
    std::filesystem::create_directories(file.parent_path());
    cover->Save(file);
}

/// The pencil taken up and rubbed round and round over the screen, a move every frame, as a hand scrubs.
struct FullScreenRubbing {
    explicit FullScreenRubbing(PictureMode picture) {
        content.Write("scenes/Mothers_Rubbing.json", kFullScreenRubbing);
        content.Write("resources/bench/FullCover.json", kFullCoverSheet);
        game.emplace(picture, /*fixedClock=*/true, content.Path());
        WriteFullCover(content.Path() / "resources/bench/FullCover.png");
        entered = game->Enter("Mothers_Rubbing");
        const Ref<SceneObject> pencil = FindObject("Mothers_Rubbing/Plate/Pencil");
        if (!entered || !pencil) return;
        at = pencil->Position2D();
        InputInjection::MouseButton(at, 0, true);
        game->Step();
    }
    ~FullScreenRubbing() {
        if (entered) InputInjection::MouseButton(at, 0, false);
    }

    /// One frame, the pointer a step further along its loop.
    void Rub() {
        angle += 0.05f;
        at = Vec2(640, 360) + Vec2(std::cos(angle) * 420, std::sin(angle * 1.3f) * 230);
        InputInjection::MouseMove(at);
        game->Step();
    }

    /// "Top/Child/Inner" in the loaded scenes, or none.
    static Ref<SceneObject> FindObject(std::string_view path) {
        const size_t slash = path.find('/');
        const Ref<SceneObject> top = Lists::FirstOrNone(
            Scenes::TopObjects(), [&](Ref<SceneObject> object) { return object->Name() == path.substr(0, slash); });
        return top && slash != std::string_view::npos ? top->FindChild(path.substr(slash + 1)) : top;
    }

    const TemporaryFolder content;
    std::optional<ShippedRooms> game;
    bool entered = false;
    Vec2 at{0, 0};
    float angle = 0;
};

/// Logic alone (no picture): the frame while the pencil rubs a full-screen cover, to set beside the busiest room's.
void RubbingLogic(benchmark::State& state) {
    FullScreenRubbing rubbing(PictureMode::None);
    if (!rubbing.entered) state.SkipWithError("the rubbing was not reached");
    for (auto _ : state) rubbing.Rub();
    const Ref<Minigames::mgHatchingController> plate =
        FullScreenRubbing::FindObject("Mothers_Rubbing/Plate")->GetComponent<Minigames::mgHatchingController>();
    state.counters["cleared_texels"] = plate ? static_cast<double>(plate->mShowedPixelsNum) : 0;
}
BENCHMARK(RubbingLogic)->Unit(benchmark::kMicrosecond)->MinTime(2);

/// The whole frame on the software renderer, the copy of the cover sent to the card every fifth frame.
void RubbingFrame(benchmark::State& state) {
    FullScreenRubbing rubbing(PictureMode::Offscreen);
    if (!rubbing.entered) state.SkipWithError("the rubbing was not reached");
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        rubbing.Rub();
        glFinish();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["frame_ms"] = seconds / static_cast<double>(state.iterations()) * 1e3;
}
BENCHMARK(RubbingFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace
