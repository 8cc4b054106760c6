/*
 * Draws immediate-mode widgets and answers their input in the same call, with the state that must
 * outlive a call kept in one GuiState. TrackPointer runs in the input step, before the widgets are
 * drawn, and records where the button went down; Button and TextField compare that and the live
 * mouse with their own rectangles. Typed text is gathered by a keyboard listener and taken by the
 * field in focus. DrawText keeps laid-out pictures between frames and drops those no longer drawn.
 */
#include "Engine/UI/OverlayGui.h"

#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Systems.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Overlay.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/Mouse.h"
#include "Engine/UI/TextLayout.h"
#include "Engine/UI/WorldText.h"

#include <fmt/format.h>

#include <optional>
#include <unordered_map>

namespace Engine::UI {
namespace {

/// A text's picture, kept while it is drawn in every frame.
struct CachedText {
    TextLayout layout;
    Ref<Texture> texture;
    int uploaded = -1;
    int64_t lastFrame = 0;
};

struct GuiState {
    OverlayGui::Style style;
    std::unordered_map<std::string, CachedText> texts;
    int64_t sweptFrame = -1;
    int layouts = 0;

    /// Where the left button went down, from the top left, until the frame after its release.
    std::optional<Vec2> pressedAt;
    // Delays clearing pressedAt by a frame, since Button still needs it in the frame of the
    // release.
    bool releasedLastFrame = false;

    std::string typed;
    // The frame typed belongs to; text from another frame is ignored.
    int64_t typedFrame = -1;

    /// The field being edited, known by its rectangle.
    std::optional<Rect> focus;
    int64_t focusSeenFrame = -1;
    bool entryStarted = false;
};

RunStatic<GuiState> state;

Vec2 PointerFromTopLeft() {
    const Vec2 position = Mouse::Position();
    // The mouse counts y from the bottom: on a screen 1080 high, y 1000 becomes 80.
    return {position.x, static_cast<float>(Screen::Height()) - position.y};
}

/// Drops the pictures of texts that were not drawn in the last frame.
void SweepTexts(GuiState& gui) {
    const int64_t frame = Time::FrameCount();
    if (gui.sweptFrame == frame) return;
    gui.sweptFrame = frame;
    std::erase_if(gui.texts, [&](auto& entry) {
        // A text last drawn in frame 10 survives the sweep of frame 11 and goes in that of frame
        // 12.
        if (entry.second.lastFrame >= frame - 1) return false;
        Destroy(entry.second.texture);
        return true;
    });
}

/// Answers the layout drawn, or none when there was nothing to draw.
const TextLayout* DrawText(Rect rect, std::string_view text, TextAnchor alignment, bool wrap) {
    if (text.empty() || rect.width <= 0 || rect.height <= 0) return nullptr;
    GuiState& gui = *state;
    // Must come before the reference into the map is taken, because the sweep may erase that very
    // entry.
    SweepTexts(gui);
    const TextSettings settings{.Font = gui.style.Font,
                                .Size = gui.style.FontSize,
                                .Colour = gui.style.Text,
                                .Alignment = alignment,
                                .Wrap = wrap,
                                .Rich = false};
    // Only the rectangle's size is in the key, not its place, so equal labels in different spots
    // share one picture. The text stands last, so a "|" inside it is not followed by further
    // fields.
    const std::string key =
        fmt::format("{}|{}|{}|{}|{}|{},{},{},{}|{}", gui.style.Font, settings.Size, rect.width, rect.height,
                    static_cast<int>(alignment), settings.Colour.r, settings.Colour.g, settings.Colour.b, wrap, text);
    CachedText& cached = gui.texts[key];
    cached.lastFrame = Time::FrameCount();
    if (cached.layout.Update(text, settings, rect.Size())) ++gui.layouts;
    // With no picture there is no layout to answer, and TextField then puts its caret at the
    // start.
    if (cached.layout.Picture().size.x <= 0 || cached.layout.Picture().size.y <= 0) return nullptr;
    const Ref<Texture> texture = UploadText(cached.layout, cached.texture, cached.uploaded, "Overlay text");
    const Vec2 size(cached.layout.Picture().size);
    // The picture's rows run from the top, the texture's from the bottom.
    Overlay::DrawTexture({rect.x, rect.y, size.x, size.y}, texture, Rgba::White().WithAlpha(settings.Colour.a),
                         {0, 1, 1, -1});
    return &cached.layout;
}

Rect Inset(Rect rect, float by) {
    // A box 4 wide with padding 3 gets width 0 instead of -2, and DrawText then draws nothing.
    return {rect.x + by, rect.y + by, std::max(0.0f, rect.width - 2 * by), std::max(0.0f, rect.height - 2 * by)};
}

void DrawBox(Rect rect, Rgba fill) {
    const OverlayGui::Style& style = state->style;
    Overlay::FillRect(rect, fill);
    Overlay::DrawRect(rect, style.Border);
}

bool IsPressedIn(Rect rect) { return state->pressedAt && rect.Contains(*state->pressedAt); }

// Drops the UTF-8 continuation bytes (10xxxxxx) at the end, then the byte that leads them, so a
// two-byte "é" goes as a whole. Empty text stays empty.
void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

// Counts the bytes that are not UTF-8 continuation bytes, one per character: "é" is two bytes but
// counts 1.
int CountCharacters(std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

/// Appends whole characters while there is room.
void AppendTyped(std::string& text, std::string_view typed, int maxLength) {
    int length = CountCharacters(text);
    for (size_t i = 0; i < typed.size();) {
        size_t end = i + 1;
        while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) ++end;
        // With a limit of 3, "ab" and typed "cd", the "c" is added and the "d" dropped. Text
        // already over the limit is not shortened.
        if (maxLength > 0 && length >= maxLength) return;
        text.append(typed.substr(i, end - i));
        ++length;
        i = end;
    }
}

void StartTyping() {
    state->typed.clear();
    Keyboard::OnText.Add([](const std::string& text) {
        GuiState& gui = *state;
        // Several pieces may arrive in one frame and are joined; the first piece of a new frame
        // throws away what no field took.
        if (gui.typedFrame != Time::FrameCount()) gui.typed.clear();
        gui.typedFrame = Time::FrameCount();
        gui.typed += text;
    });
}

/// After the input module: a press anywhere leaves the field being edited, unless a field takes it in this frame.
void TrackPointer() {
    GuiState& gui = *state;
    // A field drawn in frame 10 keeps its focus in frame 11 and loses it in frame 12 if it was not
    // drawn in between.
    if (gui.focus && gui.focusSeenFrame < Time::FrameCount() - 1) gui.focus.reset();
    // Comes before the press below clears the focus. A click from one field to another therefore
    // leaves text entry running: the new field has taken the focus by the time this is checked
    // again.
    if (gui.entryStarted && !gui.focus) {
        Keyboard::StopTextEntry();
        gui.entryStarted = false;
    }
    // Comes before the new press is recorded, or a press right after a release would be wiped.
    if (gui.releasedLastFrame) gui.pressedAt.reset();
    if (Mouse::WentDown(0)) {
        gui.pressedAt = PointerFromTopLeft();
        gui.focus.reset();
    }
    gui.releasedLastFrame = Mouse::WentUp(0);
}

} // namespace

ENGINE_SYSTEM(SystemStep::Start, 200, &StartTyping);
ENGINE_SYSTEM(SystemStep::Input, 360, &TrackPointer);

OverlayGui::Style& OverlayGui::CurrentStyle() { return state->style; }

int OverlayGui::LayoutCount() { return state->layouts; }

void OverlayGui::Label(Rect rect, std::string_view text) { DrawText(rect, text, TextAnchor::UpperLeft, true); }

bool OverlayGui::Button(Rect rect, std::string_view text) {
    const Style& style = state->style;
    const bool hovered = rect.Contains(PointerFromTopLeft());
    const bool pressed = IsPressedIn(rect);
    DrawBox(rect, pressed && hovered && Mouse::IsHeld(0) ? style.Pressed : hovered ? style.Hover : style.Background);
    DrawText(Inset(rect, style.Padding), text, TextAnchor::MiddleCenter, false);
    // The pointer may leave the button and come back before the release. A press and release
    // within one frame also counts, as both are still seen here.
    return pressed && hovered && Mouse::WentUp(0);
}

std::string OverlayGui::TextField(Rect rect, std::string_view text, int maxLength) {
    GuiState& gui = *state;
    const int64_t frame = Time::FrameCount();
    if (Mouse::WentDown(0) && rect.Contains(PointerFromTopLeft())) {
        // The rectangle is the field's identity, so it must stay the same from frame to frame
        // while the field is edited.
        gui.focus = rect;
        if (!gui.entryStarted) Keyboard::StartTextEntry();
        gui.entryStarted = true;
    }
    std::string edited(text);
    const bool editing = gui.focus == rect;
    if (editing) {
        gui.focusSeenFrame = frame;
        // Emptied as it is taken, so the text cannot be added twice. It goes in before Backspace
        // is handled, which then removes the newest character.
        if (gui.typedFrame == frame) AppendTyped(edited, std::exchange(gui.typed, {}), maxLength);
        if (Keyboard::WentDown(Key::Backspace)) RemoveLastCharacter(edited);
        // `editing` was read earlier, so the field still shows its caret in this frame and loses
        // it in the next.
        if (Keyboard::WentDown(Key::Return)) gui.focus.reset();
    }
    DrawBox(rect, editing ? gui.style.Hover : gui.style.Background);
    const Rect inner = Inset(rect, gui.style.Padding);
    const TextLayout* layout = DrawText(inner, edited, TextAnchor::MiddleLeft, false);
    if (!editing) return edited;
    // The caret stands after the last character, or at the start of an empty field.
    Rect caret{inner.x, inner.y, 1, inner.height};
    if (layout) {
        // CaretAt is given a byte offset, hence size() and not the number of characters.
        const auto [place, height] = layout->CaretAt(edited.size());
        caret = {inner.x + place.x, inner.y + place.y, 1, height};
    }
    Overlay::FillRect(caret, gui.style.Text);
    return edited;
}

} // namespace Engine::UI
