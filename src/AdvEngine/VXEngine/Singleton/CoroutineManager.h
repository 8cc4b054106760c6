#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <memory>

namespace VX {

/// A shared host for routines of components that must not step them themselves. A routine here advances exactly one
/// step per frame, whatever it waits for, so such routines count their own time. It is held while its owner's object
/// is inactive and dropped when the owner is destroyed.
class CoroutineManager : public SingletonMB<CoroutineManager> {
public:
    /// One routine running on the host.
    class CoroutineStuct {
    public:
        CoroutineStuct() = default;
        CoroutineStuct(Routine cor, Ref<Component> comp) : mCoroutine(std::move(cor)), mComponent(comp) {}

        const Routine& GetCoroutine() const { return mCoroutine; }
        void SetCoroutine(Routine coroutine) { mCoroutine = std::move(coroutine); }
        Ref<Component> GetComponent() const { return mComponent; }
        void SetComponent(Ref<Component> component) { mComponent = component; }

    private:
        /// The host's wrapper, not the caller's routine.
        Routine mCoroutine;
        Ref<Component> mComponent;
    };

    /// Runs the routine's first step inside this call, whether or not `root` is active.
    void AddCoroutine(Ref<Component> root, Routine routine);
    /// Stops every routine that `comp` owns.
    void StopClassCoroutines(Ref<Component> comp);

    size_t RunningCount() const { return mAllCoroutines.size(); }

private:
    Routine BaseCoroutine(Ref<Component> owner, Routine routine, std::shared_ptr<CoroutineStuct> cor);
    void Forget(const std::shared_ptr<CoroutineStuct>& cor);

    std::vector<std::shared_ptr<CoroutineStuct>> mAllCoroutines;
};

} // namespace VX
