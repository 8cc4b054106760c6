#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

class RootObject;
class vxText;

/// In a text notification panel: shows the text it was loaded for, and closes the panel after StandTime when allowed.
class SystemNotification : public Component {
public:
    float StandTime = 3;
    Ref<vxText> TextControl;
    /// Overwritten by the request that loaded the panel.
    bool AutomaticClose = true;

    /// Loads the panel scene and hands it the text when it has loaded.
    static void ShowText(const std::string& text, const std::string& sceneName, bool allowAutomaticClose);
    static void ShowLocalizedText(const std::string& termId, const std::string& sceneName, bool allowAutomaticClose);
    /// Hands the waiting request to the panel scene it names; other scenes are passed over.
    static void SceneManager_OnSceneLoad(Ref<RootObject> root);

private:
    void OnFirstFrame() override;
    Routine PanelLife();
    static void Deliver(std::string text, bool localized, std::string sceneName, bool allowAutomaticClose);
};

} // namespace VX
