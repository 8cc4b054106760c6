#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

class FactsDrawer;

/// The developer's overlay over the running game: the panels of the template "DebugInfo", shown while the switch
/// is on, and the cheat panels of "DebugCheatPanels", each shown while its cheat is on. Its object hosts the input
/// recorder while a recording runs and the facts drawer while the fact-drawing cheat is on.
class DebugInfo : public SingletonMB<DebugInfo> {
public:
    static constexpr const char* OverlayResource = "DebugInfo";
    static constexpr const char* CheatPanelsResource = "DebugCheatPanels";

    /// The overlay's panels are shown; off at the start of every run.
    static bool IsDebugInfoOn() { return *isDebugInfoOn_; }
    static void SetIsDebugInfoOn(bool on);
    static inline StaticEvent<bool> OnDebugInfoOn;

    /// A line for a console's on-screen log; `colour` is six hexadecimal digits. This build has no such log.
    static void AddPs4Log(const std::string& text, const std::string& colour);

    /// Starts the per-frame watch of the recorder's key at once, without waiting a frame.
    void Initialize() { initialized = true; }
    bool IsInitialized() const { return initialized; }
    Ref<SceneObject> DebugInfoObject() const { return debugInfoObject; }
    Ref<VX::FactsDrawer> FactsDrawer() const { return factsDrawer; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnOverlay() override;
    void OnDisable() override;
    void InnerDestroy() override;

    /// A copy of the template under this object; none, with the error logged, when it cannot be made.
    Ref<SceneObject> CopyResource(const char* resource);
    Routine Initializing();
    void HandleCheat(std::string name, bool bOn);
    void ShowFacts(bool show);

    Ref<SceneObject> debugInfoObject;
    Ref<SceneObject> cheatPanels;
    Ref<VX::FactsDrawer> factsDrawer;
    bool initialized = false;

    static inline RunStatic<bool> isDebugInfoOn_{false};
};

} // namespace VX
