#pragma once

#include "AdvEngine/VXEngine/Test/TestBase.h"

#include <vector>

namespace VX {
class Collection;
class CollectionItem;
} // namespace VX

// The episode's helpers see the framework, as the game's other namespaces do.
namespace RH1 {
using namespace VX;
}

namespace RH1 {

/// Tests that every item of some collections was collected by the end of the run, and reports those that were not.
class CollectionTestBase : public VX::TestBase {
public:
    void CheckResults() override;
    /// One "failure" naming the items that are not collected.
    void DetailedReport(Engine::XmlNode& testCase) override;

    /// The items that should have been collected and were not, in authored order.
    virtual std::vector<Ref<VX::CollectionItem>> MissingItems() const { return {}; }
    /// No collection to check is set.
    virtual bool NoCollection() const { return true; }
};

/// Every achievement of this platform collected: group members are tested, the group entries themselves are not.
class TestAchievements : public CollectionTestBase {
public:
    Ref<VX::Collection> AchievementsCollection;

    std::vector<Ref<VX::CollectionItem>> MissingItems() const override;
    bool NoCollection() const override { return !AchievementsCollection; }
};

/// Every fact of the three chapters collected; a collection that is not set is not checked.
class TestFacts : public CollectionTestBase {
public:
    Ref<VX::Collection> SistersFactsCollection;
    Ref<VX::Collection> MothersFactsCollection;
    Ref<VX::Collection> AdmissionsFactsCollection;

    std::vector<Ref<VX::CollectionItem>> MissingItems() const override;
    bool NoCollection() const override;
};

/// Every figurine collected.
class TestFigurines : public CollectionTestBase {
public:
    Ref<VX::Collection> FigurinesCollection;

    std::vector<Ref<VX::CollectionItem>> MissingItems() const override;
    bool NoCollection() const override { return !FigurinesCollection; }
};

} // namespace RH1
