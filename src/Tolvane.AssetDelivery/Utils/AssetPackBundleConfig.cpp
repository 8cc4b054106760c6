/*
 * Registers the pack list as an engine asset with its packs field.
 */
#include "Tolvane.AssetDelivery/Utils/AssetPackBundleConfig.h"

ENGINE_TYPE(Tolvane::AssetDelivery::AssetPackBundleConfig, Engine::Asset, packs);
