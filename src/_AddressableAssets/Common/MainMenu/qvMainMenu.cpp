/*
 * Keeps the main menu in step with the selected profile and the loading close-up, and drives test
 * runs from it. The first frame starts a routine that sets the bonus block, subscribes to profile
 * selection and scene unloading, checks for a test run and saves the profile a few frames later.
 * The two finish queries look up actions by scene and name; the start buttons use them too.
 */
#include "_AddressableAssets/Common/MainMenu/qvMainMenu.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Actions/advSpriteState.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Test/TestsManager.h"
#include "_AddressableAssets/Common/MainMenu/StartButtons.h"

ENGINE_TYPE(QV1::qvMainMenu, Engine::Component, Animations, BonusContentOpened, BonusContentClosed, DiaryButton);

namespace QV1 {
namespace {

// A missing manager or action answers false, so progress that cannot be found reads as unfinished.
bool IsExecuted(const std::string& scene, const std::string& action) {
    const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
    const Ref<Adv::advAction> found = actions ? actions->GetAction(scene, action) : Ref<Adv::advAction>();
    return found && found->IsExecuted();
}

bool IsTestRunOn() {
    const Ref<VX::TestsManager> tests = VX::TestsManager::Instance();
    return tests && tests->IsTestsStarted();
}

// Takes the first one found, or null when the scene has none; ContinueTestRun handles the null.
template <class T> Ref<T> FirstButton() {
    const std::vector<Ref<T>> found = FindComponents<T>();
    return found.empty() ? Ref<T>() : found.front();
}

} // namespace

bool qvMainMenu::IsMainGameFinished() { return IsExecuted("Mothers_Table", "FinishMainGame"); }

bool qvMainMenu::IsBonusGameFinished() { return IsExecuted("Admissions_Left_Corridor", "FinishBonusChapter"); }

void qvMainMenu::OnCreate() {
    // Leaves any replay and its temporary profile.
    if (const Ref<VX::GameManager> game = VX::GameManager::Instance()) game->SetIsSingleLevelMode(false);
}

void qvMainMenu::OnFirstFrame() { StartRoutine(Start()); }

Routine qvMainMenu::Start() {
    // The animations are stopped only while the close-up is loaded, because its unloading is what
    // switches them on again. Without that check a menu opened without the close-up would stay
    // still.
    if (Animations && VX::ScenesLoader::IsSceneLoaded(LoadingZoomScene)) Animations->SetActive(false);
    UpdateBonusContent();
    VX::Profile::OnProfileSelected.Add(this, &qvMainMenu::HandleOnProfileSelected);
    VX::ScenesLoader::OnSceneUnload.Add(this, &qvMainMenu::HandleOnSceneUnload);
    // Set once both handlers are attached. Nothing above it suspends the routine, so OnDestroy
    // sees either both subscriptions or neither.
    _subscribed = true;
    CheckTesting();
    // Only the save waits these six frames; the handlers and the test check are already in place.
    for (int frame = 0; frame < 6; ++frame) co_await NextFrame();
    VX::Profile::Save();
}

void qvMainMenu::OnDestroy() {
    // A menu destroyed before its first frame has nothing to remove.
    if (!_subscribed) return;
    VX::Profile::OnProfileSelected.Remove(this, &qvMainMenu::HandleOnProfileSelected);
    VX::ScenesLoader::OnSceneUnload.Remove(this, &qvMainMenu::HandleOnSceneUnload);
}

void qvMainMenu::UpdateBonusContent() {
    // One answer drives both objects, so exactly one of the open and closed blocks is switched on
    // when both are set.
    const bool finished = IsMainGameFinished();
    if (BonusContentOpened) BonusContentOpened->SetActive(finished);
    if (BonusContentClosed) BonusContentClosed->SetActive(!finished);
}

void qvMainMenu::UpdateDiaryButton() {
    if (!DiaryButton) return;
    if (const Ref<Adv::advSpriteState> state = DiaryButton->GetComponent<Adv::advSpriteState>())
        state->UpdateVisibleState();
}

void qvMainMenu::HandleOnProfileSelected(std::string /*name*/) {
    // Another profile can stand elsewhere in the story, so whatever depends on progress is
    // refreshed.
    UpdateBonusContent();
    UpdateDiaryButton();
}

void qvMainMenu::HandleOnSceneUnload(Ref<VX::RootObject> root) {
    // Other scenes unload as well; only the close-up's name brings the animations back.
    if (root && root->Owner().Name() == LoadingZoomScene && Animations) Animations->SetActive(true);
}

void qvMainMenu::CheckTesting() {
    if (IsTestRunOn()) StartRoutine(ContinueTestRun());
}

// The menu takes no clicks in its first frames, so the run's click waits for it.
Routine qvMainMenu::ContinueTestRun() {
    co_await Until([] { return VX::InteractionLocker::Enabled(); });
    if (!IsBonusGameFinished()) {
        // With neither part finished the run presses the start button; with only the main story
        // finished, the bonus button. With both finished this block is skipped and the run ends
        // below.
        const bool bonus = IsMainGameFinished();
        const Ref<VX::ButtonHandler> button = bonus ? Ref<VX::ButtonHandler>(FirstButton<qvStartBonus>())
                                                    : Ref<VX::ButtonHandler>(FirstButton<qvStartBtn>());
        if (button) {
            button->Click();
            if (const Ref<VX::CheatsManager> cheats = VX::CheatsManager::Instance())
                cheats->SetCheatOn(VX::CheatsManager::AutoPlayCheat, true);
            // Leaves the run going: the click has set off the game, and the play-through cheat
            // carries it on.
            co_return;
        }
        Log::Error(bonus
                       ? "qvMainMenu:: Button with qvStartBonus component not find! Can't start bonus chapter for test!"
                       : "qvMainMenu:: Start button with qvStartBtn component not find! Can't start game for test!");
    }
    // Reached when both parts are finished, or after the error above when the button is missing.
    for (int frame = 0; frame < 4; ++frame) co_await NextFrame();
    if (const Ref<VX::TestsManager> tests = VX::TestsManager::Instance()) tests->EndTests(true);
}

} // namespace QV1
