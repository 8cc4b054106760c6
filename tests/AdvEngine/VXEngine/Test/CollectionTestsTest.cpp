/*
 * Runs the harness's collection tests on small collections and reads the uncollected items from
 * the failures in its report. The constructor writes the collections and a prefab holding three
 * tests; a test then calls Start, marks items through Collect, and lets Run load the prefab, start
 * and end the run and return the report. Marks have to be made before Run, since the collections
 * are judged during it.
 */
#include "AdvEngine/VXEngine/Test/CollectionTests.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Test/TestsHarnessFixture.h"
#include "Engine/Content/Resources.h"

using namespace VX;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CollectionTestsTest : public TestsHarnessFixture {
protected:
    CollectionTestsTest() {
        WriteResource("Tests/Facts.json", R"({"$type": "VX.Collection", "_name": "Facts", "Items": [
          {"$type": "VX.CollectionItem", "$name": "Bell", "_name": "Bell"},
          {"$type": "VX.CollectionItem", "$name": "Well", "_name": "Well"},
          {"$type": "VX.CollectionItem", "$name": "Gate", "_name": "Gate"}]})");
        // The group "Tiers" holds three achievements, one of them limited to the platform
        // "Console", beside two achievements outside the group.
        WriteResource("Tests/Medals.json", R"({"$type": "VX.Achievements", "_name": "Medals", "Items": [
          {"$type": "VX.CollectionItem", "$name": "Tiers", "_name": "Tiers", "_bGroup": true, "_itemsInGroup": [
            {"$type": "VX.Achievement", "$name": "Bronze", "_name": "Bronze"},
            {"$type": "VX.Achievement", "$name": "Silver", "_name": "Silver"},
            {"$type": "VX.Achievement", "$name": "Console", "_name": "Console", "_platforms": "Console"}]},
          {"$type": "VX.Achievement", "$name": "Finder", "_name": "Finder"},
          {"$type": "VX.Achievement", "$name": "Keeper", "_name": "Keeper"}]})");
        // "Facts" and "Figurines" check the same collection, so one call of Collect serves both.
        WriteResource("Tests/Collections.json", R"({"TestsLauncher": {}, "children": {
          "Facts": {"TestFacts": {"TestName": "Facts", "MothersFactsCollection": "Tests/Facts"}},
          "Figurines": {"TestFigurines": {"TestName": "Figurines", "FigurinesCollection": "Tests/Facts"}},
          "Medals": {"TestAchievements": {"TestName": "Medals", "AchievementsCollection": "Tests/Medals"}}}})");
    }

    // Items are found by name from the collection itself, members of a group included, as with
    // "Bronze" inside "Tiers".
    void Collect(std::string_view collection, std::initializer_list<const char*> items) {
        for (const char* item : items) Resources::Load<Collection>(collection)->SetItemCollected(item, true, true);
    }

    /// Runs the three tests to their report.
    XmlNode Run() {
        manager->LoadTestsPrefab("Tests/Collections");
        manager->StartTests();
        manager->EndTests(true);
        // Without a report an empty node is returned, so a test fails on its expectations instead
        // of reading an empty optional.
        return Report().value_or(XmlNode());
    }
};

// With the first of the three fact collections unset, the others are still checked; every missing item is named
// whole, and a failing collection test says so in the report.
TEST_F(CollectionTestsTest, EachUncollectedItemIsNamedInOneFailure) {
    Start();
    // Of Bell, Well and Gate this leaves Bell and Gate, which the failure names in the
    // collection's order.
    Collect("Tests/Facts", {"Well"});
    Collect("Tests/Medals", {"Bronze", "Keeper"});
    const XmlNode report = Run();
    const std::string missing = "Not all items are collected: Items that are not collected: ";
    EXPECT_THAT(Failures(report, "Facts"), ElementsAre(missing + "Bell, Gate"));
    EXPECT_THAT(Failures(report, "Figurines"), ElementsAre(missing + "Bell, Gate"));
    // Group members are tested, not the group; an achievement of another platform is not asked for.
    EXPECT_THAT(Failures(report, "Medals"), ElementsAre(missing + "Silver, Finder"));
}

TEST_F(CollectionTestsTest, EverythingCollectedPasses) {
    Start();
    Collect("Tests/Facts", {"Bell", "Well", "Gate"});
    // "Console" stays uncollected, and the run must pass all the same.
    Collect("Tests/Medals", {"Bronze", "Silver", "Finder", "Keeper"});
    const XmlNode report = Run();
    // An empty node would hold no failures either; the count proves that a report was written and
    // that all three tests are in it.
    EXPECT_EQ(report.Attribute("tests"), "3");
    EXPECT_THAT(report.FindAll("failure"), IsEmpty());
}

} // namespace
