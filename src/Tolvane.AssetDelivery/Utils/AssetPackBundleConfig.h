#pragma once

#include "Engine/Engine.h"

namespace Tolvane::AssetDelivery {

/// The bundles that arrive as device asset packs; a pack's name is its bundle's file name without folder and extension.
class AssetPackBundleConfig : public Engine::Asset {
public:
    /// The resource it is loaded from.
    static constexpr std::string_view FILENAME = "AssetPacks";
    /// Where authoring tools keep it.
    static constexpr std::string_view PATH = "content/resources/AssetPacks.json";

    std::vector<std::string> packs;
};

} // namespace Tolvane::AssetDelivery
