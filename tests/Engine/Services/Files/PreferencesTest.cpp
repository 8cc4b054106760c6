/*
 * Checks that preferences, settings and user folders come out right on disk and in later runs. A
 * test writes values through the running game or puts a file in place before Launch, then uses
 * Relaunch to see what the next run reads back. The data folder is the state shared by the runs.
 * Some tests damage a file or block the folder to see that nothing is lost and that secrets stay
 * out of the log.
 */
#include "support/GameTest.h"

#include "Engine/Services/Files/Folders.h"
#include "Engine/Services/Files/Preferences.h"
#include "Engine/Services/Files/Settings.h"

using namespace Engine;

namespace {

namespace fs = std::filesystem;

using PreferencesTest = GameTest;

TEST_F(PreferencesTest, ValuesOutliveTheRunWithTheirKinds) {
    Launch();
    // The tab, the quotes and the Cyrillic letters must all survive being written to JSON and read
    // again.
    Preferences::SetText("name", "Вера\t\"quoted\"");
    Preferences::SetInt("count", -7);
    // 0.1f has no exact binary form, so the exact comparison after the restart passes only if the
    // file keeps enough digits to give the same float back.
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    Relaunch();

    EXPECT_EQ(Preferences::GetText("name"), "Вера\t\"quoted\"");
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_FALSE(Preferences::Has("gone"));
    // Another kind, or no value, gives the fallback.
    EXPECT_EQ(Preferences::GetInt("name", 5), 5);
    // Even a whole number is not converted: "count" holds -7, yet asking for a float gives 2.5 and
    // not -7.0.
    EXPECT_EQ(Preferences::GetFloat("count", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::GetText("count", "none"), "none");
    EXPECT_EQ(Preferences::GetText("missing", "none"), "none");

    Preferences::DeleteAll();
    Relaunch();
    EXPECT_FALSE(Preferences::Has("name"));
}

TEST_F(PreferencesTest, AFailedFlushIsLoggedAndKeepsTheChangesForTheNextTry) {
    // An ordinary file takes the path that the data folder needs, so the folder cannot be made and
    // the flush fails.
    data.Write("blocked", "a file where the data folder should be");
    options.dataFolder = data.Path() / "blocked";
    Launch();
    Preferences::SetInt("count", 3);
    ExpectError("Could not save", 1);
    EXPECT_FALSE(Preferences::Flush());

    // With the path free again, the second Flush succeeds without another SetInt, so the failed
    // one must have kept the change pending.
    fs::remove(data.Path() / "blocked");
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_THAT(data.Read("blocked/preferences.json"), testing::HasSubstr("\"count\": 3"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideNotOverwritten) {
    // The text stops after the comma. The 3 is still readable by eye, but the next run must not
    // salvage it.
    data.Write("preferences.json", "{\"count\": 3,");
    ExpectError("damaged");
    Launch();
    EXPECT_FALSE(Preferences::Has("count"));
    Preferences::SetInt("count", 4);
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("count"), 4);
    EXPECT_EQ(data.Read("preferences.damaged.json"), "{\"count\": 3,");
}

using SettingsTest = GameTest;

TEST_F(SettingsTest, OutOfTheBoxNothingIsSetAndNothingIsWritten) {
    Launch();
    EXPECT_EQ(Settings::Text("analyticsServer"), "");
    EXPECT_FALSE(Settings::SecretText("analyticsKey").IsSet());
    EXPECT_EQ(Settings::Folder("savedGamesFolder", "SavedGames"), data.Path() / "SavedGames");
    Quit();
    // Checked after Quit, so that a file written during shutdown would be noticed too.
    EXPECT_TRUE(fs::is_empty(data.Path()));
}

TEST_F(SettingsTest, SetValuesAreReadInTheNextRun) {
    Launch();
    ASSERT_TRUE(Settings::Set("analyticsServer", "https://example.invalid"));
    ASSERT_TRUE(Settings::Set("analyticsKey", "k-123"));
    // An absolute path is used as it is, space included, and not placed below the data folder.
    ASSERT_TRUE(Settings::Set("savedGamesFolder", "/srv/shared saves"));
    Relaunch();
    EXPECT_EQ(Settings::Text("analyticsServer"), "https://example.invalid");
    EXPECT_EQ(Settings::SecretText("analyticsKey").Reveal(), "k-123");
    EXPECT_EQ(Settings::Folder("savedGamesFolder", "SavedGames"), "/srv/shared saves");
    ASSERT_TRUE(Settings::Set("analyticsServer", ""));
    Relaunch();
    EXPECT_EQ(Settings::Text("analyticsServer"), "");
}

TEST_F(SettingsTest, ADamagedFileNeverShowsItsSecretsInTheLog) {
    // The key's value has no quotes, so parsing fails right at the secret. An error message that
    // quoted the offending text would put it in the log.
    data.Write("settings.json", R"({"analyticsServer": "https://example.invalid", "analyticsKey": s3cr3t-value})");
    ExpectError("settings.json is not a JSON object");
    Launch();
    EXPECT_EQ(Settings::Text("analyticsServer"), "");
    EXPECT_EQ(CountLogged("s3cr3t"), 0);

    // This file is valid JSON, but the key is a number and not text. The log may name the entry
    // once and must not show its value.
    data.Write("settings.json", R"({"analyticsKey": 12345678})");
    Relaunch();
    EXPECT_EQ(Settings::Text("analyticsKey"), "");
    EXPECT_EQ(CountLogged("analyticsKey"), 1);
    EXPECT_EQ(CountLogged("12345678"), 0);
}

/// Sets environment variables for one test, and puts them back.
class Environment {
public:
    // The name is kept as a pointer and not copied, so it must outlive this object, as a string
    // literal does.
    void Set(const char* name, const fs::path& value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    // An empty optional marks a variable that was not set at all, which differs from one set to
    // empty text.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

using FoldersTest = GameTest;

TEST_F(FoldersTest, WithADataFolderEverythingWrittenGoesBelowIt) {
    content.Write("package/Version/VersionInfo.json", "{}");
    Launch();
    for (const fs::path& folder :
         {Folders::Data(), Folders::Config(), Folders::Music(), Folders::Pictures(), Folders::Developer()}) {
        EXPECT_TRUE(folder.string().starts_with(data.Path().string())) << folder;
    }
    EXPECT_EQ(Folders::Package(), content.Path() / "package");
}

TEST_F(FoldersTest, WithoutOneTheUserFoldersAreUsed) {
    Environment environment;
    environment.Set("HOME", data.Path());
    environment.Set("XDG_DATA_HOME", data.Path() / "share");
    environment.Set("XDG_CONFIG_HOME", data.Path() / "config");
    // Only the music folder is listed, so Pictures falls back to its usual name below HOME. The
    // $HOME in the entry has to be expanded.
    data.Write("config/user-dirs.dirs", "# written by the desktop\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n");
    // An empty path means that no data folder was given.
    options.dataFolder.clear();
    Launch();

    EXPECT_EQ(Folders::Data(), data.Path() / "share/mournvale");
    EXPECT_EQ(Folders::Config(), data.Path() / "config/mournvale");
    EXPECT_EQ(Folders::Music(), data.Path() / "Musik");
    EXPECT_EQ(Folders::Pictures(), data.Path() / "Pictures");

    // A relative path does not count, so the default below HOME applies. No relaunch comes
    // between, so the variable is read again for this call.
    environment.Set("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(Folders::Data(), data.Path() / ".local/share/mournvale");
}

} // namespace
