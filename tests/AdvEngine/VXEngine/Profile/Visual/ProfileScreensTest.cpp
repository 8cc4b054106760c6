/*
 * Checks two small profile screens: the filter on the name field, and the simple panel that
 * creates a profile from a typed name. SetUp writes a scene for each, launches and loads the
 * profiles, and Open then brings up the one a test needs. The filter is watched by setting the
 * field's text and reading it straight back, while creation is followed through the selected
 * profile and the panels that open or close.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Profile/Visual/NewProfileVisual.h"
#include "AdvEngine/VXEngine/Profile/Visual/ProfilePanels.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "support/GameTest.h"

#include <fmt/format.h>

using namespace Engine;
using namespace VX;

namespace {

/// An interface panel: a root, a canvas with an event system, and `children` under it.
std::string Panel(std::string_view components, std::string_view children) {
    // The braces are doubled for fmt, and components must bring their own trailing comma.
    return fmt::format(R"({{"RootObject": {{"sceneType": "Interface"}}, "Canvas": {{}}, {} "children": {{
        "Events": {{"EventSystem": {{}}, "PointerInputModule": {{}}}}, {}}}}})",
                       components, children);
}

class ProfileScreensTest : public GameTest {
protected:
    void SetUp() override {
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
        WriteScene("Field", Panel("", R"("Name": {"Image": {}, "TextField": {}, "ProfileValidationInput": {}})"));
        // The typed name sits in a plain Text here, so a test can set it without going through an
        // input field.
        WriteScene("NewProfile", Panel(R"("NewProfileVisual": {"ProfileNameObject": "Typed",
                                              "SceneName_ProfileExist": "ProfileExist"},)",
                                       R"("Typed": {"Text": {}})"));
        WriteScene("ProfileExist", Panel("", R"("Text": {"Text": {}})"));
        Launch();
        bool ready = false;
        Profile::Init([&ready] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
    }

    void Open(const std::string& panel) {
        ProfilePanels::Load(panel);
        ASSERT_TRUE(StepUntil([&] { return bool(Find(panel)); }, 5)) << panel;
        Step(2);
    }
};

} // namespace

TEST_F(ProfileScreensTest, TheNameFilterKeepsLettersDigitsAndSpaces) {
    Open("Field");
    const Ref<UI::TextField> field = Find<UI::TextField>("Field/Name");
    // Dropping "-" and "!" leaves " ab c", and because something was dropped the leading blank is
    // removed too, giving "ab c".
    field->SetText(" a-b c!");
    EXPECT_EQ(field->GetText(), "ab c") << "the leading blank goes because other characters were dropped";
    field->SetText(" ab");
    EXPECT_EQ(field->GetText(), " ab") << "a leading blank alone is left as typed";
    // Letters outside ASCII are kept, while the tab is dropped because it does not count as a
    // space.
    field->SetText("Ёлка 7\t");
    EXPECT_EQ(field->GetText(), "Ёлка 7");
    // The field was corrected just before, so this checks that the next change is still filtered
    // as a new one.
    field->SetText("Ёлка 7x");
    EXPECT_EQ(field->GetText(), "Ёлка 7x") << "the correction's own change note is not taken for typing";
}

TEST_F(ProfileScreensTest, TheSimplePanelNamesWhatItCreatesAndClosesItself) {
    Open("NewProfile");
    Find<UI::Text>("NewProfile/Typed")->SetText("Zoe");
    Find<NewProfileVisual>("NewProfile")->CreateClick();
    // Unlike the edit panel, this one keeps the name as typed and does not turn it into capitals.
    StepUntil([&] { return Profile::GetSelectedProfile() == "Zoe"; }, 5);
    Step(3);
    EXPECT_TRUE(Profile::LoadGlobalVar<bool>(ProfileVars::PROFILE_NAMED_VAR, false))
        << "named, so it is uploaded and no cloud profile takes its place";
    StepUntil([&] { return !Find("NewProfile"); }, 5);
    EXPECT_FALSE(Find("NewProfile"));

    // A taken name opens its panel and creates nothing.
    Open("NewProfile");
    Find<UI::Text>("NewProfile/Typed")->SetText("Zoe");
    Find<NewProfileVisual>("NewProfile")->CreateClick();
    StepUntil([&] { return bool(Find("ProfileExist")); }, 5);
    EXPECT_TRUE(Find("ProfileExist"));
    // The default profile and the first Zoe; the second attempt added none.
    EXPECT_EQ(Profile::GetNumProfiles(), 2);
}
