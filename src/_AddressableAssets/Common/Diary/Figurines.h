#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Animator;
}
namespace VX {
class Collection;
}

namespace QV1 {

/// Enables the buttons of its object once a figurine is found (or with the bonus cheat).
class ButtonFigurines : public Component {
public:
    Ref<Collection> Figurines;

private:
    void OnFirstFrame() override;
};

/// The information panel of one figurine: closing plays the panel's closing animation, then unloads it.
class qvFigurineInfo : public Component {
public:
    static constexpr float ClosingSeconds = 2;
    Ref<Animator> animator;

    void CloseClick();
    void ClosePanel();

private:
    Routine CloseAfterAnimation();
};

} // namespace QV1
