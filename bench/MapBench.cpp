/*
 * Times the search for the nearest open action in a generated world. MapContent writes the
 * catalogue; MapBenchRun starts a run on it, marks the important actions executed and reopens one.
 * The benchmark then searches from scene 0 in each iteration and checks at the end that the result
 * is the reopened action.
 */
#include "BenchRun.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Map/advGamePlayTest.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

#include <fmt/format.h>

using namespace Adv;

namespace {

constexpr int SceneCount = 300;
constexpr int ActionCount = 5000;
/// Each scene leads to its two neighbours along a ring and to one scene further on.
constexpr int MovesPerScene = 3;
constexpr int CrossLink = 17;

// Thirty scenes share a zone: scene 157 is Zone5_Scene157.
std::string SceneName(int scene) { return fmt::format("Zone{}_Scene{}", scene / 30, scene); }

// Entries from here and from Task end in a comma; Catalogue turns the last one into the closing
// bracket.
std::string Move(int from, int to) {
    return fmt::format(R"({{"$type": "Adv.advAction", "$name": "M{0}_{1}", "_name": "To{1}", "_sceneName": "{2}",
        "_moveToSceneName": "{3}", "_bImportant": false, "_bOnce": false}},)",
                       from, to, SceneName(from), SceneName(to));
}

std::string Task(int scene, int index) {
    return fmt::format(R"({{"$type": "Adv.advAction", "$name": "T{0}_{1}", "_name": "Task{1}", "_sceneName": "{2}"}},)",
                       scene, index, SceneName(scene));
}

/// 300 scenes and 5,000 actions; every task is done but one, in the scene farthest from the start.
std::string Catalogue() {
    std::string actions = "[";
    const int tasks = ActionCount - SceneCount * MovesPerScene;
    for (int scene = 0; scene < SceneCount; ++scene) {
        actions += Move(scene, (scene + 1) % SceneCount);
        // Adding SceneCount first keeps the remainder from going negative: scene 0 leads back to
        // scene 299.
        actions += Move(scene, (scene + SceneCount - 1) % SceneCount);
        actions += Move(scene, (scene + CrossLink) % SceneCount);
        // 4100 tasks over 300 scenes make 13 each with 200 left over, so scenes 0 to 199 get 14
        // and the rest 13, and every scene has a Task0.
        const int own = tasks / SceneCount + (scene < tasks % SceneCount ? 1 : 0);
        for (int index = 0; index < own; ++index) actions += Task(scene, index);
    }
    actions.back() = ']';
    return R"({"$type": "Adv.advActionsManager", "SerializedActions": )" + actions + "}";
}

/// The content is written before the run starts.
struct MapContent {
    MapContent() {
        folder.Write("resources/References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                                       "AdvCursorsManager": "Input/Cursors"})");
        folder.Write("resources/Actions.json", Catalogue());
    }
    const TemporaryFolder folder;
};

// The content is a base class because bases are built before members, so the files exist when the
// run starts.
struct MapBenchRun : MapContent {
    MapBenchRun()
        : run({.contentFolders = {folder.Path(), BenchRun::ShippedContent()},
               .dataFolder = data.Path(),
               .picture = Engine::PictureMode::None,
               .size = Engine::Vec2i(1280, 720),
               .fixedClock = true,
               .seed = 1}) {
        VX::Profile::Init([] {});
        for (int i = 0; i < 3; ++i) run.Step();
        const Ref<advActionsManager> manager = advActionsManager::GetInstance();
        // Moves are written as not important, so this loop passes them over.
        for (const auto& [scene, actions] : manager->Actions())
            for (const Ref<advAction>& action : actions)
                if (action->IsImportant()) action->SetExecuted(true);
        // Scene 157, across the ring from scene 0. Its task is reopened after the loop, which
        // would otherwise mark it executed again.
        far = manager->GetAction(SceneName(SceneCount / 2 + 7), "Task0");
        far->SetExecuted(false);
        graph->Initialize();
    }

    const TemporaryFolder data;
    Engine::Run run;
    // Declared after run, as far is, so both are released while the run still exists.
    std::shared_ptr<advGamePlayTest> graph = std::make_shared<advGamePlayTest>();
    Ref<advAction> far;
};

void NearestActionSearch(benchmark::State& state) {
    MapBenchRun bench;
    advGamePlayTest::LogicScene* start = bench.graph->FindScene(SceneName(0));
    int stamp = 0;
    Ref<advAction> action;
    advGamePlayTest::LogicScene* scene = nullptr;
    for (auto _ : state) benchmark::DoNotOptimize(bench.graph->FindNearestAction(start, ++stamp, action, scene, false));
    if (action != bench.far) state.SkipWithError("the search did not find the one task left");
    state.counters["scenes"] = static_cast<double>(bench.graph->Scenes.size());
}
BENCHMARK(NearestActionSearch)->Unit(benchmark::kMicrosecond);

} // namespace
