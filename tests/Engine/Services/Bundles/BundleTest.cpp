/*
 * Checks that a bundle, a zip archive with scenes, resources and package files, opens, serves its
 * content by name and is refused when damaged. ZipBuilder makes archives in memory, WriteArchive
 * puts them in the data folder, and the tests load them through Bundle or ZipArchive. Faults show
 * at two points: a broken archive structure fails at opening, while changed content is found when
 * its entry is read. Expected errors are announced with ExpectError before the call that causes
 * them.
 */
#include "support/GameTest.h"

#include "Engine/Services/Bundles/Bundle.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

namespace fs = std::filesystem;

/// A zip archive with stored entries, written byte by byte so that a test can also write what no tool would.
class ZipBuilder {
public:
    ZipBuilder& Add(std::string name, std::string_view bytes) {
        // The offset is the length of the output so far, so it has to be taken before the header
        // is written.
        Entry entry{std::move(name), Crc32(bytes), uint32_t(bytes.size()), uint32_t(out_.size())};
        Put32(0x04034b50), Put16(20), Put16(0), Put16(0), Put16(0), Put16(0x21);
        Put32(entry.crc), Put32(entry.size), Put32(entry.size), Put16(uint16_t(entry.name.size())), Put16(0);
        out_ += entry.name;
        out_ += bytes;
        entries_.push_back(std::move(entry));
        return *this;
    }

    // Writes the directory and the end record to a copy, so the builder stays open: a test can
    // take the bytes, add entries and take them again.
    std::string Bytes() const {
        ZipBuilder copy = *this;
        const auto start = uint32_t(copy.out_.size());
        for (const Entry& entry : entries_) {
            copy.Put32(0x02014b50), copy.Put16(20), copy.Put16(20), copy.Put16(0), copy.Put16(0), copy.Put16(0);
            copy.Put16(0x21), copy.Put32(entry.crc), copy.Put32(entry.size), copy.Put32(entry.size);
            copy.Put16(uint16_t(entry.name.size())), copy.Put16(0), copy.Put16(0), copy.Put16(0), copy.Put16(0);
            copy.Put32(0), copy.Put32(entry.offset);
            copy.out_ += entry.name;
        }
        // Measured before the end record follows, since that record is not part of the directory
        // size.
        const auto size = uint32_t(copy.out_.size()) - start;
        copy.Put32(0x06054b50), copy.Put16(0), copy.Put16(0), copy.Put16(uint16_t(entries_.size()));
        copy.Put16(uint16_t(entries_.size())), copy.Put32(size), copy.Put32(start), copy.Put16(0);
        return copy.out_;
    }

private:
    struct Entry {
        std::string name;
        uint32_t crc;
        uint32_t size;
        uint32_t offset;
    };

    // Low byte first, whatever the byte order of the platform: 0x04034b50 comes out as 50 4b 03
    // 04.
    void Put16(uint16_t value) { out_.append({char(value & 0xff), char(value >> 8)}); }
    void Put32(uint32_t value) { Put16(uint16_t(value & 0xffff)), Put16(uint16_t(value >> 16)); }

    std::string out_;
    std::vector<Entry> entries_;
};

/// A deflated entry, as zip tools write them: "The key is under the rug. " forty times.
constexpr char kDeflated[] =
    "\x50\x4b\x03\x04\x14\x00\x00\x00\x08\x00\x52\x9d\x9c\x5d\x0d\x6e\xfd\xcd\x24\x00\x00\x00\x10\x04"
    "\x00\x00\x18\x00\x00\x00\x72\x65\x73\x6f\x75\x72\x63\x65\x73\x2f\x4e\x6f\x74\x65\x73\x2f\x4c\x6f"
    "\x6e\x67\x2e\x74\x78\x74\x0b\xc9\x48\x55\xc8\x4e\xad\x54\xc8\x2c\x56\x28\xcd\x4b\x49\x2d\x52\x28"
    "\x01\x0a\x14\x95\xa6\xeb\x29\x84\x8c\xca\x8c\xca\x8c\xca\x8c\x30\x19\x00\x50\x4b\x01\x02\x14\x03"
    "\x14\x00\x00\x00\x08\x00\x52\x9d\x9c\x5d\x0d\x6e\xfd\xcd\x24\x00\x00\x00\x10\x04\x00\x00\x18\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x80\x01\x00\x00\x00\x00\x72\x65\x73\x6f\x75\x72\x63\x65"
    "\x73\x2f\x4e\x6f\x74\x65\x73\x2f\x4c\x6f\x6e\x67\x2e\x74\x78\x74\x50\x4b\x05\x06\x00\x00\x00\x00"
    "\x01\x00\x01\x00\x46\x00\x00\x00\x5a\x00\x00\x00\x00\x00";

struct Letter : Asset {
    std::string Text;
};

struct Seal : Component {
    Ref<Letter> Sealed;
};

class BundleTest : public GameTest {
protected:
    BundleTest() {
        // The top folder decides what an entry becomes: scenes/Chapter2/Library.json is the scene
        // "Library", resources/Letters/First.json the resource "Letters/First", and the package
        // file keeps its full path.
        chapter.Add("scenes/Chapter2/Library.json", R"({"children": {"Shelf": {"Seal": {"Sealed": "Letters/First"}}}})")
            .Add("resources/Letters/First.json", R"({"$type": "Letter", "Text": "Dear Vera"})")
            .Add("resources/Notes/Hint.txt", "Look under the rug.")
            .Add("package/Chapter2/Notes.json", R"({"version": "1.2"})");
    }

    fs::path WriteArchive(std::string_view bytes, std::string_view name = "Chapter2.bundle") const {
        data.Write(name, bytes);
        return data.Path() / name;
    }

    ZipBuilder chapter;
};

TEST_F(BundleTest, ItsScenesAndResourcesLoadByNameUntilItIsUnloaded) {
    Launch();
    const std::shared_ptr<Bundle> bundle = Bundle::Load(WriteArchive(chapter.Bytes()));
    ASSERT_TRUE(bundle);
    EXPECT_THAT(bundle->SceneNames(), ElementsAre("Library"));
    EXPECT_THAT(bundle->ResourceNames(), ElementsAre("Letters/First", "Notes/Hint"));
    EXPECT_TRUE(bundle->ContainsScene("library"));
    ExpectError("has no scene \"Attic\"");
    const std::shared_ptr<SceneRequest> missing = bundle->LoadScene("Attic");
    Step();
    EXPECT_TRUE(missing->Failed());

    const std::shared_ptr<SceneRequest> load = bundle->LoadScene("Library");
    ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));
    ASSERT_TRUE(load->Succeeded());
    EXPECT_EQ(Find<Seal>("Library/Shelf")->Sealed->Text, "Dear Vera");
    // The scene and a direct load must share one asset, not get equal copies.
    EXPECT_EQ(bundle->LoadResource<Letter>("Letters/First"), Find<Seal>("Library/Shelf")->Sealed);
    EXPECT_EQ(Resources::LoadText("Notes/Hint"), "Look under the rug.");
    EXPECT_EQ(ContentFiles::Find("package/Chapter2/Notes.json")->Read(), R"({"version": "1.2"})");

    // Takes the names away at once, with no step between, while the shared pointer keeps the
    // bundle object itself usable for the calls below.
    bundle->Unload();
    EXPECT_FALSE(Scenes::Exists("Library"));
    EXPECT_EQ(Resources::LoadText("Notes/Hint"), std::nullopt);
    EXPECT_EQ(bundle->LoadResource<Letter>("Notes/Hint"), nullptr);
    ExpectError("is unloaded, so its scene \"Library\" cannot load");
    const std::shared_ptr<SceneRequest> again = bundle->LoadScene("Library");
    EXPECT_FALSE(again->IsDone()) << "fails later, never inside the call";
    Step();
    EXPECT_TRUE(again->Failed());
}

TEST_F(BundleTest, OpensInTheBackgroundFromAnOffsetAndChecksItsCrc) {
    const std::string archive = chapter.Bytes();
    const std::string carrier = "a header of another file" + archive + "and a trailer";
    const fs::path file = WriteArchive(carrier, "carrier.bin");
    // The carrier's first text is 24 characters long, so the archive starts at 24. The offsets
    // inside it still count from its own start, not from that of the file.
    const ArchivePlace place{24, archive.size(), Crc32(archive)};
    Launch();

    const std::shared_ptr<BundleRequest> request = Bundle::LoadAsync(file, place);
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    ASSERT_TRUE(request->Succeeded());
    EXPECT_TRUE(Scenes::Exists("Library"));

    ExpectError("CRC", 1);
    const std::shared_ptr<BundleRequest> wrong = Bundle::LoadAsync(file, {24, archive.size(), Crc32(archive) + 1});
    ASSERT_TRUE(StepUntil([&] { return wrong->IsDone(); }));
    EXPECT_TRUE(wrong->Failed());
    EXPECT_EQ(wrong->bundle, nullptr);
}

TEST_F(BundleTest, AnEntryThatWouldLeaveItsFolderIsLeftOut) {
    // Three ways out of the folder: parent steps, an absolute path, and parent steps with
    // backslashes. Four of the seven entries remain, and the archive still opens.
    chapter.Add("../../outside.json", "{}").Add("/etc/passwd.txt", "root").Add("resources\\..\\..\\evil.txt", "x");
    ExpectError("is unsafe", 3);
    Launch();
    const std::shared_ptr<Bundle> bundle = Bundle::Load(WriteArchive(chapter.Bytes()));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Archive().Entries().size(), 4);
    EXPECT_EQ(bundle->Archive().ReadEntry("../../outside.json"), std::nullopt);
    EXPECT_THAT(bundle->ResourceNames(), ElementsAre("Letters/First", "Notes/Hint"));
}

TEST_F(BundleTest, ADamagedOrTruncatedArchiveFailsOnce) {
    const std::string whole = chapter.Bytes();
    std::string flipped = whole;
    flipped[flipped.find("Dear Vera")] = 'F'; // The entry's CRC no longer matches.
    Launch();

    // Cutting 10 bytes breaks the 22-byte end record, 100 bytes end inside the first entry, and
    // the last two have no directory at all.
    for (const std::string& bytes :
         {whole.substr(0, whole.size() - 10), whole.substr(0, 100), std::string("PK"), std::string()}) {
        ExpectError("could not be opened", 1);
        EXPECT_EQ(Bundle::Load(WriteArchive(bytes)), nullptr);
    }
    ExpectError("could not be opened", 1);
    EXPECT_EQ(Bundle::Load(data.Path() / "missing.bundle"), nullptr);

    // The entry is stored uncompressed, so changing a letter leaves the structure whole: the
    // bundle opens, that entry fails, and its neighbour still reads.
    const std::shared_ptr<Bundle> damaged = Bundle::Load(WriteArchive(flipped));
    ASSERT_TRUE(damaged);
    std::string error;
    EXPECT_EQ(damaged->Archive().ReadEntry("resources/Letters/First.json", &error), std::nullopt);
    EXPECT_THAT(error, testing::HasSubstr("CRC"));
    EXPECT_EQ(damaged->Archive().ReadEntry("resources/Notes/Hint.txt"), "Look under the rug.");
    // The well-known check value of CRC-32, which ties the function to the standard and not merely
    // to the builder that uses it too.
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926);
}

TEST_F(BundleTest, ReadsCompressedEntriesAndRefusesDamagedOnes) {
    // The length is given because the data contains zero bytes; minus one leaves out the literal's
    // terminator.
    std::string bytes(kDeflated, sizeof kDeflated - 1);
    const std::shared_ptr<ZipArchive> archive = ZipArchive::Open(WriteArchive(bytes));
    ASSERT_TRUE(archive);
    std::string expected;
    for (int i = 0; i < 40; ++i) expected += "The key is under the rug. ";
    EXPECT_EQ(archive->ReadEntry("resources/Notes/Long.txt"), expected);

    // XOR with a nonzero value is sure to change the byte. The second file name below leaves the
    // archive opened above as it is.
    bytes[70] = static_cast<char>(bytes[70] ^ 0x5a); // Inside the compressed data.
    const std::shared_ptr<ZipArchive> damaged = ZipArchive::Open(WriteArchive(bytes, "damaged.bundle"));
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->ReadEntry("resources/Notes/Long.txt"), std::nullopt);
}

} // namespace

ENGINE_TYPE(Letter, Engine::Asset, Text);
ENGINE_TYPE(Seal, Engine::Component, Sealed);
