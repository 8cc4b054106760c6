/*
 * Checks where the game's language comes from by changing the locale, the platform, the
 * application parameters and the saved choice, then asking GetCurrentLanguage. The saved choice
 * wins; without one, a mobile target takes the system's language if the game has texts for it,
 * next comes the language named in the parameters on the same condition, and last English. The
 * locale lives in the process environment, so the fixture clears it before a test and restores it
 * afterwards.
 */
#include "support/GameTest.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Localizations/LocalizationsPlatform.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

#include <cstdlib>

using namespace VX;
using Target = PlatformsManager::Target;

namespace {

class LocalizationsPlatformTest : public GameTest {
protected:
    LocalizationsPlatformTest() {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            // The pointer from getenv can become invalid once the variable is unset, so the value
            // is copied into a string first.
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
            unsetenv(name);
        }
    }
    ~LocalizationsPlatformTest() override {
        // The tests set LANGUAGE; if it was absent at the start, saved_ has no entry for it and
        // only this line removes it.
        unsetenv("LANGUAGE");
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }

    static std::string Language() {
        std::string answer;
        // The answer is returned without a step, so this relies on the callback running inside the
        // call; a later one would write to a dead local.
        LocalizationsPlatform::GetCurrentLanguage([&answer](std::string language) { answer = std::move(language); });
        return answer;
    }

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

} // namespace

TEST_F(LocalizationsPlatformTest, MobileTargetsTakeTheSystemsLanguageWhenTheGameHasItAndDesktopsDoNot) {
    WriteResource("Localization/French.json", R"({"Panels/ID_Title": "Vallee"})");
    WriteResource("Localization/PortugueseBrazil.json", R"({"Panels/ID_Title": "Vale"})");
    WriteResource("Application.json", R"({"vxApplicationParams": {}})");
    Launch();
    struct Case {
        Target target;
        const char* locale;
        const char* language;
    };
    const std::vector<Case> cases = {
        {Target::Android, "fr_FR.UTF-8", "French"},
        {Target::Ios, "pt_BR.UTF-8", "PortugueseBrazil"},
        // Known to the table, but the game has no German texts.
        {Target::Android, "de_DE.UTF-8", "English"},
        // Not in the table at all.
        {Target::Android, "ko_KR.UTF-8", "English"},
        {Target::PC, "fr_FR.UTF-8", "English"},
        {Target::Switch, "fr_FR.UTF-8", "English"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.locale);
        setenv("LANGUAGE", row.locale, 1);
        PlatformsManager::UseFactory(row.target);
        EXPECT_EQ(Language(), row.language);
    }
}

TEST_F(LocalizationsPlatformTest, ThePlayersChoiceWinsOverDetection) {
    WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
    Launch();
    bool ready = false;
    Profile::Init([&ready] { ready = true; });
    ASSERT_TRUE(StepUntil([&ready] { return ready; }));
    PlatformsManager::UseFactory(Target::Android);
    setenv("LANGUAGE", "fr_FR.UTF-8", 1);
    // No German texts are written here, so the result also shows that a saved choice is taken
    // without asking whether the game has it.
    Profile::SaveGlobalVar(LocalizationsPlatform::SELECTED_LANG_VAR, std::string("German"), /*bCommon=*/true);
    EXPECT_EQ(Language(), "German");
}

TEST_F(LocalizationsPlatformTest, TheParametersLanguageIsTakenWhenTheGameHasIt) {
    WriteResource("Localization/French.json", R"({"Panels/ID_Title": "Vallee"})");
    struct Case {
        const char* fixed;
        Target target;
        const char* locale;
        const char* language;
    };
    // The last row shows the order: German is refused for want of texts, then the French of the
    // parameters is taken before English is reached.
    for (const Case& row :
         {Case{"French", Target::PC, "en_GB.UTF-8", "French"}, Case{"Klingon", Target::PC, "fr_FR.UTF-8", "English"},
          Case{"UNKNOWN", Target::PC, "fr_FR.UTF-8", "English"},
          // The system's language comes first where it is one of the game's.
          Case{"English", Target::Android, "fr_FR.UTF-8", "French"},
          Case{"French", Target::Android, "de_DE.UTF-8", "French"}}) {
        SCOPED_TRACE(row.fixed);
        // The parameters are written before each Launch and the game is quit after each row, so a
        // row runs with its own file. The doubled braces come out single in the JSON.
        WriteResource("Application.json",
                      fmt::format(R"({{"vxApplicationParams": {{"CurrentLanguage": "{}"}}}})", row.fixed));
        Launch();
        setenv("LANGUAGE", row.locale, 1);
        PlatformsManager::UseFactory(row.target);
        EXPECT_EQ(Language(), row.language);
        Quit();
    }
}
