/*
 * Connects the map panel to the menu, the tutorials, the gamepad and level loading. Enabling it
 * hides the gameplay menu and picks the legend, and disabling it shows the menu again. The
 * tutorial follows a different pair of calls: it starts on the first frame and closes on
 * destruction.
 */
#include "_AddressableAssets/Common/GameplayMenu/qvMap.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

ENGINE_TYPE(qvMap, Engine::Component, sceneName, LegendExpertLabel, LegendAvailableLabel, ButtonCloseGamepad);

using namespace Engine;
using namespace VX;
using namespace Adv;

namespace {

bool GamepadInUse() {
    // Without a gamepad manager, the gamepad counts as not in use.
    const Ref<GamepadManager> pad = GamepadManager::Instance();
    return pad && pad->IsGamepadEnabled();
}

void CloseTutorial() {
    if (const Ref<TutorialsManager> tutorials = TutorialsManager::IfExists()) tutorials->TutorialClose(false);
}

void ResetCursor() {
    if (const Ref<PlayerCursor> cursor = PlayerCursor::Instance()) cursor->ResetCursor();
}

void ShowMenu(bool visible) {
    if (const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance()) menus->SetMenuVisible2(visible);
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void qvMap::OnFirstFrame() {
    SetShown(ButtonCloseGamepad, GamepadInUse());
    // Closes whatever tutorial is still open before the map's own may start.
    CloseTutorial();
    const Ref<TutorialsManager> tutorials = TutorialsManager::IfExists();
    if (tutorials && !tutorials->IsTutorialShown(TutorialName)) tutorials->TutorialStart(TutorialName);
}

void qvMap::OnDestroy() { CloseTutorial(); }

void qvMap::OnEnable() {
    ScenesLoader::OnGameLevelSceneLoad.Add(this, &qvMap::OnLevelLoad);
    ResetCursor();
    ShowMenu(false);
    const Ref<GameManager> game = GameManager::Instance();
    // Without a game manager this is false, so the ordinary legend shows.
    const bool expert = game && game->GetDifficulty() == GameManager::GameDifficulty::Expert;
    SetShown(LegendExpertLabel, expert);
    SetShown(LegendAvailableLabel, !expert);
    // Covers later changes only; OnFirstFrame sets the button's initial state.
    GamepadManager::OnActivate.Add(this, &qvMap::OnInputMapActivate);
}

void qvMap::OnDisable() {
    ScenesLoader::OnGameLevelSceneLoad.Remove(this, &qvMap::OnLevelLoad);
    GamepadManager::OnActivate.Remove(this, &qvMap::OnInputMapActivate);
    ShowMenu(true);
    ResetCursor();
}

void qvMap::OnLevelLoad(Ref<RootObject> /*root*/) {
    // Without a scene name there is nothing to unload by, so the panel stays open.
    if (sceneName.empty()) return;
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->UnloadByName(sceneName, false);
}

void qvMap::OnInputMapActivate(bool active) { SetShown(ButtonCloseGamepad, active); }
