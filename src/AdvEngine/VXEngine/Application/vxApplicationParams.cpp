/*
 * Registers the application parameters with the engine's type system, naming each field for it;
 * defaults stay in the header.
 */
#include "AdvEngine/VXEngine/Application/vxApplicationParams.h"

ENGINE_TYPE(VX::vxApplicationParams, Engine::Component, CurrentLanguage, IsGamepadEnabled, IsGlobalPausePanel,
            GlobalPauseSceneName, SaveCompanyName, SaveProductName, WideScreenK, SeparateMinigameDifficulty);
