/*
 * Moves the alpha of a black screen-sized rectangle every frame and draws it in the overlay pass.
 * Create takes the gameplay lock in the name of the fader's own object, and OnFrame gives it back
 * with that same holder once alpha reaches 0 on the way to clear, then destroys the object. A fade
 * to black keeps both lock and object, so BeginFade with a negative direction must follow to free
 * them.
 */
#include "AdvEngine/VXEngine/Effects/Fader.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Overlay.h"
#include "Engine/Graphics/Screen.h"

ENGINE_TYPE(VX::Fader, Engine::Component, fadeSpeed, drawDepth, alpha, fadeDir);

namespace VX {
namespace {

void LockGameplay(bool lock, Ref<SceneObject> holder) {
    if (const Ref<GameManager> session = GameManager::Instance()) {
        session->SetGameplayLocked(lock, holder, /*bHideCursor=*/true);
    }
}

} // namespace

Ref<Fader> Fader::Create() {
    const Ref<SceneObject> object = SceneObject::Create("Fader");
    ScenesLoader::Instance()->AddSingleton(*object);
    Scenes::KeepAcrossLoads(*object);
    const Ref<Fader> fader = object->AddComponent<Fader>();
    LockGameplay(true, object);
    return fader;
}

float Fader::BeginFade(int direction) {
    fadeDir = direction;
    alpha = direction > 0 ? 0.0f : 1.0f;
    return fadeSpeed;
}

void Fader::SetAlpha(float value) { alpha = std::clamp(value, 0.0f, 1.0f); }

void Fader::OnFrame() {
    SetAlpha(alpha + fadeSpeed * static_cast<float>(fadeDir) * Time::Delta());
    const bool toClear = fadeDir < 0;
    const bool ended = (fadeDir > 0 && alpha >= 1) || (toClear && alpha <= 0);
    if (!ended) return;
    // At black this is raised again each frame until the direction changes. toClear was read
    // beforehand, so a handler that calls BeginFade(-1) here does not remove the fader in the same
    // frame.
    OnFadeEnd.Raise(this);
    if (!toClear) return;
    LockGameplay(false, &Owner());
    Destroy(&Owner());
}

void Fader::OnOverlay() {
    Overlay::SetDepth(drawDepth);
    const Vec2i screen = Screen::Size();
    Overlay::FillRect({0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)}, Rgba{0, 0, 0, alpha});
}

} // namespace VX
