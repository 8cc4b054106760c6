// The real program, started as a developer starts an unattended test run: offscreen, on the fixed clock, with a
// "Tests.json" in its working folder. It plays a small story by itself and writes its report.
#include "Engine/Core/Json.h"
#include "Engine/Services/Data/Xml.h"
#include "support/ChildProgram.h"
#include "support/GameTest.h"

#include <chrono>
#include <fstream>

using namespace Engine;

namespace {

namespace fs = std::filesystem;

const fs::path kSources = MOURNVALE_SOURCE_DIR;
const fs::path kStory = kSources / "tests/play/story";
const fs::path kHarnessStory = kSources / "tests/play/harness/story";
const fs::path kDeadEnd = kSources / "tests/play/harness/deadend";

std::string ReadFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteFile(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

/// Copies every file of `layer` over the tree, hiding files of the same name.
void Overlay(const fs::path& layer, const fs::path& tree) {
    fs::copy(layer, tree, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

/// The texts with the story's own added.
void MergeTexts(const fs::path& content) {
    const fs::path file = content / "resources/Localization/English.json";
    Json::Members terms = Json::Parse(ReadFile(file)).AsObject();
    for (Json::Member& term : Json::Parse(ReadFile(kStory / "resources/StoryTexts.json")).AsObject()) {
        terms.push_back(std::move(term));
    }
    WriteFile(file, Json(std::move(terms)).Write(2));
}

/// The map begins in the story's first room.
void StartMapAt(const fs::path& content, const std::string& room) {
    const fs::path file = content / "resources/Application.json";
    Json::Members top = Json::Parse(ReadFile(file)).AsObject();
    for (Json::Member& component : top) {
        if (component.name != "advAdventureParams") continue;
        Json::Members fields = component.value.AsObject();
        std::erase_if(fields, [](const Json::Member& field) { return field.name == "InitialLocations"; });
        fields.push_back({"InitialLocations", Json(Json::Array{Json(room)})});
        component.value = Json(std::move(fields));
    }
    WriteFile(file, Json(std::move(top)).Write(2));
}

struct Outcome {
    bool finished = false;
    int exitCode = -1;
    std::string log;
};

class UnattendedRun : public GameTest {
protected:
    /// A copy of the program, with the modules that it opens from its own folder.
    void InstallProgram() const {
        fs::create_directories(Program().parent_path());
        fs::copy_file(MOURNVALE_PROGRAM, Program());
        for (const fs::directory_entry& file : fs::directory_iterator(fs::path(MOURNVALE_PROGRAM).parent_path())) {
            const std::string name = file.path().filename().string();
            if (name.starts_with("mournvale_") && file.path().extension() == ".so")
                fs::copy_file(file.path(), Program().parent_path() / name);
        }
    }

    /// A copy of the program beside the shipped content with the story laid over it, as the program finds its
    /// content beside its own folder.
    void Assemble(const std::vector<fs::path>& layers) {
        InstallProgram();
        fs::copy(ShippedContent(), Content(), fs::copy_options::recursive);
        Overlay(kStory, Content());
        for (const fs::path& layer : layers) Overlay(layer, Content());
        MergeTexts(Content());
        StartMapAt(Content(), "Intro_Room");
        WriteFile(Working() / "Tests.json", R"({"Prefab": "CommonTests", "AutoWalkthrough": true, "Scenes": []})");
    }

    /// The program beside the shipped content as it is, armed with the tests template.
    void AssembleShipped(std::string_view prefab) {
        InstallProgram();
        fs::copy(ShippedContent(), Content(), fs::copy_options::recursive);
        WriteFile(Working() / "Tests.json",
                  fmt::format(R"({{"Prefab": "{}", "AutoWalkthrough": true, "Scenes": []}})", prefab));
    }

    /// Runs the program to its own quit, or kills it after the time.
    Outcome Play(std::chrono::seconds most = std::chrono::seconds(90), int frames = 18000) {
        ChildProgram program(Program(), Working(), data.Path(), tree.Path() / "program.log",
                             {"--frames", std::to_string(frames)});
        const std::optional<int> exitCode = program.WaitForExit(most);
        if (!exitCode && program.IsRunning()) {
            program.Kill();
            ADD_FAILURE() << "the program did not quit within " << most.count() << " s; it logged:\n" << program.Log();
            return {.log = program.Log()};
        }
        return {.finished = true, .exitCode = exitCode.value_or(-1), .log = program.Log()};
    }

    std::optional<XmlNode> Report() const {
        return XmlNode::Parse(ReadFile(data.Path() / "PerfTest/TestsResults.xml"));
    }

    static std::vector<std::string> Failures(const XmlNode& report, std::string_view testName) {
        std::vector<std::string> failures;
        for (const XmlNode* testCase : report.ChildElements("testcase")) {
            if (testCase->Attribute("name") != testName) continue;
            for (const XmlNode* failure : testCase->ChildElements("failure")) {
                failures.push_back(failure->Attribute("type") + ": " + failure->Text());
            }
        }
        return failures;
    }

    fs::path Program() const { return tree.Path() / "bin/mournvale"; }
    fs::path Content() const { return tree.Path() / "content"; }
    fs::path Working() const { return tree.Path() / "work"; }

    const TemporaryFolder tree;
};

TEST_F(UnattendedRun, PlaysTheStoryToItsEndByItselfAndReportsAPass) {
    Assemble({kHarnessStory});
    const Outcome outcome = Play();
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
    EXPECT_THAT(outcome.log, testing::HasSubstr("ACTION EXECUTED: FinishMainGame"));

    const std::optional<XmlNode> report = Report();
    ASSERT_TRUE(report) << outcome.log;
    EXPECT_EQ(report->Name(), "testsuite");
    EXPECT_EQ(report->Attribute("tests"), "3");
    std::vector<std::string> names;
    for (const XmlNode* testCase : report->ChildElements("testcase")) names.push_back(testCase->Attribute("name"));
    EXPECT_THAT(names, testing::ElementsAre("GameCompletion", "Actions", "Minigames"));
    EXPECT_TRUE(report->FindAll("failure").empty()) << report->Write();
}

TEST_F(UnattendedRun, AStoryWithADeadEndIsReportedAsAFailure) {
    Assemble({kHarnessStory, kDeadEnd});
    const Outcome outcome = Play();
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.log;

    const std::optional<XmlNode> report = Report();
    ASSERT_TRUE(report) << outcome.log;
    EXPECT_THAT(Failures(*report, "GameCompletion"), testing::ElementsAre("failure: DEAD END: Intro_Room_Key"));
    EXPECT_TRUE(Failures(*report, "Actions").empty());
}

TEST_F(UnattendedRun, PlaysTheShippedStoryAndThenItsBonusChapterByItselfAndReportsAPass) {
    AssembleShipped("WholeGameTests");
    // Two hours of game time at most: the play-through waits out every effect, as a player would.
    const Outcome outcome = Play(std::chrono::seconds(900), 30 * 60 * 120);
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
    EXPECT_THAT(outcome.log, testing::HasSubstr("ACTION EXECUTED: FinishMainGame"));
    EXPECT_THAT(outcome.log, testing::HasSubstr("ACTION EXECUTED: FinishBonusChapter"));
    std::vector<std::string> errors;
    for (size_t at = outcome.log.find("error: "); at != std::string::npos; at = outcome.log.find("error: ", at + 1)) {
        const std::string line = outcome.log.substr(at, outcome.log.find('\n', at) - at);
        // How the play-through learns that the main story has nothing more to do.
        if (line.ends_with("advMap::GetHint(): Can't find next action")) continue;
        if (at == 0 || outcome.log[at - 1] == '\n') errors.push_back(line);
    }
    EXPECT_THAT(errors, testing::IsEmpty());

    const std::optional<XmlNode> report = Report();
    ASSERT_TRUE(report) << outcome.log;
    EXPECT_EQ(report->Attribute("tests"), "3");
    EXPECT_TRUE(report->FindAll("failure").empty()) << report->Write();
}

} // namespace
