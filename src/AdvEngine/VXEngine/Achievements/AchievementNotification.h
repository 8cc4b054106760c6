#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

class Achievement;

/// In an achievement's notification panel: when allowed, closes its panel after a stand time of game time, telling
/// the notification queue. The panel's detail view shows the achievements collection's selected item.
class AchievementNotification : public Component {
public:
    float StandTime = 3;
    /// The stand time used by this build.
    float StandTimeAndroid = 7;
    float StandTimeiOS = 5;

    static bool AllowAutomaticClose();

    /// Selects the achievement and loads the panel scene that announces it.
    static void ShowAchievement(Ref<Achievement> achievement, const std::string& sceneName, bool bAllowAutomaticClose);
    /// The achievement being announced, or none.
    static Ref<Achievement> SelectedAchievement();

private:
    void OnFirstFrame() override;
    Routine PanelLife();
};

} // namespace VX
