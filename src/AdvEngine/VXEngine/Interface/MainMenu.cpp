/*
 * Brings the main menu scene up in stages and keeps it current. Creation puts session settings
 * back to menu defaults and builds the label and the mobile cheat activator; enabling subscribes
 * to profile selection and registers the debug cheat. The first frame relies on both: it writes
 * the profile name into the label, reads the cheat to decide on the developer buttons and then
 * raises the start event. Afterwards the name follows profile selections, and frame updates drive
 * the activator, whose event can reveal the debug panel button.
 */
#include "AdvEngine/VXEngine/Interface/MainMenu.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Cheats/MobileCheatActivator.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

ENGINE_TYPE(VX::MainMenu, Engine::Component, ProfileNameLabel, DebugPanelButton, ResetProfileButton, ErrorLabel);

namespace VX {
namespace {

// Static rather than a member, so a menu made later still finds it cleared by an earlier one.
RunStatic<bool> firstLoad{true};

} // namespace

bool MainMenu::GetIsFirstLoad() { return *firstLoad; }

void MainMenu::OnCreate() {
    if (const Ref<CheatsManager> cheats = CheatsManager::Instance()) {
        cheats->SetCheatOn(CheatsManager::AutoPlayCheat, false);
    }
    if (const Ref<GameManager> game = GameManager::Instance()) game->SetIsSingleLevelMode(false);
    // Without a label object ProfileLabel stays null, and SetProfileName then does nothing.
    if (ProfileNameLabel) ProfileLabel = vxText::Create(ProfileNameLabel);
    if (const Ref<Adv::advGameplayMenuManager> menu = Adv::advGameplayMenuManager::Instance()) {
        const Ref<Adv::MenuComparer_v2> comparer = menu->GetMenuComparer();
        // A comparer without a root scene name counts as not loaded, so the load is requested for
        // it just as for a missing one.
        if (!comparer || comparer->rootSceneName.empty()) menu->LoadComparerMenu();
        menu->SetMenuVisible(false);
    }
    *firstLoad = false;
    vxApplication::SetIsAppLoaded(true);
    _mobileCheatActivator = std::make_shared<MobileCheatActivator>();
    _mobileCheatActivator->OnActivateEvent.Add(this, &MainMenu::OnMobileCheatActivate);
}

void MainMenu::OnEnable() {
    Profile::OnProfileSelected.Add(this, &MainMenu::OnProfileSelected);
    if (const Ref<CheatsManager> cheats = CheatsManager::Instance()) {
        cheats->AddCheat(DebugCheat, DebugCheatKeys, /*bOn=*/false, /*bReset=*/true);
    }
}

void MainMenu::OnDisable() { Profile::OnProfileSelected.Remove(this, &MainMenu::OnProfileSelected); }

// A std::exception from Start ends here instead of reaching the caller. It is logged in either
// case; the second report and the visible label follow only when ErrorLabel is set.
void MainMenu::OnFirstFrame() {
    try {
        Start();
    } catch (const std::exception& failure) {
        Log::Error(fmt::format(">>>>> [MainMenu.Start()]. Exception: {}. StackTrace: {}. <<<<< ", failure.what(),
                               Owner().Path()));
        if (!ErrorLabel) return;
        Log::CurrentException(this);
        ErrorLabel->SetActive(true);
    }
}

void MainMenu::Start() {
    if (const Ref<PlayerCursor> cursor = PlayerCursor::Instance()) cursor->ResetCursor();
    SetProfileName(Profile::GetSelectedProfile());
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    // A missing cheats manager counts as the cheat being off, so both buttons are hidden.
    const bool debug = cheats && cheats->GetCheatOn(DebugCheat);
    if (DebugPanelButton) DebugPanelButton->SetActive(debug);
    if (ResetProfileButton) ResetProfileButton->SetActive(debug);
    // A subscriber that fails is the menu's failure: the start ends there, and the menu reports it.
    OnMainMenuStart.RaiseOrThrow();
}

void MainMenu::OnFrame() {
    if (!_mobileCheatActivator) return;
    // Without touch input the activator gets no time outside the editor, where it runs so that it
    // can be tried on a desktop.
    if (vxInputManager::IsTouchAvailable() || App::IsEditor()) _mobileCheatActivator->UpdateIt(Time::Delta());
}

void MainMenu::SetProfileName(const std::string& name) {
    if (ProfileLabel) ProfileLabel->SetText(name);
}

void MainMenu::OnProfileSelected(std::string name) { SetProfileName(name); }

void MainMenu::OnMobileCheatActivate() {
    if (DebugPanelButton) DebugPanelButton->SetActive(true);
}

} // namespace VX
