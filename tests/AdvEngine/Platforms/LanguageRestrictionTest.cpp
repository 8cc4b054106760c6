/*
 * Checks that objects and open panels follow a change of language while the game runs. French and
 * German tables are written before the launch so that both languages can be chosen.
 * LanguageRestriction switches its own object on or off by the entry for the current language, and
 * the panel's labels replace their text in place.
 */
#include "support/GameTest.h"

#include "AdvEngine/Platforms/LanguageRestriction.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Text.h"

using namespace VX;
namespace Localization = Engine::UI::Localization;

namespace {

class LanguageRestrictionTest : public GameTest {
protected:
    void SetUp() override {
        WriteResource("Localization/French.json", R"({"FrontEnd/ID_BonusClosed_Title": "Scelle",
            "FrontEnd/ID_BonusClosed": "L'aile ouvre plus tard.", "FrontEnd/ID_Ok": "Bien"})");
        WriteResource("Localization/German.json", R"({"FrontEnd/ID_BonusClosed_Title": "Versiegelt",
            "FrontEnd/ID_BonusClosed": "Der Fluegel oeffnet spaeter.", "FrontEnd/ID_Ok": "Gut"})");
        Launch();
    }
};

} // namespace

TEST_F(LanguageRestrictionTest, AnObjectFollowsEveryChangeOfLanguageAndComesBackAfterASwitchBack) {
    // The English entry leaves "IsEnable" out and still shows the note, so an entry hides its
    // object only when it says so.
    LoadScene(R"({"children": {"Note": {"LanguageRestriction": {"LanguageInfos": [
        {"LangName": "English"}, {"LangName": "French", "IsEnable": false}]}}}})");
    const Ref<SceneObject> note = Find("Test/Note");
    EXPECT_TRUE(note->IsActiveSelf());

    ASSERT_TRUE(Localization::SetCurrentLanguage("French"));
    EXPECT_FALSE(note->IsActiveSelf());
    ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
    EXPECT_TRUE(note->IsActiveSelf()) << "hidden, it still listens";

    ASSERT_TRUE(Localization::SetCurrentLanguage("French"));
    // The change goes straight from French to German, so the note is hidden when a language
    // without an entry arrives and has to be switched on again.
    ASSERT_TRUE(Localization::SetCurrentLanguage("German"));
    EXPECT_TRUE(note->IsActiveSelf()) << "a language without an entry shows it";
    EXPECT_EQ(CountLogged("LANG INFO NOT FOUND: German ON GAME OBJECT: Note"), 1);

    const Ref<LanguageRestriction> restriction = note->GetComponent<LanguageRestriction>();
    // Meeting German above only logged a message and added no entry; AddNewLangInfo is what adds
    // one.
    EXPECT_FALSE(restriction->IsLangInfoExist("German"));
    restriction->AddNewLangInfo("German");
    EXPECT_TRUE(restriction->IsLangInfoExist("German"));

    Destroy(Find("Test"));
    Step();
    EXPECT_TRUE(Localization::SetCurrentLanguage("English")) << "a destroyed restriction hears nothing more";
}

TEST_F(LanguageRestrictionTest, AnOpenPanelShowsTheNewLanguage) {
    GameScenesManager::Instance()->LoadPanel("BonusConten_NotAvaible");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("BonusConten_NotAvaible"); }, 5));
    Step(2);
    const Ref<Engine::UI::Text> text = Find<Engine::UI::Text>("BonusConten_NotAvaible/Canvas/Frame/Paper/Text");
    const Ref<Engine::UI::Text> button = Find<Engine::UI::Text>("BonusConten_NotAvaible/Canvas/Frame/Paper/Ok/Label");
    // The English wording is taken from the game's own table, so a change of that text does not
    // break the test. The French strings below are those the fixture wrote.
    EXPECT_EQ(text->GetText(), Localization::Translate("FrontEnd/ID_BonusClosed", "English"));

    ASSERT_TRUE(Localization::SetCurrentLanguage("French"));
    // The labels are read one frame after the change, without the panel being loaded again.
    Step();
    EXPECT_EQ(text->GetText(), "L'aile ouvre plus tard.");
    EXPECT_EQ(button->GetText(), "Bien");
}
