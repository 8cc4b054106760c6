#pragma once

#include "AdvEngine/Game.h"

/// The mark on a rotate-arrows piece, shown while the piece is selected and hidden once it is locked in place.
class mgHighlight : public Engine::Component {
public:
    /// On the piece; hidden when made.
    Engine::Ref<Engine::SceneObject> highLight;

    void OnSelect(Engine::Ref<Engine::SceneObject> old, Engine::Ref<Engine::SceneObject> selected);
    void OnPlaced(Engine::Ref<Engine::SceneObject> piece, bool canTake);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Show(Engine::Ref<Engine::SceneObject> piece, bool shown);
};
