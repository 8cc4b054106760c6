/*
 * Registers a component that holds one template and has no behaviour.
 */
#include "AdvEngine/AdventureEngine/Actions/ReceiveItemSettings.h"

ENGINE_TYPE(Adv::ReceiveItemSettings, Engine::Component, ReceiveItemPrefab);
