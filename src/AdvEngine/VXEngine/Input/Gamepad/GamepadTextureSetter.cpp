/*
 * Replaces a sprite with the one of the same name in the current controller look, a frame after
 * each enable.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadTextureSetter.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIconsList.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "Engine/Content/Resources.h"
#include "Engine/Graphics/SpriteRenderer.h"

ENGINE_TYPE(VX::GamepadTextureSetter, Engine::Component);

namespace VX {

namespace {

/// "art/ui/Gamepad#FaceA" gives "FaceA"; a whole picture has no name inside a sheet.
std::string SpriteNameInSheet(const std::string& resource) {
    const size_t hash = resource.rfind('#');
    return hash == std::string::npos ? std::string() : resource.substr(hash + 1);
}

const GamepadTextureCollection* CurrentLook() {
    const Ref<GamepadManager> manager = GamepadManager::Instance();
    const Ref<GamepadIconsList> icons = manager ? manager->IconsList() : nullptr;
    return icons ? icons->CurrenTextureCollection() : nullptr;
}

} // namespace

void GamepadTextureSetter::OnCreate() {
    mSprite = Owner().GetComponent<SpriteRenderer>();
    // Hidden until SwitchLater has run for the first time, so the template's own picture does not
    // flash up.
    if (mSprite) mSprite->SetAlpha(0);
}

void GamepadTextureSetter::OnEnable() { StartRoutine(SwitchLater()); }

Routine GamepadTextureSetter::SwitchLater() {
    co_await NextFrame();
    if (!mSprite) co_return;
    const GamepadTextureCollection* look = CurrentLook();
    const std::string name = mSprite->Sprite() ? SpriteNameInSheet(mSprite->Sprite()->Name()) : std::string();
    // With the collection "art/ui/Other" and the sprite "art/ui/Gamepad#FaceA" this loads
    // "art/ui/Other#FaceA". If a part is missing or the load gives nothing, the sprite it already
    // has stays and is still made visible below.
    if (look && !look->Collection.empty() && !name.empty()) {
        if (const Ref<Sprite> sprite = Resources::Load<Sprite>(look->Collection + "#" + name))
            mSprite->SetSprite(sprite);
    }
    mSprite->SetAlpha(1);
}

} // namespace VX
