// Readers that take a file: pack archives and input recordings.
#include "FuzzTarget.h"
#include "ScratchFile.h"

#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateRecord.h"
#include "Engine/Services/Bundles/ZipArchive.h"

#include <algorithm>
#include <bit>

using namespace Engine;

// A downloaded pack or a bundle: its index, then every entry read in full, as the content would read it.
FUZZ_TARGET(archive, bytes) {
    static const Fuzz::ScratchFile file("pack.zip");
    std::string error;
    const std::shared_ptr<ZipArchive> archive = ZipArchive::Open(file.Holding(bytes), {}, &error);
    if (!archive) return;
    for (const ZipArchive::Entry& entry : archive->Entries()) {
        Fuzz::Expect(archive->Contains(entry.path), "an archive does not contain an entry that it lists");
        const std::optional<std::string> read = archive->ReadEntry(entry.path, &error);
        // Of namesakes, one is read; which one is the archive's affair.
        const bool unique = std::ranges::count(archive->Entries(), entry.path, &ZipArchive::Entry::path) == 1;
        if (read && unique) Fuzz::Expect(read->size() == entry.size, "an entry reads at another size than it says");
    }
    (void)archive->List("scenes");
}

namespace {

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool SameRecord(const InputSimulateRecord::Record& a, const InputSimulateRecord::Record& b) {
    return a.type == b.type && SameBits(a.delay, b.delay) && SameBits(a.start.x, b.start.x) &&
           SameBits(a.start.y, b.start.y) && SameBits(a.position.x, b.position.x) &&
           SameBits(a.position.y, b.position.y);
}

} // namespace

// What was read from a recording must write out and read back the same.
FUZZ_TARGET(recording, bytes) {
    static const Fuzz::ScratchFile file("input.rec");
    static const Fuzz::ScratchFile copy("copy.rec");
    const auto records = InputSimulateRecord::ReadRecords(file.Holding(bytes));
    if (!records) return;
    const std::filesystem::path& written = copy.Holding({});
    Fuzz::Expect(InputSimulateRecord::WriteRecords(written, *records), "a recording cannot be written");
    const auto back = InputSimulateRecord::ReadRecords(written);
    Fuzz::Expect(back && std::ranges::equal(*back, *records, SameRecord), "a recording does not read back the same");
}
