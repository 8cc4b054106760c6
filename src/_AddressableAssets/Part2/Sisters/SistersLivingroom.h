#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace QV1 {

/// The sisters' common room: on the first visit, while the aquarium's search is still to do, the room's hidden-object
/// introduction points it out, once for the profile.
class SistersLivingroom : public Component {
public:
    static constexpr const char* Location = "Sisters_Livingroom";
    static constexpr const char* TutorialShownVar = "HOTutorialShown";
    static constexpr const char* EnterTutorial = "HiddenObjectEnter";

    /// The scene and the name of the action that opens the aquarium's search.
    std::string Sisters_Aquarium_HO_Action;
    std::string Sisters_Aquarium_HO_Scene;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
};

} // namespace QV1
