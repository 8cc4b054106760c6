#pragma once

#include "Engine/Scenes/Component.h"

namespace Engine::UI {

/// Shows a term of the localization store on the text of its object (interface or world text), in the current
/// language.
class Localize : public Component {
public:
    const std::string& Term() const { return term_; }
    /// Shown at the next relocalisation; call OnLocalize to show it now.
    void SetTerm(std::string term) { term_ = std::move(term); }
    /// Shows the term's text now. With `force`, even if it has not changed.
    void OnLocalize(bool force = false);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Relocalize() { OnLocalize(); }

    std::string term_;
    std::string shown_;
    std::string shownLanguage_;
};

} // namespace Engine::UI
