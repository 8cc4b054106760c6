#pragma once

#include "Engine/Core/Object.h"

namespace Engine {

class SceneObject;

/// A group of object trees that are unloaded together. See Scenes.h.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const override { return name_; }
    std::vector<Ref<SceneObject>> TopObjects() const;

    /// Makes the object a top object of this scene. A detached tree comes to life inside the call.
    void Add(SceneObject& object);

private:
    friend class SceneObject;

    void Dismantle() override;

    std::string name_;
    std::vector<SceneObject*> topObjects_;
    bool dying_ = false;
};

} // namespace Engine
