/*
 * Writes values through a saver, restarts the game and reads them back through a second saver of
 * the same name. Values live in the preferences under the name plus a running number, and Save
 * adds the count that a later delete relies on. Reading follows the order of writing, because one
 * cursor moves on with each read.
 */
#include "AdvEngine/Platforms/PS4/PrefsSaver.h"

#include "Engine/Services/Files/Preferences.h"
#include "support/GameTest.h"

using namespace Engine;
using VX::PrefsSaver;
using VX::PrefsValue;

class PrefsSaverTest : public GameTest {
protected:
    void SetUp() override { Launch(); }
};

TEST_F(PrefsSaverTest, TypedRecordsOutliveTheRun) {
    auto saver = PrefsSaver::Create("N", false);
    saver->Write(true, "a");
    // A keyed record is a type digit, the value, a # and the key: 2, 5 and "b" give "25#b".
    saver->Write(int32_t{5}, "b");
    saver->Write(2.5f, "c");
    saver->Write(std::string("abc"), "d");
    saver->Write(int64_t{1} << 40, "e");
    // An empty value is stored as the integer 0, so it comes back as int32_t and not as empty.
    saver->Write(PrefsValue(), "f");
    // Without a key the bare number is stored, with neither type digit nor mark; ReadInt needs
    // this form.
    saver->Write(int32_t{7});
    saver->Save();
    Relaunch();

    EXPECT_EQ(Preferences::GetText("N0"), "11#a");
    EXPECT_EQ(Preferences::GetText("N1"), "25#b");
    EXPECT_EQ(Preferences::GetText("N2"), "32.5#c");
    EXPECT_EQ(Preferences::GetText("N3"), "4abc#d");
    EXPECT_EQ(Preferences::GetText("N5"), "20#f");
    EXPECT_EQ(Preferences::GetText("N6"), "7");
    EXPECT_EQ(Preferences::GetInt("N__mVarsKeys__"), 7);

    auto reader = PrefsSaver::Create("N", true);
    ASSERT_TRUE(reader);
    const std::vector<std::pair<std::string, PrefsValue>> expected = {
        {"a", true},      {"b", int32_t{5}}, {"c", 2.5f}, {"d", std::string("abc")}, {"e", int64_t{1} << 40},
        {"f", int32_t{0}}};
    for (const auto& record : expected) EXPECT_EQ(PrefsSaver::ParseRecord(reader->ReadStr()), record);
    EXPECT_EQ(reader->ReadInt(), 7);
    // Past the last value every reader answers its empty value and still moves on.
    EXPECT_EQ(reader->ReadStr(), "");
    EXPECT_EQ(reader->ReadInt(), 0);
    // Seven reads used up N0 to N6 and the two past the end moved the cursor on as well, so it
    // stands at 9.
    EXPECT_EQ(reader->GetVarKey(), "N9");
    EXPECT_EQ(PrefsSaver::Create("Never", true), nullptr);
}

TEST_F(PrefsSaverTest, RecordsAreNotEscaped) {
    // The first # ends the value, so a key may contain the mark but a text value may not.
    EXPECT_EQ(PrefsSaver::ParseRecord("4a#b#c"), std::make_pair(std::string("b#c"), PrefsValue(std::string("a"))));
    EXPECT_EQ(PrefsSaver::ParseRecord("no mark"), std::make_pair(std::string(), PrefsValue(int32_t{0})));
    EXPECT_EQ(CountLogged("Variable read len 0"), 1);
    // An empty value before the mark gives integer 0 and still keeps the key.
    EXPECT_EQ(PrefsSaver::ParseRecord("#x"), std::make_pair(std::string("x"), PrefsValue(int32_t{0})));
    EXPECT_EQ(PrefsSaver::ParseRecord("1false#x"), std::make_pair(std::string("x"), PrefsValue(true)));

    // A typed record is no bare number.
    auto saver = PrefsSaver::Create("T", false);
    saver->Write(int32_t{3}, "x");
    auto reader = PrefsSaver::Create("T", true);
    EXPECT_THROW(reader->ReadInt(), std::invalid_argument);
    // The cursor had already moved when the read threw, so the next read would skip the bad
    // record.
    EXPECT_EQ(reader->GetVarKey(), "T1");
}

TEST_F(PrefsSaverTest, DeleteAndSaveRemovesWhatTheCountCovers) {
    auto saved = PrefsSaver::Create("S", false);
    saved->Write(int32_t{1});
    saved->Write(int32_t{2});
    saved->Save();
    // Save stored a count of 2, so the delete covers S0 and S1, the count itself and the marker
    // under the bare name.
    EXPECT_TRUE(PrefsSaver("S").DeleteAndSave());
    EXPECT_FALSE(Preferences::Has("S0") || Preferences::Has("S1") || Preferences::Has("S") ||
                 Preferences::Has("S__mVarsKeys__"));

    // Created but never saved: only the marker goes.
    auto unsaved = PrefsSaver::Create("U", false);
    unsaved->Write(int32_t{1});
    EXPECT_TRUE(PrefsSaver("U").DeleteAndSave());
    EXPECT_FALSE(Preferences::Has("U"));
    // No count was stored, so the delete cannot know of U0 and the value stays behind.
    EXPECT_TRUE(Preferences::Has("U0"));

    EXPECT_FALSE(PrefsSaver("Never").DeleteAndSave());
}
