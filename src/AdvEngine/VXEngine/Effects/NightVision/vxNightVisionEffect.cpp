/*
 * Feeds the night-vision shading of a sprite's material. OnEnable finds the material and writes
 * the sprite's texture area, its bounds and the hole; after that OnFrame rewrites just the hole's
 * rectangle, so that it follows positionHole. When OnEnable finds no texture, renderer or sprite
 * it leaves early, and with no material from an earlier enabling the frames do nothing.
 */
#include "AdvEngine/VXEngine/Effects/NightVision/vxNightVisionEffect.h"

#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"

ENGINE_TYPE(vxNightVisionEffect, Engine::Component, nightVisionShader, holeTexture, positionHole);

using namespace Engine;

namespace {

// The shading reads its own names; the game's material parameters are set beside them under theirs.
void SetVector(Material& material, std::string_view gameName, std::string_view shadingName, Vec4 value) {
    material.SetVector(gameName, value);
    material.SetVector(shadingName, value);
}

} // namespace

// Without a shading that sees through a hole, there is nothing to show.
void vxNightVisionEffect::OnFirstFrame() {
    if (!Screen::SupportsImageEffects() || nightVisionShader != Shading::NightVision) SetEnabled(false);
}

void vxNightVisionEffect::OnEnable() {
    if (!holeTexture) return;
    const Ref<SpriteRenderer> renderer = Owner().GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->Sprite()) return;
    // The shared material is written to directly; an instance is asked for just when there is
    // none.
    shader_material = renderer->SharedMaterial();
    if (!shader_material) shader_material = &renderer->InstanceMaterial();

    const Rect uv = renderer->Sprite()->Uv();
    const Rect bounds = renderer->Sprite()->LocalRect();
    // The texture area is kept as two corners, the bounds as origin and size: x 0.25 with width
    // 0.5 is stored as 0.25 and 0.75.
    mainTexUV = {uv.x, uv.y, uv.x + uv.width, uv.y + uv.height};
    mainTexBound = {bounds.x, bounds.y, bounds.width, bounds.height};
    holeBound = {0, 0, static_cast<float>(holeTexture->Width()), static_cast<float>(holeTexture->Height())};

    Material& material = *shader_material;
    material.SetShading(nightVisionShader);
    SetVector(material, "_MainTexUV", "MainUv", mainTexUV);
    SetVector(material, "_MainTexBound", "MainBounds", mainTexBound);
    SetVector(material, "_HoleTexBound", "HoleBounds", holeBound);
    material.SetTexture("_HoleTex", holeTexture);
    material.SetTexture("HoleTexture", holeTexture);
}

void vxNightVisionEffect::OnFrame() {
    if (shader_material && holeTexture) UpdateHole();
}

void vxNightVisionEffect::UpdateHole() {
    // positionHole is the centre, the shading gets the corner: a 256 wide texture at x 100 starts
    // at -28. Width and height stay as OnEnable set them.
    holeBound.x = positionHole.x - static_cast<float>(holeTexture->Width()) / 2;
    holeBound.y = positionHole.y - static_cast<float>(holeTexture->Height()) / 2;
    SetVector(*shader_material, "_HoleTexBound", "HoleBounds", holeBound);
}
