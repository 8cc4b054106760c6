#include "AdvEngine/VXEngine/Test/TestLogEntitiesBase.h"
#include "AdvEngine/VXEngine/Test/TestsHarnessFixture.h"
#include "AdvEngine/VXEngine/Test/TestsLauncher.h"
#include "Engine/Content/Resources.h"
#include "Engine/Services/Data/Xml.h"

using namespace VX;
using testing::ElementsAre;

namespace {

using TestsManagerTest = TestsHarnessFixture;

// A launcher that plays nothing, and two logging tests.
constexpr const char* kTwoTests = R"({"TestsLauncher": {}, "children": {
  "Quiet": {"TestLogEntitiesBase": {"TestName": "Quiet", "ClassName": "Harness.Logs"}},
  "Noisy": {"TestLogEntitiesBase": {"TestName": "Noisy", "ClassName": "Harness.Logs"}}}})";

TEST_F(TestsManagerTest, TheReportListsEveryTestInOrderWithTheFailuresOfThoseThatFailed) {
    WriteResource("Tests/Two.json", kTwoTests);
    Start();
    manager->LoadTestsPrefab("Tests/Two");
    ASSERT_TRUE(manager->Launcher());
    manager->StartTests();
    ASSERT_EQ(manager->Tests.size(), 2u);
    const Ref<TestLogEntitiesBase> quiet = manager->Tests[0].As<TestLogEntitiesBase>();
    const Ref<TestLogEntitiesBase> noisy = manager->Tests[1].As<TestLogEntitiesBase>();
    quiet->LogTestCase("fine", true);
    noisy->LogTestCase("first", false);
    noisy->LogTestCase("second", false);
    // The last report of a case wins, both ways.
    quiet->LogTestCase("flaky", false);
    quiet->LogTestCase("flaky", true);
    noisy->LogTestCase("first", true);
    noisy->LogTestCase("first", false);
    manager->EndTests(true);

    EXPECT_FALSE(manager->IsTestsStarted());
    EXPECT_TRUE(quiet->IsSuccess());
    EXPECT_FALSE(noisy->IsSuccess());
    const std::optional<XmlNode> report = Report();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Name(), "testsuite");
    EXPECT_EQ(report->Attribute("tests"), "2");
    const std::vector<const XmlNode*> cases = report->ChildElements("testcase");
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases[0]->Attributes(), (std::vector<XmlAttribute>{{"classname", "Harness.Logs"}, {"name", "Quiet"}}));
    EXPECT_TRUE(cases[0]->Children().empty());
    EXPECT_THAT(Failures(*report, "Noisy"), ElementsAre("failure: first", "failure: second"));
}

TEST_F(TestsManagerTest, AReportWithNoTestsIsAnEmptySuite) {
    WriteResource("Tests/Bare.json", R"({"TestsLauncher": {}})");
    Start();
    manager->LoadTestsPrefab("Tests/Bare");
    manager->StartTests();
    manager->EndTests(true);
    const std::optional<XmlNode> report = Report();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Attribute("tests"), "0");
    EXPECT_TRUE(report->Children().empty());
}

TEST_F(TestsManagerTest, ARunStartsOnceAndEndsOnce) {
    WriteResource("Tests/Bare.json", R"({"TestsLauncher": {}})");
    Start();
    manager->EndTests(true); // nothing is running: no report
    EXPECT_FALSE(Report());
    manager->LoadTestsPrefab("Tests/Bare");
    manager->StartTests();
    ExpectError("TestManager: Tests already started!");
    manager->StartTests();
    EXPECT_TRUE(manager->IsTestsStarted());
}

TEST_F(TestsManagerTest, TemplatesOutsideTheResourcesOrWithoutALauncherArmNothing) {
    WriteResource("Tests/NoLauncher.json", R"({"TestBase": {}})");
    Start();
    for (const char* name :
         {"../Tests/Bare", "/etc/passwd", "Tests/../../Outside", "Tests\\..\\Bare", "Tests/Missing"}) {
        ExpectError(fmt::format("tests template \"{}\" not found", name));
        manager->LoadTestsPrefab(name);
        EXPECT_FALSE(manager->Launcher()) << name;
    }
    ExpectError("Component ITestsLauncher not exist!");
    manager->LoadTestsPrefab("Tests/NoLauncher");
    EXPECT_FALSE(manager->Launcher());
    manager->LoadTestsPrefab(""); // no name, nothing to load
}

TEST_F(TestsManagerTest, TheSettingsFileArmsItsTemplateWithItsScenes) {
    WriteResource("Tests/Bare.json", R"({"TestsLauncher": {}})");
    working.Write("Tests.json", R"({"Prefab": "Tests/Bare", "AutoWalkthrough": false, "Scenes": ["A", "B"]})");
    Start();
    ASSERT_TRUE(manager->Launcher());
    EXPECT_TRUE(manager->IsTestStartAwaiting());
    EXPECT_THAT(manager->Launcher()->SceneList, ElementsAre("A", "B"));
    EXPECT_FALSE(manager->IsCustomWaitTime());
}

// Without a settings file, the template named on the command line is armed.
TEST_F(TestsManagerTest, WithoutASettingsFileTheCommandLineArmsItsTemplate) {
    WriteResource("Tests/Bare.json", R"({"TestsLauncher": {}})");
    options.arguments = {"-Test", "Tests/Bare"};
    Start();
    ASSERT_TRUE(manager->Launcher());
    EXPECT_TRUE(manager->IsTestStartAwaiting());
}

TEST_F(TestsManagerTest, AMalformedSettingsFileLogsAnErrorAndArmsNothing) {
    const std::vector<std::string> malformed{R"({"Prefab": "Tests/Bare", )", R"(["Tests/Bare"])", R"({"Prefab": 3})",
                                             R"({"Prefab": "Tests/Bare", "Scenes": [1, 2]})",
                                             R"({"Prefab": "Tests/Bare", "AutoWalkthrough": "yes"})"};
    ExpectError("Tests.json is malformed", int(malformed.size()) + 1);
    for (const std::string& text : malformed) {
        EXPECT_FALSE(TestsManager::ReadSettings(text)) << text;
    }
    WriteResource("Tests/Bare.json", R"({"TestsLauncher": {}})");
    working.Write("Tests.json", malformed.front());
    Start();
    EXPECT_FALSE(manager->Launcher());
    EXPECT_FALSE(manager->IsTestStartAwaiting());
}

TEST_F(TestsManagerTest, TheExampleSettingsReadBack) {
    TestsManager::SaveToFile(working.Path() / "Example.json");
    const std::optional<TestsSettings> settings = TestsManager::ReadSettings(working.Read("Example.json"));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->Prefab, "PerformanceTests");
    EXPECT_FALSE(settings->AutoWalkthrough);
    EXPECT_THAT(settings->Scenes, ElementsAre("scene1", "scene2"));
}

} // namespace
