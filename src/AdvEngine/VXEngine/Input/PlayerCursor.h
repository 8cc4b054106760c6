#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

/// The pointer cursor: hidden while some object of its hide set asks for it, outside the global pause; reset to its
/// default picture. The system's own pointer is the cursor here.
class PlayerCursor : public SingletonMB<PlayerCursor> {
public:
    /// Raised when the hidden state changes.
    static inline StaticEvent<bool> OnCursorHide;

    /// false adds an entry for `go` to the hide set, true removes its first one: each hiding call needs its own
    /// showing call. A destroyed or inactive object stops hiding without one.
    static void SetVisible(bool bVisible, Ref<SceneObject> go);
    /// Whether `go` is in the hide set, that is, hides the pointer.
    static bool IsVisible(Ref<SceneObject> go);
    /// Whether some entry of the hide set counts.
    static bool IsVisible();
    /// Some entry counts and the global pause is off.
    static bool CheckHide();
    /// The pointer counts as hidden; buttons that need the pointer refuse clicks then.
    static bool IsHided();

    /// Back to the default cursor, the system's arrow.
    void ResetCursor(const std::string& name = {});

private:
    void OnFrame() override;
    static void UpdateVisibility();
};

} // namespace VX
