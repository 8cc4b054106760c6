#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <string>

namespace QV1 {

/// What the main menu's two start buttons share: the story's progress, cached when the button starts and on every
/// profile selection, and the download icon shown while the level to resume waits for its content pack.
class qvStartButtonBase : public VX::ButtonHandler {
public:
    Ref<SceneObject> DownloadIcon;
    bool ProgressLocked = false;
    bool MainGameFinished = false;
    bool bSubscribed = false;

    static bool IsMainGameFinished();
    static bool IsBonusGameFinished();

    /// Reads the progress afresh.
    virtual void InitializeAddressableFeautures() = 0;
    void DeinitializeAddressableFeautures();
    void OnProgressUnlocked();
    void Profile_OnProfileSelected(std::string name);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    /// Locks the progress while the last level's content pack is missing, and listens for its arrival.
    void WatchProgressLock();
    void ShowDownloadIcon(bool show);
};

/// The main menu's start button: continues at the last level or starts a new game; a finished game, an unnamed
/// profile or progress that waits for a content pack open their panels instead.
class qvStartBtn : public qvStartButtonBase {
public:
    void OnButtonClick() override;
    /// Leaves the menu for the last level, or for the new game's intro.
    static void StartGame();
    void InitializeAddressableFeautures() override;
};

/// The main menu's bonus-chapter button, open once the main story is finished.
class qvStartBonus : public qvStartButtonBase {
public:
    static constexpr const char* BonusEntrance = "Admissions_Entrance";

    bool BonusGameFinished = false;

    void OnButtonClick() override;
    void InitializeAddressableFeautures() override;
};

} // namespace QV1
