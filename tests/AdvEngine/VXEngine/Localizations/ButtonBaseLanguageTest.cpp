/*
 * Runs the language toggles from click to stored choice, then checks the tables that map a system
 * language to one of the game's. A click switches a toggle, its ButtonBaseLanguage changes the
 * current language, saves it in a global profile variable and raises OnLangChanged, and a
 * LocalizableSprite shows or hides by the current language when its scene loads. The fixture
 * launches the game and waits for the profile before a scene is loaded, because the choice is
 * stored there.
 */
#include "AdvEngine/VXEngine/Localizations/ButtonBaseLanguage.h"
#include "AdvEngine/VXEngine/Localizations/LocalizationsPlatform.h"
#include "AdvEngine/VXEngine/Localizations/LocalizationsPlatformBase.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Toggle.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

// Two language toggles of one group, as the options panel has them.
constexpr std::string_view kLanguages = R"({"Canvas": {}, "ToggleGroup": {}, "children": {
    "Events": {"EventSystem": {}, "PointerInputModule": {}},
    "English": {"RectTransform": {"AnchoredPosition": [-100, 0], "SizeDelta": [60, 60]}, "Image": {},
                "Toggle": {"Group": ".."}, "ButtonBase": {}, "ButtonBaseLanguage": {"Language": "English"}},
    "French": {"RectTransform": {"AnchoredPosition": [100, 0], "SizeDelta": [60, 60]}, "Image": {},
               "Toggle": {"Group": ".."}, "ButtonBase": {}, "ButtonBaseLanguage": {"Language": "French"}},
    "Sign": {"LocalizableSprite": {"Language": "english"}}}})";

// Click points in the 1280 by 720 view: its centre 640, 360 moved by the anchored -100 and 100 of
// the toggles.
constexpr Engine::Vec2 kEnglish{540, 360};
constexpr Engine::Vec2 kFrench{740, 360};

class ButtonBaseLanguageTest : public GameTest {
protected:
    void SetUp() override {
        WriteResource("Localization/French.json", R"({"Panels/ID_Title": "Vallee"})");
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
        Launch();
        bool ready = false;
        Profile::Init([&ready] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
        // The lambda keeps its own shared_ptr, so the list stays alive for as long as the handler
        // is held, even past the fixture.
        ButtonBaseLanguage::OnLangChanged.Add(
            changes, [changes = changes](std::string language) { changes->push_back(language); });
    }

    static bool Saved() { return Profile::IsGlobalVarExist(LocalizationsPlatform::SELECTED_LANG_VAR, true); }

    std::shared_ptr<std::vector<std::string>> changes = std::make_shared<std::vector<std::string>>();
    InputDriver input{[this] { Step(); }};
};

} // namespace

TEST_F(ButtonBaseLanguageTest, TheCurrentLanguageShowsOnWithoutBeingSavedAndAnotherIsChosenByItsToggle) {
    LoadScene(kLanguages);
    Step(2);
    EXPECT_TRUE(Find<UI::Toggle>("Test/English")->IsOn());
    EXPECT_FALSE(Find<UI::Toggle>("Test/French")->IsOn());
    EXPECT_TRUE(Find("Test/Sign")->IsActiveSelf()) << "shown in its language, whatever the case";
    EXPECT_FALSE(Saved()) << "showing the language is no choice: detection must still run next time";

    // English is on already, so this click must not count as a choice; a saved value would take
    // the place of detection at the next start.
    input.Click(kEnglish);
    EXPECT_FALSE(Saved()) << "the toggle already on changes nothing";
    EXPECT_TRUE(changes->empty());

    input.Click(kFrench);
    EXPECT_EQ(UI::Localization::CurrentLanguage(), "French");
    EXPECT_EQ(Profile::LoadGlobalVar<std::string>(LocalizationsPlatform::SELECTED_LANG_VAR, true), "French");
    // The single entry shows that switching English off through the group does not raise a second
    // change.
    EXPECT_EQ(*changes, std::vector<std::string>{"French"});
    EXPECT_FALSE(Find<UI::Toggle>("Test/English")->IsOn());

    std::string next;
    LocalizationsPlatform::GetCurrentLanguage([&next](std::string language) { next = std::move(language); });
    EXPECT_EQ(next, "French") << "the choice is what the next start finds";
    // The old scene has to be gone before the same one is loaded, or Find could meet the first
    // Sign. The new Sign is for english and hides now that French is current.
    Destroy(Find("Test"));
    Step();
    LoadScene(kLanguages);
    EXPECT_FALSE(Find("Test/Sign")->IsActiveSelf());
}

TEST(LocalizationComparerTest, SystemLanguagesMapToTheGamesOrToEnglish) {
    // A name in the table is translated, such as Portuguese to PortugueseBrazil, while one without
    // an entry falls back to English; ChineseTraditional is not folded into ChineseSimplified.
    for (const auto& [system, language] :
         std::vector<std::pair<std::string, std::string>>{{"Portuguese", "PortugueseBrazil"},
                                                          {"Chinese", "ChineseSimplified"},
                                                          {"Korean", "Korean"},
                                                          {"ChineseTraditional", "English"},
                                                          {"Swahili", "English"},
                                                          {"", "English"}}) {
        EXPECT_EQ(LocalizationComparer::Compare(system), language) << system;
    }
    // The mobile table has no Korean: a Korean phone plays in English.
    EXPECT_EQ(LocalizationsPlatformMobile::MappedLanguage("Korean"), "");
    EXPECT_EQ(LocalizationsPlatformMobile::MappedLanguage("Portuguese"), "PortugueseBrazil");
}
