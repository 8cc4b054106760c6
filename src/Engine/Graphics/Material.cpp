#include "Engine/Graphics/Material.h"

#include "Engine/Core/Declare.h"

ENGINE_ENUM(Engine::Shading, Normal, Additive, Grayscale);
ENGINE_TYPE(Engine::Material, Engine::Asset, shading_, Color, floats_);

namespace Engine {

float Material::Float(std::string_view name, float fallback) const {
    const float* value = floats_.Find(name);
    return value ? *value : fallback;
}

bool Material::HasFloat(std::string_view name) const { return floats_.Contains(name); }

void Material::SetFloat(std::string_view name, float value) { floats_[name] = value; }

Ref<Material> Material::Copy() const {
    const Ref<Material> copy = CreateAsset<Material>(Name());
    copy->shading_ = shading_;
    copy->Color = Color;
    copy->floats_ = floats_;
    return copy;
}

} // namespace Engine
