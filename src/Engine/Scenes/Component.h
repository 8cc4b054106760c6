#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scenes/ComponentSearch.h"

#include <array>

namespace Engine {

/// The callbacks that come every frame.
enum class FrameHook { FixedStep, Frame, LateFrame, Overlay };
inline constexpr size_t kFrameHookCount = 4;

/// A piece of behaviour on a scene object. Made by content or by SceneObject::AddComponent.
class Component : public Object, public ComponentSearch<Component> {
public:
    /// Valid for as long as `this` is, though not yet in the constructor.
    SceneObject& Owner() const { return *owner_; }
    /// Those of its object.
    const std::string& Name() const final;
    std::string Path() const final;

    bool IsEnabled() const { return enabled_; }
    /// OnEnable or OnDisable runs inside the call.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// True from the start of OnCreate.
    bool IsCreated() const { return created_; }

    /// Runs the routine's first step now. It ends when this component is destroyed or its object is deactivated, but
    /// not when the component is merely disabled. On an inactive object nothing starts, and a warning is logged.
    Routine StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first OnFrame and after everything made along with this component has been created.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran. The object and its other components are still live.
    virtual void OnDestroy() {}

    // These two go to every created component of an active object, enabled or not.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// The object has been given another parent. Also runs on inactive objects.
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}

private:
    friend class ComponentLists;
    friend class ComponentSearch<Component>;
    friend class SceneObject;

    // For active, enabled components. These defaults take the class off the frame's list, so a component pays only for
    // what it overrides; they are private so that no override calls them by mistake.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    /// After the cameras have drawn: the time to draw on top of everything.
    virtual void OnOverlay();

    const SceneObject& SearchOrigin() const { return *owner_; }
    void AttachTo(SceneObject& owner);
    /// Makes the calls that the present state is owed. Looks at the state anew after each, as they may change it.
    void CatchUp();
    void RunLastCallbacks();
    void Remove();
    void Dismantle() final;

    SceneObject* owner_ = nullptr;
    Pin ownerPin_;
    bool enabled_ = true;
    bool created_ = false;
    /// Inside OnCreate, which OnEnable must not interrupt.
    bool creating_ = false;
    /// Between OnEnable and OnDisable.
    bool running_ = false;
    bool hadFirstFrame_ = false;
    bool dying_ = false;
    std::vector<Routine> routines_;

    // Places in the lists of ComponentLists.
    size_t typeSlot_ = 0;
    std::array<int, kFrameHookCount> hookSlots_{-1, -1, -1, -1};
};

/// Starts a routine on `host` for each wait, and answers a wait that ends when all of them have.
Wait WaitForAll(Component& host, std::vector<Wait> waits);

} // namespace Engine
