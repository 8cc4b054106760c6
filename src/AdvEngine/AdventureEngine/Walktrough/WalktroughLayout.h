#pragma once

#include "AdvEngine/AdventureEngine/Walktrough/WalktroughScene.h"

#include <span>

namespace Engine {
struct VoronoiEdge;
}

namespace Adv {

// The geometry of a walkthrough page, apart from its scene: where insets go, how zones group, where letters sit.
// Distances are world units, in which a screenshot spans its pixels divided by 100.

/// A free spot on the background for an inset: a corner of the diagram and its distance to the nearest site.
struct InsetCandidate {
    Vec2 Centre;
    float Radius = 0;
};

/// An inset's size relative to the background's width, and where its opening zone lies on the background.
struct InsetSize {
    /// The larger side.
    float Largest = 0;
    float Width = 0;
    float Height = 0;
    Vec2 MovePos;
};

/// The candidate chosen for each inset and the scale it gets.
struct InsetPlacement {
    std::vector<int> Candidates;
    std::vector<float> Scales;
};

/// The sites of the background's diagram: points along its border, then its move zones, then its used zones.
std::vector<Vec2> WalktroughSites(std::span<const Vec2> movesPos, std::span<const Vec2> actionsPos);

/// Every end of every edge once, in edge order, each with its distance to the nearest site.
std::vector<InsetCandidate> CalculateCentersAndRadiuses(std::span<const Engine::VoronoiEdge> diagram,
                                                        std::span<const Vec2> sites);

/// How well a candidate suits an inset: roomy, and about its radius away from the zone that opens the inset.
float InsetScore(const InsetCandidate& candidate, Vec2 movePos);

/// The best combination of one candidate per inset that keeps the insets apart. When every combination is refused,
/// the best-scoring one with its starting scales.
InsetPlacement PlaceInsets(std::span<const InsetCandidate> candidates, std::span<const InsetSize> insets);

/// Joins groups closer than 0.6, weighted by their counts, pass after pass until none join.
void MergeZoneGroups(std::vector<ActiveZoneCombinedData>& groups);

/// "A" to "Z", then "AA", "AB" and on.
std::string LetterLabel(int index);

/// Where a group's letter goes around its circle: inside the location's picture, off the insets of a background,
/// as far from the location's other groups as can be. When no spot fits, the spot above is pulled inside the picture,
/// so that no letter stands off it.
Vec3 ChooseLetterPosition(Vec2 groupPos, float depth, const Bounds& location, bool closeUp,
                          std::span<const Bounds> insets, std::span<const Vec2> otherGroups);

/// A circle's centre pulled inside the picture by its radius, so that the whole circle shows; the picture's centre
/// when it is smaller than the circle.
Vec2 KeepCircleInside(Vec2 centre, float radius, const Bounds& location);

} // namespace Adv
