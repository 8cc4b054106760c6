#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class AudioSource;
}

namespace Minigames {

class SwapObject;
class SwapObjectPlace;

/// The sounds of a swap item: one when it is taken (a drag or a choice), one when it changes place. For its own
/// item, or, with CommonSounds, for every swap item there is.
class SwapObjectSounds : public Engine::Component {
public:
    Ref<Engine::AudioSource> TakeSound;
    Ref<Engine::AudioSource> SwapSound;
    /// Listens to every swap item rather than to the one beside it.
    bool CommonSounds = false;
    Ref<SwapObject> MySwapObject;

    void MySwapObject_OnObjectTake(Ref<SwapObject> item, Ref<SwapObjectPlace> place);
    void MySwapObject_OnObjectSwap(Ref<SwapObject> item, Ref<SwapObjectPlace> place);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe(bool subscribe);
};

} // namespace Minigames
