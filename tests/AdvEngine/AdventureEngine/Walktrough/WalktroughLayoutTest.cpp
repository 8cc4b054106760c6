#include "AdvEngine/AdventureEngine/Walktrough/WalktroughLayout.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "Engine/Graphics/Voronoi.h"

#include <gtest/gtest.h>

using namespace Adv;

namespace {

std::vector<ActiveZoneCombinedData> Groups(std::initializer_list<Vec2> positions) {
    std::vector<ActiveZoneCombinedData> groups;
    for (const Vec2& position : positions) groups.push_back({position, 1, 0, {}});
    return groups;
}

TEST(WalktroughLayout, ZonesCloserThanSixTenthsMergeByWeightPassAfterPass) {
    struct Case {
        std::vector<Vec2> zones;
        std::vector<Vec2> groups;
        std::vector<int> counts;
    };
    const Case cases[] = {
        // Half a unit apart: one circle between them.
        {{{1, 1}, {1.5f, 1}}, {{1.25f, 1}}, {2}},
        // The first two merge at 0.25, which is then 0.75 from the third.
        {{{0, 0}, {0.5f, 0}, {1, 0}}, {{0.25f, 0}, {1, 0}}, {2, 1}},
        // The third only comes close to the merged pair, in the next pass; the pair weighs twice.
        {{{0, 0}, {0.5f, 0}, {-0.3f, 0}}, {{0.2f / 3, 0}}, {3}},
        {{{0, 0}, {0, 0.6f}}, {{0, 0}, {0, 0.6f}}, {1, 1}},
    };
    for (const Case& c : cases) {
        std::vector<ActiveZoneCombinedData> groups;
        for (const Vec2& zone : c.zones) groups.push_back({zone, 1, 0, {}});
        MergeZoneGroups(groups);
        ASSERT_EQ(groups.size(), c.groups.size());
        for (size_t g = 0; g < groups.size(); ++g) {
            EXPECT_NEAR(groups[g].Pos.x, c.groups[g].x, 1e-5f);
            EXPECT_NEAR(groups[g].Pos.y, c.groups[g].y, 1e-5f);
            EXPECT_EQ(groups[g].Count, c.counts[g]);
        }
    }
}

TEST(WalktroughLayout, MergedGroupsKeepEveryActionInOrder) {
    std::vector<ActiveZoneCombinedData> groups = Groups({{0, 0}, {3, 0}, {0.4f, 0}});
    const Ref<advAction> first = CreateAsset<advAction>();
    const Ref<advAction> second = CreateAsset<advAction>();
    const Ref<advAction> third = CreateAsset<advAction>();
    groups[0].Actions = {first};
    groups[1].Actions = {second};
    groups[2].Actions = {third};
    MergeZoneGroups(groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Actions, (std::vector<Ref<advAction>>{first, third}));
    EXPECT_EQ(groups[1].Actions, (std::vector<Ref<advAction>>{second}));
}

TEST(WalktroughLayout, LabelsRunPastTheAlphabetInTwoLetters) {
    const std::pair<int, std::string> cases[] = {{0, "A"},   {25, "Z"},  {26, "AA"},  {27, "AB"},
                                                 {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}};
    for (const auto& [index, label] : cases) EXPECT_EQ(LetterLabel(index), label) << index;
}

const Bounds kScreenshot{{-6.4f, -3.6f, 0}, {6.4f, 3.6f, 0}};

TEST(WalktroughLayout, ALoneZonesLetterStandsStraightAboveItsCircle) {
    const Vec3 letter = ChooseLetterPosition({1, 1}, -4, kScreenshot, false, {}, {});
    EXPECT_NEAR(letter.x, 1, 1e-5f);
    EXPECT_NEAR(letter.y, 1.7f, 1e-5f);
    EXPECT_EQ(letter.z, -4);
}

TEST(WalktroughLayout, ALetterKeepsInsideItsPictureAwayFromTheInsetsAndFarthestFromTheOtherCircles) {
    // At the top edge the letter cannot stand above: the first angle that fits, clockwise from the top.
    const Vec3 atTop = ChooseLetterPosition({0, 3.4f}, -4, kScreenshot, false, {}, {});
    EXPECT_LE(atTop.y + 0.49f, kScreenshot.max.y);
    EXPECT_GT(atTop.x, 0);
    EXPECT_NEAR(glm::distance(Vec2(atTop), Vec2(0, 3.4f)), 0.7f, 1e-4f);

    // Another circle just above sends the letter below.
    const Vec2 above[] = {{0, 0.5f}};
    const Vec3 below = ChooseLetterPosition({0, 0}, -4, kScreenshot, false, {}, above);
    EXPECT_NEAR(below.x, 0, 1e-4f);
    EXPECT_NEAR(below.y, -0.7f, 1e-4f);

    // An inset over the zone's upper half keeps the background's letter off it, but not a close-up's.
    const Bounds inset[] = {{{-2, 0.1f, 0}, {2, 3, 0}}};
    const Vec3 background = ChooseLetterPosition({0, 0}, -4, kScreenshot, false, inset, {});
    EXPECT_LE(background.y, 0.1f - 0.49f);
    const Vec3 closeUp = ChooseLetterPosition({0, 0}, -6, kScreenshot, true, inset, {});
    EXPECT_NEAR(closeUp.y, 0.7f, 1e-5f);

    // Where no spot fits, the letter is still kept on the picture: at a corner it is pulled in beside the circle, and
    // a picture too small for it takes it at its centre.
    const Vec3 corner = ChooseLetterPosition({-6.4f, -3.6f}, -4, kScreenshot, false, inset, {});
    EXPECT_GE(corner.x - 0.245f, kScreenshot.min.x);
    EXPECT_GE(corner.y - 0.49f, kScreenshot.min.y);
    const Bounds tiny{{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}};
    const Vec3 small = ChooseLetterPosition({0.4f, 0.4f}, -6, tiny, true, {}, {});
    EXPECT_TRUE(small.x > tiny.min.x && small.x < tiny.max.x && small.y > tiny.min.y && small.y < tiny.max.y)
        << small.x << "," << small.y;
    EXPECT_EQ(small.z, -6);
}

TEST(WalktroughLayout, ACircleIsPulledInsideItsPicture) {
    const std::pair<Vec2, Vec2> cases[] = {
        {{0, 0}, {0, 0}},              // well inside: left alone
        {{-6.4f, -3.6f}, {-6, -3.2f}}, // on the corner, as a zone at the world's origin
        {{9, 0.5f}, {6, 0.5f}},        // off the right edge
        {{0, 5}, {0, 3.2f}},           // above the top
    };
    for (const auto& [centre, kept] : cases) {
        const Vec2 inside = KeepCircleInside(centre, 0.4f, kScreenshot);
        EXPECT_NEAR(inside.x, kept.x, 1e-5f) << centre.x << "," << centre.y;
        EXPECT_NEAR(inside.y, kept.y, 1e-5f) << centre.x << "," << centre.y;
    }
    EXPECT_EQ(KeepCircleInside({0.3f, 0.1f}, 1, {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}), Vec2(0, 0));
}

TEST(WalktroughLayout, TheSitesAreTheBorderThenTheMovesThenTheUsedZones) {
    const Vec2 moves[] = {{0.3f, 0.3f}};
    const Vec2 actions[] = {{0.6f, 0.7f}, {0.2f, 0.9f}};
    const std::vector<Vec2> sites = WalktroughSites(moves, actions);
    ASSERT_EQ(sites.size(), 63u);
    EXPECT_EQ(sites[1], Vec2(0.05f, 0));
    EXPECT_EQ(sites[20], Vec2(0, 1));
    EXPECT_EQ(sites[41], Vec2(1, 0.1f));
    EXPECT_EQ(sites[59], Vec2(0, 0.9f));
    EXPECT_EQ(sites[60], moves[0]);
    EXPECT_EQ(sites[62], actions[1]);
}

TEST(WalktroughLayout, CandidatesAreTheDiagramsCornersOnceWithTheirRoom) {
    const Engine::VoronoiEdge edges[] = {{{0.5f, 0}, {0.5f, 0.5f}}, {{0.5f, 0.5f}, {0.5f, 1}}};
    const Vec2 sites[] = {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.9f}};
    const std::vector<InsetCandidate> candidates = CalculateCentersAndRadiuses(edges, sites);
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[1].Centre, Vec2(0.5f, 0.5f));
    EXPECT_NEAR(candidates[1].Radius, 0.4f, 1e-5f);
    EXPECT_NEAR(candidates[2].Radius, 0.1f, 1e-5f);
}

TEST(WalktroughLayout, ACandidateScoresForItsRoomAndForLyingItsRadiusFromTheOpeningZone) {
    EXPECT_NEAR(InsetScore({{0.5f, 0.5f}, 0.5f}, {0.5f, 1}), 1.25f, 1e-5f);
    EXPECT_NEAR(InsetScore({{0, 0}, 0.25f}, {0.75f, 0}), 1 / 1.5f + 0.5f / 3 * 0.5f, 1e-5f);
    // More room than half the picture scores no more.
    EXPECT_NEAR(InsetScore({{0, 0}, 2}, {2, 0}), 1.25f, 1e-5f);
}

TEST(WalktroughLayout, InsetsTakeTheBestSpotsThatKeepThemApartAndShrinkToFit) {
    const InsetCandidate candidates[] = {{{0.1f, 0.5f}, 0.6f}, {{0.9f, 0.5f}, 0.6f}, {{0.5f, 0.5f}, 0.01f}};
    // Each opening zone lies a radius away from the spot on its side, the distance that scores best.
    const InsetSize insets[] = {{0.6f, 0.6f, 0.3375f, {0.1f, 1.1f}}, {0.6f, 0.6f, 0.3375f, {0.9f, 1.1f}}};
    const InsetPlacement placement = PlaceInsets(candidates, insets);
    EXPECT_EQ(placement.Candidates, (std::vector<int>{0, 1}));
    // Each would start at its room over its larger side and a fifth (0.83); 0.8 apart across 1.2 of widths caps both.
    ASSERT_EQ(placement.Scales.size(), 2u);
    EXPECT_NEAR(placement.Scales[0], 0.8f / 1.2f, 1e-5f);
    EXPECT_NEAR(placement.Scales[1], 0.8f / 1.2f, 1e-5f);
}

TEST(WalktroughLayout, WhenEveryCombinationOverlapsTheBestScoringOneIsUsedAtItsStartingScales) {
    // One spot for two insets: every combination puts both on it.
    const InsetCandidate candidates[] = {{{0.5f, 0.5f}, 0.3f}};
    const InsetSize insets[] = {{0.5f, 0.5f, 0.28f, {0.2f, 0.5f}}, {0.25f, 0.25f, 0.14f, {0.8f, 0.5f}}};
    const InsetPlacement placement = PlaceInsets(candidates, insets);
    EXPECT_EQ(placement.Candidates, (std::vector<int>{0, 0}));
    ASSERT_EQ(placement.Scales.size(), 2u);
    EXPECT_NEAR(placement.Scales[0], 0.3f / (0.5f * 1.2f), 1e-5f);
    EXPECT_NEAR(placement.Scales[1], 0.3f / (0.25f * 1.2f), 1e-5f);
}

} // namespace
