/*
 * Sequence events that act on the game in a single step: they execute or mark adventure actions,
 * change difficulty, collection or single-level state, and show or unload menus and panels. A
 * SequenceMB runner calls Run once Ready holds. Each Run here returns true on every path, even
 * when it could do nothing, so the runner moves on at its next update rather than waiting for an
 * EventEnd. The Create functions build some of these events from code by filling the same public
 * fields that ENGINE_TYPE lists.
 */
#include "AdvEngine/VXEngine/Sequences/SequenceEventsGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"

ENGINE_TYPE(VX::SequenceEvent_ExecuteActionInCurrentScene, VX::SequenceEventBase, ActionToExecute);
ENGINE_TYPE(VX::SequenceEvent_ExecuteActions, VX::SequenceEventBase, ActionsToExecute);
ENGINE_TYPE(VX::SequenceEvent_SetGameDifficulty, VX::SequenceEventBase, Difficulty, DifficultyMG);
ENGINE_TYPE(VX::SequenceEvent_SetItemCollected, VX::SequenceEventBase, item, collected, showNotification);
ENGINE_TYPE(VX::SequenceEvent_SetSingleLevelMode, VX::SequenceEventBase, IsSingleLevelMode, Scenes);
ENGINE_TYPE(VX::SequenceEvent_ShowGameplayMenu, VX::SequenceEventBase, MenuSceneName);
ENGINE_TYPE(VX::SequenceEvent_ShowTutorialPanel, VX::SequenceEventBase, TextID, count, isLoop);
ENGINE_TYPE(VX::SequenceEvent_UnloadPanel, VX::SequenceEventBase, sceneName);

namespace VX {

bool SequenceEvent_ExecuteActionInCurrentScene::Run(Ref<SequenceMB> /*runner*/) {
    // An unset action is logged, yet the event still counts as finished. Returning false here
    // would leave the runner waiting for an EventEnd that nothing in this class sends.
    if (!ActionToExecute) {
        Log::Error("SequenceEvent_ExecuteAction: ActionToExecute == null", this);
        return true;
    }
    ActionToExecute->Execute();
    return true;
}

Ref<SequenceEvent_ExecuteActions>
SequenceEvent_ExecuteActions::Create(const std::vector<Ref<Adv::advAction>>& actions) {
    const Ref<SequenceEvent_ExecuteActions> made =
        CreateAsset<SequenceEvent_ExecuteActions>("SequenceEvent_ExecuteActions");
    // Order is kept while null entries drop out: {a, null, b} is stored as {a, b}.
    std::ranges::copy_if(actions, std::back_inserter(made->ActionsToExecute),
                         [](const Ref<Adv::advAction>& action) { return static_cast<bool>(action); });
    return made;
}

bool SequenceEvent_ExecuteActions::Run(Ref<SequenceMB> /*runner*/) {
    for (const Ref<Adv::advAction>& action : ActionsToExecute) {
        // ActionsToExecute is public and can be filled without Create, so its null filter cannot
        // be relied on and each entry is tested again.
        if (action) action->SetExecuted(true);
    }
    return true;
}

Ref<SequenceEvent_SetGameDifficulty> SequenceEvent_SetGameDifficulty::Create(GameManager::GameDifficulty difficulty,
                                                                             GameManager::GameDifficulty difficultyMG) {
    const Ref<SequenceEvent_SetGameDifficulty> made =
        CreateAsset<SequenceEvent_SetGameDifficulty>("SequenceEvent_SetGameDifficulty");
    made->Difficulty = difficulty;
    made->DifficultyMG = difficultyMG;
    return made;
}

bool SequenceEvent_SetGameDifficulty::Run(Ref<SequenceMB> /*runner*/) {
    // Without a game manager neither difficulty is changed, and the event still ends normally.
    if (const Ref<GameManager> game = GameManager::Instance()) {
        game->SetDifficulty(Difficulty);
        game->SetDifficultyMG(DifficultyMG);
    }
    return true;
}

Ref<SequenceEvent_SetItemCollected> SequenceEvent_SetItemCollected::Create(Ref<CollectionItem> item, bool collected,
                                                                           bool showNotification) {
    const Ref<SequenceEvent_SetItemCollected> made =
        CreateAsset<SequenceEvent_SetItemCollected>("SequenceEvent_SetItemCollected");
    made->item = item;
    made->collected = collected;
    made->showNotification = showNotification;
    return made;
}

bool SequenceEvent_SetItemCollected::Run(Ref<SequenceMB> /*runner*/) {
    static constexpr std::string_view missing = "SequenceEvent_SetItemCollected: collection == null! item = ";
    // The item is tested before its collection, because Collection() and ItemName() are called on
    // it. With no item the log holds just the message prefix; with an item that has no collection,
    // the item's name is appended.
    if (!item) {
        Log::Error(missing, this);
        return true;
    }
    if (!item->Collection()) {
        Log::Error(std::string(missing) + item->ItemName(), this);
        return true;
    }
    // The flag is inverted on the way: the event stores whether to show the notification, the
    // collection takes whether to suppress it. So showNotification = true is passed as false.
    item->Collection()->SetItemCollected(item, collected, /*dontShowNotification=*/!showNotification,
                                         /*IsDone=*/false);
    return true;
}

Ref<SequenceEvent_SetSingleLevelMode> SequenceEvent_SetSingleLevelMode::Create(bool isSingleLevelMode,
                                                                               const std::vector<std::string>* scenes) {
    const Ref<SequenceEvent_SetSingleLevelMode> made =
        CreateAsset<SequenceEvent_SetSingleLevelMode>("SequenceEvent_SetSingleLevelMode");
    made->IsSingleLevelMode = isSingleLevelMode;
    // A null pointer means no scenes to add: Scenes stays empty and Run changes the mode alone.
    if (scenes) made->Scenes = *scenes;
    return made;
}

bool SequenceEvent_SetSingleLevelMode::Run(Ref<SequenceMB> /*runner*/) {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return true;
    game->SetIsSingleLevelMode(IsSingleLevelMode);
    // Adds to the end of whatever the list holds once the mode is set: if that is {A} and Scenes
    // is {B, C}, it becomes {A, B, C}. The copy does not depend on IsSingleLevelMode, so an event
    // that switches the mode off adds its Scenes too.
    std::ranges::copy(Scenes, std::back_inserter(game->ScenesInSingleLevelMode));
    return true;
}

bool SequenceEvent_ShowGameplayMenu::Run(Ref<SequenceMB> /*runner*/) {
    if (const Ref<Adv::advGameplayMenuManager> menus = Adv::advGameplayMenuManager::Instance()) {
        // The event ends with this call; a step that needs the menu to be fully up has to wait for
        // that by itself.
        menus->ShowGameplayMenu(MenuSceneName, /*level=*/nullptr, /*forceReload=*/false, /*visible=*/true,
                                /*inventory=*/nullptr, /*bHideInventory=*/false,
                                Adv::advGameplayMenuManager::MenuMode::Adventure);
    }
    return true;
}

bool SequenceEvent_ShowTutorialPanel::Run(Ref<SequenceMB> /*runner*/) {
    // Checked before the manager is fetched, so a forgotten text is reported even when there is no
    // game manager.
    if (TextID.empty()) {
        Log::Error("SequenceEvent_ShowTutorialPanel: TextID is not selected!", this);
        return true;
    }
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return true;
    // The count picks the overload. With 0, the default, or a negative number, TextID is shown as
    // a single text and isLoop has no effect; with 3, the panel gets TextID, 3 and isLoop.
    if (count <= 0) {
        game->ShowTutorialPanel(TextID, /*pendingHint=*/false);
    } else {
        game->ShowTutorialPanel(TextID, count, isLoop, /*pendingHint=*/false);
    }
    return true;
}

bool SequenceEvent_UnloadPanel::Run(Ref<SequenceMB> /*runner*/) {
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) {
        // The outcome is not looked at, so the sequence goes on whatever this finds under the
        // name.
        scenes->UnloadByName(sceneName, /*force=*/false, /*manualRunOperation=*/false);
    }
    return true;
}

} // namespace VX
