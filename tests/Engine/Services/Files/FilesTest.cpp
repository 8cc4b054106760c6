/*
 * Tests file access that has to survive failures part way: durable writes, kept copies, folder
 * locks, listing and child names. Writes are interrupted with Files::WriteFault, which makes a
 * chosen step fail or act like a crash for as long as the object lives. Afterwards the tests look
 * at what remains on disk, both through Files and directly through std::filesystem, since
 * Files::List passes over leftovers. The folder called data comes from the fixture and holds the
 * files of the test.
 */
#include "support/GameTest.h"

#include "Engine/Services/Files/Files.h"

#include <sys/stat.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

class FilesTest : public GameTest {
protected:
    // The tests write here without creating the Profiles folder first.
    fs::path Save() const { return data.Path() / "Profiles" / "save.pfl"; }

    // Lists the raw folder contents, leftovers of interrupted writes included. Directory order is
    // unspecified, so the names are sorted to let ElementsAre compare them.
    std::vector<std::string> NamesIn(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }
};

constexpr std::string_view kOld = "old contents, whole";
// Much longer than kOld, so a cut-off or mixed file could not pass for either of the two.
const std::string kNew(100000, 'n');

TEST_F(FilesTest, AFailedWriteAtAnyStepLeavesTheOldFileOrTheNewOneAndSaysSo) {
    for (const bool crash : {false, true}) {
        for (int step = 0; step < Files::kWriteStepCount; ++step) {
            SCOPED_TRACE(fmt::format("step {}, {}", step, crash ? "crash" : "failure"));
            // Starts the round from known contents, whatever the previous step or simulated crash
            // left in the folder.
            ASSERT_TRUE(Files::WriteDurably(Save(), kOld));
            FileResult result = FileResult::Success();
            {
                // The inner block ends the fault right after the write, so the checks and the
                // later write run normally.
                const Files::WriteFault fault(static_cast<Files::WriteStep>(step), crash);
                result = Files::WriteDurably(Save(), kNew);
            }
            EXPECT_FALSE(result);
            // The simulated fault is reported as a full disk, and the result must keep that cause
            // through whichever step failed.
            EXPECT_TRUE(result.IsOutOfSpace());
            EXPECT_THAT(result.Message(), testing::HasSubstr("save.pfl"));

            // A fault at Rename itself leaves the old file. Only at later steps is the new one
            // already in place, and the write still reports failure although the new contents can
            // be read.
            const bool replaced = step > static_cast<int>(Files::WriteStep::Rename);
            EXPECT_EQ(Files::Read(Save()), replaced ? kNew : std::string(kOld));
            // Whatever a crash leaves behind is never taken for a save, and the next write goes through.
            EXPECT_THAT(Files::List(Save().parent_path()), ElementsAre(Save()));
            // After an ordinary failure the writer cleans up its temporary file. After a crash it
            // has no chance to, so only the listing above is checked.
            if (!crash) EXPECT_THAT(NamesIn(Save().parent_path()), ElementsAre("save.pfl"));
            ASSERT_TRUE(Files::WriteDurably(Save(), "after"));
            EXPECT_EQ(Files::Read(Save()), "after");
        }
    }
}

TEST_F(FilesTest, AFirstWriteThatFailsLeavesNoFileOrAWholeOne) {
    for (int step = 0; step < Files::kWriteStepCount; ++step) {
        const fs::path file = data.Path() / fmt::format("first{}.json", step);
        // With no older file to fall back on, the outcome is either no file or the complete new
        // one, never a part.
        const Files::WriteFault fault(static_cast<Files::WriteStep>(step), /*crash=*/true);
        EXPECT_FALSE(Files::WriteDurably(file, kNew));
        const std::optional<std::string> found = Files::Read(file);
        if (found) EXPECT_EQ(*found, kNew) << "step " << step;
    }
}

TEST_F(FilesTest, WhatACrashLeftBehindIsClearedOnceItIsOld) {
    for (int i = 0; i < 2; ++i) {
        // A crash at Rename leaves a finished temporary file and no save. The two rounds must
        // leave two files, so the second may not reuse or remove the young one of the first.
        const Files::WriteFault fault(Files::WriteStep::Rename, /*crash=*/true);
        EXPECT_FALSE(Files::WriteDurably(Save(), kNew));
    }
    std::vector<std::string> left = NamesIn(Save().parent_path());
    ASSERT_EQ(left.size(), 2);
    const fs::path old = Save().parent_path() / left[0];
    // The age is judged by the modification time, so setting it back an hour stands in for
    // waiting.
    fs::last_write_time(old, fs::last_write_time(old) - std::chrono::hours(1));

    // Clearing happens as part of the next durable write to the same folder.
    ASSERT_TRUE(Files::WriteDurably(Save(), kOld));
    EXPECT_THAT(NamesIn(Save().parent_path()), ElementsAre(left[1], "save.pfl"))
        << "a young one may be a write under way";
}

TEST_F(FilesTest, AWriteWhereNoFolderCanBeIsAFailureThatNamesTheFile) {
    // Even root cannot make a folder inside a plain file.
    data.Write("blocker", "a file, not a folder");
    const fs::path inside = data.Path() / "blocker" / "Profiles" / "save.pfl";

    const FileResult result = Files::WriteDurably(inside, kOld);
    EXPECT_FALSE(result);
    // Callers can tell a full disk from other failures, and a path that runs through a plain file
    // is not a full disk.
    EXPECT_FALSE(result.IsOutOfSpace());
    EXPECT_THAT(result.Message(), testing::HasSubstr(inside.string()));
    EXPECT_FALSE(Files::WriteDurably(data.Path() / "blocker" / "save.pfl", kOld));
    EXPECT_FALSE(Files::WriteDurably(data.Path(), kOld)) << "a folder is not a file to replace";
    EXPECT_FALSE(Files::Delete(data.Path() / "blocker" / "save.pfl"));
    EXPECT_FALSE(Files::Rename(data.Path() / "missing", data.Path() / "other"));
    EXPECT_EQ(data.Read("blocker"), "a file, not a folder");
}

TEST_F(FilesTest, ListsReadsRenamesAndDeletes) {
    // The contents of a file are its own name, which shows later which file ended up where.
    for (const char* name : {"b.pfl", "a.pfl", "notes.txt", "common.pfl.converted", ".hidden.pfl"})
        data.Write(name, name);
    fs::create_directory(data.Path() / "folder.pfl");

    // The pattern must cover the whole name, so "common.pfl.converted" is left out. Hidden files
    // and the folder named like a save are left out too, and the result is sorted.
    EXPECT_THAT(Files::List(data.Path(), "*.pfl"), ElementsAre(data.Path() / "a.pfl", data.Path() / "b.pfl"));
    EXPECT_THAT(Files::List(data.Path(), "?.pfl"), ElementsAre(data.Path() / "a.pfl", data.Path() / "b.pfl"));
    EXPECT_THAT(Files::List(data.Path() / "missing"), ElementsAre());

    // The target exists already, so renaming replaces it: b.pfl now holds "a.pfl".
    ASSERT_TRUE(Files::Rename(data.Path() / "a.pfl", data.Path() / "b.pfl"));
    EXPECT_EQ(Files::Read(data.Path() / "b.pfl"), "a.pfl");
    EXPECT_FALSE(Files::Exists(data.Path() / "a.pfl"));

    ASSERT_TRUE(Files::Delete(data.Path() / "b.pfl"));
    // Deleting what is not there counts as success, so a repeated delete does no harm.
    EXPECT_TRUE(Files::Delete(data.Path() / "b.pfl")) << "already gone";
    EXPECT_EQ(Files::Read(data.Path() / "b.pfl"), std::nullopt);
    EXPECT_EQ(Files::Read(data.Path() / "folder.pfl"), std::nullopt);
}

// A named pipe opened for reading waits for a writer for ever: it is looked at first, never opened, never replaced.
TEST_F(FilesTest, WhatIsNoRegularFileIsRefusedWithoutWaitingAndKept) {
    const fs::path pipe = data.Path() / "preferences.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(data.Path() / "folder.json");

    const FileContents fromPipe = Files::Load(pipe);
    EXPECT_EQ(fromPipe.GetOutcome(), FileContents::Outcome::NotAFile);
    // Damaged and missing are separate answers: something that exists but cannot be read must not
    // be mistaken for a first start without a file.
    EXPECT_TRUE(fromPipe.IsDamaged());
    EXPECT_THAT(fromPipe.Message(), testing::AllOf(HasSubstr(pipe.string()), HasSubstr("a named pipe")));
    EXPECT_EQ(Files::Load(data.Path() / "folder.json").GetOutcome(), FileContents::Outcome::NotAFile);
    EXPECT_TRUE(Files::Load(data.Path() / "missing.json").IsMissing());
    EXPECT_FALSE(Files::Load(data.Path() / "missing.json").IsDamaged());
    EXPECT_EQ(Files::Read(pipe), std::nullopt);
    EXPECT_THAT(Files::List(data.Path(), "*.json"), ElementsAre(pipe)) << "listed, for its reader to refuse";

    const FileResult replaced = Files::WriteDurably(pipe, kOld);
    EXPECT_FALSE(replaced);
    EXPECT_THAT(replaced.Message(), HasSubstr("a named pipe"));
    // Opening a pipe for writing could also wait, here for a reader, so Append has to refuse it as
    // well.
    EXPECT_FALSE(Files::Append(pipe, kOld));
    EXPECT_TRUE(fs::is_fifo(pipe));

    // The first Append creates the file, and the second adds to its end.
    ASSERT_TRUE(Files::Append(Save(), "one "));
    ASSERT_TRUE(Files::Append(Save(), "two"));
    EXPECT_EQ(Files::Read(Save()), "one two");
}

// A second name of the same file costs no write; the next durable write of either name parts them.
TEST_F(FilesTest, AKeptCopyStaysAsItWasWhenTheFileIsReplaced) {
    const fs::path copy = Save().parent_path() / "save.pfl.previous";
    ASSERT_TRUE(Files::WriteDurably(Save(), kOld));
    ASSERT_TRUE(Files::KeepCopy(Save(), copy));
    ASSERT_TRUE(Files::KeepCopy(Save(), copy)) << "already that copy";
    // The write puts a new file under the name save.pfl instead of changing the old one in place.
    // The copy keeps pointing at the old contents; writing in place would change both names.
    ASSERT_TRUE(Files::WriteDurably(Save(), kNew));
    EXPECT_EQ(Files::Read(copy), kOld);
    EXPECT_EQ(Files::Read(Save()), kNew);
    // The same call in the other direction restores the save, replacing the file that is there.
    ASSERT_TRUE(Files::KeepCopy(copy, Save()));
    EXPECT_EQ(Files::Read(Save()), kOld);
    EXPECT_THAT(NamesIn(Save().parent_path()), ElementsAre("save.pfl", "save.pfl.previous"));
    // A missing source must fail before the existing copy is touched.
    EXPECT_FALSE(Files::KeepCopy(data.Path() / "missing", copy));
    EXPECT_EQ(Files::Read(copy), kOld);

    // A write can keep what it replaces itself, once its own file is in place.
    ASSERT_TRUE(Files::WriteDurably(Save(), "third", copy));
    EXPECT_EQ(Files::Read(copy), kOld);
    // The copy trails the save by one write: once "fourth" is in place, the copy moves from kOld
    // to "third".
    ASSERT_TRUE(Files::WriteDurably(Save(), "fourth", copy));
    EXPECT_EQ(Files::Read(copy), "third");
    {
        // The write stops before its file takes the name, so the save is still "fourth" and the
        // copy must not advance to it.
        const Files::WriteFault fault(Files::WriteStep::Rename);
        EXPECT_FALSE(Files::WriteDurably(Save(), "fifth", copy));
    }
    EXPECT_EQ(Files::Read(copy), "third") << "a write that fails keeps the older copy";
    EXPECT_THAT(NamesIn(Save().parent_path()), ElementsAre("save.pfl", "save.pfl.previous"));
}

TEST_F(FilesTest, AFolderIsHeldByOneLockAtATimeAndLetGoWithItsHolder) {
    {
        const Files::FolderLock first(data.Path());
        ASSERT_EQ(first.GetOutcome(), Files::FolderLock::Outcome::Held) << first.Message();
        // The second lock is refused although it comes from the same process, so the lock also
        // separates two holders within one program.
        const Files::FolderLock second(data.Path());
        EXPECT_EQ(second.GetOutcome(), Files::FolderLock::Outcome::HeldElsewhere);
    }
    EXPECT_TRUE(fs::is_empty(data.Path())) << "the holder takes its lock file with it";
    // The first holder is gone, so the folder can be locked again.
    const Files::FolderLock again(data.Path());
    EXPECT_EQ(again.GetOutcome(), Files::FolderLock::Outcome::Held);

    data.Write("blocker", "a file where the folder should be");
    const Files::FolderLock blocked(data.Path() / "blocker");
    // Failed means that no lock could be tried, as opposed to HeldElsewhere, where another holder
    // exists.
    EXPECT_EQ(blocked.GetOutcome(), Files::FolderLock::Outcome::Failed);
    EXPECT_THAT(blocked.Message(), HasSubstr("blocker"));
}

TEST_F(FilesTest, ANewFileIsPrivateAndAReplacedOneKeepsItsMode) {
    ASSERT_TRUE(Files::WriteDurably(Save(), kOld));
    // Exactly read and write for the owner, with nothing for group or others.
    EXPECT_EQ(fs::status(Save()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(Save(), fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    const fs::perms shared = fs::status(Save()).permissions();
    ASSERT_TRUE(Files::WriteDurably(Save(), kNew));
    // The replacement is a new file, so the mode of the old one has to be carried over to it;
    // otherwise the added read rights would be lost.
    EXPECT_EQ(fs::status(Save()).permissions(), shared);
}

TEST_F(FilesTest, AChildNameNeverLeavesItsFolder) {
    // A child name must be a single path component. Empty and dot names, absolute paths and both
    // kinds of slash are refused, the backslash even though Linux allows it in a name.
    for (const char* name : {"", ".", "..", "../save", "a/b", "/etc/passwd", "a\\b"}) {
        EXPECT_EQ(Files::Child(data.Path(), name), std::nullopt) << name;
    }
    // Two dots are refused only as the whole name; inside a longer one they are ordinary
    // characters.
    EXPECT_EQ(Files::Child(data.Path(), "slot 1..backup"), data.Path() / "slot 1..backup");
}

} // namespace
