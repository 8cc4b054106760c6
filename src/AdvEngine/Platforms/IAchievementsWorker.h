#pragma once

namespace VX {

/// Hands the game's achievements to the platform's games service and signs the player in to it.
class IAchievementsWorker {
public:
    virtual ~IAchievementsWorker() = default;

    /// Whether the player is signed in to the games service.
    virtual bool IsInit() const = 0;
    virtual void Init() = 0;
    /// Signs in and turns platform achievements on.
    virtual void EnableIt() = 0;
    virtual void DisableIt() = 0;
    /// Shows the service's own achievements screen.
    virtual void OpenIt() = 0;
};

} // namespace VX
