/*
 * Edits the text of a bound object one key at a time, and opens and closes the keyboard that does
 * so. SendKeyString reads the current text, changes it and writes it back; text and Settext try
 * input field, label and object name in the same order, so the result returns to where it was
 * read. The length limit is static and thus shared by all keyboards.
 */
#include "Tyvelle/Tyvelle.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scenes/Scenes.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"

ENGINE_TYPE(VX::Tyvelle, Engine::Component, _inputObject);
ENGINE_TYPE(VX::OpenTyvelle, Engine::Component, TyvelleObject, inputObject, OpenKeyboard, CloseKeyboard);

namespace VX {

namespace {

/// The character limit of the input field on the object, if it has one.
std::optional<int> InputLimit(const SceneObject& object) {
    if (const Ref<UI::TextField> field = object.GetComponent<UI::TextField>()) return field->CharacterLimit;
    return std::nullopt;
}

// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx. A Cyrillic
// letter takes two bytes but counts once, so the limit means the same in both alphabets.
size_t CharacterCount(const std::string& text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

/// Drops the last character, whole, of a UTF-8 text.
void EraseLastCharacter(std::string& text) {
    // Pops bytes until a lead or plain byte has gone. For the bytes D0 94, 94 is a continuation
    // byte and the loop goes on; D0 is the lead byte and ends it.
    while (!text.empty()) {
        const bool continuation = (text.back() & 0xC0) == 0x80;
        text.pop_back();
        if (!continuation) return;
    }
}

} // namespace

Ref<Tyvelle> Tyvelle::Open(Ref<SceneObject> canvas, Ref<SceneObject> inputObject) {
    const Ref<Tyvelle> existing = FindComponent<Tyvelle>(Inactive::Include);
    // A keyboard already bound to this object is returned as found, even if inactive, and is not
    // moved to the canvas. One bound to another object is closed and replaced by a new copy.
    if (existing && existing->inputObject() == inputObject) return existing;
    Close();
    const Ref<SceneObject> keyboardTemplate = Resources::Load<SceneObject>(ResourceName);
    if (!keyboardTemplate) return nullptr;
    const Ref<SceneObject> copy = Instantiate(keyboardTemplate, canvas);
    const Ref<Tyvelle> keyboard = copy ? copy->GetComponentInChildren<Tyvelle>(Inactive::Include) : nullptr;
    if (keyboard) keyboard->SetinputObject(inputObject);
    return keyboard;
}

void Tyvelle::Close() {
    for (const Ref<Tyvelle>& keyboard : FindComponents<Tyvelle>(Inactive::Include)) Destroy(&keyboard->Owner());
}

bool Tyvelle::IsOpen() { return FindComponent<Tyvelle>(Inactive::Include) != nullptr; }

void Tyvelle::SetinputObject(Ref<SceneObject> input) {
    _inputObject = input;
    if (const std::optional<int> limit = input ? InputLimit(*input) : std::nullopt) {
        *textLimit = *limit;
    } else {
        Log::Error(fmt::format("Tyvelle: {} has no input field", input ? input->Path() : "nothing"), this);
    }
    Log::Info(fmt::format(">>>>>>>>>> Tyvelle.Open(...). textLimit = {0}.", *textLimit));
}

std::string Tyvelle::text() const {
    if (!_inputObject) return "";
    if (const Ref<UI::TextField> field = _inputObject->GetComponent<UI::TextField>()) return field->GetText();
    if (const Ref<UI::Text> label = _inputObject->GetComponent<UI::Text>()) return label->GetText();
    return _inputObject->Name();
}

void Tyvelle::Settext(const std::string& value) {
    if (!_inputObject) return;
    if (const Ref<UI::TextField> field = _inputObject->GetComponent<UI::TextField>()) return field->SetText(value);
    if (const Ref<UI::Text> label = _inputObject->GetComponent<UI::Text>()) return label->SetText(value);
    _inputObject->SetName(value);
}

void Tyvelle::SendKeyString(const std::string& key) {
    std::string current = text();
    if (key.size() == 1 && key.front() == Backspace) {
        if (current.empty()) return;
        EraseLastCharacter(current);
    } else {
        // Tested before appending: with a limit of 5, a text of 4 characters takes one more and a
        // text of 5 ignores the key. The first condition also keeps a negative limit from being
        // cast to a huge unsigned number.
        if (*textLimit >= 1 && CharacterCount(current) >= static_cast<size_t>(*textLimit)) return;
        current += key;
    }
    Settext(current);
    if (_inputObject && _inputObject->GetComponent<UI::TextField>()) StartRoutine(ReactivateInput(_inputObject));
}

Routine Tyvelle::ReactivateInput(Ref<SceneObject> input) {
    input->SetActive(true);
    co_await EndOfFrame();
    // The object may have been destroyed while the routine waited, so it is tested again before
    // use.
    if (!input) co_return;
    const Ref<UI::EventSystem> events = UI::EventSystem::Current();
    const Ref<UI::TextField> field = input->GetComponent<UI::TextField>();
    // The caret is touched only if the event system still has this input selected.
    if (events && field && events->CurrentSelected() == input) field->SetCaretPosition(field->GetText().size());
}

void Tyvelle::CloseKeyboard() {
    // ShowKeyboardButton, for one, destroys the keyboard a frame after this event, so the keyboard
    // removes its own object only when nobody listens.
    if (OnCloseKeyboardBroadcast.HasListeners()) return OnCloseKeyboardBroadcast.Raise();
    Destroy(&Owner());
}

void OpenTyvelle::OpenKeyboard() {
    Tyvelle::Open(TyvelleObject, inputObject ? inputObject : Ref<SceneObject>(&Owner()));
}

void OpenTyvelle::CloseKeyboard() { Tyvelle::Close(); }

} // namespace VX
