/*
 * Draws reset buttons and one that loads the debug panel. A reset remembers the loaded levels,
 * unloads the scenes other than menus, and waits until every unload has reported. Only then does
 * it reset the profile, apply the chosen difficulty, disable the tutorials and load the levels
 * again. The progress lives in one shared state, which the handler reaches without a component, so
 * the sequence does not rest on the panel that began it.
 */
#include "AdvEngine/VXEngine/Debug/DebugInfoObject_MainButtons.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Application/vxApplicationParams.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesManagementContainer.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"
#include "Engine/UI/OverlayGui.h"

ENGINE_TYPE(VX::DebugInfoObject_MainButtons, VX::DebugInfoObject);

namespace VX {
namespace {

namespace Gui = UI::OverlayGui;
using SceneType = RootObject::SceneType;

/// The loaded levels by name, for choosing which of the unloaded scenes come back.
std::vector<std::string> LoadedLevelNames() {
    std::vector<std::string> names;
    for (const Ref<RootObject>& root : ScenesManagementContainer::LoadedScenes()) {
        if (root && root->sceneType == SceneType::GameLevel) names.push_back(root->Owner().Name());
    }
    return names;
}

} // namespace

void DebugInfoObject_MainButtons::OnOverlay() {
    if (Gui::Button({0, 0, 80, 20}, "Reset: easy")) Reset(GameDifficulty::Casual);
    // The captions differ from the enum names: "normal" stands for Hard, and "hard" below for
    // Expert.
    if (Gui::Button({85, 0, 95, 20}, "Reset: normal")) Reset(GameDifficulty::Hard);
    if (Gui::Button({185, 0, 80, 20}, "Reset: hard")) Reset(GameDifficulty::Expert);
    if (Gui::Button({270, 0, 60, 20}, "Debug")) {
        if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->LoadPanel("Debug");
    }
}

void DebugInfoObject_MainButtons::Reset(GameDifficulty difficulty) {
    Resetter& state = *resetter_;
    const Ref<GameScenesManager> scenes = GameScenesManager::Instance();
    // A second press while unloads are pending is ignored; it would overwrite the names and the
    // count of the reset under way.
    if (state.busy || !scenes) return;
    state.busy = true;
    state.difficulty = difficulty;
    state._unloadedCount = 0;
    // The menus and panels come back with their levels, so only the levels are loaded again.
    state.scenes = LoadedLevelNames();
    // The names above must be taken first, while the levels are still loaded.
    const GameScenesManager::Operations unloads = scenes->UnloadAllScenes(/*isUnloadMenu=*/false);
    state._unloads.assign(unloads.begin(), unloads.end());
    // With nothing to unload no handler would ever be called, so the reload is started directly.
    if (state._unloads.empty()) return ResetProfileAndReload();
    for (const std::shared_ptr<SceneOperationBase>& unload : state._unloads) {
        // The list is already complete here, so a finished unload is counted against the full
        // number.
        unload->OnCompletingEvent.Add(&DebugInfoObject_MainButtons::HandleUnloaded);
    }
}

void DebugInfoObject_MainButtons::HandleUnloaded(std::shared_ptr<SceneOperationBase> operation) {
    operation->OnCompletingEvent.Remove(&DebugInfoObject_MainButtons::HandleUnloaded);
    Resetter& state = *resetter_;
    // With three unloads the first two calls only count, and the third starts the reload.
    if (++state._unloadedCount == static_cast<int32_t>(state._unloads.size())) ResetProfileAndReload();
}

void DebugInfoObject_MainButtons::ResetProfileAndReload() {
    Resetter& state = *resetter_;
    state._unloads.clear();
    // From here a new reset may begin; the loads requested below are not waited for.
    state.busy = false;
    Profile::Reset();
    if (const Ref<GameManager> game = GameManager::Instance()) {
        // Set after the profile reset, so that the reset cannot undo the choice.
        game->SetDifficulty(state.difficulty);
        const Ref<vxApplicationParams> params = vxApplication::Params();
        // Minigames get the same difficulty, but only when the application keeps a separate one
        // for them.
        if (params && params->SeparateMinigameDifficulty) game->SetDifficultyMG(state.difficulty);
    }
    TutorialsManager::DisableAllTutorials();
    const Ref<GameScenesManager> scenes = GameScenesManager::Instance();
    if (!scenes) return;
    // Takes the names out of the shared state, so each can be moved into its load and none is left
    // for a later reset.
    for (std::string& name : std::exchange(state.scenes, {})) {
        scenes->Load(std::move(name), /*isAdditive=*/true, /*manualRun=*/false, SceneType::GameLevel, /*sync=*/false);
    }
}

} // namespace VX
