#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {
class vxText;
}

namespace Adv {

/// The hint panel of the gameplay menu: one localized text, shown for a time that grows with its length, or until
/// closed when the text is pending.
class advTutorialPanel : public Component {
public:
    std::string text;
    Ref<SceneObject> textObject;
    Ref<SceneObject> tweenObject;
    float tutorialStandTimeMin = 4;
    int tutorialLenghtMin = 50;
    float tutorialStandTimeMax = 8;
    int tutorialLenghtMax = 100;

    /// Raised with the text id of a closing panel.
    static inline StaticEvent<std::string> OnClose;

    /// Makes a panel from the template "UIRoot_HINTNative" under the gameplay menu's root; none on failure.
    static Ref<advTutorialPanel> Create();
    /// Shows the text of `_text`; answers how long it stands (99999 when pending, 0 without a text field).
    float SetText(const std::string& _text, bool bPending);
    void Close();

    bool isPending() const { return _isPending; }
    bool isClosing() const { return _isClosing; }

private:
    void OnCreate() override;
    Routine TimeCount();
    float StandTime() const;

    float tutorialTime = 0;
    Ref<vxText> MyText;
    bool _isPending = false;
    bool _isClosing = false;
};

} // namespace Adv
