/*
 * Checks the byte format that cloud entries are stored in, and the list of deleted profile ids
 * kept beside them. The compressor works on bare LZF with no header, so damage is noticed only
 * while decoding and gives an empty optional. The id list keeps the order of insertion and takes
 * up only usable entries of what it reads.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/Helpers/StringCompressor.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/CloudSaver_DeleteProfilesInfo.h"
#include "support/GameTest.h"

using namespace VX;
using testing::ElementsAre;
using VX::Profiles::Cloud::CloudSaver_DeleteProfilesInfo;

TEST(StringCompressorTest, RawLzfBothWays) {
    EXPECT_EQ(StringCompressor::CompressString(""), "");
    EXPECT_EQ(StringCompressor::DecompressString(""), "");
    // One literal run of three bytes, with no header.
    EXPECT_EQ(StringCompressor::CompressString("abc"), std::string("\x02"
                                                                   "abc"));
    EXPECT_EQ(StringCompressor::DecompressString(std::string("\x02"
                                                             "abc")),
              "abc");

    // Shrinks far below half its length, so the reader must grow its buffer to the end.
    const std::string run(100000, 'x');
    const std::string block = StringCompressor::CompressString(run);
    // The limit is 2000 bytes. A three-byte back reference covers at most 264 bytes, so about 380
    // of them, some 1140 bytes, are enough.
    EXPECT_LT(block.size(), run.size() / 50);
    EXPECT_EQ(StringCompressor::DecompressString(block), run);

    const std::string text = "{\"FileName\":\"Анна\",\"Vars\":{\"a\":1}}";
    EXPECT_EQ(StringCompressor::DecompressString(StringCompressor::CompressString(text)), text);
}

// The bytes 0x20 0x10 ask for three bytes from 17 back while nothing has been written yet.
TEST(StringCompressorTest, DamagedStreamsAreRefused) {
    // A back reference before the start, and a literal run longer than the bytes left.
    EXPECT_EQ(StringCompressor::DecompressString(std::string("\x20\x10", 2)), std::nullopt);
    EXPECT_EQ(StringCompressor::DecompressString(std::string("\x1F"
                                                             "ab")),
              std::nullopt);
}

TEST(DeleteProfilesInfoTest, KeepsOrderWithoutDuplicatesAndReadsHostileText) {
    CloudSaver_DeleteProfilesInfo info;
    info.Add("b");
    info.Add("a");
    info.Add("b");
    EXPECT_EQ(info.ToJson(), R"({"DeleteProfilesGuid":["b","a"]})");

    const auto read = CloudSaver_DeleteProfilesInfo::FromJson(R"({"DeleteProfilesGuid":["c", 5, "a", null, "c"]})");
    ASSERT_TRUE(read);
    // The number and the null were skipped on reading, and a is already present, so only c is
    // appended.
    info.Merge(*read);
    EXPECT_THAT(info.DeleteProfilesGuid, ElementsAre("b", "a", "c"));

    EXPECT_EQ(CloudSaver_DeleteProfilesInfo::FromJson("[1]"), std::nullopt);
    EXPECT_EQ(CloudSaver_DeleteProfilesInfo::FromJson("{\"DeleteProfilesGuid\":"), std::nullopt);
    // An object without the key is a valid empty list, unlike a wrong root or cut-off text.
    EXPECT_TRUE(CloudSaver_DeleteProfilesInfo::FromJson("{}")->DeleteProfilesGuid.empty());
}
