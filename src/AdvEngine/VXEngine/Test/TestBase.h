#pragma once

#include "AdvEngine/Game.h"

#include <filesystem>
#include <string>

namespace Engine {
class XmlNode;
}

namespace VX {

/// The base of every automated test and performance measurement: it registers with the tests manager when made,
/// collects its own failures while the game runs, says whether it passed, and adds its failures to the report.
class TestBase : public Component {
public:
    /// They name the test in the report.
    std::string TestName;
    std::string ClassName;

    /// A measurement of one scene is done; the scene-list launcher moves on then.
    Event<> OnSceneMeasureCompleted;

    virtual void OnStartTest() {}
    virtual void OnEndTest() {}
    /// Decides `IsSuccess`.
    virtual void CheckResults() { _isSuccess = true; }
    /// Adds this test's failures to its "testcase" element of the report.
    virtual void DetailedReport(Engine::XmlNode& /*testCase*/) {}
    /// Files of the test's own beside the report.
    virtual void WriteToFile(const std::filesystem::path& /*folder*/) {}

    /// Clears the result, then starts.
    void StartTest();
    /// Ends, then decides the result.
    void EndTest();
    /// Appends a "failure" element of that type with the text.
    static void AddFailure(const std::string& type, const std::string& text, Engine::XmlNode& testCase);
    void SetSceneMeasureCompleted() { OnSceneMeasureCompleted.Raise(); }

    bool IsSuccess() const { return _isSuccess; }
    void SetIsSuccess(bool success) { _isSuccess = success; }

protected:
    void OnCreate() override;

    bool _isSuccess = false;
};

} // namespace VX
