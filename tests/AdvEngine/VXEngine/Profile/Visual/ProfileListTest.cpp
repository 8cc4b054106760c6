/*
 * Shows the profile list with five rows, an add button, a delete prompt and an edit panel, and
 * presses their buttons as a player would. SetUp builds these scenes from text, launches and loads
 * the profiles, so the default "player" comes first in the list. Tests create and select profiles
 * through Profile, open the list, and then check which rows can be pressed and which show a delete
 * button. Clicks and edits change the profiles, and the list has to follow while it stays open.
 */
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Profile/Visual/ProfileEdit/ProfileEditPanel.h"
#include "AdvEngine/VXEngine/Profile/Visual/ProfilePanels.h"
#include "AdvEngine/VXEngine/Profile/Visual/ProfilesList/ProfileButton.h"
#include "AdvEngine/VXEngine/Profile/Visual/ProfilesList/ProfileVisual.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "support/GameTest.h"

#include <fmt/format.h>

using namespace Engine;
using namespace VX;

namespace {

// Doubled braces come out of fmt as single ones. Components need a trailing comma, since
// "children" is written straight after them.
std::string Panel(std::string_view components, std::string_view children) {
    return fmt::format(R"({{"RootObject": {{"sceneType": "Interface"}}, "Canvas": {{}}, {} "children": {{
        "Events": {{"EventSystem": {{}}, "PointerInputModule": {{}}}}, {}}}}})",
                       components, children);
}

/// A row of the list: its button, its name label, and a delete button that asks first.
std::string RowJson(int index) {
    // The index is the one value filled in, so all other braces are doubled. Each row reuses the
    // names Label and Delete for its own children, and ".." makes the delete button refer to the
    // row above it.
    return fmt::format(R"("Row{0}": {{"Image": {{}}, "Button": {{}}, "ButtonBase": {{}},
        "ProfileButton": {{"ProfileNameObject": "Label", "DeleteButton": "Delete", "PromtDelete_SceneName": "AskDelete"}},
        "children": {{"Label": {{"Text": {{}}}},
                      "Delete": {{"Image": {{}}, "Button": {{}}, "ButtonBase": {{}},
                                  "ProfileDeleteButton": {{"ButtonProfile": ".."}}}}}}}})",
                       index);
}

class ProfileListTest : public GameTest {
protected:
    // Every row is followed by a comma, which is valid because the add button always comes after
    // the rows.
    void SetUp() override {
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
        std::string rows;
        for (int index = 0; index < 5; ++index) rows += RowJson(index) + ",";
        WriteScene("Profiles", Panel(R"("ProfileVisual": {"ProfileButtons": ["Row0", "Row1", "Row2", "Row3", "Row4"],
                                                          "AddProfileButton": "Add", "HideNewProfileButton": false},)",
                                     rows + R"("Add": {"Image": {}, "Button": {}, "ButtonBase": {},
                                                       "ProfileCreateButton": {}})"));
        WriteScene("AskDelete", Panel("", R"("Yes": {"Image": {}, "Button": {}, "ButtonBase": {},
                                                     "ProfilePromtDeleteButton": {}})"));
        // This edit panel has just a name field and an OK button, with no difficulty toggles, so
        // confirming has to work without them.
        WriteScene("CreateProfile", Panel(R"("ProfileEditPanel": {"ProfileName": "Name"},)",
                                          R"("Name": {"Image": {}, "TextField": {}},
                                             "OK": {"Image": {}, "Button": {}, "ButtonBase": {},
                                                    "ProfileEditButtonOK": {"EditProfile": ".."}})"));
        Launch();
        bool ready = false;
        Profile::Init([&ready] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
    }

    // The wait ends as soon as the panel's root exists; the steps after it let the rows take up
    // their profiles before a test looks at them.
    void Open(const std::string& panel) {
        ProfilePanels::Load(panel);
        ASSERT_TRUE(StepUntil([&] { return bool(Find(panel)); }, 5)) << panel;
        Step(5);
    }
    void Create(const std::string& name) {
        bool done = false;
        Profile::CreateProfile(name, [&done] { done = true; });
        StepUntil([&] { return done; }, 5);
    }
    void Select(const std::string& name) {
        bool done = false;
        Profile::SelectProfile(name, [&done] { done = true; });
        StepUntil([&] { return done; }, 5);
        // Gives those who react to the selection time to do so before the next action.
        Step(2);
    }
    static Ref<ProfileButton> Row(int index) { return Find<ProfileButton>(fmt::format("Profiles/Row{}", index)); }
    /// The row's own state; a lock may hold the whole interface for a moment.
    static bool Pressable(int index) {
        return Find<UI::Button>(fmt::format("Profiles/Row{}", index))->IsInteractable();
    }
};

} // namespace

// Six created profiles and the default make seven. The rows show player, ANNA, BORIS, CLARA and
// DAN in that order, so row 1 is the selected one, and EVE and FAY have no row.
TEST_F(ProfileListTest, FiveRowsShowTheFirstProfilesAndOnlyTheSelectedOneCannotBePressed) {
    for (const char* name : {"ANNA", "BORIS", "CLARA", "DAN", "EVE", "FAY"}) Create(name);
    Select("ANNA");
    Open("Profiles");

    EXPECT_EQ(Row(0)->profile, "player");
    EXPECT_EQ(Row(4)->profile, "DAN") << "seven profiles, five rows";
    EXPECT_FALSE(Pressable(1));
    EXPECT_TRUE(Pressable(0));
    EXPECT_TRUE(Find("Profiles/Row0/Delete")->IsActiveSelf());
    EXPECT_FALSE(Find<UI::Button>("Profiles/Add")->IsInteractable()) << "no more than five profiles";

    // Pressing BORIS's row moves the selection, so rows 1 and 2 must swap their states without the
    // list being opened again.
    Find<ButtonBase>("Profiles/Row2")->Click();
    StepUntil([] { return Profile::GetSelectedProfile() == "BORIS"; }, 5);
    Step(3);
    EXPECT_FALSE(Pressable(2));
    EXPECT_TRUE(Pressable(1)) << "the row of the profile no longer selected can be chosen again";
}

// A renamed profile keeps its place: BORIS was third in the list, so BOB must appear in row 2. The
// edit must not make the list treat BOB as the selected profile.
TEST_F(ProfileListTest, AfterEditingAnotherProfileItsRowCanStillBeChosen) {
    Create("ANNA");
    Create("BORIS");
    Select("ANNA");
    Open("Profiles");
    // The edit panel opens while the list is still up, so the list has to learn of the new name by
    // itself.
    ProfileEditPanel::Show("CreateProfile", ProfileEditPanel::EditMode::EditProfile, "BORIS");
    ASSERT_TRUE(StepUntil([] { return bool(Find("CreateProfile")); }, 5));
    Step(5);
    Find<UI::TextField>("CreateProfile/Name")->SetText("Bob");
    Find<ButtonBase>("CreateProfile/OK")->Click();
    Step(10);

    EXPECT_EQ(Row(2)->profile, "BOB");
    EXPECT_TRUE(Pressable(2)) << "the edit announced BOB as selected, yet ANNA still is";
    EXPECT_FALSE(Pressable(1));
    EXPECT_TRUE(Find("CreateProfile")) << "the list listens, so the panel stays open";
}

// Two things keep a profile from being deleted: the selected row hides its delete button, and the
// click on another row's button merely opens the prompt. Only the answer there deletes ANNA.
TEST_F(ProfileListTest, ADeleteAsksFirstAndTheLastProfileCannotBeDeleted) {
    Create("ANNA");
    Select("player");
    Open("Profiles");
    EXPECT_TRUE(Find("Profiles/Row1/Delete")->IsActiveSelf());
    EXPECT_FALSE(Find("Profiles/Row0/Delete")->IsActiveSelf()) << "the selected row offers no delete";
    Find<ButtonBase>("Profiles/Row1/Delete")->Click();
    ASSERT_TRUE(StepUntil([] { return bool(Find("AskDelete")); }, 5));
    Step(5);
    EXPECT_EQ(Profile::GetNumProfiles(), 2) << "nothing is deleted before the answer";
    Find<ButtonBase>("AskDelete/Yes")->Click();
    // The deletion may take several steps after the click, and the list needs a few more to redraw
    // its rows.
    StepUntil([] { return Profile::GetNumProfiles() == 1; }, 5);
    Step(3);
    EXPECT_EQ(Profile::GetNumProfiles(), 1);
    EXPECT_FALSE(Find("Profiles/Row0/Delete")->IsActiveSelf()) << "one profile left";
    // A row without a profile is hidden altogether instead of being shown empty.
    EXPECT_FALSE(Find("Profiles/Row1")->IsActiveSelf());
    EXPECT_TRUE(Find<UI::Button>("Profiles/Add")->IsInteractable());
}
