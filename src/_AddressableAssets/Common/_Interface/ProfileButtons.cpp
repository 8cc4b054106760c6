/*
 * Takes the player from a typed name to a running game. The shared base offers a default name,
 * reads the field and applies difficulty and search mode; its two subclasses differ in whether a
 * click creates a profile or names the selected one. Both refuse an empty or taken name by opening
 * a prompt panel, and both end in FinishNaming, which starts the game. The panel component clicks
 * the button itself during test runs, and a separate button confirms a deletion.
 */
#include "_AddressableAssets/Common/_Interface/ProfileButtons.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Test/TestsManager.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"

#include <algorithm>
#include <cctype>

ENGINE_TYPE(QV1::qvCreateProfile, VX::ButtonHandler, ProfileName, CasualToggleStandard, AdvancedToggleStandard,
            ExpertToggleStandard, HOModeSelectActionName, HOModeSelectActionSceneName);
ENGINE_TYPE(QV1::qvNewProfile, QV1::qvCreateProfile);
ENGINE_TYPE(QV1::qvRenameProfile, QV1::qvCreateProfile);
ENGINE_TYPE(QV1::qvCreateProfilePanel, Engine::Component);
ENGINE_TYPE(QV1::qvProfileInput, Engine::Component);
ENGINE_TYPE(qvPromtDeleteClick, VX::ButtonHandler);

namespace QV1 {
namespace {

std::string Trimmed(const std::string& text) {
    // The unsigned char parameter matters: std::isspace is undefined for negative values, which
    // plain char can give for bytes above 127.
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::ranges::find_if_not(text, isSpace);
    // The base of the reverse search lies one past the last non-space character. Blank text puts
    // first at the end and last at the beginning, so the test below yields an empty string.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

// Only ASCII letters change: a name in another script keeps its letters as typed.
std::string UpperCased(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// A missing root or one without a RootObject counts as not closing, so a click still works before
// OnFirstFrame has set mRoot.
bool IsClosing(const Ref<SceneObject>& root) {
    if (!root) return false;
    const Ref<VX::RootObject> scene = root->GetComponent<VX::RootObject>();
    return scene && (scene->bClosing || VX::ScenesLoader::HasUnloadUnderWay(scene));
}

void StartGame() {
    if (const Ref<VX::GameManager> game = VX::GameManager::Instance()) game->StartGame();
}

} // namespace

void qvCreateProfile::LoadPanel(const std::string& name) {
    if (const Ref<VX::GameScenesManager> scenes = VX::GameScenesManager::Instance())
        scenes->LoadPanel(name, /*manualRunOperation=*/false);
}

void qvCreateProfile::OnFirstFrame() {
    if (const Ref<VX::RootObject> root = VX::ScenesLoader::GetSceneRoot(&Owner())) mRoot = &root->Owner();
    StartRoutine(SetDefaultName());
}

Routine qvCreateProfile::SetDefaultName() {
    // PassForTests waits one frame more than this, so a change to the count here has to be matched
    // there.
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    if (!ProfileName) {
        Log::Error("ProfileNameObject == null");
        co_return;
    }
    std::string candidate = DefaultName;
    // The test uses the upper-cased form because profiles are stored that way, while the field
    // shows the mixed case. With PLAYER and PLAYER1 taken, the result is Player2. The bound makes
    // Player100 the last name offered, so the loop ends even if every name is taken.
    for (int n = 1; VX::Profile::IsProfileExist(UpperCased(candidate)) && n != 101; ++n)
        candidate = DefaultName + std::to_string(n);
    ProfileName->SetText(candidate);
}

std::string qvCreateProfile::GetInputName() {
    if (!ProfileName) {
        Log::Error("ProfileName not selected!");
        return {};
    }
    const std::string name = Trimmed(ProfileName->GetText());
    // The field keeps the letter case as typed; only the returned name is upper-cased. An empty
    // result stands for a missing field as well as blank input, and the callers answer both with
    // the name prompt.
    ProfileName->SetTextWithoutNotify(name);
    return UpperCased(name);
}

void qvCreateProfile::SelectDifficulty() {
    using Difficulty = VX::GameManager::GameDifficulty;
    const std::pair<Ref<UI::Toggle>, Difficulty> choices[] = {{CasualToggleStandard, Difficulty::Casual},
                                                              {AdvancedToggleStandard, Difficulty::Hard},
                                                              {ExpertToggleStandard, Difficulty::Expert}};
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    // The order of the array decides if several toggles are on: casual wins over advanced,
    // advanced over expert.
    for (const auto& [toggle, difficulty] : choices) {
        if (!toggle || !toggle->IsOn()) continue;
        if (game) {
            game->SetDifficulty(difficulty);
            game->SetDifficultyMG(difficulty);
        }
        return;
    }
}

void qvCreateProfile::SelectAHOByDefault() {
    const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
    const Ref<Adv::advAction> mode =
        actions ? actions->GetAction(HOModeSelectActionSceneName, HOModeSelectActionName) : Ref<Adv::advAction>();
    if (!mode) {
        Log::Error("hoModeSelectAction == null");
        return;
    }
    // Executed stands for drag-to-use, the flag that HOModeSelector later reads to place its
    // slider.
    mode->SetExecuted(true);
}

// Needs the right profile to be selected already, since none of these calls names one. Difficulty
// and search mode are set before StartGame, so the game begins with them.
void qvCreateProfile::FinishNaming() {
    VX::Profile::SetProfileNamed();
    SelectDifficulty();
    SelectAHOByDefault();
    StartGame();
}

// --- A new profile ---

void qvNewProfile::OnButtonClick() {
    // A click that comes while the scene is closing is dropped, so a second click cannot create
    // another profile on the way out.
    if (IsClosing(mRoot)) return;
    const std::string name = GetInputName();
    if (name.empty()) return LoadPanel("PromptEnterName");
    if (VX::Profile::IsProfileExist(name)) return LoadPanel("ProfileExist");
    // The creation callback receives only a success flag, so the name has to wait here for it.
    _pendingName = name;
    VX::Profile::CreateProfile(name, Callback<bool>(this, &qvNewProfile::OnProfileCreated));
}

void qvNewProfile::OnProfileCreated(bool created) {
    // After a failed creation nothing is selected or started, and the player stays on the naming
    // screen.
    if (!created) return;
    VX::Profile::SelectProfile(_pendingName, Callback<>([] {}));
    FinishNaming();
}

// --- Naming the selected profile ---

void qvRenameProfile::OnButtonClick() {
    const std::string name = GetInputName();
    if (name.empty()) return LoadPanel("PromptEnterName");
    // Keeping the same name skips both the rename and the existence test, which would find the
    // profile itself. Typing "ann" for the selected ANN therefore goes straight to FinishNaming.
    if (name != VX::Profile::GetSelectedProfile()) {
        if (VX::Profile::IsProfileExist(name)) return LoadPanel("ProfileExist");
        VX::Profile::RenameSelectedProfile(name);
    }
    FinishNaming();
}

// --- The panel's test hook ---

void qvCreateProfilePanel::OnFirstFrame() {
    const Ref<VX::TestsManager> tests = VX::TestsManager::Instance();
    if (tests && tests->IsTestsStarted()) StartRoutine(PassForTests());
}

// After the buttons have offered their default name, or the click would only ask for one.
Routine qvCreateProfilePanel::PassForTests() {
    for (int frame = 0; frame < 4; ++frame) co_await NextFrame();
    // Searching for the base class finds either kind of naming button, so one hook serves both
    // panels.
    if (const Ref<qvCreateProfile> button = Owner().GetComponentInChildren<qvCreateProfile>()) button->Click();
}

} // namespace QV1

// The name is not passed here: qvProfilesList::AskDelete stored it in the profile system before
// opening the prompt.
void qvPromtDeleteClick::OnButtonClick() { VX::Profile::OnPromptDeleteProfile(); }
