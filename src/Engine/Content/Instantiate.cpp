/*
 * Copies object trees, components and assets in passes. A Copier first builds the copies with
 * their fields and records which original each one stands for, then redirects links through that
 * record, then sends the loaded notices. Redirecting has to wait until the whole tree stands,
 * because a component may refer to a child that is copied after it. The free functions at the end
 * use a new Copier per call, so pairs from one call don't affect another.
 */
#include "Engine/Content/Instantiate.h"

#include "Engine/Core/Type.h"
#include "Engine/Scenes/Scenes.h"

#include <unordered_map>

namespace Engine {
namespace {

/// Makes copies, and then points the links between the originals at those copies.
class Copier {
public:
    Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement) {
        SceneObject& copy = CopyTree(original, nullptr);
        const Ref<SceneObject> result = copy;
        RemapLinks();
        NotifyCopies();

        // Kept inactive until it is in place, so that its components are created where they belong.
        copy.SetActive(false);
        if (placement.parent) {
            copy.SetParent(placement.parent, Keep::LocalPose);
        } else {
            Scenes::Active()->Add(copy);
        }
        // World position and angles come after the parent, because attaching with Keep::LocalPose
        // lets the parent's pose move the copy in the world.
        if (placement.position) copy.SetPosition(*placement.position);
        if (placement.eulerAngles) copy.SetEulerAngles(*placement.eulerAngles);
        if (placement.setUp) Guard(copy, [&] { placement.setUp(copy); });
        // The original's own flag is put back last, so an inactive template gives an inactive
        // copy. It also overrides an active flag that setUp gave the top object.
        copy.SetActive(original.IsActiveSelf());
        return result;
    }

    // Records the pair, copies the fields, then gives the copy its own copies of the owned assets.
    // A field that refers to such an asset may still hold the original's one until Remap exchanges
    // it. Owned parts that are not assets are left out.
    void CopyContents(Object& copy, const Object& original) {
        Pair(copy, original);
        CopyFields(original.GetType(), copy, original);
        for (const Ref<Object> part : original.OwnedParts()) {
            if (const Ref<Asset> asset = part.As<Asset>()) copy.AdoptPart(CopyAsset(*asset));
        }
    }

    Asset& CopyAsset(const Asset& original) {
        const TypeInfo& type = original.GetType();
        if (!type.create) throw std::invalid_argument(type.fullName + " is not a declared asset that can be copied");
        auto& copy = static_cast<Asset&>(*type.create());
        copy.SetName(original.Name());
        // Listed before its contents are copied, so an asset comes ahead of its own parts in
        // copies_ and is notified before them.
        copies_.emplace_back(copy);
        CopyContents(copy, original);
        return copy;
    }

    void Pair(Object& copy, const Object& original) { counterparts_[original] = copy; }

    // Answers the argument itself when it has no pair, so links to things outside the copied set
    // stay as they are.
    Ref<Object> CounterpartOf(RefBase original) const {
        const Ref<Object> key = Ref<Object>::Unchecked(original);
        const auto found = counterparts_.find(key);
        return found == counterparts_.end() ? key : found->second;
    }

    void Remap(Object& copy) const {
        ForEachLink(copy, [this](RefBase& link) { link = CounterpartOf(link); });
    }

    void RemapLinks() const {
        for (const Ref<Object> copy : copies_) Remap(*copy);
    }

    // Must follow RemapLinks, so that a loaded handler sees links that already lead into the copy.
    void NotifyCopies() const {
        for (const Ref<Object> copy : copies_) Guard(copy, [copy] { NotifyLoaded(*copy); });
    }

private:
    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent) {
        SceneObject& copy = *SceneObject::CreateDetached(original.Name(), parent);
        Pair(copy, original);
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsActiveSelf());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalEulerAngles(original.LocalEulerAngles());
        copy.SetLocalScale(original.LocalScale());

        for (int i = 0; i < original.ComponentCount(); ++i) {
            const Component& component = original.ComponentAt(i);
            Guard(component, [&] { CopyComponent(component, copy); });
        }
        // Children follow the components of their parent, which fixes the order of copies_: with B
        // below A, A's components are remapped and notified before B's.
        for (int i = 0; i < original.ChildCount(); ++i) CopyTree(*original.Child(i), &copy);
        return copy;
    }

    void CopyComponent(const Component& original, SceneObject& owner) {
        Component& copy = owner.AddBlankComponent(original.GetType());
        copy.SetEnabled(original.IsEnabled());
        copies_.emplace_back(copy);
        CopyContents(copy, original);
    }

    // From original to copy. Scene objects are in here too, since links may point at them, though
    // they are not in copies_.
    std::unordered_map<Ref<Object>, Ref<Object>> counterparts_;
    /// The components and assets, which have fields.
    std::vector<Ref<Object>> copies_;
};

} // namespace

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement) {
    return Copier().Instantiate(*original, placement);
}

Ref<Component> InstantiateComponent(Component& original, const Placement& placement) {
    Copier copier;
    copier.Instantiate(original.Owner(), placement);
    const Ref<Object> copy = copier.CounterpartOf(Ref(&original));
    // Getting the original back means that no copy of the component was paired with it, and the
    // caller then gets none.
    return copy == &original ? nullptr : Ref<Component>::Unchecked(copy);
}

Ref<Component> CopyComponent(const Component& original, SceneObject& target) {
    return target.AddComponent(original.GetType(), [&](Component& copy) {
        Copier copier;
        // Only the owning object is paired with the target. Links to other components of the
        // original's object find no pair and keep pointing there.
        copier.Pair(target, original.Owner());
        copy.SetEnabled(original.IsEnabled());
        copier.CopyContents(copy, original);
        // The new component is not in copies_, which holds just its copied assets here, so it
        // needs a Remap of its own.
        copier.Remap(copy);
        copier.RemapLinks();
        copier.NotifyCopies();
    });
}

Ref<Asset> CopyAsset(const Asset& original) {
    Copier copier;
    const Ref<Asset> copy = copier.CopyAsset(original);
    copier.RemapLinks();
    copier.NotifyCopies();
    return copy;
}

} // namespace Engine
