#pragma once

#include "AdvEngine/VXEngine/Test/TestBase.h"
#include "Engine/Core/OrderedMap.h"

namespace VX {

/// A test that logs named cases as they pass or fail while the game runs; the last report of a case wins, and it
/// passes when no case failed.
class TestLogEntitiesBase : public TestBase {
public:
    struct EntityData {
        std::string Name;
        bool bPass = false;

        static std::string GetFailureType() { return "failure"; }
        const std::string& GetFailureText() const { return Name; }
    };

    /// Case name to its last report, in the order cases first came.
    OrderedMap<std::string, EntityData> EntityTestData;

    void LogTestCase(const std::string& name, bool pass);

    void CheckResults() override;
    /// One "failure" per failing case.
    void DetailedReport(Engine::XmlNode& testCase) override;
};

} // namespace VX
