/*
 * Turns scene, template and asset files into live objects, all or nothing. Transact gives each
 * outer load a fresh loader, whose build step creates the objects and reads plain values, while
 * links and calls are queued in links_ with the address they go to. Finish then resolves the
 * queue, which may build further files into the same loader, and last tells the new objects that
 * they are loaded. If something throws on the way, the error is logged, Discard destroys what was
 * built and the caller gets null. Resources are shared between loads through the cache.
 */
#include "Engine/Content/ContentLoader.h"

#include "Engine/Content/PlainValues.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scenes/SceneObject.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// By name; for a class with a file format of its own, by class and name. A destroyed entry is loaded again.
RunStatic<TextMap<Ref<Object>>> cache;

Ref<Object> Cached(std::string_view key) {
    const auto found = cache->find(key);
    return found == cache->end() ? nullptr : found->second;
}

const TypeInfo& Declared(const ValueType& type) {
    if (!*type.declared) throw ContentError("the field's type is not declared to the engine");
    return **type.declared;
}

const FieldInfo& FindField(const TypeInfo& type, std::string_view name) {
    const FieldInfo* field = type.FindField(name);
    if (!field) throw ContentError(fmt::format("unknown field \"{}\" of {}", name, type.fullName));
    return *field;
}

/// The object itself if it is of that type, else its first component that is.
Ref<Object> AsType(Ref<Object> object, const TypeInfo& type) {
    if (!object || object->GetType().IsA(type)) return object;
    const Ref<SceneObject> holder = object.As<SceneObject>();
    for (int i = 0; holder && i < holder->ComponentCount(); ++i) {
        if (holder->ComponentAt(i).GetType().IsA(type)) return holder->ComponentAt(i);
    }
    return nullptr;
}

/// Follows "../Lamp" or "/Room/Lamp" to an object, or "Lamp:Sound#2" to one of its components.
Ref<Object> FollowPath(const AuthoredValue& value, std::string_view text) {
    const size_t colon = text.find(':');
    const std::string_view path = text.substr(0, colon);
    const bool fromTop = path.starts_with('/');
    // In "/Room/Lamp:Sound#2" the colon is at 10, and "Room/Lamp" is followed from the top of the
    // file the text was written in, which for a template is the instance and not the scene.
    // ":Sound" has an empty path and so looks on the anchor itself.
    const BlueprintNode* start = fromTop ? value.scope->top : value.anchor;
    const BlueprintNode* node = start ? start->Follow(path.substr(fromTop ? 1 : 0)) : nullptr;
    if (!node) return nullptr;
    // The node's object exists by now because Finish follows links after the whole tree is built.
    if (colon == std::string_view::npos) return node->built;
    const auto component = std::ranges::find(node->components, text.substr(colon + 1), &BlueprintComponent::key);
    return component == node->components.end() ? nullptr : component->built;
}

/// The target if it declares the method, else its first component that does.
Ref<Object> FindCallee(Ref<Object> target, std::string_view method) {
    if (target->GetType().FindMethod(method)) return target;
    const Ref<SceneObject> holder = target.As<SceneObject>();
    for (int i = 0; holder && i < holder->ComponentCount(); ++i) {
        if (holder->ComponentAt(i).GetType().FindMethod(method)) return holder->ComponentAt(i);
    }
    throw ContentError(fmt::format("{} has no declared method \"{}\"", target->Path(), method));
}

/// A copy with its parameters filled in.
Json Expanded(const AuthoredValue& written) {
    // Resolved first, since "${Items}" may stand for a whole list or object, whose parts then
    // belong to the scope they were written in.
    const AuthoredValue value = written.Resolved();
    if (value.json->IsString()) return value.Text();
    if (value.json->IsArray()) {
        Json::Array items;
        for (const Json& item : value.json->AsArray()) items.push_back(Expanded(value.Inner(item)));
        return items;
    }
    if (!value.json->IsObject()) return *value.json;
    Json::Members members;
    for (const auto& [name, member] : value.json->AsObject()) members.push_back({name, Expanded(value.Inner(member))});
    return members;
}

void SetProperty(SceneObject& object, std::string_view name, const Json& value) {
    // The names come from kProperties in the blueprint; one added there but not here would be
    // ignored silently. A rotation of 90 becomes (0, 0, 90) and a scale of 2 becomes (2, 2, 1).
    if (name == "position") object.SetLocalPosition(ReadVec3(value));
    if (name == "rotation")
        object.SetLocalEulerAngles(value.IsNumber() ? Vec3(0, 0, value.AsFloat()) : ReadVec3(value));
    if (name == "scale") object.SetLocalScale(value.IsNumber() ? Vec3(Vec2(value.AsFloat()), 1) : ReadVec3(value, 1));
    if (name == "active") object.SetActive(value.AsBool());
    if (name == "layer") object.SetLayer(ReadLayer(value));
    if (name == "tag") object.SetTag(value.AsString());
}

} // namespace

std::string ContentLoader::Place::operator()() const {
    return field.empty() ? owner->Path() : fmt::format("{}.{}", owner->Path(), field);
}

template <class Build> auto ContentLoader::Transact(Build build) -> decltype(build(std::declval<ContentLoader&>())) {
    ContentLoader loader;
    try {
        const auto result = build(loader);
        // Inside the try, so that a broken link also undoes the objects already built.
        loader.Finish();
        return result;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        loader.Discard();
        return nullptr;
    }
}

Ref<Object> ContentLoader::LoadResource(std::string_view name, const TypeInfo& type) {
    // A class with a file format of its own has its cache key made in Resource, so the plain name
    // is not looked up for it here. A cached object of the wrong type gives null without another
    // load.
    if (const Ref<Object> cached = type.loadResource ? nullptr : Cached(name)) return AsType(cached, type);
    return Transact([&](ContentLoader& loader) { return loader.Resource(name, type); });
}

Ref<SceneObject> ContentLoader::BuildScene(const ContentFile& file, std::string name) {
    return Transact(
        [&](ContentLoader& loader) { return loader.BuildTree(ContentDocument::Parse(file, std::move(name))); });
}

void ContentLoader::Finish() {
    // Following a link may read another file, whose links join the list.
    for (size_t i = 0; i < links_.size(); ++i) {
        // Copied, because resolving it may append to links_ and move the elements.
        const PendingLink link = links_[i];
        AtPlace(*link.value.scope, link.place, [&] {
            if (link.type->kind == ValueKind::Call) {
                ResolveCall(*static_cast<MethodCall*>(link.address), link.value, link.place);
            } else {
                *static_cast<RefBase*>(link.address) =
                    ResolveLink(link.value, link.value.Text(), Declared(*link.type), link.place);
            }
        });
    }
    // Only after the last link is set, so an object that is told it has loaded finds its own links
    // and those of its neighbours filled in.
    for (const auto& entry : awaitingOnLoaded_) {
        if (Object* object = entry.first.Get())
            AtPlace(*entry.second, Place{object, {}}, [&] { NotifyLoaded(*object); });
    }
}

// A tree is listed in built_ by its top object alone, so the children have to go with it.
void ContentLoader::Discard() {
    for (const Ref<Object> object : built_) DestroyNow(object);
}

Ref<Object> ContentLoader::Resource(std::string_view name, const TypeInfo& type) {
    if (type.loadResource) {
        // The type's index keeps a picture and a sound of the same name apart, as in "7|ui/star".
        const std::string key = fmt::format("{}|{}", type.index, name);
        if (!Cached(key)) Remember(key, type.loadResource(std::string(name)));
        // A loader that gave null left nothing in the cache, and the name is then tried as a JSON
        // file.
        if (Cached(key)) return Cached(key);
    }
    // Reading the file also makes its named parts known.
    const Ref<Object> file = JsonResource(std::string(name.substr(0, name.find('#'))));
    // For "Lamps#Red" the file "Lamps" is built first, and ReadLink has put its part in the cache
    // under the full name.
    return file ? AsType(Cached(name), type) : nullptr;
}

Ref<Object> ContentLoader::JsonResource(const std::string& name) {
    if (const Ref<Object> cached = Cached(name)) return cached;
    const std::optional<ContentFile> file = Resources::FindFile(name, {".json"});
    if (!file) return nullptr;

    const std::shared_ptr<const ContentDocument> document = ContentDocument::Parse(*file, name);
    if (!document->json.Find("$type")) {
        Remember(name, BuildTree(document));
    } else {
        // Kept in the loader, since queued links hold a pointer to this scope until Finish.
        const BlueprintScope& scope = assetScopes_.emplace_back(BlueprintScope{document});
        AtPlace(
            scope, [] { return std::string("$type"); },
            [&] {
                BuildAsset({&document->json, &scope}, TypeOf<Asset>(), name);
            });
    }
    return Cached(name);
}

Ref<Object> ContentLoader::BuildAsset(const AuthoredValue& value, const TypeInfo& base, const std::string& cacheName) {
    const Json* typeName = value.json->Find("$type");
    // The type may be left out only where the expected class is itself an asset that can be made.
    if (!typeName && (!base.create || !base.IsA(TypeOf<Asset>()))) throw ContentError("\"$type\" is missing");
    const TypeInfo& assetBase = base.IsA(TypeOf<Asset>()) ? base : TypeOf<Asset>();
    const TypeInfo& type = typeName ? FindAuthoredType(typeName->AsString(), assetBase) : base;
    // Fails only when the expected class is no asset: the name was then looked up among the assets
    // in general and need not fit.
    if (!type.IsA(base)) throw ContentError(fmt::format("expected a link to a {}", base.name));

    auto& asset = static_cast<Asset&>(*type.create());
    // Listed before the fields are read, so that Discard reaches it if one of them throws.
    built_.emplace_back(asset);
    awaitingOnLoaded_.emplace_back(asset, value.scope);
    if (!cacheName.empty()) Remember(cacheName, asset);
    const Json* name = value.json->Find("$name");
    asset.SetName(name ? value.Inner(*name).Text() : cacheName.substr(cacheName.rfind('/') + 1));

    for (const auto& [field, json] : value.json->AsObject()) {
        if (field != "$type" && field != "$name") ReadField(asset, field, value.Inner(json));
    }
    return asset;
}

Ref<SceneObject> ContentLoader::BuildTree(std::shared_ptr<const ContentDocument> document) {
    // The blueprint stays in the loader because links are followed through its nodes in Finish.
    BlueprintNode& top = blueprints_.emplace_back(std::move(document)).Top();
    BuildNode(top);
    return top.built;
}

void ContentLoader::BuildNode(BlueprintNode& node) {
    node.built = SceneObject::CreateDetached(std::string(node.Name()), node.parent ? node.parent->built : nullptr);
    SceneObject& object = *node.built;
    if (node.parent) {
        // Comes before the properties, so an object's own "layer" replaces the parent's.
        object.SetLayer(node.parent->built->Layer());
    } else {
        built_.emplace_back(object);
    }

    for (const auto& property : node.properties) {
        AtPlace(*property.second.scope, Place{&object, property.first},
                [&] { SetProperty(object, property.first, Expanded(property.second)); });
    }
    for (BlueprintComponent& component : node.components) BuildComponent(component, node);
    for (const auto& [key, child] : node.children) BuildNode(*child);
}

void ContentLoader::BuildComponent(BlueprintComponent& component, const BlueprintNode& node) {
    Component& built = node.built->AddBlankComponent(*component.type);
    component.built = built;
    // node.scope is the last file that spoke of the object, while each field below reports the
    // file it was written in.
    awaitingOnLoaded_.emplace_back(built, node.scope);
    for (const auto& field : component.fields) {
        if (field.first != "enabled") {
            ReadField(built, field.first, field.second);
            continue;
        }
        AtPlace(*field.second.scope, Place{&built, field.first},
                [&] { built.SetEnabled(field.second.Resolved().json->AsBool()); });
    }
}

void ContentLoader::Remember(const std::string& name, Ref<Object> resource) {
    if (Cached(name)) throw ContentError(fmt::format("two assets are called \"{}\"", name));
    if (resource) (*cache)[name] = resource;
}

void ContentLoader::ReadField(Object& owner, std::string_view name, const AuthoredValue& value) {
    const Place place{&owner, name};
    AtPlace(*value.scope, place, [&] {
        const FieldInfo& field = FindField(owner.GetType(), name);
        // The place is passed on unchanged, so an error deep in a list or record names this outer
        // field.
        ReadValue(*field.type, field.address(&owner), value, place);
    });
}

void ContentLoader::ReadValue(const ValueType& type, void* address, const AuthoredValue& written, const Place& place) {
    const AuthoredValue value = written.Resolved();
    // A null leaves the default, which is how a template's parameter says "not given".
    if (value.json->IsNull() && type.kind != ValueKind::Optional) return;

    switch (type.kind) {
    case ValueKind::List:
    case ValueKind::Optional:
    case ValueKind::Map: return ReadItems(type, address, value, place);
    case ValueKind::Record: return ReadRecord(Declared(type), address, value, place);
    case ValueKind::Link: return ReadLink(type, address, value, place);
    case ValueKind::Call: return links_.push_back({&type, address, value, place});
    default: return ReadPlainValue(type, address, Expanded(value));
    }
}

void ContentLoader::ReadItems(const ValueType& type, void* address, const AuthoredValue& value, const Place& place) {
    std::vector<const Json*> sources;
    const Json::Member* keys = nullptr;
    if (type.kind == ValueKind::Map) {
        keys = value.json->AsObject().data();
        for (const Json::Member& member : value.json->AsObject()) sources.push_back(&member.value);
    } else if (type.kind == ValueKind::List && value.json->IsArray()) {
        // A list takes an array apart, but an optional takes it as its one value, so an optional
        // list gets the whole of it.
        for (const Json& item : value.json->AsArray()) sources.push_back(&item);
    } else if (!value.json->IsNull()) {
        sources.push_back(value.json); // A list of one may be written without its brackets.
    }

    // Brought to its full size before an item is read, since links queued for the items keep their
    // addresses until Finish.
    type.reset(address, sources.size(), keys);
    std::vector<void*> items;
    type.items(address, items);
    // Three members of which two share a key leave two items for three sources, and the pairing
    // below would be off.
    if (items.size() != sources.size()) throw ContentError("a key is written twice");
    for (size_t i = 0; i < items.size(); ++i) ReadValue(*type.item, items[i], value.Inner(*sources[i]), place);
}

void ContentLoader::ReadRecord(const TypeInfo& type, void* address, const AuthoredValue& value, const Place& place) {
    for (const auto& [name, json] : value.json->AsObject()) {
        const FieldInfo& field = FindField(type, name);
        ReadValue(*field.type, field.address(address), value.Inner(json), place);
    }
}

void ContentLoader::ReadLink(const ValueType& type, void* address, const AuthoredValue& value, const Place& place) {
    // Text names something that exists elsewhere and waits for Finish; an object is a new asset
    // written in place and built at once.
    if (!value.json->IsObject()) return links_.push_back({&type, address, value, place});

    // Only the parts of an asset file can be linked to from outside: there is just one copy of them.
    const Json* name = value.scope->top ? nullptr : value.json->Find("$name");
    // In the file "Lamps", a "$name" of "Red" is cached as "Lamps#Red". In a scene or template the
    // name stays out of the cache, so instances can repeat it.
    const std::string cacheName = name ? value.scope->document->name + "#" + name->AsString() : "";
    const Ref<Object> part = BuildAsset(value, Declared(type), cacheName);
    place.owner->AdoptPart(part);
    *static_cast<RefBase*>(address) = part;
}

Ref<Object> ContentLoader::ResolveLink(const AuthoredValue& value, std::string_view text, const TypeInfo& type,
                                       const Place& place) {
    // The "@" marks a resource where the type alone doesn't tell, such as a scene object kept as a
    // file.
    const bool isResource = text.starts_with('@') || type.IsA(TypeOf<Asset>());
    Ref<Object> target;
    if (isResource) {
        std::string name(text.substr(text.starts_with('@') ? 1 : 0));
        // A part of the same file: in "Lamps", "#Red" becomes "Lamps#Red".
        if (name.starts_with('#')) name.insert(0, value.scope->document->name);
        if (!ContentFiles::StaysInside(name)) throw ContentError(fmt::format("\"{}\" leaves the content folder", name));
        target = Resource(name, type);
    } else {
        target = AsType(FollowPath(value, text), type);
    }
    if (target) return target;

    const std::string problem = fmt::format("there is no {} at \"{}\"", type.name, text);
    if (!type.loadResource) throw ContentError(problem);
    // A missing picture or sound spoils a scene, but need not cost the player the whole of it.
    Log::Error(fmt::format("{}: {}: {}", value.scope->document->path, place(), problem));
    return type.fallbackResource ? type.fallbackResource() : nullptr;
}

void ContentLoader::ResolveCall(MethodCall& call, const AuthoredValue& value, const Place& place) {
    // Either the text itself or an object with "call" and an optional "with".
    const std::string text = (value.json->IsObject() ? value.Inner((*value.json)["call"]).Resolved() : value).Text();
    // "Room/Lamp->TurnOn" splits at 9. An empty left side means the anchor's own object.
    const size_t arrow = text.rfind("->");
    if (arrow == std::string::npos)
        throw ContentError(fmt::format("\"{}\" is not a call like \"Object->Method\"", text));
    call.method = text.substr(arrow + 2);
    call.target = FindCallee(ResolveLink(value, text.substr(0, arrow), TypeOf<Object>(), place), call.method);

    const Json* given = value.json->Find("with");
    if (!given) return;
    const AuthoredValue argument = value.Inner(*given).Resolved();
    // FindCallee returned an object that declares the method, so this lookup can't be null.
    const ValueType* parameter = call.target->GetType().FindMethod(call.method)->parameter;
    if (!parameter) throw ContentError(fmt::format("{} takes no argument", call.method));
    if (parameter->kind == ValueKind::Link) {
        call.link = ResolveLink(argument, argument.Text(), Declared(*parameter), place);
    } else {
        call.argument = Expanded(argument);
    }
}

} // namespace Engine
