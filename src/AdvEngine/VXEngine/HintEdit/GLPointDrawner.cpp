/*
 * Turns world points into screen points through the main camera and joins neighbours with overlay
 * lines; without a main camera nothing is drawn.
 */
#include "AdvEngine/VXEngine/HintEdit/GLPointDrawner.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Overlay.h"
#include "Engine/Graphics/Screen.h"

namespace VX {

void GLPointDrawner::DrawWorldStrip(const std::vector<Vec2>& points) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    std::vector<Vec2> onScreen;
    onScreen.reserve(points.size());
    for (const Vec2& point : points) onScreen.emplace_back(camera->WorldToScreen(Vec3(point, 0)));
    DrawScreenStrip(onScreen);
}

// Joins n points with n - 1 lines, so a closed outline must repeat its first point at the end. An
// empty list or a single point draws nothing.
void GLPointDrawner::DrawScreenStrip(const std::vector<Vec2>& points) const {
    // The overlay counts rows from the top.
    const float height = static_cast<float>(Screen::Height());
    const auto flipped = [height](Vec2 point) { return Vec2(point.x, height - point.y); };
    for (size_t i = 1; i < points.size(); ++i) Overlay::DrawLine(flipped(points[i - 1]), flipped(points[i]), _color);
}

} // namespace VX
