#pragma once

#include "AdvEngine/Game.h"

#include <memory>

namespace Engine::UI {
class Toggle;
}

namespace VX {

class DebugLogs;
class LogPacker;

/// The developer panel of the game: starts or rewinds to a location named by the clicked button, rewinds to an
/// action, and shows the log collected since the first such panel.
class DebugPanel : public Component {
public:
    static constexpr const char* HOModeSelectActionName = "HOModeSelect";
    static constexpr const char* HOModeSelectActionSceneName = "Gate_Start";

    Ref<UI::Toggle> RewindToggle;
    bool bRewind = false;
    Ref<DebugLogs> _logs;

    /// The button's name is the scene's. Rewinds when asked to, else starts the scene on an empty profile.
    void StartLocationClick(Ref<SceneObject> button);
    /// Rewinds to the action (or the scene) of the button's DebugRewindToAction.
    void RewindToActionClick(Ref<SceneObject> button);
    void OnShowLogs();
    void SelectAHOByDefault();
    /// The collector of log lines; none before the first panel.
    static std::shared_ptr<LogPacker> Packer() { return *_logPacker; }

private:
    void OnCreate() override;
    bool IsRewinding() const;

    static inline RunStatic<std::shared_ptr<LogPacker>> _logPacker;
};

/// The main menu's developer panel: rewinds to the location named by the clicked button.
class MMDebugPanel : public Component {
public:
    static constexpr const char* HOModeSelectActionName = DebugPanel::HOModeSelectActionName;
    static constexpr const char* HOModeSelectActionSceneName = DebugPanel::HOModeSelectActionSceneName;

    bool bRewind = false;

    void StartLocationClick(Ref<SceneObject> button);
    void SelectAHOByDefault();
};

/// Marks the profile named, so that a developer start does not ask for a name.
void MarkProfileNamed();
/// Marks the hidden-object mode chosen, so that a started location does not ask for it.
void SelectHOModeByDefault();

} // namespace VX
