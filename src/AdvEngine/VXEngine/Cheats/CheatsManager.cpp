/*
 * Holds the list of cheats and switches them by name or by typed keys, and runs the rewind mode of
 * the debug overlay. Creation fills the list from a fixed table; later, each frame with a letter
 * press feeds every watcher one step. Both ways of switching end in the same log line and OnCheat
 * event, raised only when a state really changes. Rewind mode is separate: a button arms it, a
 * later click gathers the unfinished actions under the pointer, and their names go to
 * advGamePlayTest::Rewind with the current level.
 */
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Map/advGamePlayTest.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatWatcher.h"
#include "AdvEngine/VXEngine/HintEdit/HintEditManager.h"
#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Services/Data/Text.h"

#include <algorithm>
#include <array>

ENGINE_TYPE(VX::CheatsManager, Engine::Component, bForceAction);

namespace VX {

namespace {

struct CheatEntry {
    const char* name;
    const char* keys;
};

/// Every cheat of the game, in the order of registration.
constexpr std::array<CheatEntry, 18> kCheats{{
    {CheatsManager::ItemGrantingCheat, "qxk"},
    {CheatsManager::AutoPlayCheat, CheatsManager::AutoPlayCheat},
    {CheatsManager::OldAutoPlayCheat, CheatsManager::OldAutoPlayCheat},
    {CheatsManager::ScreenshotsPerLocationCheat, CheatsManager::ScreenshotsPerLocationCheat},
    {CheatsManager::ScreenshotsByZoneCheat, CheatsManager::ScreenshotsByZoneCheat},
    {CheatsManager::ScreenshotsPerActionCheat, CheatsManager::ScreenshotsPerActionCheat},
    {CheatsManager::LocationCheat, CheatsManager::LocationCheat},
    {CheatsManager::DebugCheat, "zvj"},
    {CheatsManager::MapCheat, CheatsManager::MapCheat},
    {CheatsManager::BonusCheat, CheatsManager::BonusCheat},
    {CheatsManager::FactCollectionsCheat, CheatsManager::FactCollectionsCheat},
    {CheatsManager::ClueCollectionsCheat, CheatsManager::ClueCollectionsCheat},
    {CheatsManager::HOTestCheat, CheatsManager::HOTestCheat},
    {CheatsManager::SoundCheckCheat, CheatsManager::SoundCheckCheat},
    {CheatsManager::DependenciesCheat, CheatsManager::DependenciesCheat},
    {CheatsManager::SpeedCheat, CheatsManager::SpeedCheat},
    {CheatsManager::InterfaceOffCheat, CheatsManager::InterfaceOffCheat},
    {CheatsManager::FactDrawingCheat, "wvqzx"},
}};

// Only the letters a to z count. A frame with just a digit or an arrow key skips the matching
// step, so half-typed sequences keep their progress instead of being restarted.
bool AnyLetterWentDown() {
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (Keyboard::WentDown(std::string_view(&letter, 1))) return true;
    }
    return false;
}

std::string CurrentLevelName() {
    const Ref<GameManager> game = GameManager::Instance();
    return game ? game->GetCurrentLevelName() : std::string();
}

/// A zone the rewind may aim at: one whose action cannot simply be done now, and which is worth reaching.
bool IsRewindTarget(const Adv::advActionMB& zone) {
    const Ref<Adv::advAction> action = zone.Action();
    if (!action || action->IsExecuted()) return false;
    const Ref<Adv::advInventoryItem> item = action->UseItem();
    // An executable action is still a target when it uses an item the player does not have. With
    // the item in hand, or with no item needed, it can be done now and is passed over.
    if (action->CanExecute() && (!item || Adv::advInventoryManager::LoadPlayerHaveItem(item))) return false;
    return action->bMove() || action->IsImportant() || action->IsLowImportant();
}

} // namespace

void CheatsManager::OnCreate() {
    for (const CheatEntry& entry : kCheats) AddCheat(entry.name, entry.keys, /*bOn=*/false, /*bReset=*/true);
    if (const Ref<HintEditManager> hintEditor = HintEditManager::Instance()) hintEditor->Init();
}

void CheatsManager::AddCheat(const std::string& name, const std::string& cheat, bool bOn, bool bReset) {
    std::string key = Text::ToLower(name);
    // The lookup must come before the key is moved into the new watcher.
    if (GetCheatClass(key)) return;
    cheats.push_back(std::make_shared<CheatWatcher>(std::move(key), Text::ToLower(cheat), bOn, bReset));
}

void CheatsManager::AddCheat(std::shared_ptr<CheatWatcher> watcher) {
    // Compares pointers, not names, so two watchers may share a name and lookups then find the
    // first. The name is not lower-cased here either; a watcher named with capitals would never be
    // found, because GetCheatClass lower-cases what it searches for.
    if (!watcher || std::ranges::find(cheats, watcher) != cheats.end()) return;
    cheats.push_back(std::move(watcher));
}

std::shared_ptr<CheatWatcher> CheatsManager::GetCheatClass(const std::string& name) const {
    const std::string key = Text::ToLower(name);
    // Dereferences without a check; both AddCheat overloads keep null watchers out of the list.
    const auto found = std::ranges::find_if(cheats, [&](const auto& watcher) { return watcher->Name() == key; });
    return found == cheats.end() ? nullptr : *found;
}

std::string CheatsManager::KeysOf(const std::string& name) const {
    const std::shared_ptr<CheatWatcher> watcher = GetCheatClass(name);
    return watcher ? watcher->Cheat() : std::string();
}

bool CheatsManager::GetCheatOn(const std::string& name) const {
    const std::shared_ptr<CheatWatcher> watcher = GetCheatClass(name);
    return watcher && watcher->CheatOn();
}

bool CheatsManager::SetCheatOn(const std::string& name, bool bOn) {
    const std::shared_ptr<CheatWatcher> watcher = GetCheatClass(name);
    if (!watcher) return false;
    // A cheat already in the wanted state counts as success but stays silent, so listeners hear
    // changes only.
    if (watcher->CheatOn() == bOn) return true;
    watcher->SetCheatOn(bOn);
    Log::Info("Cheat " + watcher->Name() + (bOn ? " enabled!" : " disabled!"));
    OnCheat.Raise(watcher->Name(), bOn);
    return true;
}

void CheatsManager::OnFrame() {
    // The press that reached the rewind button is not the click that picks the zone.
    if (bRewindToActionMode && Mouse::WentDown(0) && Time::FrameCount() != rewindModeFrame) RewindToAction();
    // While text is being entered no step runs, so typing a name cannot switch a cheat; progress
    // made before is kept.
    if (!Keyboard::IsTextEntryActive() && AnyLetterWentDown()) CheckTyped();
}

// The matching step is silent; the manager tells of the changes it made.
void CheatsManager::CheckTyped() {
    // Iterates over a copy, because an OnCheat listener may register another cheat and so
    // reallocate the list in mid-loop.
    const std::vector<std::shared_ptr<CheatWatcher>> watchers = cheats;
    for (const std::shared_ptr<CheatWatcher>& watcher : watchers) {
        const bool was = watcher->CheatOn();
        watcher->CheckKeyDown();
        // Comparing before and after also silences a cheat without reset that is typed again while
        // on: the sequence completes, but nothing changes.
        if (watcher->CheatOn() == was) continue;
        Log::Info("Cheat " + watcher->Name() + (watcher->CheatOn() ? " enabled!" : " disabled!"));
        OnCheat.Raise(watcher->Name(), watcher->CheatOn());
    }
}

void CheatsManager::RewindButtonPressed() {
    bRewindToActionMode = !bRewindToActionMode;
    // Remembers the frame of the press, so that OnFrame does not take the same mouse press for the
    // click that picks a zone.
    rewindModeFrame = Time::FrameCount();
    // Runs whichever way the mode was flipped, and switches it off again when it finds an
    // unfinished minigame.
    CheckRewindToMinigame();
}

void CheatsManager::CheckRewindToMinigame() {
    const std::vector<Ref<Minigames::MinigameObserver>> observers = Minigames::MinigameObserver::mObserversList();
    if (observers.empty()) return;
    std::vector<std::string> names;
    for (const Ref<Minigames::MinigameObserver>& observer : observers) {
        if (!observer || !observer->MinigameAction) continue;
        const Ref<Adv::advAction> action = observer->MinigameAction->Action();
        if (action && !action->IsExecuted()) names.push_back(action->ActionName());
    }
    // With no unfinished minigame the mode stays as the button left it, and a click can still pick
    // a zone.
    if (names.empty()) return;
    bRewindToActionMode = false;
    Adv::advGamePlayTest::Rewind(CurrentLevelName(), names);
}

void CheatsManager::RewindToAction() {
    // The mode lasts for one click, whether or not that click hits anything.
    bRewindToActionMode = false;
    const Vec2 pointer = Mouse::Position();
    std::vector<std::string> names;
    const std::vector<Ref<Adv::advActionMB>> zones = Adv::advActionMB::mActionsMBList();
    for (const Ref<Adv::advActionMB>& zone : zones) {
        if (!zone || !IsRewindTarget(*zone)) continue;
        const Ref<GestureObjectBase> gesture = zone->Owner().GetComponent<GestureObjectBase>();
        if (!gesture) continue;
        // The hit tester is set up before the test, for every candidate zone.
        gesture->InitializeHitTester();
        if (!gesture->HitTest(pointer, 0)) continue;
        // Forcing takes the first matching zone in list order and ends there, even if others
        // overlap it. The flag is used up only by a hit; a click that finds nothing leaves it set
        // for the next try.
        if (bForceAction) {
            zone->Action()->OnExecuted();
            bForceAction = false;
            return;
        }
        // Without forcing, all overlapping targets are gathered and passed to the rewind together.
        names.push_back(zone->Action()->ActionName());
    }
    if (names.empty()) {
        Log::Error("Нет подходящих экшинов");
        return;
    }
    Adv::advGamePlayTest::Rewind(CurrentLevelName(), names);
}

void CheatsManager::GamepadOpenPanel(const Engine::ActionEvent& /*data*/) {
    Log::Info("GamepadOpenDebugPanel");
    if (ScenesLoader::IsSceneLoaded("Debug")) return;
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->LoadPanel("Debug");
}

} // namespace VX
