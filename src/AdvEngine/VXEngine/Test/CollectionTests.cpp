/*
 * Checks collections for items the player has not collected and names them in the test report. The
 * base class turns MissingItems into the result, where an empty list means success, and into the
 * report's text; the derived tests supply that list and say through NoCollection whether they have
 * something to check. The list is not stored but gathered anew for each use.
 */
#include "AdvEngine/VXEngine/Test/CollectionTests.h"

#include "AdvEngine/VXEngine/Achievements/Achievement.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "Engine/Services/Data/Xml.h"

ENGINE_TYPE(RH1::CollectionTestBase, VX::TestBase);
ENGINE_TYPE(RH1::TestAchievements, RH1::CollectionTestBase, AchievementsCollection);
ENGINE_TYPE(RH1::TestFacts, RH1::CollectionTestBase, SistersFactsCollection, MothersFactsCollection,
            AdmissionsFactsCollection);
ENGINE_TYPE(RH1::TestFigurines, RH1::CollectionTestBase, FigurinesCollection);

namespace RH1 {
namespace {

using VX::Achievement;
using VX::CollectionItem;

/// An achievement that this platform has and the player has not earned.
bool IsMissingAchievement(const Ref<CollectionItem>& item) {
    // An item that is not an achievement gives null here and so does not count as missing.
    const Ref<Achievement> achievement = item.As<Achievement>();
    return achievement && achievement->IsPlatformUse() && !achievement->Collected();
}

/// The items of the collection that are not collected; a collection that is not set has none.
void AddUncollected(const Ref<VX::Collection>& collection, std::vector<Ref<CollectionItem>>& missing) {
    if (!collection) return;
    for (const Ref<CollectionItem>& item : collection->GetAllItems()) {
        if (!item->Collected()) missing.push_back(item);
    }
}

std::string JoinNames(const std::vector<Ref<CollectionItem>>& items) {
    std::string names;
    for (const Ref<CollectionItem>& item : items) {
        // Goes before each name but the first: A, B and C give "A, B, C", and an empty list gives
        // an empty string.
        if (!names.empty()) names += ", ";
        names += item->ItemName();
    }
    return names;
}

} // namespace

void CollectionTestBase::CheckResults() { _isSuccess = MissingItems().empty(); }

void CollectionTestBase::DetailedReport(Engine::XmlNode& testCase) {
    // NoCollection picks just the type; the message is built from MissingItems in both cases.
    const std::string type = NoCollection() ? "Collection is not selected" : "Not all items are collected";
    AddFailure(type, "Items that are not collected: " + JoinNames(MissingItems()), testCase);
}

std::vector<Ref<CollectionItem>> TestAchievements::MissingItems() const {
    std::vector<Ref<CollectionItem>> missing;
    if (!AchievementsCollection) return missing;
    for (const Ref<CollectionItem>& item : AchievementsCollection->GetAllItems()) {
        // A plain entry is judged itself; a group is replaced by its members, null ones skipped. A
        // group of three with one earned adds at most two items.
        if (!item->IsGroup()) {
            if (IsMissingAchievement(item)) missing.push_back(item);
            continue;
        }
        // The members are what is earned; the group entry itself is not tested.
        std::ranges::copy_if(item->ItemsInGroup(), std::back_inserter(missing),
                             [](const Ref<CollectionItem>& member) { return member && IsMissingAchievement(member); });
    }
    return missing;
}

std::vector<Ref<CollectionItem>> TestFacts::MissingItems() const {
    std::vector<Ref<CollectionItem>> missing;
    // The order here is the order of the names in the report.
    for (const Ref<VX::Collection>& collection :
         {SistersFactsCollection, MothersFactsCollection, AdmissionsFactsCollection}) {
        AddUncollected(collection, missing);
    }
    return missing;
}

bool TestFacts::NoCollection() const {
    // One collection that is set is enough to make this false, as MissingItems then has something
    // to look through.
    return !SistersFactsCollection && !MothersFactsCollection && !AdmissionsFactsCollection;
}

std::vector<Ref<CollectionItem>> TestFigurines::MissingItems() const {
    std::vector<Ref<CollectionItem>> missing;
    AddUncollected(FigurinesCollection, missing);
    return missing;
}

} // namespace RH1
