#pragma once

#include "Engine/Scenes/Component.h"
#include "Engine/Scenes/Transform.h"

#include <string_view>

namespace Engine {

class Scene;

/// What stays as it is when an object changes parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in a scene's tree, which carries components. A tree that belongs to no scene is a template: it is
/// never active, and its components get no callbacks.
class SceneObject final : public Object, public Transform, public ComponentSearch<SceneObject> {
public:
    /// An empty, active object under `parent`, or at the top of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
    /// The same in no scene, to be filled and then given to Scene::Add or SetParent. A child joins its parent at once.
    static Ref<SceneObject> CreateDetached(std::string name, Ref<SceneObject> parent = nullptr);

    const std::string& Name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// "Top/Child/This".
    std::string Path() const override;

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerInChildren(int layer);

    /// The object's own flag.
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    /// The callbacks that follow from it run inside the call, in tree pre-order.
    void SetActive(bool active);

    Ref<Scene> GetScene() const;
    bool IsTemplate() const;

    Ref<SceneObject> Parent() const { return parent_; }
    /// The top of this object's tree; itself when it has no parent.
    Ref<SceneObject> Root() const;
    /// Also true for the object itself.
    bool IsWithin(Ref<SceneObject> ancestor) const;
    /// Becomes the last child; with no parent, a top object of its scene. A loop is refused with a logged error.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);

    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// None when out of range.
    Ref<SceneObject> Child(int index) const { return index >= 0 && index < ChildCount() ? children_[index] : nullptr; }
    /// A copy, so a loop over it may change the tree.
    std::vector<Ref<SceneObject>> Children() const { return {children_.begin(), children_.end()}; }
    /// By name, or by a path of names such as "Panel/Label". Inactive objects are found too.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first object of that name anywhere below, in tree pre-order.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// On an active object, OnCreate and OnEnable run inside the call.
    template <class T> Ref<T> AddComponent() {
        T* component = new T();
        const Ref<T> added = component;
        Attach(*component);
        Wake(*component);
        return added;
    }
    template <class T> Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    /// `setUp` runs before any callback. Throws std::invalid_argument unless the type is a component that can be made.
    Ref<Component> AddComponent(const TypeInfo& type, const std::function<void(Component&)>& setUp = {});
    /// For loading and copying: adds a component, and leaves its OnLoaded and creation to the caller.
    Component& AddBlankComponent(const TypeInfo& type);

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component& ComponentAt(int index) const { return *components_.at(index); }

    /// Changes whenever any object is reparented, reordered, activated or deactivated, for caches of tree order.
    static uint64_t TreeVersion();

private:
    friend class Component;
    friend class ComponentSearch<SceneObject>;
    friend class Scene;

    explicit SceneObject(std::string name) : name_(std::move(name)) {}

    const SceneObject& SearchOrigin() const { return *this; }
    void Attach(Component& component);
    static void Wake(Component& component);

    std::vector<SceneObject*>* Siblings() const;
    void Unlink();
    void Link(SceneObject* parent, Scene* scene);
    /// Brings this tree's activity up to date, then makes the calls that are owed.
    void Refresh();
    void UpdateActivity(std::vector<Component*>& affected);

    void Dismantle() override;
    void GatherForDestruction(std::vector<SceneObject*>& objects);

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dying_ = false;
    /// Set on top objects only.
    Scene* scene_ = nullptr;
    std::vector<Component*> components_;
};

} // namespace Engine
