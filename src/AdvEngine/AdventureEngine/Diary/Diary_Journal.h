#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

/// The diary's journal: the list of what is still to do, or the road travelled so far.
class Diary_Journal : public Component {
public:
    enum class JournalModes : int32_t { TODO = 0, Journey = 1 };

    Ref<SceneObject> TodoPage;
    Ref<SceneObject> JourneyPage;

    JournalModes Mode() const { return mode_; }
    /// Shows that page and hides the other.
    void SetMode(JournalModes mode);

private:
    void OnFirstFrame() override;

    JournalModes mode_ = JournalModes::TODO;
};

} // namespace Adv
