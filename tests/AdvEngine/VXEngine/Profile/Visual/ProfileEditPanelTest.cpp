/*
 * Opens the profile edit panel in a small scene of its own and drives it through its text field,
 * its toggles and ConfirmClick. SetUp writes the scenes, launches and loads the profiles, so every
 * test starts with the default profile "player" already in the list. Show then opens the panel in
 * create or edit mode, and the results are read back through Profile and GameManager. Whether
 * anybody listens to OnProfileEdited decides if the panel closes after confirming, and the two
 * tests cover one case each.
 */
#include "AdvEngine/VXEngine/Profile/Visual/ProfileEdit/ProfileEditPanel.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Profile/Visual/ProfilePanels.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"
#include "support/GameTest.h"

#include <fmt/format.h>

using namespace Engine;
using namespace VX;
using testing::ElementsAre;
using Mode = ProfileEditPanel::EditMode;
using Difficulty = GameManager::GameDifficulty;

namespace {

// Doubled braces are fmt's way of writing single ones. Text passed as components must end with a
// comma because "children" follows it, while children must not, as it comes last.
std::string Panel(std::string_view components, std::string_view children) {
    return fmt::format(R"({{"RootObject": {{"sceneType": "Interface"}}, "Canvas": {{}}, {} "children": {{
        "Events": {{"EventSystem": {{}}, "PointerInputModule": {{}}}}, {}}}}})",
                       components, children);
}

class ProfileEditPanelTest : public GameTest {
protected:
    // The scenes are written before the launch. ProfileExist and PromptEnterName hold nothing but
    // a text, since the tests only ask whether the panel opened them.
    void SetUp() override {
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
        WriteScene("CreateProfile",
                   Panel(R"("ProfileEditPanel": {"ProfileName": "Name", "CasualToggleStandard": "Casual",
                              "AdvancedToggleStandard": "Advanced", "ExpertToggleStandard": "Expert",
                              "CasualMinigameToggleStandard": "CasualMG"},)",
                         R"("Name": {"Image": {}, "TextField": {}, "ProfileValidationInput": {}},
                            "Casual": {"Image": {}, "Toggle": {}}, "Advanced": {"Image": {}, "Toggle": {}},
                            "Expert": {"Image": {}, "Toggle": {}}, "CasualMG": {"Image": {}, "Toggle": {}})"));
        WriteScene("ProfileExist", Panel("", R"("Text": {"Text": {}})"));
        WriteScene("PromptEnterName", Panel("", R"("Text": {"Text": {}})"));
        Launch();
        bool ready = false;
        Profile::Init([&ready] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
    }

    /// Opens the panel as a button would and waits until it has filled itself in.
    Ref<ProfileEditPanel> Show(Mode mode, std::string name = {}) {
        ProfileEditPanel::Show("CreateProfile", mode, std::move(name));
        StepUntil([] { return bool(Find("CreateProfile")); }, 5);
        // Finding the scene's root is not enough: the panel needs some further steps to fill in
        // its name and toggles.
        Step(5);
        return Find<ProfileEditPanel>("CreateProfile");
    }
    static Ref<UI::TextField> Field() { return Find<UI::TextField>("CreateProfile/Name"); }
    static Ref<UI::Toggle> Toggle(std::string_view name) {
        return Find<UI::Toggle>(fmt::format("CreateProfile/{}", name));
    }

    // Makes a profile directly through Profile, without the panel, and steps until the callback
    // reports it done.
    void Create(const std::string& name) {
        bool done = false;
        Profile::CreateProfile(name, [&done] { done = true; });
        StepUntil([&] { return done; }, 5);
    }
    void Confirm(const Ref<ProfileEditPanel>& panel) {
        panel->ConfirmClick();
        Step(10);
    }

    static std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        for (const ProfileInfo& info : Profile::GetProfileInfos()) names.push_back(info.ProfileName);
        return names;
    }
};

} // namespace

// The proposal skips names in use without regard to case: "player", "PLAYER" and "PLAYER1" rule
// out Player and Player1, which leaves Player2. Confirming stores it in capitals.
TEST_F(ProfileEditPanelTest, CreatingProposesAFreeNameAndStoresTheChoices) {
    Create("PLAYER");
    Create("PLAYER1");
    Ref<ProfileEditPanel> panel = Show(Mode::CreateProfile);
    EXPECT_EQ(Field()->GetText(), "Player2");
    EXPECT_TRUE(Toggle("Advanced")->IsOn()) << "a new profile starts at Hard";
    // The toggles are switched by hand, the old one off and the new one on, so that exactly one
    // difficulty is on when the panel is confirmed.
    Toggle("Advanced")->SetIsOn(false);
    Toggle("Expert")->SetIsOn(true);
    Confirm(panel);

    EXPECT_EQ(Profile::GetSelectedProfile(), "PLAYER2");
    EXPECT_TRUE(Profile::LoadGlobalVar<bool>(ProfileVars::PROFILE_NAMED_VAR, false));
    EXPECT_EQ(GameManager::Instance()->GetDifficulty(), Difficulty::Expert);
    StepUntil([] { return !Find("CreateProfile"); }, 5);
    EXPECT_FALSE(Find("CreateProfile")) << "with nobody listening the panel closes itself";

    // Taken and empty names are answered by their panels, and nothing is made.
    panel = Show(Mode::CreateProfile);
    // Differs from the stored PLAYER2 in case alone and must still count as taken.
    Field()->SetText("player2");
    Confirm(panel);
    EXPECT_TRUE(Find("ProfileExist"));
    // A lone blank is treated like an empty name.
    Field()->SetText(" ");
    Confirm(panel);
    EXPECT_TRUE(Find("PromptEnterName"));
    EXPECT_THAT(ListedNames(), ElementsAre("player", "PLAYER", "PLAYER1", "PLAYER2"));
}

TEST_F(ProfileEditPanelTest, EditingAnotherProfileRenamesItsFileAndKeepsTheSelection) {
    Create("ANNA");
    Create("BORIS");
    bool selected = false;
    // ANNA is selected explicitly so that the edit below concerns a profile other than the current
    // one.
    Profile::SelectProfile("ANNA", [&selected] { selected = true; });
    StepUntil([&] { return selected; }, 5);

    std::vector<std::string> edited;
    // This listener is also what keeps the panel open after confirming, which the last check
    // relies on.
    ProfileEditPanel::OnProfileEdited.Add([&edited](std::string name) { edited.push_back(name); });
    const Ref<ProfileEditPanel> panel = Show(Mode::EditProfile, "BORIS");
    EXPECT_EQ(Field()->GetText(), "BORIS");
    EXPECT_TRUE(Toggle("Advanced")->IsOn());
    Toggle("Advanced")->SetIsOn(false);
    Toggle("Casual")->SetIsOn(true);
    Field()->SetText("Bob");
    Confirm(panel);

    EXPECT_THAT(edited, ElementsAre("BOB"));
    EXPECT_EQ(Profile::GetSelectedProfile(), "ANNA");
    EXPECT_THAT(ListedNames(), ElementsAre("player", "ANNA", "BOB"));
    std::shared_ptr<ProfileData> bob;
    // The data must have arrived by the time Load returns, as it is checked without a Step.
    Profile::Load(ProfileEditPanel::GetProfileGuid("BOB"), [&bob](std::shared_ptr<ProfileData> data) { bob = data; });
    ASSERT_TRUE(bob);
    // The difficulty is read from BOB's own data, because the call without an argument would not
    // show that the choice went to BOB while ANNA is selected.
    EXPECT_EQ(GameManager::Instance()->GetDifficulty(*bob), Difficulty::Casual);
    EXPECT_TRUE(Find("CreateProfile")) << "someone listens, so the panel stays open";
}
