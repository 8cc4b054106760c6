/*
 * Draws the cursor picture and its animation as overlay textures fitted into one square. DrawRect
 * works out the square from the pointer and screen size, and Draw paints both layers there. The
 * animation clock runs inside Draw, so it stands still while the cursor is not drawn.
 */
#include "AdvEngine/VXEngine/Input/Cursor.h"

#include "Engine/Graphics/Overlay.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Texture.h"

ENGINE_TYPE(VX::Cursor, Engine::Asset, name_, texture_, size_, offset_, animated_, animTextures_, animSpeed_,
            hardwareCursorTexture_, gamepadIcon_);

namespace VX {

namespace {

/// The largest rectangle of the texture's aspect that fits the square, centred in it.
Rect FitInto(Rect square, const Texture& texture) {
    if (texture.Width() <= 0 || texture.Height() <= 0) return square;
    const float aspect = static_cast<float>(texture.Width()) / static_cast<float>(texture.Height());
    // The longer side fills the square: in a 100 by 100 square, a 200 by 100 texture gets 100 by
    // 50.
    const Vec2 size =
        aspect >= 1 ? Vec2(square.width, square.height / aspect) : Vec2(square.width * aspect, square.height);
    return Rect::FromCenter(square.Center(), size);
}

void DrawFitted(Rect square, Ref<Texture> texture) {
    if (texture) Overlay::DrawTexture(FitInto(square, *texture), texture);
}

} // namespace

void Cursor::SetCursorName(const std::string& name) {
    if (name != name_) name_ = name;
}

void Cursor::SetTexture(Ref<Engine::Texture> texture) {
    if (texture != texture_) texture_ = texture;
}

void Cursor::SetGamepadIcon(Ref<SceneObject> icon) {
    if (icon != gamepadIcon_) gamepadIcon_ = icon;
}

// Without a picture the animation stays where the pointer is.
Rect Cursor::DrawRect(Vec2 pointer, Vec2 screen) const {
    // Width scales both axes. On a 1000 by 600 screen, size 0.03 gives side 30; pointer (100, 100)
    // without offset gives left 85 and top 485.
    const float side = size_.x * screen.x;
    const Vec2 shift = texture_ ? Vec2(offset_.x * size_.x * screen.x, offset_.y * size_.y * screen.x) : Vec2(0, 0);
    const Vec2 centre = pointer + shift;
    return {centre.x - side / 2, (screen.y - centre.y) - side / 2, side, side};
}

void Cursor::Draw(Vec2 pointer) {
    const Rect square = DrawRect(pointer, Vec2(Screen::Size()));
    DrawFitted(square, texture_);
    if (!animated_ || animTextures_.empty()) return;
    // The list may have been replaced by a shorter one since the last draw: index 5 of 3 frames
    // becomes 2.
    currAnimTexture_ %= static_cast<int>(animTextures_.size());
    DrawFitted(square, animTextures_[currAnimTexture_]);
    timerDown_ -= Time::Delta();
    if (timerDown_ > 0) return;
    currAnimTexture_ = (currAnimTexture_ + 1) % static_cast<int>(animTextures_.size());
    // The timer restarts in full, so one draw advances at most one frame however long the delay
    // was.
    timerDown_ = animSpeed_;
}

} // namespace VX
