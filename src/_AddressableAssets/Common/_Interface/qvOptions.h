#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class ButtonBase;
class Collection;
} // namespace VX

namespace QV1 {

/// The options panel of the menu and of the pause: the credits only from the main menu, the achievements and the
/// figurines only during play; while it is open the gameplay menu's menu button cannot open it again.
class qvOptions : public Component {
public:
    static constexpr const char* MainMenuTag = "MainMenu";
    static constexpr const char* MenuButtonTag = "MenuBtn";

    Ref<SceneObject> buttonAchievements;
    Ref<SceneObject> buttonCredits;
    Ref<SceneObject> buttonFigurines;
    Ref<VX::Collection> Figurines;
    Ref<VX::ButtonBase> menuBtn;

    /// An object tagged as the main menu's lives only there.
    static bool IsInMainMenu();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
};

} // namespace QV1
