#pragma once

#include "AdvEngine/Game.h"

namespace Minigames {

class MothersPaintingMinigameController;

/// For trying a colouring board in a test scene: starts and stops it, and saves, loads or forgets its colours.
class PaintingDebug : public Engine::Component {
public:
    Ref<MothersPaintingMinigameController> Controller;
    /// Kept for authored scenes; it starts nothing.
    bool AutostartMinigame = true;
    Ref<SceneObject> GreenJar;
    Ref<SceneObject> GreenJarZone;
    bool IsGameActive = false;

    void ToggleGame();
    /// Shows the green jar and hides its zone while active, the reverse while not, and tells the controller.
    void ActivateGame(bool active);
    void ResetSavedColors();
    void SaveColors();
    void LoadColors();
    void ResetSaveLoadColors();
};

} // namespace Minigames
