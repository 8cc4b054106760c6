#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine {
class Texture;
}

namespace VX {

class GamepadZoneIcon;

/// One pointer cursor: the picture the game draws, its size and offset as fractions of the screen width, an optional
/// animation on top, the picture for the system cursor, and the icon the gamepad shows at zones.
class Cursor : public Asset {
public:
    /// The name cursors are looked up by (the asset's own name is its resource name).
    const std::string& CursorName() const { return name_; }
    void SetCursorName(const std::string& name);
    Ref<Engine::Texture> Texture() const { return texture_; }
    void SetTexture(Ref<Engine::Texture> texture);
    /// x: side of the drawn square as a fraction of the screen width; y scales the vertical offset only.
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    /// From the pointer, in units of size times screen width.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }
    bool Animated() const { return animated_; }
    void SetAnimated(bool animated) { animated_ = animated; }
    /// Seconds per animation frame.
    float AnimSpeed() const { return animSpeed_; }
    void SetAnimSpeed(float seconds) { animSpeed_ = seconds; }
    const std::vector<Ref<Engine::Texture>>& AnimTextures() const { return animTextures_; }
    void SetAnimTextures(std::vector<Ref<Engine::Texture>> textures) { animTextures_ = std::move(textures); }
    int CurrentAnimFrame() const { return currAnimTexture_; }
    Ref<Engine::Texture> HardwareCursorTexture() const { return hardwareCursorTexture_; }
    void SetHardwareCursorTexture(Ref<Engine::Texture> texture) { hardwareCursorTexture_ = texture; }
    /// The template of the icon the gamepad shows at a zone under its cursor.
    Ref<SceneObject> GamepadIcon() const { return gamepadIcon_; }
    void SetGamepadIcon(Ref<SceneObject> icon);

    /// The square it covers on a screen of `screen` pixels for a pointer at `pointer` (origin bottom left), in
    /// overlay coordinates from the top left.
    Rect DrawRect(Vec2 pointer, Vec2 screen) const;
    /// Draws at the pointer (screen pixels, origin bottom left) on an overlay pass, and steps the animation.
    void Draw(Vec2 pointer);

private:
    std::string name_ = "NewCursor";
    Ref<Engine::Texture> texture_;
    Vec2 size_{0.03f, 0.03f};
    Vec2 offset_{0, 0};
    bool animated_ = false;
    std::vector<Ref<Engine::Texture>> animTextures_;
    float animSpeed_ = 0.1f;
    int currAnimTexture_ = 0;
    float timerDown_ = 0.1f;
    Ref<Engine::Texture> hardwareCursorTexture_;
    Ref<SceneObject> gamepadIcon_;
};

} // namespace VX
