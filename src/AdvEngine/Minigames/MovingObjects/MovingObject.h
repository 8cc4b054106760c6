#pragma once

#include "AdvEngine/Game.h"

namespace Minigames {

/// A minigame piece that the player moves freely. Its position is saved in the profile, in its scene's location,
/// under its object's name.
class MovingObject : public Engine::Component {
public:
    /// The location of the piece's variables: its scene's name.
    const std::string& SceneName();

    virtual void SavePos();
    virtual void LoadPos();
    /// Stores the current position as the one a reset returns to.
    void SaveActivateLocalPosition();
    /// Moves to the stored reset position; false when none is stored.
    virtual bool LoadActivatePosition();
    virtual void ResetPos();

    bool SaveEnabled = true;
    Vec3 InitLocalPosition{0, 0, 0};

protected:
    void OnCreate() override;
    void OnFirstFrame() override { LoadPos(); }
    std::string Key(std::string_view suffix) const;

private:
    std::string _SceneName;
};

} // namespace Minigames
