#include "Engine/Graphics/Voronoi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

using namespace Engine;

namespace {

constexpr Rect kUnit{0, 0, 1, 1};

/// Rounded so that points can be compared as a set.
std::vector<std::pair<float, float>> Rounded(const std::vector<Vec2>& points) {
    std::vector<std::pair<float, float>> rounded;
    rounded.reserve(points.size());
    for (const Vec2& point : points)
        rounded.emplace_back(std::round(point.x * 1e4f) / 1e4f, std::round(point.y * 1e4f) / 1e4f);
    return rounded;
}

} // namespace

TEST(Voronoi, KnownDiagramsRepeatsAndLoneSites) {
    const std::vector<Vec2> pair{{0.25f, 0.5f}, {0.75f, 0.5f}};
    const std::vector<VoronoiEdge> edges = VoronoiEdges(pair, kUnit);
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(Rounded({edges[0].start, edges[0].end}), (std::vector<std::pair<float, float>>{{0.5f, 0}, {0.5f, 1}}));

    // Four quarters meet in the middle; the rectangle's corners and sides are not edges. A repeated site changes
    // nothing.
    const std::vector<Vec2> quarters{{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}, {0.25f, 0.25f}};
    EXPECT_EQ(VoronoiEdges(quarters, kUnit).size(), 4u);
    EXPECT_THAT(Rounded(VoronoiVertices(quarters, kUnit)),
                testing::UnorderedElementsAre(std::pair(0.5f, 0.5f), std::pair(0.5f, 0.f), std::pair(1.f, 0.5f),
                                              std::pair(0.5f, 1.f), std::pair(0.f, 0.5f)));

    // One site, or one site twice, has no neighbours; a site outside still divides the rectangle.
    EXPECT_TRUE(VoronoiVertices(std::vector<Vec2>{{0.5f, 0.5f}, {0.5f, 0.5f}}, kUnit).empty());
    EXPECT_TRUE(VoronoiVertices({}, kUnit).empty());
    EXPECT_EQ(Rounded(VoronoiVertices(std::vector<Vec2>{{0.5f, 0.5f}, {0.5f, 1.2f}}, kUnit)),
              (std::vector<std::pair<float, float>>{{1, 0.85f}, {0, 0.85f}}));
}

TEST(Voronoi, EveryVertexIsInsideAndEquallyNearItsTwoNearestSites) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(0, 1);
    const Rect bounds{-1, 2, 4, 3};
    std::vector<Vec2> sites;
    sites.reserve(40);
    for (int i = 0; i < 40; ++i) sites.push_back({bounds.x + place(random) * 4, bounds.y + place(random) * 3});
    const std::vector<Vec2> vertices = VoronoiVertices(sites, bounds);
    // A planar diagram of n sites has at most 2n - 5 inner vertices, plus the ends on the border.
    EXPECT_GT(vertices.size(), 40u);
    EXPECT_LT(vertices.size(), 4 * 40u);
    for (const Vec2& vertex : vertices) {
        EXPECT_TRUE(vertex.x >= bounds.x - 1e-4f && vertex.x <= bounds.Max().x + 1e-4f &&
                    vertex.y >= bounds.y - 1e-4f && vertex.y <= bounds.Max().y + 1e-4f);
        std::vector<float> distances;
        distances.reserve(sites.size());
        for (const Vec2& site : sites) distances.push_back(glm::distance(site, vertex));
        std::ranges::partial_sort(distances, distances.begin() + 2);
        EXPECT_NEAR(distances[0], distances[1], 1e-4f) << vertex.x << ", " << vertex.y;
    }
}
