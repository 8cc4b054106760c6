/*
 * Subscribes to the text field on its object and rewrites the text whenever a change holds
 * something other than letters, digits and spaces. A rewrite raises the same event again, so a
 * flag marks it as already handled.
 */
#include "AdvEngine/VXEngine/Profile/Visual/ProfileEdit/ProfileValidationInput.h"

#include "Engine/Services/Data/Text.h"
#include "Engine/UI/TextField.h"

ENGINE_TYPE(VX::ProfileValidationInput, Engine::Component);

namespace VX {

void ProfileValidationInput::OnCreate() {
    input = GetComponent<UI::TextField>();
    if (input) input->OnValueChanged.Add(this, &ProfileValidationInput::OnValueChanged);
}

void ProfileValidationInput::OnDestroy() {
    if (input) input->OnValueChanged.Remove(this, &ProfileValidationInput::OnValueChanged);
}

void ProfileValidationInput::OnValueChanged(std::string val) {
    if (std::exchange(unStack, false)) return;
    const std::string_view trimmed = Text::TrimStart(val);
    std::string filtered;
    Text::ForEachCharacter(trimmed, [&filtered](char32_t character) {
        if (Text::IsLetterOrDigit(character) || character == U' ') Text::Append(filtered, character);
    });
    // The comparison is with the trimmed text, so leading white space alone is left standing: "
    // Ann" stays as typed, while " An!n" becomes "Ann".
    if (filtered == trimmed || !input) return;
    // The field tells of its new text within the call, unless a length limit leaves it unchanged.
    unStack = true;
    input->SetText(std::move(filtered));
    // A flag left set would swallow the player's next edit unfiltered.
    unStack = false;
}

} // namespace VX
