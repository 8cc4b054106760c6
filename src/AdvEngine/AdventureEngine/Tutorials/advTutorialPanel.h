#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {
class CollectionItem;
class vxText;
} // namespace VX

namespace Adv {

/// The hint panel of the gameplay menu: one localized text, shown for a time that grows with its length, or until
/// closed when the text is pending. The game session keeps at most one.
class advTutorialPanel : public Component {
public:
    std::string text;
    Ref<SceneObject> textObject;
    /// Carries the panel's button; an enabled button there marks the panel as still open.
    Ref<SceneObject> tweenObject;
    float tutorialStandTimeMin = 4;
    int32_t tutorialLenghtMin = 50;
    float tutorialStandTimeMax = 8;
    int32_t tutorialLenghtMax = 100;

    /// Raised with the text id of a closing panel, on every Close.
    static inline StaticEvent<std::string> OnClose;

    /// Makes a panel from the template "UIRoot_HINTNative" under the gameplay menu's root; none on failure.
    static Ref<advTutorialPanel> Create();
    /// Binds the text and closes the panel when a collect notification shows.
    void Initialize();
    /// Shows the text of `textId`; answers how long it stands (99999 when pending, 0 without a text field).
    float SetText(const std::string& textId, bool pending);
    /// Seconds for the text shown now: from the shortest time up to the length limit to the longest above it.
    float GetTutorialStandTime() const;
    void Close();

    bool IsPending() const { return _isPending; }
    bool IsClosing() const { return _isClosing; }
    float TutorialTime() const { return tutorialTime; }

private:
    void OnDestroy() override;
    void HandleItemNotification(Ref<CollectionItem> item);
    Routine TimeCount();

    float tutorialTime = 0;
    Routine TimeCountCoroutine;
    Ref<vxText> MyText;
    bool _isPending = false;
    bool _isClosing = false;
    bool subscribed_ = false;
};

} // namespace Adv
