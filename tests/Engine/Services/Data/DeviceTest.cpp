/*
 * Checks how the running machine and game are identified: a stored device id, fresh GUIDs, the
 * system language and the package id. Tests that depend on stored state go through Launch and
 * Relaunch of the shared fixture, with options.dataFolder choosing the folder for the next run.
 * The language test works on the environment of the test process itself, so it saves those
 * variables first and puts them back.
 */
#include "support/GameTest.h"

#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Files/Settings.h"

#include <regex>

using namespace Engine;

namespace {

using DeviceTest = GameTest;

TEST_F(DeviceTest, TheIdIsRandomOnceThenKeptInTheDataFolder) {
    Launch();
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the run that holds the id ends at the relaunch.
    const std::string id = Device::Id();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    Relaunch();
    EXPECT_EQ(Device::Id(), id);

    // The folder is declared here so that it outlives both relaunches below, which use it as their
    // data folder.
    const TemporaryFolder other;
    options.dataFolder = other.Path();
    Relaunch();
    EXPECT_NE(Device::Id(), id) << "another data folder is another device";

    // A stored id that is not 32 lower-case hex digits must be replaced, not returned.
    other.Write("device-id", "not an id");
    Relaunch();
    EXPECT_TRUE(std::regex_match(Device::Id(), std::regex("[0-9a-f]{32}")));
}

TEST_F(DeviceTest, GuidsAreLowerCaseAndNew) {
    const std::string guid = Device::NewGuid();
    // The fixed 4 is the version digit of a random GUID, and [89ab] holds its variant bits.
    EXPECT_TRUE(
        std::regex_match(guid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << guid;
    EXPECT_NE(Device::NewGuid(), guid);
}

TEST_F(DeviceTest, TheLanguageComesFromTheLocale) {
    // The first non-empty variable wins, in the order LANGUAGE, LC_ALL, LANG. LANGUAGE is a
    // colon-separated list: in "xx:fr_FR" the unknown xx is passed over and French is taken,
    // although LANG says ru_RU.
    const struct {
        const char* language;
        const char* all;
        const char* lang;
        std::string_view name;
    } examples[] = {
        {"", "", "ru_RU.UTF-8", "Russian"},  {"", "de_DE.UTF-8", "ru_RU.UTF-8", "German"},
        {"xx:fr_FR", "", "ru_RU", "French"}, {"", "", "zh_TW.UTF-8", "ChineseTraditional"},
        {"", "", "pt-BR", "Portuguese"},
    };
    // The value is copied because a later setenv may invalidate the pointer from getenv. An empty
    // optional means unset, which differs from set but empty.
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return std::pair<const char*, std::optional<std::string>>(name, value ? std::optional<std::string>(value)
                                                                              : std::nullopt);
    };
    const std::pair<const char*, std::optional<std::string>> saved[] = {keep("LANGUAGE"), keep("LC_ALL"),
                                                                        keep("LC_MESSAGES"), keep("LANG")};
    // LC_MESSAGES is not part of the examples, so a value inherited from the machine could decide
    // the result.
    unsetenv("LC_MESSAGES");
    for (const auto& example : examples) {
        setenv("LANGUAGE", example.language, 1);
        setenv("LC_ALL", example.all, 1);
        setenv("LANG", example.lang, 1);
        EXPECT_EQ(Device::SystemLanguage(), example.name) << example.lang;
    }
    // LANGUAGE and LC_ALL are still empty from the last example, so LANG alone decides.
    setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(Device::SystemLanguageCode(), "ru");
    for (const auto& [name, value] : saved) value ? setenv(name, value->c_str(), 1) : unsetenv(name);

    EXPECT_EQ(Device::PlatformName(), "Linux");
    EXPECT_THAT(Device::SystemName(), testing::StartsWith("Linux "));
    EXPECT_FALSE(Device::Model().empty());
}

TEST_F(DeviceTest, ThePackageIdIsTheGamesUnlessAnEditionIsSet) {
    Launch();
    EXPECT_EQ(Device::PackageId(), "mournvale");
    // The setting takes effect without a relaunch.
    ASSERT_TRUE(Settings::Set("packageId", "mournvale.collectors"));
    EXPECT_EQ(Device::PackageId(), "mournvale.collectors");
}

} // namespace
