#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Cheats/MobileCheatActivator.h"

#include <string>

namespace VX {

class vxText;

/// The framework's hook on the main menu scene: resets the session when the menu comes up, hides the gameplay menu,
/// shows the selected profile's name and the developer buttons, and tells the rest of the game that the menu has
/// started.
class MainMenu : public Component, public IMobileCheatActivatorHandler {
public:
    using MainMenuStartHandler = Callback<>;
    static constexpr const char* DebugCheat = "Debug";
    /// The keys that switch the developer buttons on.
    static constexpr const char* DebugCheatKeys = "zvj";

    /// Raised at the end of every successful start of the main menu.
    static inline StaticEvent<> OnMainMenuStart;

    Ref<SceneObject> ProfileNameLabel;
    Ref<SceneObject> DebugPanelButton;
    Ref<SceneObject> ResetProfileButton;
    /// Shown when the start failed.
    Ref<SceneObject> ErrorLabel;

    /// True until the first main menu is made.
    static bool GetIsFirstLoad();
    void SetProfileName(const std::string& name);
    void OnProfileSelected(std::string name);
    void OnMobileCheatActivate() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void Start();

    Ref<vxText> ProfileLabel;
    std::shared_ptr<MobileCheatActivator> _mobileCheatActivator;
};

} // namespace VX
