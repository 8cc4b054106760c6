/*
 * Disables the buttons of other scenes a short while after the panel appears and enables them
 * again when it is destroyed. DisabledButtons links the two steps.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/qvControllerSettings.h"

#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Scenes/ComponentSearch.h"

ENGINE_TYPE(VX::qvControllerSettings, Engine::Component, DisabledButtons);

namespace VX {

void qvControllerSettings::OnFirstFrame() { StartRoutine(DisableOtherScenesButtons()); }

// Waits for the panel to have flown in and the scenes below to have settled.
Routine qvControllerSettings::DisableOtherScenesButtons() {
    co_await Seconds(DisableDelay);
    const Ref<RootObject> panelRoot = ScenesLoader::GetSceneRoot(&Owner());
    for (const Ref<ButtonBase>& button : FindComponents<ButtonBase>()) {
        // Skipping buttons that are already disabled keeps them out of the list, so OnDestroy does
        // not enable them.
        if (ScenesLoader::GetSceneRoot(&button->Owner()) == panelRoot || !button->IsButtonEnabled()) continue;
        button->SetButtonEnabled(false);
        DisabledButtons.push_back(button);
    }
}

void qvControllerSettings::OnDestroy() {
    for (const Ref<ButtonBase>& button : DisabledButtons) {
        // An entry can be null by now. If the panel closes before the delay ends, the list is
        // empty.
        if (button) button->SetButtonEnabled(true);
    }
    DisabledButtons.clear();
}

} // namespace VX
