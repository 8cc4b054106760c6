/*
 * Converts points between the window's coordinates, where y runs down, and drawn pixels, where y
 * runs up, by scaling with the ratio of the two sizes and flipping y. OfWindow asks SDL for both
 * sizes on each call, so a kept PointerSpace goes out of date once the window is resized.
 */
#include "Engine/Input/PointerSpace.h"

#include "Engine/Core/App.h"

#include <SDL.h>

namespace Engine {
namespace {

Vec2 Scale(const PointerSpace& space) {
    // A window of no size counts as one pixel to a point, which keeps the division below from
    // being by zero.
    if (space.windowSize.x <= 0 || space.windowSize.y <= 0) return Vec2(1);
    return Vec2(space.pixelSize) / Vec2(space.windowSize);
}

SDL_Window* AnyWindow(uint32_t windowId) {
    // Without SDL's video there is no window to look up, and OfWindow falls back on the run's
    // options.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return nullptr;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) return window;
    if (SDL_Window* window = SDL_GetMouseFocus()) return window;
    if (SDL_Window* window = SDL_GetKeyboardFocus()) return window;
    return SDL_GetWindowFromID(1); // The first window made; the game has only one.
}

} // namespace

Vec2 PointerSpace::ToScreen(Vec2 windowPoint) const {
    // In a window of 800x600 points with 1600x1200 pixels the scale is 2, so the point (100, 50)
    // becomes (200, 1100).
    const Vec2 pixels = windowPoint * Scale(*this);
    return {pixels.x, static_cast<float>(pixelSize.y) - pixels.y};
}

Vec2 PointerSpace::ToWindow(Vec2 screenPoint) const {
    return Vec2(screenPoint.x, static_cast<float>(pixelSize.y) - screenPoint.y) / Scale(*this);
}

Vec2 PointerSpace::FractionToScreen(Vec2 fraction) const {
    return {fraction.x * static_cast<float>(pixelSize.x), (1 - fraction.y) * static_cast<float>(pixelSize.y)};
}

Vec2 PointerSpace::ScreenToFraction(Vec2 screenPoint) const {
    // At least 1 each way, so an empty size cannot divide by zero.
    const Vec2 size = glm::max(Vec2(pixelSize), Vec2(1));
    return {screenPoint.x / size.x, 1 - screenPoint.y / size.y};
}

PointerSpace PointerSpace::OfWindow(uint32_t windowId) {
    if (SDL_Window* window = AnyWindow(windowId)) {
        PointerSpace space;
        SDL_GetWindowSize(window, &space.windowSize.x, &space.windowSize.y);
        SDL_GL_GetDrawableSize(window, &space.pixelSize.x, &space.pixelSize.y);
        // A window without a GL context has no drawable of its own.
        if (space.pixelSize.x <= 0 || space.pixelSize.y <= 0) space.pixelSize = space.windowSize;
        return space;
    }
    const Vec2i size = App::Options().size.value_or(Vec2i(1280, 720));
    return {size, size};
}

} // namespace Engine
