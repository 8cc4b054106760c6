/*
 * Holds the run's loaded scenes, the active one and the persistent one, and searches their objects
 * by name or tag. Look-ups start from Loaded(), which drops scenes that are gone before it copies
 * the list. The persistent scene stays outside that list and is made when first asked for.
 */
#include "Engine/Scenes/Scenes.h"

#include "Engine/Core/Lists.h"
#include "Engine/Core/RunStatic.h"

#include <cctype>

namespace Engine::Scenes {
namespace {

RunStatic<std::vector<Ref<Scene>>> loaded;
RunStatic<Ref<Scene>> active;
RunStatic<Ref<Scene>> persistent;

using ObjectText = const std::string& (SceneObject::*)() const;

void Collect(const SceneObject& object, ObjectText text, std::string_view wanted,
             std::vector<Ref<SceneObject>>& found) {
    // Nothing below an inactive object can be active, so the whole branch is skipped.
    if (!object.IsActiveInHierarchy()) return;
    if ((object.*text)() == wanted) found.emplace_back(object);
    for (int i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), text, wanted, found);
}

std::vector<Ref<SceneObject>> FindAll(ObjectText text, std::string_view wanted) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject> top : TopObjects()) Collect(*top, text, wanted, found);
    return found;
}

template <class T> Ref<T> FirstOf(const std::vector<Ref<T>>& list) { return list.empty() ? nullptr : list.front(); }

} // namespace

Ref<Scene> CreateEmpty(std::string name) { return loaded->emplace_back(new Scene(std::move(name))); }

std::vector<Ref<Scene>> Loaded() {
    Lists::RemoveMissing(*loaded);
    return *loaded;
}

Ref<Scene> Find(std::string_view name) {
    return Lists::FirstOrNone(Loaded(), [name](Ref<Scene> scene) { return IsSameName(scene->Name(), name); });
}

Ref<Scene> Active() {
    // The oldest loaded scene is remembered as active, but the persistent fallback is not, so a
    // scene loaded later still takes over.
    if (!*active) active = FirstOf(Loaded());
    return *active ? *active : Persistent();
}

void SetActive(Ref<Scene> scene) {
    // The persistent scene is refused as well, being outside the list.
    if (!Lists::Contains(Loaded(), scene)) throw SceneError("A scene that is not loaded cannot be made active");
    active = scene;
}

Ref<Scene> Persistent() {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the object table owns every object it constructs.
    if (!*persistent) persistent = new Scene("(persistent)");
    return *persistent;
}

void KeepAcrossLoads(SceneObject& object) {
    // Only the top of a tree belongs to a scene, hence the root is moved. Templates stay where
    // they are.
    if (!object.IsTemplate()) Persistent()->Add(*object.Root());
}

Ref<SceneObject> FindObject(std::string_view name) { return FirstOf(FindAll(&SceneObject::Name, name)); }

Ref<SceneObject> FindWithTag(std::string_view tag) { return FirstOf(FindAllWithTag(tag)); }

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) { return FindAll(&SceneObject::Tag, tag); }

std::vector<Ref<SceneObject>> TopObjects() {
    std::vector<Ref<Scene>> scenes = Loaded();
    // Tested directly, because Persistent() would create the scene just for a search.
    if (*persistent) scenes.push_back(*persistent);
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<Scene> scene : scenes) std::ranges::copy(scene->TopObjects(), std::back_inserter(objects));
    return objects;
}

bool IsSameName(std::string_view a, std::string_view b) {
    // std::tolower is undefined for most negative values, so the bytes are read as unsigned.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace Engine::Scenes
