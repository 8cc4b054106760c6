/*
 * Passes the sorting values to the particle renderer once, on the first frame. Without a particle
 * system or a renderer it does nothing, and an empty layer name leaves the renderer's layer as it
 * is.
 */
#include "AdvEngine/VXEngine/ParticleSort.h"

#include "Engine/Motion/ParticleRenderer.h"
#include "Engine/Motion/ParticleSystem.h"

ENGINE_TYPE(ParticleSort, Engine::Component, SortingLayer, SortingOrder);

void ParticleSort::OnFirstFrame() {
    if (!Owner().GetComponent<Engine::ParticleSystem>()) return;
    const Engine::Ref<Engine::ParticleRenderer> renderer = Owner().GetComponent<Engine::ParticleRenderer>();
    if (!renderer) return;
    if (!SortingLayer.empty()) renderer->SetSortingLayerName(SortingLayer);
    renderer->SetSortingOrder(SortingOrder);
}
