#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Adv {
class advActionMB;
}

namespace RH1 {
using namespace QV1;

/// The letter read in the new game's intro: the gameplay menu stays hidden while it lies open, and the automatic
/// play-through reads on at once through its continue zone.
class Main_Letter : public Component {
public:
    Ref<Adv::advActionMB> ContinueAction;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
};

} // namespace RH1

/// A tap on the intro letter runs its zone's action, once.
class IntroLetter : public VX::ButtonHandler {
public:
    Engine::Ref<Adv::advActionMB> actionTap;
    bool bClicked = false;

    void OnButtonClick() override;
};
