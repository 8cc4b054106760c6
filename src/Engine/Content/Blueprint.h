#pragma once

#include "Engine/Content/ContentError.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Type.h"

#include <deque>

namespace Engine {

class Component;
class SceneObject;
struct BlueprintNode;

/// A parsed scene, template or asset file.
struct ContentDocument {
    std::string path;
    /// The name of the resource or scene.
    std::string name;
    Json json;

    /// Throws PlacedContentError.
    static std::shared_ptr<const ContentDocument> Parse(const ContentFile& file, std::string name);
};

/// A ContentError that already says where.
class PlacedContentError : public ContentError {
public:
    using ContentError::ContentError;
};

/// One use of a file: what "/" and "${Parameter}" mean in it.
struct BlueprintScope {
    std::shared_ptr<const ContentDocument> document;
    /// Null in an asset file.
    BlueprintNode* top = nullptr;
    /// The file that uses this one as a template, and what it passes.
    const BlueprintScope* caller = nullptr;
    const Json* arguments = nullptr;
};

/// A value as it was written, and where.
struct AuthoredValue {
    const Json* json = nullptr;
    const BlueprintScope* scope = nullptr;
    /// The object that link paths start from.
    const BlueprintNode* anchor = nullptr;

    /// A value nested in this one.
    AuthoredValue Inner(const Json& inner) const { return {&inner, scope, anchor}; }
    /// If the value is just "${Parameter}", the parameter's value.
    AuthoredValue Resolved() const;
    /// The text, with each "${Parameter}" in it filled in.
    std::string Text() const;
};

/// Fields by name. A later layer replaces a field whole.
using AuthoredFields = std::vector<std::pair<std::string_view, AuthoredValue>>;

struct BlueprintComponent {
    /// "SoundComponent", or "SoundComponent#2" for a second one.
    std::string_view key;
    const TypeInfo* type = nullptr;
    AuthoredFields fields;
    Ref<Component> built;
};

/// An object as its file and that file's templates describe it together.
struct BlueprintNode {
    /// Its name, with "#2" and so on to tell namesakes apart.
    std::string_view key;
    BlueprintNode* parent = nullptr;
    /// The file that last said something about it.
    const BlueprintScope* scope = nullptr;
    AuthoredFields properties;
    std::vector<BlueprintComponent> components;
    OrderedMap<std::string_view, BlueprintNode*> children;
    Ref<SceneObject> built;

    std::string_view Name() const { return key.substr(0, key.find('#')); }
    std::string Path() const;
    /// Follows "Child/Inner", "../Sibling", "." and "". Null when the path leads nowhere.
    const BlueprintNode* Follow(std::string_view path) const;
};

/// The object tree of a scene or template file, with every template instance in it expanded and overridden.
class Blueprint {
public:
    /// Throws PlacedContentError.
    explicit Blueprint(std::shared_ptr<const ContentDocument> document);

    BlueprintNode& Top() { return nodes_.front(); }

private:
    void Apply(BlueprintNode& node, const Json& json, const BlueprintScope& scope);
    void ApplyTemplate(BlueprintNode& node, const Json& json, const BlueprintScope& scope);
    void ApplyChildren(BlueprintNode& node, const Json& children, const BlueprintScope& scope);

    std::deque<BlueprintNode> nodes_;
    std::deque<BlueprintScope> scopes_;
};

/// The declared class that content means by this name. Throws ContentError unless it is one `base` that can be made.
const TypeInfo& FindAuthoredType(std::string_view name, const TypeInfo& base);

/// Runs `work`, and adds "file: place: " to a ContentError or JsonError that comes out of it without one.
template <class Place, class Work> void AtPlace(const BlueprintScope& scope, Place place, Work work) {
    try {
        work();
    } catch (const PlacedContentError&) {
        throw;
    } catch (const std::exception& error) {
        throw PlacedContentError(scope.document->path + ": " + place() + ": " + error.what());
    }
}

} // namespace Engine
