#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

/// The rate-the-game panel: its three buttons store the player's answer, shared by all profiles, and close the prompt.
/// Only the first store address is opened; the others are kept for the stores that have their own page. With no store
/// page at all there is nothing to rate in, so the panel ends the prompt at once, leaving it unanswered.
class UIWidget_RatingRequest : public Component {
public:
    std::string OpenUrlAndroid;
    std::string OpenUrlAndroidOnlyKO;
    std::string OpenUrlSteam;
    std::string OpenUrlIos;
    std::string OpenUrlIosOnlyKO;
    std::string OpenUrlPellox;
    /// The page the rate-now button opens: `OpenUrlAndroid`, or the setting "storePage" when that is empty.
    std::string StorePage() const;

    /// Opens the store page, remembers that the player rated, and closes the panel.
    void OnNowClick();
    /// Asks again at the next prompt point of a later run.
    void OnLateClick();
    /// Never asks again.
    void OnNeverClick();
    /// Ends the prompt: the point's follow-up action runs.
    void Close();

private:
    void OnFirstFrame() override;
    /// Stores the answer, ends the prompt and takes the panel away.
    void Answer(int32_t answer);
    void UnloadPanel();
};

} // namespace VX
