/*
 * Registers each test with the tests manager on creation and fixes the order of its hooks: the old
 * result is cleared before `OnStartTest`, and `OnEndTest` comes before `CheckResults`, so the
 * verdict is reached on finished data.
 */
#include "AdvEngine/VXEngine/Test/TestBase.h"

#include "AdvEngine/VXEngine/Test/TestsManager.h"
#include "Engine/Services/Data/Xml.h"

ENGINE_TYPE(VX::TestBase, Engine::Component, TestName, ClassName);

namespace VX {

void TestBase::OnCreate() {
    if (const Ref<TestsManager> manager = TestsManager::Instance()) manager->AddTest(this);
}

void TestBase::StartTest() {
    _isSuccess = false;
    OnStartTest();
}

void TestBase::EndTest() {
    OnEndTest();
    CheckResults();
}

void TestBase::AddFailure(const std::string& type, const std::string& text, Engine::XmlNode& testCase) {
    Engine::XmlNode failure("failure");
    failure.SetAttribute("type", type);
    failure.AddText(text);
    testCase.Add(std::move(failure));
}

} // namespace VX
