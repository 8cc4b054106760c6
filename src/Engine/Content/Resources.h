#pragma once

#include "Engine/Content/ContentFiles.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/Type.h"

#include <initializer_list>

/// The resource store. A resource's name is its path below content/resources, without the extension.
///
/// An asset class with a file format of its own declares `static Ref<T> LoadResource(const std::string& name)`, which
/// answers none when there is no such file, and may declare `static Ref<T> FallbackResource()` to stand in for a
/// missing file that content links to.
namespace Engine::Resources {

Ref<Object> Load(std::string_view name, const TypeInfo& type);

/// An asset, a template (T is SceneObject) or a component on a template's top object; the same one every time.
/// "File#Name" is an asset written inside another's file. None when there is no such resource or it is of another
/// kind; a malformed one also logs an error.
template <class T> Ref<T> Load(std::string_view name) { return Ref<T>::Unchecked(Load(name, TypeOf<T>())); }

/// The names of the resources in and below a folder, sorted. With an extension, only those of such files.
std::vector<std::string> List(std::string_view folder, std::string_view extension = {});

/// Every data asset or template of that kind in and below a folder.
template <class T> std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> found;
    for (const std::string& name : List(folder, ".json")) {
        if (const Ref<T> resource = Load<T>(name)) found.push_back(resource);
    }
    return found;
}

/// The contents of a .txt, .json or .xml resource.
std::optional<std::string> LoadText(std::string_view name);
/// Every text in and below a folder, in the order of their names.
std::vector<std::string> LoadTexts(std::string_view folder);
/// None when missing; a malformed one also logs an error.
std::optional<Json> LoadJson(std::string_view name);

/// The resource's file with the first of these extensions (".png") that exists.
std::optional<ContentFile> FindFile(std::string_view name, std::initializer_list<std::string_view> extensions);

} // namespace Engine::Resources
