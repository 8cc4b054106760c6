/*
 * Edits one line of UTF-8 text and keeps the shown text, the placeholder and the caret in step
 * with it. Selection or submitting gives the focus, and typed text and edit keys are ignored
 * without it. Edits build a new string and pass it to Set, which stores it, refreshes the display
 * and raises the change event. The caret is a byte offset kept at the start of a character or at
 * the end, while the character limit counts UTF-16 units.
 */
#include "Engine/UI/TextField.h"

#include "Engine/Input/Keyboard.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

ENGINE_TYPE(Engine::UI::TextField, Engine::UI::Selectable, TextComponent, Placeholder, Caret, CharacterLimit,
            OnValueChanged, OnEndEdit, text_);
ENGINE_ENUM(Engine::UI::EditKey, Backspace, Delete, Left, Right, Home, End);

namespace Engine::UI {

namespace {

// In UTF-8, each byte of a character after its first has the form 10xxxxxx.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// The byte offset one whole character before or after `at`.
size_t StepCharacter(std::string_view text, size_t at, int direction) {
    if (direction < 0) {
        if (at == 0) return 0;
        // In "aé" the é takes bytes 1 and 2: a step back from 3 passes the continuation byte at 2
        // and stops at 1, and a step forward from 1 ends at 3.
        do --at;
        while (at > 0 && IsContinuation(text[at]));
        return at;
    }
    if (at >= text.size()) return text.size();
    do ++at;
    while (at < text.size() && IsContinuation(text[at]));
    return at;
}

} // namespace

void TextField::OnCreate() {
    text_ = std::string(CharacterLimit > 0 ? Utf16Head(text_, CharacterLimit) : text_);
    caret_ = text_.size();
    Show();
}

void TextField::SetText(std::string text) { Set(std::move(text), true); }

void TextField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void TextField::Set(std::string text, bool notify) {
    if (CharacterLimit > 0) text = std::string(Utf16Head(text, CharacterLimit));
    if (text == text_) return;
    text_ = std::move(text);
    // A shorter text may leave the caret past its end, and a different one may leave it inside a
    // character. Both are mended before Show, which places the caret from this offset.
    caret_ = std::min(caret_, text_.size());
    while (caret_ > 0 && caret_ < text_.size() && IsContinuation(text_[caret_])) --caret_;
    Show();
    // Raised last, so a listener finds the text, the caret and the display already updated.
    if (notify) OnValueChanged.Raise(text_);
}

void TextField::Show() const {
    if (const Ref<Text> shown = TextComponent) {
        // What the player typed is shown as it is, tags and all.
        shown->RichText = false;
        shown->SetText(text_);
    }
    if (const Ref<Text> placeholder = Placeholder) placeholder->SetEnabled(text_.empty());
    // Comes after SetText, because the caret is placed from the layout of the new text.
    PlaceCaret();
}

void TextField::PlaceCaret() const {
    const Ref<Graphic> caret = Caret;
    const Ref<Text> text = TextComponent;
    if (!caret) return;
    caret->SetEnabled(focused_);
    const Ref<RectTransform> caretRect = caret->RectTransformOf();
    const Ref<RectTransform> textRect = text ? text->RectTransformOf() : nullptr;
    const Ref<SceneObject> parent = caret->Owner().Parent();
    if (!focused_ || !caretRect || !textRect || !parent) return;
    const auto [place, height] = text->Layout().CaretAt(caret_);
    const Rect box = textRect->LocalRect();
    // The layout measures down from the upper left corner, the rectangle up from its bottom. With
    // box.y -20, height 40, place.y 0 and a caret 24 tall, the caret's middle is at -20 + 40 - 0 -
    // 12 = 8. Going through world space lets the caret and the text have different parents.
    const Vec3 world = text->Owner().TransformPoint({box.x + place.x, box.y + box.height - place.y - height / 2, 0});
    caret->Owner().SetLocalPosition2D(Vec2(parent->InverseTransformPoint(world)));
    caretRect->SetSizeWithCurrentAnchors(Axis::Vertical, height);
}

void TextField::SetFocused(bool focused) {
    // Keeps the starts and stops of keyboard text entry paired when the same state is set twice.
    if (focused_ == focused) return;
    focused_ = focused;
    if (focused) {
        caret_ = text_.size();
        Keyboard::StartTextEntry();
    } else {
        Keyboard::StopTextEntry();
    }
    PlaceCaret();
}

void TextField::SetCaretPosition(size_t position) {
    caret_ = std::min(position, text_.size());
    while (caret_ > 0 && caret_ < text_.size() && IsContinuation(text_[caret_])) --caret_;
    PlaceCaret();
}

void TextField::Type(std::string_view typed) {
    std::string inserted(typed);
    std::erase_if(inserted, [](char c) { return c == '\n' || c == '\r'; });
    if (CharacterLimit > 0) {
        const int room = std::max(0, CharacterLimit - Utf16Length(text_));
        // The typed part is cut here, before Set applies the limit to the whole text. With a limit
        // of 4 and "abcd", typing "x" at the front inserts nothing; otherwise Set would keep
        // "xabc" and lose the "d".
        inserted = std::string(Utf16Head(inserted, room));
    }
    if (inserted.empty()) return;
    // A copy is edited because Set compares with text_: changing text_ in place would look like no
    // change, with no refresh and no event.
    std::string text = text_;
    text.insert(caret_, inserted);
    caret_ += inserted.size();
    Set(std::move(text), true);
}

void TextField::Backspace() {
    if (caret_ == 0) return;
    const size_t from = StepCharacter(text_, caret_, -1);
    std::string text = text_;
    text.erase(from, caret_ - from);
    // Moved before Set, so that Show places the caret where the removed character began.
    caret_ = from;
    Set(std::move(text), true);
}

void TextField::Delete() {
    if (caret_ >= text_.size()) return;
    const size_t to = StepCharacter(text_, caret_, 1);
    std::string text = text_;
    text.erase(caret_, to - caret_);
    Set(std::move(text), true);
}

void TextField::MoveCaret(int characters) {
    for (; characters < 0; ++characters) caret_ = StepCharacter(text_, caret_, -1);
    for (; characters > 0; --characters) caret_ = StepCharacter(text_, caret_, 1);
    PlaceCaret();
}

void TextField::OnPointerClick(PointerEventData& event) {
    if (event.button == PointerButton::Left && IsInteractableNow()) Select();
}

void TextField::OnSubmit(EventData& /*event*/) {
    if (!IsInteractableNow()) return;
    if (focused_) {
        // The focus is dropped before the event, so a listener sees the field as no longer
        // focused.
        SetFocused(false);
        OnEndEdit.Raise(text_);
    } else {
        SetFocused(true);
    }
}

void TextField::OnSelect(EventData& event) {
    Selectable::OnSelect(event);
    SetFocused(IsInteractableNow());
}

void TextField::OnDeselect(EventData& event) {
    Selectable::OnDeselect(event);
    // A submit has already ended the edit and raised the event, so leaving the field afterwards
    // does not raise it again.
    if (!focused_) return;
    SetFocused(false);
    OnEndEdit.Raise(text_);
}

void TextField::OnTextInput(std::string_view typed) {
    if (focused_ && IsInteractableNow()) Type(typed);
}

void TextField::OnEditKey(EditKey key) {
    if (!focused_ || !IsInteractableNow()) return;
    switch (key) {
    case EditKey::Backspace: Backspace(); break;
    case EditKey::Delete: Delete(); break;
    case EditKey::Left: MoveCaret(-1); break;
    case EditKey::Right: MoveCaret(1); break;
    case EditKey::Home: SetCaretPosition(0); break;
    case EditKey::End: SetCaretPosition(text_.size()); break;
    }
}

} // namespace Engine::UI
