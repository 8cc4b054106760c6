/*
 * Ties the owner's place in the manager's list to this component being enabled.
 */
#include "AdvEngine/VXEngine/Input/EventSystemComponent.h"

#include "AdvEngine/VXEngine/Input/EventSystemManager.h"

ENGINE_TYPE(VX::EventSystemComponent, Engine::Component);

namespace VX {

void EventSystemComponent::OnEnable() {
    if (const Ref<EventSystemManager> manager = EventSystemManager::Instance()) manager->AddEventSystem(&Owner());
}

void EventSystemComponent::OnDisable() {
    // Otherwise the removal could enable another event system and make it current in the middle of
    // shutdown.
    if (App::IsShuttingDown()) return;
    if (const Ref<EventSystemManager> manager = EventSystemManager::Instance()) manager->RemoveEventSystem(&Owner());
}

} // namespace VX
