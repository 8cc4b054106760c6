#include "AdvEngine/VXEngine/Effects/vxEffectComponents.h"

#include "Engine/Core/Lists.h"

ENGINE_TYPE(VX::vxEffectComponents, VX::vxEffect, ComponentsWaitsDisable);

namespace VX {
namespace {

RunStatic<std::vector<Ref<vxEffectComponents>>> effectComponentsList;

} // namespace

const std::vector<Ref<vxEffectComponents>>& vxEffectComponents::List() { return *effectComponentsList; }

void vxEffectComponents::OnCreate() { effectComponentsList->push_back(this); }

void vxEffectComponents::OnDestroy() { Lists::RemoveFirst(*effectComponentsList, Ref<vxEffectComponents>(this)); }

} // namespace VX
