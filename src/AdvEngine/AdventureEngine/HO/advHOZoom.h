#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonClickable.h"

#include <vector>

namespace Adv {

class advActionMB;
class advHOItem;

/// A close-up panel inside a hidden-object scene: open while its object is active.
class advHOZoom : public Component {
public:
    std::vector<Ref<advHOItem>> Items;
    /// The zone whose move action opens the panel.
    Ref<advActionMB> advActionToOpen;
};

/// Closes its hidden-object panel; it answers taps while the scene is paused under the panel.
class advButtonCloseHOZoom : public ButtonClickable {
public:
    static inline StaticEvent<Ref<advHOZoom>> OnZoomClose;

    Ref<advHOZoom> zoom;

protected:
    void OnCreate() override;
    void OnClick() override;
};

} // namespace Adv
