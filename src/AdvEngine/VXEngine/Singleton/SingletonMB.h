#pragma once

#include "AdvEngine/Game.h"

#include <mutex>
#include <typeinfo>

namespace VX {

/// The start-up list names singleton types by their full name ("VX.GameManager"); this reaches them.
namespace Singletons {

/// Makes sure the singleton of that type exists. False when no singleton type has that name.
bool CreateByName(std::string_view fullName);

/// How SingletonMB makes its type known. Types register once, when the program starts.
void Register(const std::type_info& type, void (*create)());

/// The work of SingletonMB that does not depend on its type.
namespace Detail {
/// The first active component of the type in the loaded scenes, logging when there is more than one.
Ref<Component> AdoptExisting(const std::vector<Ref<Component>>& found, const std::type_info& type);
/// Puts a new singleton's object under "(singletons)" and names it after the type.
void Settle(SceneObject& object, const std::type_info& type);
} // namespace Detail

} // namespace Singletons

/// A manager that exists once per run and is reached from anywhere: the first request makes it (or adopts one that a
/// scene holds) under the persistent "(singletons)" root. Once destroyed, it is never made again in that run.
template <class T> class SingletonMB : public Component {
public:
    /// May be missing after the singleton was destroyed; callers treat that as nothing to do.
    static Ref<T> Instance() {
        CreateSingletoneInstance();
        return state_->instance;
    }

protected:
    SingletonMB() { (void)registered_; }

    /// Derived singletons that override this call it first.
    void OnDestroy() override {
        state_->applicationIsQuitting = true;
        InnerDestroy();
    }
    /// A derived singleton's own clean-up.
    virtual void InnerDestroy() {}

    static void CreateSingletoneInstance();

private:
    struct State {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };

    static inline RunStatic<State> state_;
    // Re-entrant: a singleton's creation may ask for other singletons, or for itself.
    static inline std::recursive_mutex lock_;
    static inline const bool registered_ = (Singletons::Register(typeid(T), &CreateSingletoneInstance), true);
};

template <class T> void SingletonMB<T>::CreateSingletoneInstance() {
    if (state_->applicationIsQuitting) return;
    const std::scoped_lock lock(lock_);
    if (state_->instance) return;

    const std::vector<Ref<T>> found = FindComponents<T>();
    if (!found.empty()) {
        const std::vector<Ref<Component>> candidates(found.begin(), found.end());
        state_->instance = Ref<T>::Unchecked(Singletons::Detail::AdoptExisting(candidates, typeid(T)));
        return;
    }
    const Ref<SceneObject> object = SceneObject::Create("(singleton)");
    state_->instance = object->AddComponent<T>();
    Singletons::Detail::Settle(*object, typeid(T));
}

/// A data asset that exists once, loaded from the resource named after its type.
template <class T> class SingletonScriptable : public Asset {
public:
    static Ref<T> Instace() {
        if (!*instance_) *instance_ = Resources::Load<T>(TypeOf<T>().name);
        if (!*instance_) Log::Error("Cann't find Recource: " + TypeOf<T>().name);
        return *instance_;
    }

private:
    static inline RunStatic<Ref<T>> instance_;
};

} // namespace VX
