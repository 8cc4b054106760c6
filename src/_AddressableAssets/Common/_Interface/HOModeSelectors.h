#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Engine::UI {
class Slider;
}

namespace Adv {
class advAction;
}

namespace RH1 {
using namespace QV1;

/// The options' switch between the classic hidden-object search (1) and the drag-to-use one (0), taken into the
/// profile when the panel closes.
class HOModeSelector : public Component {
public:
    std::string HOModeSelectActionName;
    std::string HOModeSelectActionSceneName;
    Ref<Adv::advAction> HOModeAction;
    Ref<UI::Slider> slider;

    void SwapValue();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
};

} // namespace RH1

namespace QV1 {

/// A profile's first main menu sets the drag-to-use hidden-object search; later visits keep what the player chose.
class qvAHOActivateByDefault : public Component {
public:
    static constexpr const char* FirstLaunchVar = "qvFirstLaunch_MainMenu";

    std::string HOModeSelectActionName;
    std::string HOModeSelectActionSceneName;

private:
    void OnFirstFrame() override;
};

} // namespace QV1
