/*
 * Works out where the parts of a walkthrough page go, taking plain points and sizes and giving
 * back plain points, indices and scales. The background's sites shape a Voronoi diagram, whose
 * edge ends become candidate spots; each spot is scored for each inset, and combinations of spots
 * are searched for the best one that keeps the insets apart. Separately, nearby zones are merged
 * into groups, and each group's letter is tried at points on a circle around it. No state is kept
 * between calls, and a placement's indices refer to the candidate list that was passed in.
 */
#include "AdvEngine/AdventureEngine/Walktrough/WalktroughLayout.h"

#include "Engine/Graphics/Voronoi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Adv {

namespace {

// Start value when searching for a smallest distance; it stays as the result when there is nothing
// to measure against.
constexpr float FarAway = 100000000;
constexpr float MergeDistance = 0.6f;
constexpr float LetterDistance = 0.7f;
constexpr float LetterMargin = 0.49f;
constexpr int LetterAngles = 32;

/// Points from `start` towards `end`, the end itself left out.
void AddBorder(std::vector<Vec2>& sites, Vec2 start, Vec2 end, int count) {
    // With 20 steps from (0, 0) to (1, 0) the points lie at x = 0, 0.05 and so on up to 0.95.
    for (int j = 0; j < count; ++j)
        sites.push_back(start + static_cast<float>(j) * (end - start) / static_cast<float>(count));
}

// One candidate index and one scale per inset, both in inset order.
struct Combination {
    float score = 0;
    std::vector<int> chosen;
    std::vector<float> scales;
};

// Makes the inset's larger side its candidate's radius divided by 1.2. With Largest 0.5 and radius
// 0.3 the scale is 0.3 / 0.6 = 0.5, so that side spans 0.25.
std::vector<float> StartingScales(std::span<const InsetCandidate> candidates, std::span<const InsetSize> insets,
                                  std::span<const int> chosen) {
    std::vector<float> scales;
    for (size_t k = 0; k < insets.size(); ++k)
        scales.push_back(candidates[chosen[k]].Radius / (insets[k].Largest * 1.2f));
    return scales;
}

/// The starting scales, then each pair of insets shrinks both until they stand apart; none when two overlap outright.
std::optional<std::vector<float>> EvaluateCombination(std::span<const InsetCandidate> candidates,
                                                      std::span<const InsetSize> insets, std::span<const int> chosen) {
    std::vector<float> scales = StartingScales(candidates, insets, chosen);
    for (size_t i = 0; i < insets.size(); ++i) {
        for (size_t j = 0; j < insets.size(); ++j) {
            if (i == j) continue;
            const Vec2 ci = candidates[chosen[i]].Centre;
            const Vec2 cj = candidates[chosen[j]].Centre;
            const float dx = std::abs(ci.x - cj.x);
            const float dy = std::abs(ci.y - cj.y);
            const float widths = insets[i].Width + insets[j].Width;
            const float heights = insets[i].Height + insets[j].Height;
            const float aspect = widths / heights;
            // Two 1 by 0.5 insets have aspect 2, so they are refused when dx is under 0.8 and dy
            // under 0.2. Two insets on the same candidate have both distances zero and are refused
            // here too.
            if (dx < 0.4f * aspect && dy < 0.4f / aspect) return std::nullopt;
            // Being apart on one axis is enough, hence the larger ratio. For the same two insets
            // with dx 0.9 and dy 0 it is 0.45: their half widths then add up to 0.45, half the
            // distance between the centres.
            const float scale = std::max(dx / widths, dy / heights);
            // Scales only ever go down, so a later pair cannot bring an earlier one back together.
            scales[i] = std::min(scales[i], scale);
            scales[j] = std::min(scales[j], scale);
        }
    }
    return scales;
}

/// Turns the odometer one step, the last wheel fastest; false once every combination was seen.
bool NextCombination(std::vector<int>& wheels, int size) {
    // The test decrements k before the body, so the unsigned index stops at zero without wrapping.
    // With two wheels of size 3, (0, 2) turns to (1, 0), and (2, 2) returns to (0, 0) with false.
    for (size_t k = wheels.size(); k-- > 0;) {
        if (++wheels[k] < size) return true;
        wheels[k] = 0;
    }
    return false;
}

// Widens the bounds by grow on each side; a point exactly on the widened edge counts as outside.
bool StrictlyInside(Vec2 point, const Bounds& bounds, float grow) {
    return point.x > bounds.min.x - grow && point.x < bounds.max.x + grow && point.y > bounds.min.y - grow &&
           point.y < bounds.max.y + grow;
}

/// Within [low, high], or their middle when the range is empty.
float ClampOrMiddle(float value, float low, float high) {
    // std::clamp is undefined when low exceeds high, so that case is split off: low 3 and high 1
    // give 2.
    return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
}

// The left side asks for half the margin, the other three for all of it: 0.3 from the left edge
// fits, 0.3 from the bottom does not.
bool FitsLocation(Vec2 c, const Bounds& location) {
    return c.x - LetterMargin / 2 >= location.min.x && c.x + LetterMargin <= location.max.x &&
           c.y - LetterMargin >= location.min.y && c.y + LetterMargin <= location.max.y;
}

} // namespace

std::vector<Vec2> WalktroughSites(std::span<const Vec2> movesPos, std::span<const Vec2> actionsPos) {
    // The border points are sites as well, so a candidate's radius also reflects its room to the
    // picture's edge.
    std::vector<Vec2> sites;
    AddBorder(sites, {0, 0}, {1, 0}, 20);
    AddBorder(sites, {0, 1}, {1, 1}, 20);
    AddBorder(sites, {1, 0}, {1, 1}, 10);
    AddBorder(sites, {0, 0}, {0, 1}, 10);
    sites.insert(sites.end(), movesPos.begin(), movesPos.end());
    sites.insert(sites.end(), actionsPos.begin(), actionsPos.end());
    return sites;
}

std::vector<InsetCandidate> CalculateCentersAndRadiuses(std::span<const Engine::VoronoiEdge> diagram,
                                                        std::span<const Vec2> sites) {
    std::vector<InsetCandidate> candidates;
    const auto add = [&](Vec2 point) {
        // Edges that meet share an end, which is kept once. The comparison is exact, so ends that
        // differ by rounding stay separate candidates.
        if (std::ranges::find(candidates, point, &InsetCandidate::Centre) != candidates.end()) return;
        float radius = FarAway;
        for (const Vec2& site : sites) radius = std::min(radius, glm::distance(point, site));
        candidates.push_back({point, radius});
    };
    for (const Engine::VoronoiEdge& edge : diagram) {
        add(edge.start);
        add(edge.end);
    }
    return candidates;
}

float InsetScore(const InsetCandidate& candidate, Vec2 movePos) {
    const float r = candidate.Radius;
    const float d = glm::distance(candidate.Centre, movePos);
    // Grows with the radius up to 0.5 and no further: radius 0.5 gives 1, radius 0.25 gives 1 /
    // 1.5, about 0.67.
    const float roominess = 1 / (std::abs((0.5f - std::min(r, 0.5f)) * 2) + 1);
    // The second part is at most 0.25, reached when d equals r. With r 0.25 and d 0.5 it is 0.125,
    // so roominess weighs more.
    return roominess + 0.5f / (std::abs(d - r) / r + 1) * 0.5f;
}

InsetPlacement PlaceInsets(std::span<const InsetCandidate> candidates, std::span<const InsetSize> insets) {
    // The loop below reads candidate 0 for each inset before any test, so an empty list must leave
    // here.
    if (insets.empty() || candidates.empty()) return {};
    std::vector<std::vector<float>> scores(insets.size());
    for (size_t k = 0; k < insets.size(); ++k) {
        for (const InsetCandidate& candidate : candidates)
            scores[k].push_back(InsetScore(candidate, insets[k].MovePos));
    }
    Combination accepted;
    // Starts below any score, so the first combination is taken and there is a fallback from then
    // on.
    Combination highest{-1, {}, {}};
    std::vector<int> wheels(insets.size(), 0);
    // Visits candidates to the power of insets: 50 candidates and 3 insets make 125,000 rounds,
    // which is why the scores are computed beforehand.
    do {
        float score = 0;
        for (size_t k = 0; k < insets.size(); ++k) score += scores[k][wheels[k]];
        if (score > highest.score) highest = {score, wheels, {}};
        // The cheap test comes first, so overlaps are checked only for a combination that would
        // win. On a tie the earlier one stays.
        if (score <= accepted.score) continue;
        if (std::optional<std::vector<float>> scales = EvaluateCombination(candidates, insets, wheels))
            accepted = {score, wheels, std::move(*scales)};
    } while (NextCombination(wheels, static_cast<int>(candidates.size())));
    if (!accepted.chosen.empty()) return {accepted.chosen, accepted.scales};
    // Every combination overlapped: the best-scoring one still gives each inset a place, at its own room's scale.
    return {highest.chosen, StartingScales(candidates, insets, highest.chosen)};
}

void MergeZoneGroups(std::vector<ActiveZoneCombinedData>& groups) {
    // A join moves the group's centre, which may bring it within reach of a group already passed
    // over, so passes repeat until one joins nothing. Each join removes a group, so this ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < groups.size(); ++i) {
            for (size_t j = i + 1; j < groups.size(); ++j) {
                ActiveZoneCombinedData& into = groups[i];
                const ActiveZoneCombinedData& from = groups[j];
                if (glm::distance(into.Pos, from.Pos) >= MergeDistance) continue;
                const float count = static_cast<float>(into.Count + from.Count);
                // The position needs the old count, so it is set before Count grows. Two zones at
                // x = 0 and one at x = 0.3 give x = 0.1.
                into.Pos =
                    (into.Pos * static_cast<float>(into.Count) + from.Pos * static_cast<float>(from.Count)) / count;
                into.Count += from.Count;
                into.Actions.insert(into.Actions.end(), from.Actions.begin(), from.Actions.end());
                // The group that moves into j waits for the next pass.
                groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
}

std::string LetterLabel(int index) {
    std::string label;
    // Counts in base 26 without a zero digit. Index 27 starts with rest 28, which gives 'B' and
    // leaves 1, which gives 'A' in front: "AB".
    for (int rest = index + 1; rest > 0; rest = (rest - 1) / 26)
        label.insert(label.begin(), static_cast<char>('A' + (rest - 1) % 26));
    return label;
}

Vec3 ChooseLetterPosition(Vec2 groupPos, float depth, const Bounds& location, bool closeUp,
                          std::span<const Bounds> insets, std::span<const Vec2> otherGroups) {
    const Vec2 above = groupPos + Vec2(0, LetterDistance);
    // The fallback, kept when no spot on the circle is accepted.
    Vec3 best(ClampOrMiddle(above.x, location.min.x + LetterMargin / 2, location.max.x - LetterMargin),
              ClampOrMiddle(above.y, location.min.y + LetterMargin, location.max.y - LetterMargin), depth);
    float bestScore = 0;
    for (int step = 0; step < LetterAngles; ++step) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / LetterAngles;
        // Sine on x and cosine on y start straight above the group and go clockwise in steps of
        // 11.25 degrees.
        const Vec2 c = groupPos + LetterDistance * Vec2(std::sin(angle), std::cos(angle));
        if (!FitsLocation(c, location)) continue;
        if (!closeUp &&
            std::ranges::any_of(insets, [c](const Bounds& inset) { return StrictlyInside(c, inset, LetterMargin); }))
            continue;
        float score = FarAway;
        // The depth adds the same amount to each squared distance, so it does not change which
        // spot wins. With no other groups, each spot scores FarAway and the first that fits is
        // kept.
        for (const Vec2& other : otherGroups) score = std::min(score, glm::distance(Vec3(c, depth), Vec3(other, 0)));
        if (score <= bestScore) continue;
        best = Vec3(c, depth);
        bestScore = score;
    }
    return best;
}

Vec2 KeepCircleInside(Vec2 centre, float radius, const Bounds& location) {
    return {ClampOrMiddle(centre.x, location.min.x + radius, location.max.x - radius),
            ClampOrMiddle(centre.y, location.min.y + radius, location.max.y - radius)};
}

} // namespace Adv
