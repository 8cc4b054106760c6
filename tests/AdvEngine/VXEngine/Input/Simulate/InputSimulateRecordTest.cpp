/*
 * Writes recordings of touches as files, replays them and checks timing, the finish handler and
 * the handling of bad files and names. RecordBytes builds file contents by hand, so that damaged
 * ones can be made; WriteRecord stores them and Play starts them as a new simulation. Replayed
 * taps arrive through the static tap event and are kept with their simulation time, while the
 * finish handler counts in finished. That counter is not reset within a test, so later checks
 * expect the running total.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Input/Simulate/InputSimulate.h"
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateRecord.h"
#include "Engine/Services/Files/Folders.h"

#include <bit>
#include <cmath>
#include <map>

using namespace Engine;

namespace {

using Record = InputSimulateRecord::Record;

/// A ".rec" file as bytes: the count, then each record's six 32-bit fields, little-endian.
std::string RecordBytes(int32_t count, const std::vector<Record>& records) {
    // The count is a parameter of its own and need not match the records, which lets a test claim
    // 2 and supply 1, or claim -1.
    std::string bytes;
    const auto word = [&](uint32_t value) {
        // Shifting writes the low byte first whatever the machine's byte order: 1 becomes 01 00 00
        // 00.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((value >> shift) & 0xff));
    };
    word(static_cast<uint32_t>(count));
    for (const Record& record : records) {
        word(static_cast<uint32_t>(record.type));
        for (const float value : {record.delay, record.start.x, record.start.y, record.position.x, record.position.y}) {
            // The bits are copied without conversion, so NaN and infinity reach the file
            // unchanged.
            word(std::bit_cast<uint32_t>(value));
        }
    }
    return bytes;
}

class InputSimulateRecordTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        InputSimulate::OnSimpleTouch.Add([this](Vec2 start, Vec2 position, int finger) {
            taps.push_back({InputSimulate::GetSimulationTime(), position});
            // A simple tap has no travel, so its start and position must agree; this is checked on
            // each tap that arrives.
            EXPECT_EQ(start, position);
            EXPECT_EQ(finger, 0);
        });
    }

    std::filesystem::path WriteRecord(std::string_view name, std::string_view bytes) {
        std::filesystem::path file = InputSimulateRecord::RecordsFolder() / (std::string(name) + ".rec");
        // An output stream does not create folders, so the parent has to exist first.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the bytes are written
        // out before a caller plays the file. The view's length is used, so zero bytes inside the
        // data do not end it.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    /// Plays a file as a new simulation, counting the finish handler's calls.
    void Play(const std::filesystem::path& file) {
        InputSimulateRecord::Play(file, true, [this] { ++finished; });
    }

    struct Tap {
        float time;
        Vec2 position;
    };
    std::vector<Tap> taps;
    int finished = 0;
};

// Each delay counts from the end of the operation before, however many frames that takes, and the handler comes once,
// after the last.
TEST_F(InputSimulateRecordTest, ReplayWaitsForEachDelayInTurnAndFinishesOnce) {
    Play(WriteRecord("Paced", RecordBytes(3, {{1, 0, {100, 100}, {100, 100}},
                                              {1, 0.5f, {200, 200}, {200, 200}},
                                              {1, 1.0f, {640, 360}, {640, 360}}})));
    Step();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(finished, 0);
    StepUntil([&] { return finished > 0; }, 5);
    ASSERT_EQ(taps.size(), 3u);
    // The gaps are measured between neighbouring taps: 0.5 and then 1.0, so the last comes about
    // 1.5 s after the first. Each may be off by a thirtieth of a second, as taps run on frames.
    EXPECT_NEAR(taps[1].time - taps[0].time, 0.5f, 1.0 / 30 + 1e-4);
    EXPECT_NEAR(taps[2].time - taps[1].time, 1.0f, 1.0 / 30 + 1e-4);
    EXPECT_EQ(taps[2].position, Vec2(640, 360));
    // Another second of frames would expose a handler that is called again.
    StepSeconds(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(InputSimulateRecordTest, AFileWithNothingToReplayFinishesAtOnce) {
    Play(WriteRecord("Empty", RecordBytes(0, {})));
    // No frame has been stepped, so the handler must have run inside Play.
    EXPECT_EQ(finished, 1);
    // A record that replay skips carries no handler either.
    Play(WriteRecord("Skipped", RecordBytes(1, {{5, 0, {1, 1}, {2, 2}}})));
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(InputSimulate::IsRunning());
}

TEST_F(InputSimulateRecordTest, MissingOrDamagedFilesQueueNothingAndFinish) {
    const float nan = std::nanf("");
    // Short claims two records but holds one, 28 bytes where 52 are needed. Cut keeps 20 of the 28
    // bytes of a single record, and NoCount has 2 bytes where the count alone takes 4.
    const struct {
        std::string name;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"Negative", RecordBytes(-1, {}), "negative record count"},
        {"Short", RecordBytes(2, {{1, 0, {1, 1}, {1, 1}}}), "shorter than its count"},
        {"Cut", RecordBytes(1, {{1, 0, {1, 1}, {1, 1}}}).substr(0, 20), "shorter than its count"},
        {"NoCount", "ab", "no record count"},
        {"NotANumber", RecordBytes(1, {{1, nan, {1, 1}, {1, 1}}}), "not a number"},
        {"Infinite", RecordBytes(1, {{1, 0, {INFINITY, 1}, {1, 1}}}), "not a number"},
    };
    // Several cases share a message, so expectations are summed per message first: two files are
    // too short and two hold a value that is not finite.
    std::map<std::string, int> errors;
    for (const auto& damaged : cases) ++errors[damaged.error];
    for (const auto& [error, count] : errors) ExpectError(error, count);
    int expected = 0;
    for (const auto& damaged : cases) {
        Play(WriteRecord(damaged.name, damaged.bytes));
        // Each bad file must still call the handler, exactly once and before Play returns, or a
        // caller waiting for the end would hang.
        EXPECT_EQ(finished, ++expected) << damaged.name;
    }
    ExpectError("not found");
    Play(InputSimulateRecord::RecordsFolder() / "Nowhere.rec");
    EXPECT_EQ(finished, ++expected);
    EXPECT_FALSE(InputSimulate::IsRunning());
    StepSeconds(1);
    // Short starts with one complete, valid tap. It must not be played either: a damaged file is
    // refused as a whole.
    EXPECT_TRUE(taps.empty());
}

// Level names and typed names become one file in the folder of recordings, or nothing.
TEST_F(InputSimulateRecordTest, ARecordNameNeverLeavesItsFolder) {
    EXPECT_EQ(InputSimulateRecord::RecordPath("Gate_Yard"), InputSimulateRecord::RecordsFolder() / "Gate_Yard.rec");
    EXPECT_EQ(InputSimulateRecord::RecordsFolder(), Folders::Developer() / "SimulateRecords");
    ExpectError("must not hold a path separator", 3);
    // The names cover a step to a parent folder, a backslash and a plain subfolder; each is
    // refused when recording starts, not when the name is set.
    for (const std::string name : {"../Profiles/Player", "a\\b", "Sub/Name"}) {
        InputSimulateRecord::SetRecordName(name);
        InputSimulateRecord::StartRecord();
        EXPECT_FALSE(InputSimulateRecord::CurrentRecord()) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Profiles" / "Player.rec"));
}

TEST_F(InputSimulateRecordTest, NoRecordingStartsWhereItsFileCannotBeMade) {
    // A file where the folder should be.
    std::filesystem::create_directories(InputSimulateRecord::RecordsFolder().parent_path());
    std::ofstream(InputSimulateRecord::RecordsFolder()) << "in the way";
    ExpectError("cannot be made");
    InputSimulateRecord::SetRecordName("Gate_Yard");
    InputSimulateRecord::StartRecord();
    EXPECT_FALSE(InputSimulateRecord::CurrentRecord());
}

TEST_F(InputSimulateRecordTest, WrittenRecordsReadBackTheSame) {
    // The last record has a start that differs from its position, so swapped fields would be
    // noticed.
    const std::vector<Record> records{
        {1, 0.25f, {10, 20}, {10, 20}}, {6, 0, {1280, 0}, {1280, 0}}, {4, 1.5f, {0, 0}, {3, 4}}};
    const std::filesystem::path file = InputSimulateRecord::RecordsFolder() / "Round.rec";
    ASSERT_TRUE(InputSimulateRecord::WriteRecords(file, records));
    // A count of 4 bytes and 24 for each record: 4 + 24 * 3 = 76.
    EXPECT_EQ(std::filesystem::file_size(file), 4 + 24 * records.size());
    const std::optional<std::vector<Record>> read = InputSimulateRecord::ReadRecords(file);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ((*read)[i].type, records[i].type);
        // Exact comparison is right here, because floats are stored bit for bit.
        EXPECT_EQ((*read)[i].delay, records[i].delay);
        EXPECT_EQ((*read)[i].start, records[i].start);
        EXPECT_EQ((*read)[i].position, records[i].position);
    }
}

} // namespace
