#pragma once

#include "AdvEngine/VXEngine/Debug/DebugInfoObject.h"

namespace VX {

/// "Rewind": the cheats' rewind to an action or an unsolved minigame.
class DebugInfoObject_Rewind : public DebugInfoObject {
private:
    void OnOverlay() override;
};

/// Steps through the engine's quality levels, wrapping at both ends.
class DebugInfoObject_Quality : public DebugInfoObject {
public:
    /// The level below the present one, or the highest below the lowest.
    static void PreviousLevel();
    /// The level above the present one, or the lowest above the highest.
    static void NextLevel();
    static std::string Caption();

private:
    void OnOverlay() override;
};

/// Whether the application is paused.
class DebugInfoObject_PauseState : public DebugInfoObject {
public:
    static std::string Caption();

private:
    void OnOverlay() override;
};

/// Whether gameplay is locked, and by whom.
class DebugInfoObject_LockGameplay : public DebugInfoObject {
public:
    /// The heading, then a line per holder while locked.
    static std::vector<std::string> Lines();

private:
    void OnOverlay() override;
};

/// Reads the translated texts again, for writers who change them while the game runs.
class DebugInfoObject_TextsUpdate : public DebugInfoObject {
public:
    void UpdateTexts();
    bool IsTextsUpdating() const { return isTextsUpdating; }

private:
    void OnDisable() override;
    void OnOverlay() override;
    Routine Updating();

    bool isTextsUpdating = false;
};

} // namespace VX
