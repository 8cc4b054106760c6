#include "support/GameTest.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Localizations/LocalizationsPlatform.h"

#include <cstdlib>

using namespace VX;
using Target = PlatformsManager::Target;

namespace {

class LocalizationsPlatformTest : public GameTest {
protected:
    LocalizationsPlatformTest() {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
            unsetenv(name);
        }
    }
    ~LocalizationsPlatformTest() override {
        unsetenv("LANGUAGE");
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }

    static std::string Language() {
        std::string answer;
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
