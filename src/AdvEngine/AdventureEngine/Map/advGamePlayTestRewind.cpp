// Developer rewinds: the play-through of the game logic, stopped at a chosen action or scene.
#include "AdvEngine/AdventureEngine/Map/advGamePlayTest.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

namespace Adv {
namespace {

bool HasLastLevel() {
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->LastLevelName().has_value();
}

void StartRewind(const std::string& sceneName, std::vector<std::string> actionNames, std::string stopScene) {
    auto test = std::make_shared<advGamePlayTest>();
    test->stopOnActionName = std::move(actionNames);
    // The scene stop goes through its own list, so RewindToScene needs no action names.
    if (!stopScene.empty()) test->stopOnSceneName.push_back(std::move(stopScene));
    // Must be set before StartTest: the graph setup resolves the stop names only when this flag is
    // on.
    test->stopOnAtion = true;
    test->bStopRewind = false;
    test->stopOnActionScene = sceneName;
    advGamePlayTest::StartTest(test);
}

} // namespace

void advGamePlayTest::ResetProfile() {
    const Ref<GameManager> game = GameManager::Instance();
    // Both difficulties are read before the reset and written back after it. With no GameManager
    // the defaults are read but not stored; the profile and tutorials are still reset.
    const GameManager::GameDifficulty difficulty = game ? game->GetDifficulty() : GameManager::DifficultyDefault;
    const GameManager::GameDifficulty difficultyMG = game ? game->GetDifficultyMG() : GameManager::DifficultyDefault;
    Profile::Reset();
    TutorialsManager::DisableAllTutorials();
    if (!game) return;
    game->SetDifficulty(difficulty);
    game->SetDifficultyMG(difficultyMG);
}

void advGamePlayTest::Rewind(const std::string& sceneName, const std::string& actionName) {
    ResetProfile();
    StartRewind(sceneName, {actionName}, {});
}

void advGamePlayTest::Rewind(const std::string& sceneName, const std::vector<std::string>& actionNames) {
    // With a stored level the profile is kept, so the replay goes on from the actions already
    // executed there.
    if (!HasLastLevel()) ResetProfile();
    StartRewind(sceneName, actionNames, {});
}

void advGamePlayTest::RewindToScene(const std::string& sceneName) {
    // The same rule as for a list of actions: stored progress is kept and replayed further.
    if (!HasLastLevel()) ResetProfile();
    StartRewind(sceneName, {}, sceneName);
}

} // namespace Adv
