#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Test/TestsManager.h"
#include "Engine/Services/Data/Xml.h"
#include "support/GameTest.h"

#include <unistd.h>

/// A run on a small "Boot" with the managers that a test run uses, a folder to work in for "Tests.json", and the
/// report read back.
class TestsHarnessFixture : public GameTest {
protected:
    TestsHarnessFixture() {
        WriteScene("Boot", R"({"RootObject": {"sceneType": "Interface"}})");
        WriteScene("MainMenu", R"({"RootObject": {"sceneType": "Interface"}})");
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList",
            "Singletons": ["VX.GameManager", "VX.SoundManager", "VX.TestsManager"]})");
        WriteResource("CameraFadeSimple.json", R"({"FadeSimple": {"FadeInTime": 0.2, "FadeOutTime": 0.2}})");
        // "Tests.json" is looked for in the folder the program was started in.
        previousFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(working.Path());
    }
    ~TestsHarnessFixture() override { std::filesystem::current_path(previousFolder_); }

    /// Launches, and steps until the session's profile is ready.
    void Start() {
        Launch("Boot");
        StepUntil([] { return VX::GameManager::Instance()->AchievementsWorker() != nullptr; });
        Step();
        manager = VX::TestsManager::Instance();
    }

    /// The report as written, or none.
    std::optional<Engine::XmlNode> Report() const {
        return Engine::XmlNode::Parse(data.Read(VX::TestsManager::ReportPath));
    }

    /// "type: text" of each failure of the test of that name.
    static std::vector<std::string> Failures(const Engine::XmlNode& report, std::string_view testName) {
        std::vector<std::string> failures;
        for (const Engine::XmlNode* testCase : report.ChildElements("testcase")) {
            if (testCase->Attribute("name") != testName) continue;
            for (const Engine::XmlNode* failure : testCase->ChildElements("failure")) {
                failures.push_back(failure->Attribute("type") + ": " + failure->Text());
            }
        }
        return failures;
    }

    const TemporaryFolder working;
    Engine::Ref<VX::TestsManager> manager;

private:
    std::filesystem::path previousFolder_;
};
