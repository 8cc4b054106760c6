/*
 * Wraps a collider as a hint zone and answers where it is, what it covers and which text ids it
 * carries. Volume is computed once, when the zone is made, while position, outline and bounds are
 * read from the collider at each call.
 */
#include "AdvEngine/VXEngine/HintEdit/MdlHintInfo.h"

#include "Engine/Physics/Collider2D.h"

namespace VX {
namespace {

Vec2 Scale2(const Collider2D& zone) { return Vec2(zone.Owner().LocalScale()); }

/// A polygon's own point as the zone's scale and position place it.
Vec2 Placed(const Collider2D& zone, Vec2 point) { return point * Scale2(zone) + Vec2(zone.Owner().Position()); }

} // namespace

// ComputeVolume reads _hintZone, so it runs in the body, after the members are set.
MdlHintInfo::MdlHintInfo(std::string hintId, int32_t hintCount, Ref<Collider2D> zone)
    : HintId(std::move(hintId)), HintCount(hintCount), _hintZone(zone) {
    Volume = ComputeVolume();
}

// An Offset of (10, 0) at scale 2 on an object at (100, 0) gives (120, 0).
Vec3 MdlHintInfo::Position() const {
    const Vec2 offset = _hintZone->Offset * Scale2(*_hintZone);
    return _hintZone->Owner().Position() + Vec3(offset, 0);
}

std::vector<Vec2> MdlHintInfo::Outline() const {
    if (const Ref<PolygonCollider2D> polygon = _hintZone.As<PolygonCollider2D>()) {
        std::vector<Vec2> points;
        for (const Vec2& point : polygon->Points()) points.push_back(Placed(*polygon, point));
        // Repeats the first point to close the strip; a polygon without points yields an empty
        // outline.
        if (!points.empty()) points.push_back(points.front());
        return points;
    }
    const Vec2 centre(Position());
    const Vec2 extents(_hintZone->WorldBounds().Extents());
    const Vec2 topLeft = centre + Vec2(-extents.x, extents.y);
    return {topLeft, centre + extents, centre + Vec2(extents.x, -extents.y), centre - extents, topLeft};
}

// Tests the bounding box, so a point beside a slanted polygon edge can still count as inside.
bool MdlHintInfo::Contains(Vec2 point) const { return _hintZone->WorldBounds().Flat().Contains(point); }

// A count of 0 or 1 gives the bare id; "ID_A" with 2 gives "ID_A_0", "ID_A_1" and a blank;
// anything above 3 is cut to three.
std::array<std::string, 3> MdlHintInfo::TextIds() const {
    if (HintCount < 2) return {HintId, "", ""};
    std::array<std::string, 3> ids;
    for (int i = 0; i < std::min(HintCount, 3); ++i) ids[i] = HintId + "_" + std::to_string(i);
    return ids;
}

float MdlHintInfo::ComputeVolume() const {
    if (const Ref<PolygonCollider2D> polygon = _hintZone.As<PolygonCollider2D>()) {
        const std::vector<Vec2>& points = polygon->Points();
        float volume = 0;
        for (size_t i = 0; i + 2 < points.size(); i += 2) {
            const float length = glm::distance(Placed(*polygon, points[i]), Placed(*polygon, points[i + 1]));
            volume = i == 0 ? length : volume * length;
        }
        return volume;
    }
    if (_hintZone.As<BoxCollider2D>()) return Scale2(*_hintZone).x * Scale2(*_hintZone).y;
    return 0;
}

} // namespace VX
