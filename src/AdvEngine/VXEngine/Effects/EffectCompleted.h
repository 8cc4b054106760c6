#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class vxEffect;

/// Plays the effect of its object's parts once per profile (or every time), then hides the object. It may hold the
/// gameplay lock while it plays. Its object needs a parent: the saved flag is named after both.
class EffectCompleted : public Engine::Component {
public:
    /// Only until it has completed once in this profile.
    bool Once = true;
    bool LockGameplay = false;

    /// The saved flag: the effect has completed in this profile.
    bool IsEffectCompleted() const;
    void SetEffectCompleted(bool completed);
    /// Object name, "_", parent name, "_effcompl".
    std::string SaveName() const;
    /// The scene that holds the object: the name of its top object.
    std::string SceneName();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    Routine Play();

    Ref<vxEffect> effect;
    std::string _SceneName;
};

} // namespace VX
