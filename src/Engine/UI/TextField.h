#pragma once

#include "Engine/Core/MethodCall.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class Graphic;
class Text;

/// A line of text that the player types into once it is selected. What is typed is never read as markup.
class TextField : public Selectable, public PointerClickHandler, public SubmitHandler, public TextInputHandler {
public:
    Ref<Text> TextComponent;
    /// Shown while the field is empty.
    Ref<Text> Placeholder;
    /// Shown while the field has the focus, at the caret's place in the text.
    Ref<Graphic> Caret;
    /// In UTF-16 units; 0 for none.
    int CharacterLimit = 0;
    /// Raised with the new text on every change, also inside SetText from code.
    AuthoredEvent<std::string> OnValueChanged;
    /// Raised when the player submits or leaves the field.
    AuthoredEvent<std::string> OnEndEdit;

    const std::string& GetText() const { return text_; }
    /// Cut to the limit; raises the change event before it returns, when the text changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool IsFocused() const { return focused_; }
    /// The caret, as a byte offset in the text.
    size_t CaretPosition() const { return caret_; }
    void SetCaretPosition(size_t position);

    /// What the player typed, as UTF-8; inserted at the caret.
    void Type(std::string_view typed);
    void Backspace();
    void Delete();
    void MoveCaret(int characters);

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(EventData& event) override;
    void OnSelect(EventData& event) override;
    void OnDeselect(EventData& event) override;
    void OnTextInput(std::string_view typed) override;
    void OnEditKey(EditKey key) override;

private:
    void OnCreate() override;
    void Set(std::string text, bool notify);
    void Show() const;
    void PlaceCaret() const;
    void SetFocused(bool focused);

    std::string text_;
    size_t caret_ = 0;
    bool focused_ = false;
};

} // namespace Engine::UI
