// Every scene, template and asset of the shipped content, loaded as the game loads them, and every term, action, item
// and scene that they name by text looked up: a name that leads nowhere shows only when a player meets it.
#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/ContentLoader.h"
#include "Engine/Content/Resources.h"
#include "Engine/Content/SceneLoading.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/Type.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Media/VideoClip.h"
#include "Engine/Scenes/Component.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/UI/Localization.h"

#include <map>
#include <set>

using namespace Engine;

namespace {

/// A text that a field of the content holds, and where.
struct NamedText {
    std::string file;
    std::string owner;
    std::string field;
    std::string value;
};

/// Gathers the texts of every declared field, however deeply nested. A component's field that still holds its class's
/// default was not written by the content, so it is left out.
class TextCollector {
public:
    explicit TextCollector(std::vector<NamedText>& found)
        : found_(found), defaults_(SceneObject::CreateDetached("Defaults")) {}
    ~TextCollector() { DestroyNow(defaults_); }
    TextCollector(const TextCollector&) = delete;
    TextCollector& operator=(const TextCollector&) = delete;

    void Object(const Engine::Object& object, const std::string& file) {
        file_ = file;
        owner_ = object.Path() + " (" + object.GetType().name + ")";
        void* const address = const_cast<Engine::Object*>(&object);
        void* const defaults = DefaultsOf(object.GetType());
        for (const TypeInfo* level = &object.GetType(); level; level = level->Base()) {
            for (const FieldInfo& field : level->fields) {
                if (defaults && field.type->kind == ValueKind::Text &&
                    *static_cast<std::string*>(field.address(address)) ==
                        *static_cast<std::string*>(field.address(defaults)))
                    continue;
                Value(*field.type, field.address(address), field.name);
            }
        }
        for (const Ref<Engine::Object>& part : object.OwnedParts()) Object(*part, file);
    }

    void Tree(const SceneObject& top, const std::string& file) {
        for (int i = 0; i < top.ComponentCount(); ++i) Object(top.ComponentAt(i), file);
        for (const Ref<SceneObject>& child : top.Children()) Tree(*child, file);
    }

private:
    void* DefaultsOf(const TypeInfo& type) {
        if (!type.IsA(TypeOf<Component>()) || !type.create) return nullptr;
        auto [at, added] = defaultComponents_.try_emplace(&type);
        if (added) at->second = &defaults_->AddBlankComponent(type);
        return at->second;
    }

    void Fields(const TypeInfo& type, void* owner) {
        for (const TypeInfo* level = &type; level; level = level->Base()) {
            for (const FieldInfo& field : level->fields) Value(*field.type, field.address(owner), field.name);
        }
    }

    void Value(const ValueType& type, void* address, const std::string& field) {
        switch (type.kind) {
        case ValueKind::Text: found_.push_back({file_, owner_, field, *static_cast<std::string*>(address)}); break;
        case ValueKind::Record:
            // A record whose class content never names has no description.
            if (type.declared && *type.declared) Fields(**type.declared, address);
            break;
        case ValueKind::List:
        case ValueKind::Optional:
        case ValueKind::Map: {
            std::vector<void*> items;
            type.items(address, items);
            for (void* item : items) Value(*type.item, item, field);
            break;
        }
        default: break;
        }
    }

    std::vector<NamedText>& found_;
    const Ref<SceneObject> defaults_;
    std::map<const TypeInfo*, Component*> defaultComponents_;
    std::string file_;
    std::string owner_;
};

enum class NameKind { None, Term, Scene, Action, Item };

/// What a text field names, told by the field's name: "Term" and "...ID" are text ids, "...SceneName", levels,
/// panels and locations are scenes, "...ActionName" an action of some scene or of the input map, "...ItemName" an
/// inventory item.
NameKind KindOf(const NamedText& text) {
    std::string field = text.field;
    std::ranges::transform(field, field.begin(), [](unsigned char c) { return std::tolower(c); });
    // Names that read like references but are not: the menu's root and a slot's item are objects, a prefix only
    // begins names.
    if (field.find("prefix") != std::string::npos || text.owner.ends_with("(MenuComparer_v2)") ||
        text.owner.ends_with("(DropZoneSlot)"))
        return NameKind::None;
    if (text.field.find("Term") != std::string::npos || text.field.ends_with("ID")) return NameKind::Term;
    if (field.ends_with("actionname")) return NameKind::Action;
    if (field.ends_with("itemname")) return NameKind::Item;
    for (const char* word : {"scene", "level", "panelname", "location"}) {
        if (field.find(word) != std::string::npos) return NameKind::Scene;
    }
    return NameKind::None;
}

bool IsStoryAction(const std::string& name) {
    return std::ranges::any_of(Adv::advActionsManager::GetInstance()->Actions(), [&](const auto& scene) {
        return std::ranges::any_of(scene.second, [&](const auto& action) { return action->ActionName() == name; });
    });
}

/// An action of the input map, which the gamepad's settings name.
bool IsInputAction(const std::string& name) {
    const std::optional<Json> map = Resources::LoadJson("Gamepad/InputMap");
    const Json* actions = map ? map->Find("actions") : nullptr;
    if (!actions || !actions->IsArray()) return false;
    return std::ranges::any_of(actions->AsArray(), [&](const Json& action) { return action.Get("name", "") == name; });
}

/// Why the name leads nowhere, or nothing when it leads somewhere.
std::optional<std::string> Missing(const NamedText& text) {
    // A text still holding "${...}" is an unfilled parameter of a template checked where it is used.
    if (text.value.empty() || text.value == "NULL" || text.value.find("${") != std::string::npos) return {};
    switch (KindOf(text)) {
    case NameKind::Term:
        if (UI::Localization::Find(text.value, "English")) return {};
        return "the text id";
    case NameKind::Scene:
        if (Scenes::Exists(text.value)) return {};
        return "the scene";
    case NameKind::Action:
        if (IsStoryAction(text.value) || IsInputAction(text.value)) return {};
        return "the action";
    case NameKind::Item:
        if (Adv::advInventoryManager::GetInstance()->GetItem(text.value, true)) return {};
        return "the item";
    case NameKind::None: return {};
    }
    return {};
}

/// The templates that some file makes an instance of: they are checked there, with their arguments and their place.
void CollectInstanced(const Json& json, std::set<std::string>& instanced) {
    if (json.IsArray()) {
        for (const Json& item : json.AsArray()) CollectInstanced(item, instanced);
        return;
    }
    if (!json.IsObject()) return;
    for (const Json::Member& member : json.AsObject()) {
        if (member.name == "template" && member.value.IsString()) instanced.insert(member.value.AsString());
        CollectInstanced(member.value, instanced);
    }
}

/// Written as a tree of objects: every top key is a property of an object or a component type.
bool IsTemplate(const Json& json) {
    if (!json.IsObject() || json.Find("$type")) return false;
    static const std::vector<std::string_view> properties{"position", "rotation", "scale",    "active", "layer",
                                                          "tag",      "children", "template", "with",   "parameters"};
    for (const Json::Member& member : json.AsObject()) {
        const std::string_view key = std::string_view(member.name).substr(0, member.name.find('#'));
        if (Lists::Contains(properties, key)) continue;
        const auto isComponent = [](const TypeInfo* type) { return type->IsA(TypeOf<Component>()); };
        if (!std::ranges::any_of(Types::Named(key), isComponent)) return false;
    }
    return true;
}

/// Loads every scene, template and asset of the run's content, as the game loads them; answers each file that does not
/// load and each name in them that leads nowhere. A file that does not load also logs its error.
std::vector<std::string> ContentFaults() {
    std::vector<std::string> faults;
    std::vector<NamedText> texts;
    TextCollector collect(texts);

    std::set<std::string> instanced;
    for (const std::string& path : ContentFiles::List("scenes")) {
        const std::optional<ContentFile> file = ContentFiles::Find(path);
        if (const std::optional<std::string> text = file->Read()) CollectInstanced(Json::Parse(*text), instanced);
        const Ref<SceneObject> top = ContentLoader::BuildScene(*file, std::filesystem::path(path).stem().string());
        if (!top) {
            faults.push_back(path + " does not load");
            continue;
        }
        collect.Tree(*top, path);
        DestroyNow(top);
    }

    std::map<std::string, Json> resources;
    for (const std::string& name : Resources::List("", ".json")) {
        std::optional<Json> json = Resources::LoadJson(name);
        if (!json) {
            faults.push_back("resources/" + name + ".json is not JSON");
            continue;
        }
        CollectInstanced(*json, instanced);
        resources.emplace(name, std::move(*json));
    }
    for (const auto& [name, json] : resources) {
        if (json.IsObject() && json.Find("$type")) {
            const Ref<Asset> asset = Resources::Load<Asset>(name);
            if (asset) collect.Object(*asset, "resources/" + name + ".json");
            if (!asset) faults.push_back("resources/" + name + ".json does not load");
        } else if (IsTemplate(json) && !instanced.contains(name)) {
            const Ref<SceneObject> top = Resources::Load<SceneObject>(name);
            if (top) collect.Tree(*top, "resources/" + name + ".json");
            if (!top) faults.push_back("resources/" + name + ".json does not load");
        }
    }
    const auto loadAll = [&](std::string_view extension, auto load) {
        for (const std::string& name : Resources::List("", extension)) {
            if (!load(name)) faults.push_back(fmt::format("resources/{}{} does not load", name, extension));
        }
    };
    loadAll(".png", [](const std::string& name) { return Resources::Load<Texture>(name); });
    loadAll(".ogg", [](const std::string& name) { return Resources::Load<AudioClip>(name); });
    loadAll(".webm", [](const std::string& name) { return Resources::Load<VideoClip>(name); });

    for (const NamedText& text : texts) {
        if (const std::optional<std::string> what = Missing(text)) {
            faults.push_back(fmt::format("{}: {}.{} names {} \"{}\", which does not exist", text.file, text.owner,
                                         text.field, *what, text.value));
        }
    }
    return faults;
}

using ShippedFiles = GameTest;

TEST_F(ShippedFiles, EverySceneTemplateAndAssetLoadsAndEveryNameInItLeadsSomewhere) {
    options.contentFolders = {ShippedContent()};
    Launch();
    for (const std::string& fault : ContentFaults()) ADD_FAILURE() << fault;
}

TEST_F(ShippedFiles, AFileThatDoesNotLoadAndEachNameThatLeadsNowhereAreToldWithTheirFile) {
    WriteScene("Proof_Broken", R"({"Toggle": {"Group": "../Nothing"}})");
    WriteScene("Proof_Names", R"({"children": {
      "Label": {"Text": {}, "Localize": {"Term": "Proof/Nowhere"}},
      "Open": {"Button_AddPanel": {"SceneName": "Proof_NoPanel"}},
      "Known": {"Text": {}, "Localize": {"Term": "Menu/Start"}, "Button_AddPanel": {"SceneName": "Proof_Broken"}}}})");
    WriteResource("Proof/Checks.json", R"({"TestGameCompletion": {"FinishActionName": "Proof_NoAction"}})");
    ExpectError("scenes/Proof_Broken.json: Proof_Broken:Toggle.Group: there is no ToggleGroup");
    Launch();

    const std::vector<std::string> faults = ContentFaults();
    using testing::Contains;
    using testing::HasSubstr;
    EXPECT_THAT(faults, Contains("scenes/Proof_Broken.json does not load"));
    EXPECT_THAT(faults, Contains(HasSubstr("scenes/Proof_Names.json: Proof_Names/Label:Localize (Localize).Term names "
                                           "the text id \"Proof/Nowhere\", which does not exist")));
    EXPECT_THAT(faults, Contains(HasSubstr("scenes/Proof_Names.json: Proof_Names/Open:Button_AddPanel (Button_AddPanel)"
                                           ".SceneName names the scene \"Proof_NoPanel\"")));
    EXPECT_THAT(faults, Contains(HasSubstr("resources/Proof/Checks.json: Checks:TestGameCompletion (TestGameCompletion)"
                                           ".FinishActionName names the action \"Proof_NoAction\"")));
    EXPECT_THAT(faults, testing::Not(Contains(HasSubstr("Proof_Names/Known"))));
}

} // namespace
