#pragma once

#include "Engine/Content/Blueprint.h"
#include "Engine/Core/MethodCall.h"

namespace Engine {

/// Turns a file, and the files that it links to, into objects: first every object and field, then every link (so links
/// may form cycles), then OnLoaded. If anything is wrong, one error is logged and all of it is destroyed again.
class ContentLoader {
public:
    /// Through the run's cache. None when missing, malformed or of another kind.
    static Ref<Object> LoadResource(std::string_view name, const TypeInfo& type);
    /// A detached tree, or none.
    static Ref<SceneObject> BuildScene(const ContentFile& file, std::string name);

private:
    /// What an error is about.
    struct Place {
        Object* owner = nullptr;
        std::string_view field;

        std::string operator()() const;
    };

    /// A Ref or a MethodCall that is filled in once all objects exist.
    struct PendingLink {
        const ValueType* type = nullptr;
        void* address = nullptr;
        AuthoredValue value;
        Place place;
    };

    template <class Build> static auto Transact(Build build) -> decltype(build(std::declval<ContentLoader&>()));
    void Finish();
    void Discard();

    Ref<Object> Resource(std::string_view name, const TypeInfo& type);
    Ref<Object> JsonResource(const std::string& name);
    Ref<Object> BuildAsset(const AuthoredValue& value, const TypeInfo& base, const std::string& cacheName);
    Ref<SceneObject> BuildTree(std::shared_ptr<const ContentDocument> document);
    void BuildNode(BlueprintNode& node);
    void BuildComponent(BlueprintComponent& component, const BlueprintNode& node);
    void Remember(const std::string& name, Ref<Object> resource);

    void ReadField(Object& owner, std::string_view name, const AuthoredValue& value);
    void ReadValue(const ValueType& type, void* address, const AuthoredValue& written, const Place& place);
    void ReadItems(const ValueType& type, void* address, const AuthoredValue& value, const Place& place);
    void ReadRecord(const TypeInfo& type, void* address, const AuthoredValue& value, const Place& place);
    void ReadLink(const ValueType& type, void* address, const AuthoredValue& value, const Place& place);

    Ref<Object> ResolveLink(const AuthoredValue& value, std::string_view text, const TypeInfo& type,
                            const Place& place);
    void ResolveCall(MethodCall& call, const AuthoredValue& value, const Place& place);

    std::deque<Blueprint> blueprints_;
    std::deque<BlueprintScope> assetScopes_;
    std::vector<PendingLink> links_;
    /// Tops of trees and of asset files.
    std::vector<Ref<Object>> built_;
    std::vector<std::pair<Ref<Object>, const BlueprintScope*>> awaitingOnLoaded_;
};

} // namespace Engine
