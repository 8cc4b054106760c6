/*
 * Checks term lookup and language switching against three small language files that the fixture
 * writes before it launches the game. The current language is shared state behind static
 * functions, and changing it raises one event. Labels in a loaded scene follow that event, so the
 * second test watches their text and not the lookup itself.
 */
#include "support/GameTest.h"

#include "Engine/UI/Localization.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class LocalizationTest : public GameTest {
protected:
    void SetUp() override {
        WriteResource("Localization/English.json", R"({"Panels/ID_Adventure_Wrong_click": "That does not work.",
            "Menu/Play": "Play"})");
        WriteResource("Localization/Russian.json", R"({"Panels/ID_Adventure_Wrong_click": "Так не выйдет."})");
        // Russian lacks the menu term and Dutch the panel term, so a lookup can miss in one
        // language and succeed in another.
        WriteResource("Localization/Dutch.json", R"({"Menu/Play": "Spelen"})");
        Launch();
    }
};

TEST_F(LocalizationTest, TermsComeInTheCurrentOrAForcedLanguage) {
    // English leads and Dutch comes before Russian, which is not the order in which the files were
    // written.
    EXPECT_THAT(Localization::Languages(), testing::ElementsAre("English", "Dutch", "Russian"));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::Translate("Panels/ID_Adventure_Wrong_click"), "That does not work.");
    EXPECT_EQ(Localization::Translate("Panels/ID_Adventure_Wrong_click", "Russian"), "Так не выйдет.");

    int raised = 0;
    Localization::OnLocalize.Add([&raised] { ++raised; });
    EXPECT_TRUE(Localization::SetCurrentLanguage("Dutch"));
    // Choosing the language that is already current succeeds but raises nothing, so the count
    // stays at 1.
    EXPECT_TRUE(Localization::SetCurrentLanguage("Dutch"));
    EXPECT_EQ(raised, 1);
    ExpectError("no texts in the language \"Klingon\"");
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Dutch");

    // A missing term shows its id, and costs one error however often it is asked for.
    ExpectError("There is no term \"Menu/Quit\" in Dutch");
    EXPECT_EQ(Localization::Translate("Menu/Quit"), "Menu/Quit");
    EXPECT_EQ(Localization::Translate("Menu/Quit"), "Menu/Quit");
    EXPECT_FALSE(Localization::Find("Menu/Quit"));
}

TEST_F(LocalizationTest, TheLocalizeComponentShowsItsTermAndFollowsTheLanguage) {
    LoadScene(R"({"children": {"Label": {"Text": {}, "Localize": {"Term": "Menu/Play"}},
        "Hidden": {"active": false, "Text": {}, "Localize": {"Term": "Menu/Play"}}}})");
    const Ref<Text> label = Find<Text>("Test/Label");
    EXPECT_EQ(label->GetText(), "Play");

    Localization::SetCurrentLanguage("Dutch");
    EXPECT_EQ(label->GetText(), "Spelen");
    // An inactive one catches up when it is shown.
    Find("Test/Hidden")->SetActive(true);
    EXPECT_EQ(Find<Text>("Test/Hidden")->GetText(), "Spelen");

    const Ref<Localize> localize = Find<Localize>("Test/Label");
    localize->SetTerm("Panels/ID_Adventure_Wrong_click");
    // A new term alone leaves the old text standing; the forced call below looks it up and shows
    // the id, as Dutch has no such term.
    EXPECT_EQ(label->GetText(), "Spelen");
    ExpectError("There is no term \"Panels/ID_Adventure_Wrong_click\" in Dutch");
    localize->OnLocalize(/*force=*/true);
    EXPECT_EQ(label->GetText(), "Panels/ID_Adventure_Wrong_click");
}

} // namespace
