/*
 * Stores a material's named settings in three maps, one each for floats, vectors and textures. The
 * getters answer a missing name with the fallback, or with null for a texture, and add no entry
 * for it.
 */
#include "Engine/Graphics/Material.h"

#include "Engine/Core/Declare.h"
#include "Engine/Graphics/Texture.h"

ENGINE_ENUM(Engine::Shading, Normal, Additive, Grayscale, NightVision);
ENGINE_TYPE(Engine::Material, Engine::Asset, shading_, Color, floats_, vectors_, textures_);

namespace Engine {

float Material::Float(std::string_view name, float fallback) const {
    const float* value = floats_.Find(name);
    return value ? *value : fallback;
}

bool Material::HasFloat(std::string_view name) const { return floats_.Contains(name); }

void Material::SetFloat(std::string_view name, float value) { floats_[name] = value; }

Vec4 Material::Vector(std::string_view name, Vec4 fallback) const {
    const Vec4* value = vectors_.Find(name);
    return value ? *value : fallback;
}

bool Material::HasVector(std::string_view name) const { return vectors_.Contains(name); }

void Material::SetVector(std::string_view name, Vec4 value) { vectors_[name] = value; }

Ref<Texture> Material::Texture(std::string_view name) const {
    const Ref<Engine::Texture>* texture = textures_.Find(name);
    // A name set to null reads the same as one never set.
    return texture ? *texture : nullptr;
}

void Material::SetTexture(std::string_view name, Ref<Engine::Texture> texture) { textures_[name] = texture; }

Ref<Material> Material::Copy() const {
    // A field added to the class needs a line here too, or copies lose it. Only references to the
    // textures are copied, so both materials use the same ones.
    const Ref<Material> copy = CreateAsset<Material>(Name());
    copy->shading_ = shading_;
    copy->Color = Color;
    copy->floats_ = floats_;
    copy->vectors_ = vectors_;
    copy->textures_ = textures_;
    return copy;
}

} // namespace Engine
