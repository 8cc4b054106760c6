/*
 * Starts the load of a panel scene on a click and blocks further loads until that one ends.
 * OnButtonClick goes through its refusals, sets bReadyClicked or bCallBlocked, and lets BeginLoad
 * choose the kind of load. EndLoad then drops the operation and releases the flags, either at once
 * when there is no operation or from the operation's finish event.
 */
#include "AdvEngine/VXEngine/Interface/Button_AddPanel.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Effects/FadeoutObject.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Interface/Button_ClosePanel.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(VX::Button_AddPanel, VX::ButtonHandler, SceneName, UnloadAllScenes, ResetCursor, LoadAfterEffects,
            SingleScene, CurrentSceneSwap, SyncLoad);

namespace VX {

void Button_AddPanel::OnFirstFrame() { FindRoot(); }

void Button_AddPanel::OnEnable() {
    if (!mRoot) FindRoot();
    // A button enabled again takes clicks again, but bCallBlocked is kept, so a load still under
    // way goes on blocking.
    bReadyClicked = false;
}

void Button_AddPanel::FindRoot() { mRoot = ScenesLoader::GetSceneRoot(&Owner()); }

bool Button_AddPanel::IsFadeOut(Ref<RootObject> root) {
    if (!root) return false;
    const auto& fades = FadeoutObject::GetFadeOutList();
    // A fade counts only if its component is enabled, its object is active with all its parents,
    // and its topmost object is the given root.
    return std::ranges::any_of(fades, [&](const Ref<FadeoutObject>& fade) {
        return fade && fade->IsEnabled() && fade->Owner().IsActiveInHierarchy() &&
               fade->Owner().Root() == Ref<SceneObject>(&root->Owner());
    });
}

void Button_AddPanel::OnButtonClick() {
    const Ref<GameManager> game = GameManager::Instance();
    // Both are needed to refuse the click: a hidden cursor alone, without locked gameplay, lets it
    // through.
    if (PlayerCursor::IsHided() && game && game->IsGameplayLocked()) return;
    if (bReadyClicked) {
        Log::Info(fmt::format("ButtonBase: bReadyClicked {}", Owner().Name()));
        return;
    }
    // A panel already shown is not opened over itself, as the gamepad's buttons reach it under its own panel.
    if (SingleScene && (ScenesLoader::Instance()->IsSceneToLoad(SceneName) || ScenesLoader::IsSceneLoaded(SceneName)))
        return;

    const bool replacesScenes = Owner().GetComponent<Button_ClosePanel>() || UnloadAllScenes;
    // Set when this click also takes away the button's own scene, either through a
    // Button_ClosePanel on the same object or by unloading everything. For other panels
    // bCallBlocked alone holds back a second load.
    if (replacesScenes) bReadyClicked = true;
    if (UnloadAllScenes) {
        if (const Ref<Adv::advGameplayMenuManager> menu = Adv::advGameplayMenuManager::Instance())
            menu->SetMenuVisible(false);
    }
    if (ResetCursor) {
        if (const Ref<PlayerCursor> cursor = PlayerCursor::Instance()) cursor->ResetCursor();
    }
    if (bCallBlocked) return;
    bCallBlocked = true;

    _operation = BeginLoad();
    // A panel that the gameplay menu's comparer shows, or a load refused, yields no operation to wait for.
    if (!_operation) return EndLoad();
    _operation->OnFinishEvent.Add(this, &Button_AddPanel::OnLoadFinished);
}

std::shared_ptr<SceneOperationBase> Button_AddPanel::BeginLoad() {
    const Ref<GameScenesManager> scenes = GameScenesManager::Instance();
    // The name is empty when no scene root was found for the button.
    const std::string mainScene = mRoot ? mRoot->Owner().Name() : std::string();
    // The swap comes first: when it is set, UnloadAllScenes and LoadAfterEffects have no part in
    // the load request.
    if (CurrentSceneSwap) {
        return scenes->SeamlessSwapSceneLoad(SceneName, RootObject::SceneType::Interface, mainScene, SyncLoad);
    }
    // Both flags are passed inverted: UnloadAllScenes = true gives additive = false, and
    // LoadAfterEffects = true gives force = false.
    return scenes->DedicatedLoad(SceneName, RootObject::SceneType::Interface, mainScene,
                                 /*additive=*/!UnloadAllScenes, /*force=*/!LoadAfterEffects, SyncLoad);
}

void Button_AddPanel::OnLoadFinished(std::shared_ptr<SceneOperationBase> operation) {
    // The pointer taken by value keeps the operation alive here after EndLoad has reset the
    // member.
    operation->OnFinishEvent.Remove(this, &Button_AddPanel::OnLoadFinished);
    EndLoad();
}

void Button_AddPanel::EndLoad() {
    _operation.reset();
    // When all scenes are replaced the flag stays set, so a late click cannot open the panel
    // again; OnEnable clears it.
    if (!UnloadAllScenes) bReadyClicked = false;
    if (mRoot) bCallBlocked = false;
}

} // namespace VX
