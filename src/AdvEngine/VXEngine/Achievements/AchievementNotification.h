#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

class Achievement;

/// In an achievement's notification panel: shows the achievement it was loaded for and, when allowed, closes its
/// panel after a stand time, telling the notification queue.
class AchievementNotification : public Component {
public:
    float StandTimeAndroid = 7;

    /// Selects the achievement and loads the panel scene that announces it.
    static void ShowAchievement(Ref<Achievement> achievement, const std::string& sceneName, bool allowAutomaticClose);
    /// The achievement being announced, or none.
    static Ref<Achievement> SelectedAchievement();

private:
    void OnFirstFrame() override;
    Routine PanelLife();
};

} // namespace VX
