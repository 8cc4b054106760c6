#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"

#include <memory>
#include <string>

namespace VX {
class RootObject;
class SceneOperationBase;
class vxEffect;
} // namespace VX

namespace QV1 {

/// The episode's rules on top of the gameplay menu: the doll's hint button replaces the plain one once the doll is
/// found (always in a replay), the map button shows once the map is found, and the controller-button icons follow
/// the gamepad.
class qvGameplayMenu : public Component {
public:
    /// After every refresh of the menu's buttons.
    static inline StaticEvent<> OnMenuUpdated;

    static constexpr const char* DollFoundVar = "_DollFinded_";
    static constexpr const char* MapFoundVar = "MapFounded";

    Ref<SceneObject> MapButton;
    /// Carries the ordinary hint button, shown until the doll is found.
    Ref<SceneObject> HintButtonSimple;
    Ref<SceneObject> HintButtonDoll;
    /// Flies from where the doll was picked up to the doll's button.
    Ref<SceneObject> DollFindEffectPrefab;
    /// Plays at the doll's button when the flight lands.
    Ref<vxEffect> DollFindEffectEndPrefab;
    /// Shows the doll's button while trying the menu out in a scene editor; read nowhere else.
    bool TestDollFinded = false;

    /// The live menu, when one is shown.
    static Ref<qvGameplayMenu> Instance();

    void UpdateMapButtonState();
    void UpdateHintButtonsState();
    void UpdateInputMapIcons();
    void OnScene();
    void OnCheat(std::string name, bool on);
    void OnDifficultyChanged(GameManager::GameDifficulty newDifficulty, GameManager::GameDifficulty oldDifficulty);
    void HandleOnZoomClose(Ref<RootObject> level, std::shared_ptr<SceneOperationBase> operation);
    /// The story found the map: the button shows from now on.
    void OnMapFinded();
    void MapButtonClick();
    /// The doll was picked up at that screen position.
    void OnDollFinded(Vec3 screenPosition);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void HandleMenuShown(bool /*reloaded*/) { OnScene(); }
    Routine FlyDoll(Ref<SceneObject> flyer, Vec3 target);
    Routine PlayLanding(Vec3 target);
};

} // namespace QV1
