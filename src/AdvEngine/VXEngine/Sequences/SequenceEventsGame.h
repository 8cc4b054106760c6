#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Sequences/Sequence.h"

namespace Adv {
class advAction;
class advActionMB;
} // namespace Adv

namespace VX {

class CollectionItem;

/// Runs a zone's action of the current scene, and ends at once without waiting for it.
class SequenceEvent_ExecuteActionInCurrentScene : public SequenceEventBase {
public:
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;

    Ref<Adv::advActionMB> ActionToExecute;
};

/// Marks actions executed: only their flags, with no effects, follow-ups, items or events.
class SequenceEvent_ExecuteActions : public SequenceEventBase {
public:
    /// Keeps the entries that are not empty.
    static Ref<SequenceEvent_ExecuteActions> Create(const std::vector<Ref<Adv::advAction>>& actions);
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;

    std::vector<Ref<Adv::advAction>> ActionsToExecute;
};

/// Sets the game's and the minigames' difficulty.
class SequenceEvent_SetGameDifficulty : public SequenceEventBase {
public:
    static Ref<SequenceEvent_SetGameDifficulty> Create(GameManager::GameDifficulty difficulty,
                                                       GameManager::GameDifficulty difficultyMG);
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;

    GameManager::GameDifficulty Difficulty = GameManager::GameDifficulty::Hard;
    GameManager::GameDifficulty DifficultyMG = GameManager::GameDifficulty::Hard;
};

/// Marks a collection item collected or not, with or without its notification.
class SequenceEvent_SetItemCollected : public SequenceEventBase {
public:
    static Ref<SequenceEvent_SetItemCollected> Create(Ref<CollectionItem> item, bool collected, bool showNotification);
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;

    Ref<CollectionItem> item;
    bool collected = true;
    bool showNotification = true;
};

/// Switches single-level (replay) mode, and adds scenes to the replayed ones.
class SequenceEvent_SetSingleLevelMode : public SequenceEventBase {
public:
    static Ref<SequenceEvent_SetSingleLevelMode> Create(bool isSingleLevelMode, const std::vector<std::string>* scenes);
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;

    bool IsSingleLevelMode = false;
    std::vector<std::string> Scenes;
};

/// Shows the gameplay menu of that scene, in adventure mode.
class SequenceEvent_ShowGameplayMenu : public SequenceEventBase {
public:
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;

    std::string MenuSceneName;
};

/// Shows the tutorial panel with a text, or a numbered series of texts.
class SequenceEvent_ShowTutorialPanel : public SequenceEventBase {
public:
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;

    std::string TextID;
    int32_t count = 0;
    bool isLoop = true;
};

/// Unloads a scene by name.
class SequenceEvent_UnloadPanel : public SequenceEventBase {
public:
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> runner) override;

    std::string sceneName;
};

} // namespace VX
