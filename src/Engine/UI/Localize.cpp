/*
 * Listens to the store's OnLocalize while enabled and writes the translated term to the object's
 * text. The term and language last shown are remembered, so a repeated call does no work unless
 * forced.
 */
#include "Engine/UI/Localize.h"

#include "Engine/Scenes/SceneObject.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/WorldText.h"

ENGINE_TYPE(Engine::UI::Localize, Engine::Component, term_);

namespace Engine::UI {

void Localize::OnEnable() {
    Localization::OnLocalize.Add(this, &Localize::Relocalize);
    OnLocalize();
}

void Localize::OnDisable() { Localization::OnLocalize.Remove(this, &Localize::Relocalize); }

void Localize::OnLocalize(bool force) {
    const std::string& language = Localization::CurrentLanguage();
    if (!force && term_ == shown_ && language == shownLanguage_) return;
    const Ref<Text> text = Owner().GetComponent<Text>();
    const Ref<WorldText> worldText = Owner().GetComponent<WorldText>();
    if (!text && !worldText) {
        Log::Error("There is no text to show the term \"" + term_ + "\" on", this);
        return;
    }
    // Remembered only once a text was found, so a later call tries again after a failure.
    shown_ = term_;
    shownLanguage_ = language;
    // An empty term clears the text without a lookup, and so without an error.
    std::string shown = term_.empty() ? std::string() : Localization::Translate(term_);
    if (text) {
        text->SetText(std::move(shown));
    } else {
        worldText->SetText(std::move(shown));
    }
}

} // namespace Engine::UI
