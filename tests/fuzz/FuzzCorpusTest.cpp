#include "FuzzTarget.h"

#include "support/GameTest.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

fs::path CorpusFolder(std::string_view target) { return fs::path(MOURNVALE_SOURCE_DIR) / "fuzz/corpus" / target; }

std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const Fuzz::Target& target : Fuzz::Targets()) names.emplace_back(target.name);
    return names;
}

/// Every target's seeds and past findings, replayed through the same functions that the fuzzers drive, so that they
/// build and run under the sanitizers in every preset.
class FuzzCorpusTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        // Rejected input is logged as an error; here only a crash, a sanitizer report or an exception counts.
        AllowErrors("");
    }
    void TearDown() override {
        Fuzz::SetFrameStep({});
        GameTest::TearDown();
    }
};

TEST_P(FuzzCorpusTest, ReplaysItsCorpus) {
    const Fuzz::Target& target = *Fuzz::Find(GetParam());
    if (target.inGame) {
        Launch();
        Fuzz::SetFrameStep([this] { Step(); });
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(CorpusFolder(target.name))) files.push_back(entry);
    std::ranges::sort(files);
    ASSERT_FALSE(files.empty()) << "The target " << target.name << " has no seeds";
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_NO_THROW(target.run(ReadAll(file)));
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzCorpusTest, testing::ValuesIn(TargetNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
