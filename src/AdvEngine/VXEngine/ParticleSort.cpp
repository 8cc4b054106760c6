#include "AdvEngine/VXEngine/ParticleSort.h"

#include "Engine/Motion/ParticleRenderer.h"

ENGINE_TYPE(ParticleSort, Engine::Component, SortingLayer, SortingOrder);

void ParticleSort::OnCreate() {
    const Engine::Ref<Engine::ParticleRenderer> renderer = Owner().GetComponent<Engine::ParticleRenderer>();
    if (!renderer) return;
    renderer->SetSortingLayerName(SortingLayer);
    renderer->SetSortingOrder(SortingOrder);
}
