/*
 * Holds what renderers share: their sorting layer, their material and the key that orders them. A
 * renderer stores its layer as a name and an id, and Key turns the id into a rank through a table
 * read from the resource on first use. The authored name takes effect in OnLoaded, and until then
 * the id is 0, the default layer.
 */
#include "Engine/Graphics/Renderer.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Declare.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Scenes/SceneObject.h"

#include <fmt/format.h>

ENGINE_ENUM(Engine::MaskInteraction, None, VisibleInside, VisibleOutside);
ENGINE_TYPE(Engine::Renderer, Engine::Component, color_, sortingLayer_, sortingOrder_, material_, maskInteraction_);

namespace Engine {
namespace {

constexpr std::string_view kDefaultLayer = "Default";

/// The names in drawing order; the id of a name is its place in `names`.
struct LayerTable {
    std::vector<std::string> names;
    std::vector<int> ranks;
};

// Ids and ranks differ because the default layer keeps id 0 wherever the list places it. The list
// Back, Default, Front gives the names Default, Back, Front and the ranks 1, 0, 2.
LayerTable ReadLayers() {
    LayerTable table;
    table.names.emplace_back(kDefaultLayer);
    std::vector<std::string> ordered;
    if (const std::optional<Json> json = Resources::LoadJson("SortingLayers"); json && json->IsArray()) {
        for (const Json& name : json->AsArray()) {
            if (name.IsString()) ordered.push_back(name.AsString());
        }
    }
    if (std::ranges::find(ordered, kDefaultLayer) == ordered.end())
        ordered.insert(ordered.begin(), std::string(kDefaultLayer));
    for (const std::string& name : ordered) {
        if (name != kDefaultLayer) table.names.push_back(name);
    }
    table.ranks.resize(table.names.size());
    for (size_t rank = 0; rank < ordered.size(); ++rank) {
        const auto id = std::ranges::find(table.names, ordered[rank]) - table.names.begin();
        table.ranks[id] = static_cast<int>(rank);
    }
    return table;
}

RunStatic<std::optional<LayerTable>> layers;

const LayerTable& Table() {
    if (!*layers) *layers = ReadLayers();
    return **layers;
}

} // namespace

int SortingLayers::Id(std::string_view name) {
    const std::vector<std::string>& names = Table().names;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

const std::string& SortingLayers::Name(int id) {
    static const std::string kNone;
    const std::vector<std::string>& names = Table().names;
    return id >= 0 && id < static_cast<int>(names.size()) ? names[id] : kNone;
}

int SortingLayers::Rank(int id) {
    const std::vector<int>& ranks = Table().ranks;
    // An unknown id ranks with the layer drawn first.
    return id >= 0 && id < static_cast<int>(ranks.size()) ? ranks[id] : 0;
}

const std::string& Renderer::SortingLayerName() const { return SortingLayers::Name(sortingLayerId_); }

void Renderer::SetSortingLayerName(std::string_view name) {
    const int id = SortingLayers::Id(name);
    if (id < 0) {
        Log::Error(fmt::format("There is no sorting layer \"{}\"", name), this);
        return;
    }
    sortingLayerId_ = id;
    sortingLayer_ = name;
}

void Renderer::SetSortingLayerId(int id) {
    // An empty name stands for an unknown id here, so neither field changes.
    if (SortingLayers::Name(id).empty()) {
        Log::Error(fmt::format("There is no sorting layer of id {}", id), this);
        return;
    }
    sortingLayerId_ = id;
    sortingLayer_ = SortingLayers::Name(id);
}

void Renderer::SetMaterial(Ref<Material> material) {
    material_ = material;
    // Dropping the copy makes the next InstanceMaterial call copy the new material.
    instanceMaterial_ = nullptr;
}

Material& Renderer::InstanceMaterial() {
    // Copies only while the material in use isn't already this renderer's copy, so repeated calls
    // return the same one. With no material set, a new one is created under the owner's name.
    if (!instanceMaterial_ || material_ != instanceMaterial_) {
        instanceMaterial_ = material_ ? material_->Copy() : CreateAsset<Material>(Owner().Name());
        material_ = instanceMaterial_;
    }
    return *instanceMaterial_;
}

Bounds Renderer::WorldBounds() const {
    const Vec3 position = Owner().Position();
    return {position, position};
}

Renderer::SortKey Renderer::Key() const {
    return {SortingLayers::Rank(sortingLayerId_), sortingOrder_, Owner().Position().z};
}

void Renderer::OnLoaded() {
    // Passes a temporary copy, as the setter assigns to sortingLayer_ while still reading the name
    // through a view.
    if (!sortingLayer_.empty()) SetSortingLayerName(std::string(sortingLayer_));
}

} // namespace Engine
