#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Camera;
class SpriteMask;
} // namespace Engine
namespace VX {
class RootObject;
}

/// A sprite mask placed on the interface and mirrored into the most recent game level, at the same screen position
/// and size, so that it cuts into the level's sprites.
class SpriteMaskUIToWorld : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteMask> Source;
    /// The copy in the level, or none.
    Engine::Ref<Engine::SpriteMask> Target;
    Engine::Ref<Engine::Camera> UICamera;
    Engine::Ref<Engine::Camera> GameCamera;

    /// Rebuilds the copy in the level now on top.
    void Restart(Engine::Ref<VX::RootObject> scene);
    void Init();
    /// Copies the source into the most recently loaded game level and hides the source; nothing without a level.
    void CreateTarget();
    void DestroyTarget();
    /// Scales the copy so that it covers on screen what the source covers.
    void TranslateSize();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};
