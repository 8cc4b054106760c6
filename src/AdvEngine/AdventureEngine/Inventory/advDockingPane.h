#pragma once

#include "AdvEngine/Game.h"
#include "Engine/Motion/Tween.h"

#include <string>

namespace Adv {

/// The sliding part of the HUD that carries the inventory strip: it slides open for a stand time and back by itself,
/// unless the player has locked it open. Its state and lock are saved per HUD menu.
class advDockingPane : public Component {
public:
    enum class States { Unknown = 0, Closed = 1, Closing = 2, Opened = 3, Opening = 4 };

    static constexpr const char* STATE_VAR = "advDockingPane_state";
    static constexpr const char* LOCK_VAR = "advDockingPane_lock";

    std::string UniqueSavePrefix;
    bool LockDefault = false;
    Vec3 PositionOpened{};
    Vec3 PositionClosed{};
    float StandTimeCounter = 0;
    float StandTimeButtonClick = 7;
    /// Seconds of one slide.
    float OpenTime = 0.3f;

    Event<> OnOpenStart;
    Event<> OnCloseStart;
    Event<bool> OnLocked;

    /// Opens for at least that many seconds; the slide's duration (0 when already open).
    float Open(float standTime);
    /// The slide's duration.
    float Close();
    float SetOpened(bool bOpened, float standTime);
    void ResetOpenTime() { StandTimeCounter = 0; }
    /// While open, gives it a fresh stand time.
    void ResetTimer();

    bool Locked() const;
    void SetLocked(bool bLocked);
    States State() const;
    /// Where its state is saved: the HUD menu last loaded, else its own scene's name.
    const std::string& SceneName() const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void SetState(States state);
    void Slide(Vec3 to, States after);

    mutable std::string _SceneName;
    Tween slide_;
};

} // namespace Adv
