/*
 * Builds a copy of an interface mask in a game level and, each frame, maps this object's position
 * and the source's size through the two cameras by way of the screen. Enabling builds the copy,
 * each scene load or unload rebuilds it, and disabling or destroying removes it. Target doubles as
 * the state: while it is null, the frame handler does nothing and Init may create a copy.
 */
#include "AdvEngine/Minigames/Hatching/SpriteMaskUIToWorld.h"

#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesManagementContainer.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scenes/SceneObject.h"

ENGINE_TYPE(SpriteMaskUIToWorld, Engine::Component, Source);

using namespace Engine;

namespace {

Ref<VX::RootObject> LatestGameLevel() {
    const std::vector<Ref<VX::RootObject>>& loaded = VX::ScenesManagementContainer::LoadedScenes();
    // Walks from the end, so the last game level in the list wins and scenes of other kinds after
    // it are passed over.
    for (auto root = loaded.rbegin(); root != loaded.rend(); ++root) {
        if (*root && (*root)->sceneType == VX::RootObject::SceneType::GameLevel) return *root;
    }
    return nullptr;
}

} // namespace

void SpriteMaskUIToWorld::OnCreate() {
    VX::ScenesLoader::OnSceneLoad.Add(this, &SpriteMaskUIToWorld::Restart);
    VX::ScenesLoader::OnSceneUnload.Add(this, &SpriteMaskUIToWorld::Restart);
}

void SpriteMaskUIToWorld::OnDestroy() {
    DestroyTarget();
    // Both events are static and would otherwise go on calling a destroyed object.
    VX::ScenesLoader::OnSceneLoad.Remove(this, &SpriteMaskUIToWorld::Restart);
    VX::ScenesLoader::OnSceneUnload.Remove(this, &SpriteMaskUIToWorld::Restart);
}

void SpriteMaskUIToWorld::OnEnable() { Init(); }

void SpriteMaskUIToWorld::OnDisable() { DestroyTarget(); }

void SpriteMaskUIToWorld::Restart(Ref<VX::RootObject> /*scene*/) {
    DestroyTarget();
    Init();
}

void SpriteMaskUIToWorld::DestroyTarget() {
    if (Target) Destroy(&Target->Owner());
    // Cleared at once, because CreateTarget refuses to build while Target is set and Restart calls
    // it straight after.
    Target = nullptr;
}

void SpriteMaskUIToWorld::Init() {
    if (!Target) CreateTarget();
    // The source is switched off once it has been copied, so a copy made from it later may start
    // inactive.
    if (Target) Target->Owner().SetActive(true);
}

void SpriteMaskUIToWorld::CreateTarget() {
    if (Target || !Source) return;
    const Ref<VX::RootObject> level = LatestGameLevel();
    // With no game level loaded the source stays as it is; the next scene load tries again through
    // Restart.
    if (!level) return;
    Target = Instantiate(Source, &level->Owner());
    if (!Target) return;
    // Set before the cameras are looked up, so that the copy is already on the level's layer when
    // its camera is searched for.
    Target->Owner().SetLayer(level->Owner().Layer());
    Source->Owner().SetActive(false);
    UICamera = VX::CameraUtilities::FindObjectRenderCamera(&Owner());
    GameCamera = VX::CameraUtilities::FindObjectRenderCamera(&Target->Owner());
}

void SpriteMaskUIToWorld::OnFrame() {
    if (!Target) return;
    const Vec3 position = Owner().Position();
    // Stands as the fallback when either camera is missing: the copy then takes the interface
    // position unmapped. With both cameras it is overwritten below, with z at 0.
    Target->Owner().SetPosition(position);
    if (UICamera && GameCamera) {
        const Vec3 world = GameCamera->ScreenToWorld(UICamera->WorldToScreen(position));
        Target->Owner().SetPosition({world.x, world.y, 0});
    }
    TranslateSize();
}

void SpriteMaskUIToWorld::TranslateSize() {
    // Without both cameras there is nothing to map the size through; the copy keeps its scale.
    if (!Source || !Target || !Source->Sprite || !UICamera || !GameCamera) return;
    const Vec3 scale = Source->Owner().LocalScale();
    // The scale divides the sprite's size below, so a flattened source is left alone.
    if (scale.x == 0 || scale.y == 0) return;
    const Rect rect = Source->Sprite->TextureRect();
    const float w = rect.width / scale.x;
    const float h = rect.height / scale.y;
    const Vec3 s = Source->Owner().Position();
    const Vec3 c0(s.x - w / 2, s.y - h / 2, s.z);
    // Three corners are enough: the bottom two give the width in the level and the left two the
    // height.
    const auto map = [&](Vec3 corner) -> Vec3 { return GameCamera->ScreenToWorld(UICamera->WorldToScreen(corner)); };
    const Vec3 d0 = map(c0);
    const Vec3 d1 = map({c0.x + w, c0.y, s.z});
    const Vec3 d3 = map({c0.x, c0.y + h, s.z});
    // Corners that fall together would make the divisions below run by zero; the copy keeps its
    // last scale instead.
    if (d1.x == d0.x || d3.y == d0.y) return;
    const float p = Source->Sprite->PixelsPerUnit();
    Target->Owner().SetLocalScale({w / (d1.x - d0.x) * p, h / (d3.y - d0.y) * p, p});
}
