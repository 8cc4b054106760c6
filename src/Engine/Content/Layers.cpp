/*
 * Answers a layer's number from a table that is loaded on first need; a failed load is stored too,
 * and not retried.
 */
#include "Engine/Content/Layers.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/RunStatic.h"

namespace Engine::Layers {
namespace {

RunStatic<std::optional<Json>> names;

} // namespace

int Index(std::string_view name) {
    if (name == "Default") return 0;
    if (!*names) names = Resources::LoadJson("Layers").value_or(Json());
    return (*names)->Get(name, -1);
}

} // namespace Engine::Layers
