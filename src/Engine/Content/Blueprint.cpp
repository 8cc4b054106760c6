/*
 * Expands a scene or template file into a tree of nodes, layer by layer. Apply first runs the
 * file's template on the same node through ApplyTemplate, which calls Apply again with the
 * template's document, and then lays the file's own keys over the result, so the outer file wins.
 * Values are stored unexpanded with the scope they were written in; Resolved and Text fill in
 * parameters later by climbing from a scope to its caller. Keys and values point into the parsed
 * documents, which the scopes keep alive, so the tree must not outlive its Blueprint.
 */
#include "Engine/Content/Blueprint.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Lists.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Scenes/Component.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// A key that is neither here nor handled by name in Apply is taken for a component type.
constexpr std::string_view kProperties[] = {"position", "rotation", "scale", "active", "layer", "tag"};

/// Templates that multiply each other could otherwise ask for any amount of memory.
constexpr size_t kMostObjects = 200'000;

RunStatic<TextMap<std::shared_ptr<const ContentDocument>>> parsedTemplates;

std::shared_ptr<const ContentDocument> TemplateDocument(const std::string& name) {
    if (const auto parsed = parsedTemplates->find(name); parsed != parsedTemplates->end()) return parsed->second;
    const auto file = ContentFiles::StaysInside(name) ? Resources::FindFile(name, {".json"}) : std::nullopt;
    if (!file) throw ContentError(fmt::format("there is no template \"{}\"", name));
    return parsedTemplates->emplace(name, ContentDocument::Parse(*file, name)).first->second;
}

/// The argument of that name, or else the parameter's default.
std::optional<AuthoredValue> FindParameter(const BlueprintScope& scope, std::string_view name) {
    if (const Json* argument = scope.arguments ? scope.arguments->Find(name) : nullptr) {
        // An argument was written in the caller's file, so a "${Pace}" in it means the caller's
        // parameter, not this file's. A relative link written there starts from this instance's
        // top.
        return AuthoredValue{argument, scope.caller, scope.top}.Resolved();
    }
    if (const Json* fallback = scope.document->json["parameters"].Find(name))
        return AuthoredValue{fallback, &scope, scope.top};
    return std::nullopt;
}

std::string ExpandText(const AuthoredValue& value, int depth);

std::string ParameterText(const BlueprintScope& scope, std::string_view name, int depth) {
    if (const std::optional<AuthoredValue> value = FindParameter(scope, name)) {
        return value->json->IsNumber() ? value->json->Write() : ExpandText(*value, depth + 1);
    }
    // A declared parameter called "name" or "top" comes first. Otherwise, in a template used by
    // the child "Lamp" of the scene "Room", name gives "Lamp", and top climbs the callers to
    // "Room".
    if (name == "name" && scope.top) return std::string(scope.top->Name());
    if (name == "top" && scope.top)
        return scope.caller ? ParameterText(*scope.caller, name, depth) : std::string(scope.top->Name());
    throw ContentError(fmt::format("there is no parameter \"{}\"", name));
}

std::string ExpandText(const AuthoredValue& value, int depth) {
    constexpr int kDeepestParameter = 16;
    constexpr size_t kLongestText = 1 << 20;

    std::string text = value.json->AsString();
    // With Name = "Lamp", "Sounds/${Name}_on" has open = 7 and close = 13, becomes
    // "Sounds/Lamp_on", and the search goes on at 11. The filling is skipped because it has been
    // expanded already.
    for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) throw ContentError("\"${\" is never closed");
        // The depth stops a parameter that leads back to itself; the length stops parameters that
        // repeat one another and grow the text without going deep.
        if (depth > kDeepestParameter || text.size() > kLongestText) throw ContentError("a parameter includes itself");
        const std::string filling = ParameterText(*value.scope, text.substr(open + 2, close - open - 2), depth);
        text.replace(open, close - open + 1, filling);
        open += filling.size();
    }
    return text;
}

void SetField(AuthoredFields& fields, std::string_view name, const AuthoredValue& value) {
    const auto existing = std::ranges::find(fields, name, &AuthoredFields::value_type::first);
    if (existing == fields.end()) {
        fields.emplace_back(name, value);
    } else {
        existing->second = value;
    }
}

void CheckNoRepeats(const Json& object) {
    const Json::Members& members = object.AsObject();
    std::vector<std::string_view> names;
    names.reserve(members.size());
    for (const Json::Member& member : members) names.push_back(member.name);
    std::ranges::sort(names);
    if (const auto repeat = std::ranges::adjacent_find(names); repeat != names.end()) {
        throw ContentError(fmt::format("\"{0}\" is written twice; call the second \"{0}#2\"", *repeat));
    }
}

void ApplyComponent(BlueprintNode& node, const Json::Member& member, const BlueprintScope& scope) {
    auto component = std::ranges::find(node.components, member.name, &BlueprintComponent::key);
    // A null takes away a component that an earlier layer, such as the template, added.
    if (member.value.IsNull()) {
        if (component == node.components.end())
            throw ContentError(fmt::format("there is no {} to remove", member.name));
        node.components.erase(component);
        return;
    }
    if (component == node.components.end()) {
        const std::string_view key = member.name;
        // "SoundComponent#2" is looked up as "SoundComponent". An override of a key that exists
        // keeps its type and skips the lookup.
        const TypeInfo& type = FindAuthoredType(key.substr(0, key.find('#')), TypeOf<Component>());
        component = node.components.insert(component, {key, &type, {}, nullptr});
    }
    for (const Json::Member& field : member.value.AsObject())
        SetField(component->fields, field.name, {&field.value, &scope, &node});
}

} // namespace

std::shared_ptr<const ContentDocument> ContentDocument::Parse(const ContentFile& file, std::string name) {
    const std::optional<std::string> text = file.Read();
    if (!text) throw PlacedContentError(file.path + ": cannot be read");
    try {
        return std::make_shared<ContentDocument>(ContentDocument{file.path, std::move(name), Json::Parse(*text)});
    } catch (const JsonError& error) {
        // Placed already, so AtPlace passes it on without adding the file that asked for this one.
        throw PlacedContentError(file.path + ": " + error.what());
    }
}

AuthoredValue AuthoredValue::Resolved() const {
    if (!json->IsString()) return *this;
    const std::string_view text = json->AsString();
    if (!text.starts_with("${") || !text.ends_with('}')) return *this;
    // "${Speed}" yields "Speed", and the parameter's value keeps its JSON kind. "${A}${B}" also
    // gets here, but no parameter is called "A}${B", so it stays as written for ExpandText, as do
    // an undeclared name and top.
    return FindParameter(*scope, text.substr(2, text.size() - 3)).value_or(*this);
}

std::string AuthoredValue::Text() const { return ExpandText(*this, 0); }

std::string BlueprintNode::Path() const {
    return parent ? fmt::format("{}/{}", parent->Path(), key) : std::string(key);
}

const BlueprintNode* BlueprintNode::Follow(std::string_view path) const {
    if (path.empty()) return this;
    const size_t slash = std::min(path.find('/'), path.size());
    const std::string_view step = path.substr(0, slash);
    // For "../Lamp", slash = 2, the step leads to the parent, and "Lamp" is followed from there.
    // Going up from the top gives null.
    const BlueprintNode* next = step == "." ? this : parent;
    if (step != "." && step != "..") next = children.Contains(step) ? *children.Find(step) : nullptr;
    return next ? next->Follow(path.substr(std::min(slash + 1, path.size()))) : nullptr;
}

Blueprint::Blueprint(std::shared_ptr<const ContentDocument> document) {
    BlueprintNode& top = nodes_.emplace_back();
    const std::string_view name = document->name;
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which takes the whole name.
    top.key = name.substr(name.rfind('/') + 1);
    const BlueprintScope& scope = scopes_.emplace_back(BlueprintScope{std::move(document), &top});
    Apply(top, scope.document->json, scope);
}

void Blueprint::Apply(BlueprintNode& node, const Json& json, const BlueprintScope& scope) {
    AtPlace(
        scope, [&] { return node.Path(); },
        [&] {
            CheckNoRepeats(json);
            if (json.Find("template")) ApplyTemplate(node, json, scope);
            // Set after the template, whose own Apply has just put its scope here.
            node.scope = &scope;

            for (const Json::Member& member : json.AsObject()) {
                const std::string& key = member.name;
                // Without "template" beside it, "with" is an ordinary key; "parameters" is skipped
                // only in the file's outermost object.
                const bool isInstanceKey = (key == "template" || key == "with") && json.Find("template");
                if (isInstanceKey || (key == "parameters" && &json == &scope.document->json)) continue;
                if (key == "children") {
                    ApplyChildren(node, member.value, scope);
                } else if (Lists::Contains(kProperties, key)) {
                    SetField(node.properties, key, {&member.value, &scope, &node});
                } else {
                    ApplyComponent(node, member, scope);
                }
            }
        });
}

void Blueprint::ApplyTemplate(BlueprintNode& node, const Json& json, const BlueprintScope& scope) {
    const std::string name = AuthoredValue{&json["template"], &scope, &node}.Text();
    const std::shared_ptr<const ContentDocument> document = TemplateDocument(name);
    // Only files in the chain of callers count, so a template may be used many times side by side
    // but not inside itself, which would recurse without end.
    for (const BlueprintScope* user = &scope; user; user = user->caller) {
        if (user->document->path == document->path)
            throw ContentError(fmt::format("the template \"{}\" includes itself", name));
    }

    const Json* arguments = json.Find("with");
    // A misspelt argument would otherwise go unnoticed and leave the default in place.
    for (size_t i = 0; arguments && i < arguments->AsObject().size(); ++i) {
        const std::string& parameter = arguments->AsObject()[i].name;
        if (!document->json["parameters"].Find(parameter)) {
            throw ContentError(fmt::format("the template \"{}\" has no parameter \"{}\"", name, parameter));
        }
    }
    Apply(node, document->json, scopes_.emplace_back(BlueprintScope{document, &node, &scope, arguments}));
}

void Blueprint::ApplyChildren(BlueprintNode& node, const Json& children, const BlueprintScope& scope) {
    CheckNoRepeats(children);
    for (const auto& [key, json] : children.AsObject()) {
        if (json.IsNull()) {
            if (!node.children.Remove(key)) throw ContentError(fmt::format("there is no child \"{}\" to remove", key));
            continue;
        }
        // A child that the template made is found here and overridden in place; a new key gets an
        // empty node.
        BlueprintNode*& child = node.children[key];
        if (!child) {
            // Removed children still count, since their nodes stay in nodes_.
            if (nodes_.size() == kMostObjects) throw ContentError("too many objects");
            child = &nodes_.emplace_back();
            child->key = key;
            child->parent = &node;
        }
        Apply(*child, json, scope);
    }
}

const TypeInfo& FindAuthoredType(std::string_view name, const TypeInfo& base) {
    const TypeInfo* found = nullptr;
    for (const TypeInfo* type : Types::Named(name)) {
        // Abstract classes count towards an ambiguous name too, as create is checked only after
        // the search.
        if (!type->IsA(base)) continue;
        if (found) throw ContentError(fmt::format("\"{}\" may be {} or {}", name, found->fullName, type->fullName));
        found = type;
    }
    if (!found) throw ContentError(fmt::format("unknown type \"{}\": no {} has that name", name, base.name));
    if (!found->create) throw ContentError(fmt::format("{} is abstract", found->fullName));
    return *found;
}

} // namespace Engine
