#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class ButtonBase;
class Collection;
} // namespace VX

namespace Adv {

/// The diary's journal: the current tasks (TODO) or the story so far (Journey), each backed by a collection. A
/// page is remembered only when it has something in it.
class Diary_Journal : public Component {
public:
    enum class JournalModes : int32_t { TODO = 0, Journey = 1 };
    static constexpr const char* LAST_MODE_VAR = "Journal_LastMode";

    using VisualizationHandler = Callback<Ref<Diary_Journal>>;
    /// Raised when the journal is shown, before it picks its saved page.
    static inline StaticEvent<Ref<Diary_Journal>> OnBeforeSelectLastModeBroadcast;

    Ref<SceneObject> TODOContainer;
    Ref<ButtonBase> TODOButton;
    Ref<Collection> TODOCollection;
    Ref<SceneObject> JourneyContainer;
    Ref<ButtonBase> JourneyButton;
    Ref<Collection> JourneyCollection;

    static JournalModes LastMode();
    static void SetLastMode(JournalModes mode);

    /// Shows that page, and remembers it when its collection has something collected.
    void SetMode(JournalModes mode);
    /// Shows that page and hides the other; the shown page's button is disabled.
    void OnModeSelected(JournalModes mode);

protected:
    void OnEnable() override;
};

} // namespace Adv
