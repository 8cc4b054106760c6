#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Debug/DebugInfoObject.h"

namespace VX {

class SceneOperationBase;

/// Starts the open scenes again on an empty profile at a chosen difficulty, and opens the developer panels.
class DebugInfoObject_MainButtons : public DebugInfoObject {
public:
    using GameDifficulty = GameManager::GameDifficulty;

    /// Unloads every scene, then resets the profile at that difficulty with tutorials off and loads the same scenes
    /// again as levels. A reset asked for while one is under way is ignored.
    static void Reset(GameDifficulty difficulty);
    static bool IsResetting() { return resetter_->busy; }

private:
    void OnOverlay() override;

    /// The reset under way; it outlives the overlay, which the unload may take with it.
    struct Resetter {
        std::vector<std::shared_ptr<SceneOperationBase>> _unloads;
        std::vector<std::string> scenes;
        int32_t _unloadedCount = 0;
        GameDifficulty difficulty = GameManager::DifficultyDefault;
        bool busy = false;
    };

    static void HandleUnloaded(std::shared_ptr<SceneOperationBase> operation);
    static void ResetProfileAndReload();

    static inline RunStatic<Resetter> resetter_;
};

} // namespace VX
