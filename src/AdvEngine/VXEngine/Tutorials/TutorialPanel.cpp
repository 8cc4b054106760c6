/*
 * Forwards the calls of a stage's controls to the TutorialsManager and sets the panel's text
 * through its Localize component.
 */
#include "AdvEngine/VXEngine/Tutorials/TutorialPanel.h"

#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"
#include "Engine/UI/Localize.h"

ENGINE_TYPE(VX::TutorialPanel, Engine::Component, textObject, SetText, TutorialClose, TutorialSkip, TutorialNextStage,
            TutorialPrevStage);

namespace VX {
namespace {

// Looks the manager up on each call instead of keeping a reference; without a manager the call
// does nothing.
template <class Step> void WithManager(Step step) {
    if (const Ref<TutorialsManager> manager = TutorialsManager::GetInstance()) step(*manager);
}

} // namespace

// Changes the text only when both the text object and its Localize component exist; if either is
// missing, an error is logged and the old text stays.
void TutorialPanel::SetText(const std::string& textId) {
    if (!textObject) {
        Log::Error("TutorialPanel: textObject == null. Select in prefab!", this);
        return;
    }
    const Ref<UI::Localize> localize = textObject->GetComponent<UI::Localize>();
    if (!localize) {
        Log::Error("TutorialPanel: the text object has no Localize component", this);
        return;
    }
    localize->SetTerm(textId);
    localize->OnLocalize();
}

void TutorialPanel::TutorialClose() {
    WithManager([](TutorialsManager& manager) { manager.TutorialClose(true); });
}

void TutorialPanel::TutorialSkip() {
    // Ends instead of closing: a tutorial marked ended is no longer a candidate for
    // SceneTutorials.
    WithManager([](TutorialsManager& manager) { manager.TutorialEnd(); });
}

void TutorialPanel::TutorialNextStage() {
    WithManager([](TutorialsManager& manager) { manager.TutorialNextStage(true); });
}

void TutorialPanel::TutorialPrevStage() {
    WithManager([](TutorialsManager& manager) { manager.TutorialPrevStage(true); });
}

} // namespace VX
