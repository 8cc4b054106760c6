#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Adv {
class advAction;
class advActionMB;
} // namespace Adv

namespace QV1 {

/// The corridor where the plan of the house hangs: taking it finds the map, so the gameplay menu's map button shows
/// from then on, in every chapter of the profile.
class SistersCorridor02 : public Component {
public:
    static constexpr const char* MapFoundVar = "MapFounded";

    Ref<advActionMB> MapFoundAction;
    /// Kept for the scene's authors; nothing reads it.
    std::string TutorialName;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void HandleAction(Ref<advAction> action);
};

} // namespace QV1
