#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX {

/// Draws outlines of world points as line strips over the picture, seen through the main camera. Call it from an
/// overlay pass.
class GLPointDrawner {
public:
    explicit GLPointDrawner(Rgba color) : _color(color) {}

    Rgba Color() const { return _color; }
    void SetColor(Rgba color) { _color = color; }

    void DrawWorldStrip(const std::vector<Vec2>& points) const;
    /// Screen points from the bottom left.
    void DrawScreenStrip(const std::vector<Vec2>& points) const;

private:
    Rgba _color;
};

} // namespace VX
