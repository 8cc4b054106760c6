/*
 * Keeps the tree of scene objects, and which of them are active, in step with the callbacks their
 * components get. A move goes through Unlink and Link, which change the object's pointers and its
 * siblings' list together, mark the pose stale and raise the shared tree version. Refresh then
 * works out activity for the whole subtree before it calls any component. Destruction marks the
 * tree as dying first, runs the last callbacks while it is still linked, and only then takes it
 * apart.
 */
#include "Engine/Scenes/SceneObject.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/Lists.h"
#include "Engine/Scenes/Scenes.h"

ENGINE_TYPE(Engine::SceneObject, Engine::Object, SetActive);

namespace Engine {
namespace {

RunStatic<uint64_t> treeVersion;

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = CreateDetached(std::move(name), parent);
    if (!parent) Scenes::Active()->Add(*object);
    return object;
}

Ref<SceneObject> SceneObject::CreateDetached(std::string name, Ref<SceneObject> parent) {
    auto* object = new SceneObject(std::move(name));
    object->Link(parent.Get(), nullptr);
    // Set directly, without Refresh: a new object has no components to notify, and its own flag
    // starts out true.
    object->activeInHierarchy_ = parent && parent->activeInHierarchy_;
    return object;
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void SceneObject::SetLayerInChildren(int layer) {
    layer_ = layer;
    for (SceneObject* child : children_) child->SetLayerInChildren(layer);
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    Refresh();
}

Ref<Scene> SceneObject::GetScene() const { return parent_ ? parent_->GetScene() : Ref(scene_); }

bool SceneObject::IsTemplate() const { return !GetScene(); }

Ref<SceneObject> SceneObject::Root() const { return parent_ ? parent_->Root() : Ref(this); }

bool SceneObject::IsWithin(Ref<SceneObject> ancestor) const {
    return ancestor == this || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    SceneObject* newParent = parent.Get();
    if (dying_ || newParent == parent_) return;
    if (newParent && newParent->IsWithin(this)) {
        Log::Error("An object cannot be put below itself", this);
        return;
    }

    // Read before Unlink clears it. A tree in no scene yields null here and so stays a template.
    Scene* scene = newParent ? nullptr : GetScene().Get();
    // Needs the old parent still linked, because the world pose is worked out through it.
    if (keep == Keep::WorldPose) RebaseOn(newParent);
    Unlink();
    Link(newParent, scene);
    for (Component* component : Lists::Snapshot(components_)) {
        Guard(component, [&] { component->OnParentChanged(keep == Keep::WorldPose); });
    }
    Refresh();
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    // For "Panel/Label" this looks for "Panel" and leaves "Label" to that child. Of several
    // children with one name only the first is tried.
    const auto child = std::ranges::find(children_, path.substr(0, slash), &SceneObject::name_);
    if (child == children_.end()) return nullptr;
    return slash == std::string_view::npos ? Ref(*child) : (*child)->FindChild(path.substr(slash + 1));
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : children_) {
        if (child->name_ == name) return child;
        if (const Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const { return Siblings() ? Lists::IndexOf(*Siblings(), this) : 0; }

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>* siblings = Siblings();
    if (!siblings) return;
    // Taken out first, so the index counts the other siblings: in A, B, C, moving A to 1 gives B,
    // A, C, and anything above 2 puts it last.
    Lists::RemoveFirst(*siblings, this);
    siblings->insert(siblings->begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(*siblings)), this);
    ++*treeVersion;
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Ref<Component> SceneObject::AddComponent(const TypeInfo& type, const std::function<void(Component&)>& setUp) {
    Component& component = AddBlankComponent(type);
    const Ref<Component> added = component;
    if (setUp) setUp(component);
    Wake(component);
    return added;
}

Component& SceneObject::AddBlankComponent(const TypeInfo& type) {
    if (!type.create || !type.IsA(TypeOf<Component>())) {
        throw std::invalid_argument(type.fullName + " is not a declared component that can be made");
    }
    auto& component = static_cast<Component&>(*type.create());
    Attach(component);
    return component;
}

uint64_t SceneObject::TreeVersion() { return *treeVersion; }

void SceneObject::Attach(Component& component) {
    component.AttachTo(*this);
    if (IsLive()) {
        components_.push_back(&component);
    } else {
        component.Dismantle(); // Only a routine that has outlived its object gets here.
    }
}

void SceneObject::Wake(Component& component) {
    Guard(component, [&] { NotifyLoaded(component); });
    component.CatchUp();
}

std::vector<SceneObject*>* SceneObject::Siblings() const {
    if (parent_) return &parent_->children_;
    return scene_ ? &scene_->topObjects_ : nullptr;
}

void SceneObject::Unlink() {
    if (std::vector<SceneObject*>* siblings = Siblings()) Lists::RemoveFirst(*siblings, this);
    Link(nullptr, nullptr);
}

void SceneObject::Link(SceneObject* parent, Scene* scene) {
    // Both pointers must be set before Siblings() is asked, as it picks the list from them. The
    // object must already be out of its old list.
    parent_ = parent;
    scene_ = scene;
    if (std::vector<SceneObject*>* siblings = Siblings()) siblings->push_back(this);
    InvalidatePose();
    ++*treeVersion;
}

void SceneObject::Refresh() {
    // The flags are all set first, so every callback sees the whole change. Plain pointers are safe in the list: memory
    // is freed only between frames.
    std::vector<Component*> affected;
    UpdateActivity(affected);
    for (Component* component : affected) {
        // Read anew for each component, as a callback earlier in the loop may have switched the
        // object again.
        if (!component->Owner().activeInHierarchy_) component->StopAllRoutines();
        component->CatchUp();
    }
}

void SceneObject::UpdateActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !dying_ && (parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
    // An unchanged flag ends the walk: whatever lies below depends on it and on flags of its own.
    // A child switched off by itself thus gets nothing when its parent is switched off too.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    ++*treeVersion;
    affected.insert(affected.end(), components_.begin(), components_.end());
    for (SceneObject* child : children_) child->UpdateActivity(affected);
}

void SceneObject::Dismantle() {
    if (std::exchange(dying_, true)) return;
    // With dying_ set, an active tree turns inactive here, so its routines stop before the last
    // callbacks run.
    Refresh();

    // OnDestroy may hang new objects on this tree; they go too.
    std::vector<SceneObject*> objects{this};
    GatherForDestruction(objects);
    for (size_t i = 0; i < objects.size(); ++i) {
        for (Component* component : Lists::Snapshot(objects[i]->components_)) component->RunLastCallbacks();
        // Once the last known object has had its callbacks, the tree is searched again; newcomers
        // lengthen the list and the loop carries on with them.
        if (i + 1 == objects.size()) GatherForDestruction(objects);
    }

    Unlink();
    for (SceneObject* object : objects) {
        for (Component* component : std::exchange(object->components_, {})) component->Remove();
        for (SceneObject* child : std::exchange(object->children_, {})) child->parent_ = nullptr;
        object->Retire();
    }
}

/// Adds the objects below this one that no other call is already destroying.
void SceneObject::GatherForDestruction(std::vector<SceneObject*>& objects) {
    for (SceneObject* child : children_) {
        if (!std::exchange(child->dying_, true)) objects.push_back(child);
        // Goes below children already marked too, since new objects may hang there.
        child->GatherForDestruction(objects);
    }
}

} // namespace Engine
