/*
 * Fits the options panel to where it was opened, using a tagged object to tell the main menu from
 * play. Buttons are chosen once on creation, while the menu button is held off for as long as the
 * panel lives and released on destruction.
 */
#include "_AddressableAssets/Common/_Interface/qvOptions.h"

#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "Engine/Scenes/Scenes.h"

ENGINE_TYPE(QV1::qvOptions, Engine::Component, buttonAchievements, buttonCredits, buttonFigurines, Figurines);

namespace QV1 {
namespace {
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

bool qvOptions::IsInMainMenu() { return bool(Scenes::FindWithTag(MainMenuTag)); }

void qvOptions::OnCreate() {
    const bool inMenu = IsInMainMenu();
    Show(buttonAchievements, !inMenu);
    Show(buttonCredits, inMenu);
    Show(buttonFigurines, !inMenu);
    if (inMenu || !Figurines || !buttonFigurines) return;
    // With no figurine collected yet the button stays visible but cannot be pressed.
    if (const Ref<VX::ButtonBase> button = buttonFigurines->GetComponent<VX::ButtonBase>())
        button->SetButtonEnabled(!Figurines->GetAllCollectedItems().empty());
}

void qvOptions::OnFirstFrame() {
    if (const Ref<SceneObject> menuButton = Scenes::FindWithTag(MenuButtonTag))
        menuBtn = menuButton->GetComponent<VX::ButtonBase>();
}

// The menu button would open the options again under them.
void qvOptions::OnFrame() {
    // Repeated each frame, so the button stays off even if other code enables it meanwhile.
    if (menuBtn) menuBtn->SetButtonEnabled(false);
}

void qvOptions::OnDestroy() {
    if (menuBtn) menuBtn->SetButtonEnabled(true);
}

} // namespace QV1
