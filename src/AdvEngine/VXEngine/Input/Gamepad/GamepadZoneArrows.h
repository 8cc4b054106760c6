#pragma once

#include "AdvEngine/Game.h"

#include <map>
#include <string>
#include <vector>

namespace Adv {
class advAction;
enum class MoveDirectionEnum;
} // namespace Adv

namespace VX {

class ClickableObject;
class RootObject;
class GamepadButtonIcon;

/// Marks an exit zone whose gamepad direction differs from its action's, or a zone that does not move but still
/// answers a direction.
class GamepadZoneMoveSpecial : public Component {
public:
    /// None by default.
    Adv::MoveDirectionEnum Direction{};
    bool IsMove = false;
};

/// Binds the open exits of the current level to the four direction actions and shows a cross of their icons: an
/// arrow per open direction, a lock per locked one, on a background. Rebuilt whenever the level or an action changes.
class GamepadZoneArrows : public Component {
public:
    static const std::map<Adv::MoveDirectionEnum, std::string>& DirectionButtonNames();

    /// Rebuilds for that scene root, or for the current level when none is given.
    void CreateZoneArrows(Ref<SceneObject> sceneRoot);

    const std::vector<Ref<GamepadButtonIcon>>& Icons() const { return mIcons; }
    const std::vector<Ref<GamepadButtonIcon>>& LockIcons() const { return mLockIcons; }
    Ref<GamepadButtonIcon> ArrowsBackIcon() const { return mArrowsBackIcon; }
    const std::vector<Ref<ClickableObject>>& ClickableObjects() const { return mClickableObjects; }

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDestroy() override;

    void HandleLevelActivated(Ref<RootObject> level, bool zoom);
    void HandleLevelDeactivated(Ref<RootObject> level, bool zoom);
    void HandleActionFinished(Ref<Adv::advAction> action);
    void StartRebuild(Ref<SceneObject> root);
    Routine Rebuild(Ref<SceneObject> root);
    void PrepareToCreateZoneIcon(Ref<ClickableObject> zone);
    void CreateZoneIcons();
    void CreateArrowsBackground();
    Ref<GamepadButtonIcon> FindTemplate(const std::string& buttonName) const;
    Ref<GamepadButtonIcon> MakeIcon(Ref<GamepadButtonIcon> iconTemplate);
    static void DestroyIcon(Ref<GamepadButtonIcon> icon);
    static void KeepOnlyTemplates(std::vector<Ref<GamepadButtonIcon>>& icons,
                                  std::map<Adv::MoveDirectionEnum, Ref<GamepadButtonIcon>>& templates);

    Ref<GamepadButtonIcon> mArrowsBackIcon;
    std::vector<Ref<GamepadButtonIcon>> mIcons;
    std::vector<Ref<GamepadButtonIcon>> mLockIcons;
    std::vector<Ref<ClickableObject>> mClickableObjects;
    std::map<Adv::MoveDirectionEnum, Ref<GamepadButtonIcon>> mDirectionIconPrefabs;
    std::map<Adv::MoveDirectionEnum, Ref<GamepadButtonIcon>> mDirectionLockPrefabs;
    bool subscribed_ = false;
};

} // namespace VX
