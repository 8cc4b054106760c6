#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <vector>

namespace VX {

/// The pointer cursor: shown unless some holder asked to hide it, and reset to its default picture.
class PlayerCursor : public SingletonMB<PlayerCursor> {
public:
    /// false adds `holder` to the hide set, true removes it; the cursor shows while the set is empty.
    static void SetVisible(bool bVisible, Ref<Object> holder);
    static bool IsVisible();
    /// Raised when the cursor hides (true) or shows again (false).
    static inline StaticEvent<bool> OnCursorHide;

    /// Back to the default cursor.
    void ResetCursor(const std::string& name = {});

private:
    static void UpdateVisibility();
};

} // namespace VX
