/*
 * Keeps one record per case name, takes the overall result from those records and reports the
 * failing ones in map order.
 */
#include "AdvEngine/VXEngine/Test/TestLogEntitiesBase.h"

#include "Engine/Services/Data/Xml.h"

ENGINE_TYPE(VX::TestLogEntitiesBase, VX::TestBase);

namespace VX {

void TestLogEntitiesBase::LogTestCase(const std::string& name, bool pass) {
    EntityTestData[name] = EntityData{name, pass};
}

void TestLogEntitiesBase::CheckResults() {
    // With no case logged this is true, since all_of over nothing holds.
    _isSuccess = std::ranges::all_of(EntityTestData, [](const auto& entry) { return entry.second.bPass; });
}

void TestLogEntitiesBase::DetailedReport(Engine::XmlNode& testCase) {
    for (const auto& [name, entity] : EntityTestData) {
        if (!entity.bPass) AddFailure(EntityData::GetFailureType(), entity.GetFailureText(), testCase);
    }
}

} // namespace VX
