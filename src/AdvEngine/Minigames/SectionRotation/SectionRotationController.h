#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"

#include <string>
#include <vector>

namespace Minigames {

class SectionRotationItem;

/// The section rotation: a picture cut into parts that lie in sections on turnable rings. It scrambles the rings once
/// each time it is played (nothing is saved), and is solved when every ring is back at its authored angle and every
/// section holds its own part. A win or a skip puts every part back where it was authored.
class SectionRotationController : public MinigameController {
public:
    /// The rings; at least one.
    std::vector<Ref<SectionRotationItem>> Items;
    /// The scramble of this activation cycle has been made.
    bool bRandomized = false;
    std::string _SceneName;

    void SetMinigameActive(bool bActive) override;
    void CheckWinState() override;
    Wait OnSkip() override;
    Wait OnWin() override;
    void OnResetProgress() override;

    /// Every ring's turning on or off.
    void SetMinigameEnable(bool enable);
    /// Ten random ring turns, once per activation cycle.
    void Randomize();
    /// Every authored part back in its section, as authored; the rings keep their angles.
    void ShowFinalScreen();

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void HandleRotateEnded(Ref<SectionRotationItem> item);
};

} // namespace Minigames
