#include "Engine/UI/Localize.h"

#include "Engine/Scenes/SceneObject.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Text.h"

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
    if (!text) {
        Log::Error("There is no text to show the term \"" + term_ + "\" on", this);
        return;
    }
    shown_ = term_;
    shownLanguage_ = language;
    text->SetText(term_.empty() ? std::string() : Localization::Translate(term_));
}

} // namespace Engine::UI
