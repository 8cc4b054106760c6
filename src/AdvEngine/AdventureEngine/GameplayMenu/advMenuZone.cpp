/*
 * Registers advMenuZone with VX::DisableTouchZone as its base, adding no fields.
 */
#include "AdvEngine/AdventureEngine/GameplayMenu/advMenuZone.h"

ENGINE_TYPE(Adv::advMenuZone, VX::DisableTouchZone);
