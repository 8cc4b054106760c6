/*
 * Sends typed values through the text stream writer and reads them back, then does the same
 * through the container that wraps both and logs what it reads. Values carry no type mark, so the
 * reader must ask for the same types in the same order as they were written. Reads that find
 * nothing give a default value and do not fail. The Android and Switch variants keep nothing and
 * give defaults as well.
 */
#include "support/GameTest.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformReaderWriters.h"
#include "AdvEngine/Platforms/PlatformsFactorys/UniversalStreams.h"

using namespace VX;

TEST(UniversalStreams, TypedValuesComeBackInTheOrderWrittenAfterAByteOrderMark) {
    UniversalStreamWriter writer;
    writer.Create();
    writer.Write("weqweqw");
    writer.Write(122);
    writer.Write(2.5f);
    writer.Write(true);
    writer.Write(std::string("two words"));
    const std::unique_ptr<MemoryStream> saved = writer.Save();
    // The first three bytes are the UTF-8 byte order mark. Each value ends with a line feed, which
    // is how "two words" survives as one value.
    EXPECT_EQ(saved->str(), "\xEF\xBB\xBFweqweqw\n122\n2.5\nTrue\ntwo words\n");

    UniversalStreamReader reader;
    // Reading before a stream is opened is allowed and gives the default.
    EXPECT_EQ(reader.Read<int32_t>(), 0);
    reader.Open(*saved);
    EXPECT_TRUE(reader.IsOpen());
    // The mark is skipped on opening; otherwise it would be glued to the front of this first
    // string.
    EXPECT_EQ(reader.Read<std::string>(), "weqweqw");
    EXPECT_EQ(reader.Read<int32_t>(), 122);
    EXPECT_EQ(reader.Read<float>(), 2.5f);
    EXPECT_TRUE(reader.Read<bool>());
    EXPECT_EQ(reader.Read<std::string>(), "two words");
    // Past the last value, and once closed, reads give the type's default.
    EXPECT_EQ(reader.Read<int32_t>(), 0);
    EXPECT_EQ(reader.Read<std::string>(), "");
    reader.Close();
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_FALSE(reader.Read<bool>());
}

TEST(UniversalStreams, AStreamWithoutAByteOrderMarkIsReadWholeAndLargeStreamsAreCopiedWhole) {
    // The line ends in CR LF here, and the string read below must come back without the CR.
    std::string text = std::string(40000, 'x') + "\r\n7\n";
    std::istringstream source(text);
    UniversalStreamReader reader;
    reader.Open(source);
    EXPECT_EQ(reader.Read<std::string>(), std::string(40000, 'x'));
    EXPECT_EQ(reader.Read<int32_t>(), 7);
}

using StreamContainerTest = GameTest;

TEST_F(StreamContainerTest, AStreamContainerChecksItselfByWritingAndReadingBack) {
    Launch();
    StreamContainer container;
    // Constructing the container is enough to run its self-check, which logs the two values it
    // reads back.
    EXPECT_EQ(CountLogged("weqweqw"), 1);
    EXPECT_EQ(CountLogged("122"), 1);

    container.StartWriter();
    container.Write("lantern");
    container.CloseWriter();
    // The writer is closed first, because the reader takes its input from the stream the container
    // then holds.
    container.StartReader(*container.Stream());
    container.Read();
    container.CloseReader();
    EXPECT_EQ(CountLogged("lantern"), 1);
}

TEST(PlatformReaderWriters, TheEmptyOnesReadDefaults) {
    AndroidReaderWriter android;
    android.CreateWriter("common");
    android.Write("text");
    android.Write(5);
    android.Save();
    // Reading under the name just saved still gives an empty string, so nothing was stored.
    android.CreateReader("common");
    EXPECT_EQ(android.Read<std::string>(), "");
    EXPECT_EQ(SwitchReaderWriter().Read<int32_t>(), 0);
    EXPECT_FALSE(SwitchReaderWriter().Read<bool>());
}
