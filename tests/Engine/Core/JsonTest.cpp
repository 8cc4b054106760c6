/*
 * Checks that parsed JSON keeps member order, repeated names and the difference between whole and
 * fractional numbers, and that members of a temporary value can be walked.
 */
#include "support/GameTest.h"

using namespace Engine;
using testing::ElementsAre;

TEST(JsonText, KeepsOrderKindsAndNumbersAsWritten) {
    const Json json = Json::Parse(R"({"z": 1, "a": 2.5, "z": 3, /* a note */ "f": 0.1, "big": 12345678901})");
    std::vector<std::string> names;
    for (const Json::Member& member : json.AsObject()) names.push_back(member.name);
    EXPECT_THAT(names, ElementsAre("z", "a", "z", "f", "big"));
    EXPECT_EQ(json["z"].AsInt(), 3); // The last of a name wins.
    EXPECT_TRUE(json["z"].IsInteger());
    EXPECT_FALSE(json["a"].IsInteger());
    // A fraction is refused, not cut off to 2.
    EXPECT_THROW(json["a"].AsInt(), JsonError);
    EXPECT_EQ(json["f"].AsFloat(), 0.1f);
    EXPECT_EQ(json["f"].AsDouble(), 0.1);
    // Too large for 32 bits.
    EXPECT_EQ(json["big"].AsInt64(), 12345678901);
    // The ".0" keeps it a fractional number when read back.
    EXPECT_EQ(Json(1.0f).Write(), "1.0");
    EXPECT_EQ(Json(0.1f).Write(), "0.1");
    EXPECT_EQ(Json::Parse(json.Write(2)), json);
}

TEST(JsonText, ATemporaryCanBeWalked) {
    // Under the address sanitizer this fails if the members died with the parsed value.
    int count = 0;
    for (const Json::Member& member : Json::Parse(R"({"a": "x", "b": "y"})").AsObject())
        count += member.value.IsString();
    for (const Json& item : Json::Parse("[1, 2, 3]").AsArray()) count += item.AsInt();
    // Two strings, then 1 + 2 + 3.
    EXPECT_EQ(count, 8);
    EXPECT_EQ(Json::Parse(R"("text")").AsString(), "text");
}
