/*
 * Picks one of three materials by the quality level, once at creation, and hands it to the
 * renderer on the same object; a later change of level is not followed.
 */
#include "AdvEngine/VXEngine/Gfx/MaterialQualityLODGroup.h"

#include "AdvEngine/VXEngine/Gfx/QualityLOD.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Quality.h"
#include "Engine/Graphics/Renderer.h"

ENGINE_TYPE(MaterialQualityLODGroup, Engine::Component, RestrictForPlatforms, Low, Medium, High);

void MaterialQualityLODGroup::OnCreate() {
    // On an excluded platform the renderer keeps the material it has.
    if (!RestrictForPlatforms.IsRightPlatform()) return;
    const int level = Engine::Quality::Level();
    SetActive(level == 0 ? Low : level == 1 ? Medium : High);
}

void MaterialQualityLODGroup::SetActive(Engine::Ref<Engine::Material> material) {
    const Engine::Ref<Engine::Renderer> renderer = Owner().GetComponent<Engine::Renderer>();
    if (material && renderer) renderer->SetMaterial(material);
}
