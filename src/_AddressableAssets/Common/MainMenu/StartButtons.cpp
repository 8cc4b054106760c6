/*
 * Decides what the two start buttons do from the story's progress and the content lock. Each
 * button sets itself up at its first frame and again at each profile selection, always dropping
 * the old unlock subscription before making a new one. A click reads the finished state afresh but
 * relies on the cached ProgressLocked, which the unlock event clears. It then opens a panel that
 * explains the obstacle or goes into the game.
 */
#include "_AddressableAssets/Common/MainMenu/StartButtons.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/ContentPacks/AdditionalContent.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "Engine/Services/Data/Text.h"
#include "_AddressableAssets/Common/MainMenu/qvMainMenu.h"
#include "_AddressableAssets/Common/Scripts/Achievements/qvAchievementsChecker.h"

ENGINE_TYPE(QV1::qvStartButtonBase, VX::ButtonHandler, DownloadIcon);
ENGINE_TYPE(QV1::qvStartBtn, QV1::qvStartButtonBase);
ENGINE_TYPE(QV1::qvStartBonus, QV1::qvStartButtonBase);

namespace QV1 {
namespace {

void LoadPanel(const std::string& name) {
    if (const Ref<VX::GameScenesManager> scenes = VX::GameScenesManager::Instance())
        scenes->LoadPanel(name, /*manualRunOperation=*/false);
}

void ResumeAt(const std::string& level) {
    if (const Ref<VX::GameManager> game = VX::GameManager::Instance()) {
        game->StartLevel(level, /*bFader=*/true, /*bWindowZoom=*/false, /*bZoom=*/false, /*bUnloadAllPanels=*/true,
                         /*bStartSingleLevel=*/false, /*bAfterCutscene=*/false);
    }
}

// Gives an empty string both when there is no game manager and when no last level is recorded.
std::string LastLevelName() {
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    return game ? game->LastLevelName().value_or("") : std::string();
}

} // namespace

// --- What both buttons share ---

bool qvStartButtonBase::IsMainGameFinished() { return qvMainMenu::IsMainGameFinished(); }

bool qvStartButtonBase::IsBonusGameFinished() { return qvMainMenu::IsBonusGameFinished(); }

void qvStartButtonBase::OnCreate() {
    VX::ButtonHandler::OnCreate();
    VX::Profile::OnProfileSelected.Add(this, &qvStartButtonBase::Profile_OnProfileSelected);
}

void qvStartButtonBase::OnFirstFrame() { InitializeAddressableFeautures(); }

void qvStartButtonBase::OnDestroy() {
    // The unlock subscription exists only while the progress is watched, so it is dropped through
    // its own flag, unlike the profile one, which lasts from OnCreate to here.
    VX::ButtonHandler::OnDestroy();
    VX::Profile::OnProfileSelected.Remove(this, &qvStartButtonBase::Profile_OnProfileSelected);
    DeinitializeAddressableFeautures();
}

void qvStartButtonBase::Profile_OnProfileSelected(std::string /*name*/) {
    // The order matters: setting up first would add a second unlock handler and then remove the
    // subscription that the new profile needs.
    DeinitializeAddressableFeautures();
    InitializeAddressableFeautures();
}

void qvStartButtonBase::WatchProgressLock() {
    // The lock is read once here; after that only OnProgressUnlocked changes it, until the next
    // setup.
    ProgressLocked = VX::AdditionalContent::IsProgressLocked();
    ShowDownloadIcon(ProgressLocked);
    VX::AdditionalContent::OnProgressUnlocked.Add(this, &qvStartButtonBase::OnProgressUnlocked);
    bSubscribed = true;
}

void qvStartButtonBase::DeinitializeAddressableFeautures() {
    if (bSubscribed) VX::AdditionalContent::OnProgressUnlocked.Remove(this, &qvStartButtonBase::OnProgressUnlocked);
    bSubscribed = false;
}

void qvStartButtonBase::OnProgressUnlocked() {
    ProgressLocked = false;
    ShowDownloadIcon(false);
}

void qvStartButtonBase::ShowDownloadIcon(bool show) {
    if (DownloadIcon) DownloadIcon->SetActive(show);
}

// --- The start button ---

void qvStartBtn::InitializeAddressableFeautures() {
    MainGameFinished = IsMainGameFinished();
    // A finished game needs no content lock. ProgressLocked keeps its former value, which does no
    // harm because OnButtonClick tests the finish first.
    if (MainGameFinished) {
        ShowDownloadIcon(false);
        return;
    }
    WatchProgressLock();
}

void qvStartBtn::OnButtonClick() {
    // The first obstacle found wins: a finished game, then an unnamed profile, then missing
    // content. Only with none of them does the game start.
    if (IsMainGameFinished()) return LoadPanel("GameComplete");
    if (!VX::Profile::IsGlobalVarExist(VX::ProfileVars::PROFILE_NAMED_VAR, false)) return LoadPanel("RenameProfile");
    if (ProgressLocked) return LoadPanel("PanelDownloading");
    StartGame();
}

void qvStartBtn::StartGame() {
    if (const Ref<VX::GameManager> game = VX::GameManager::Instance()) game->StartGame();
}

// --- The bonus chapter's button ---

void qvStartBonus::InitializeAddressableFeautures() {
    MainGameFinished = IsMainGameFinished();
    BonusGameFinished = IsBonusGameFinished();
    if (!MainGameFinished || BonusGameFinished) {
        ShowDownloadIcon(false);
        return;
    }
    // A player who finished the main story resumes at the bonus chapter's entrance.
    if (Text::ToLower(LastLevelName()).find("mothers") != std::string::npos) {
        // The name was lower-cased for the search, so a last level such as Mothers_Table matches
        // and is replaced by the entrance.
        if (const Ref<VX::GameManager> game = VX::GameManager::Instance()) game->SetLastLevelName(BonusEntrance);
    }
    // This comes after the last level may have been rewritten, since the lock concerns the level
    // to resume.
    WatchProgressLock();
}

void qvStartBonus::OnButtonClick() {
    if (IsBonusGameFinished()) return LoadPanel("GameComplete");
    if (!IsMainGameFinished()) return LoadPanel("BonusConten_NotAvaible");
    if (ProgressLocked) return LoadPanel("PanelDownloading");
    std::string level = LastLevelName();
    // Admissions_Left_Corridor contains the word and is resumed as it is; any other name, the
    // empty one included, becomes the entrance. The search is case-sensitive.
    if (level.find("Admission") == std::string::npos) level = BonusEntrance;
    ResumeAt(level);
    if (!FindComponents<qvAchievementsChecker>().empty()) VX::Profile::SaveGlobalVar("Bonus_version", 2, false);
}

} // namespace QV1
