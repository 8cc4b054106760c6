#pragma once

#include "Engine/Core/Object.h"

namespace Engine {

/// Shared data that belongs to no scene. An asset from the resource store is loaded once and lives for the whole run,
/// so it may also carry run-time state.
class Asset : public Object {
public:
    const std::string& Name() const final { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // An asset with bulky contents, such as a picture, treats them as a cache that it can always fill on demand.

    /// A scene that links to this asset is being loaded: start reading the contents in the background.
    virtual void Prefetch() {}
    /// False while a prefetch is under way. With `wait`, blocks until it is over.
    virtual bool FinishPrefetch(bool /*wait*/) { return true; }
    /// No scene links to this asset any more: drop the contents.
    virtual void Evict() {}

protected:
    virtual void OnDestroy() {}

private:
    void Dismantle() final;

    std::string name_;
    bool dying_ = false;
};

/// Makes an asset at run time. It lives until it is destroyed, or to the end of the run.
template <class T, class... Args> Ref<T> CreateAsset(std::string name = {}, Args&&... args) {
    T* asset = new T(std::forward<Args>(args)...);
    asset->Asset::SetName(std::move(name));
    NotifyLoaded(*asset);
    return asset;
}

} // namespace Engine
