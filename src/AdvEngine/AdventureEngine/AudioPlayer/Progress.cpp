#include "AdvEngine/AdventureEngine/AudioPlayer/Progress.h"

#include "AdvEngine/AdventureEngine/AudioPlayer/AudioPlayer.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/UI/Scrollbar.h"

ENGINE_TYPE(Adv::Progress, Engine::Component);
ENGINE_TYPE(Adv::ProgressClickable, Engine::Component, audioPlayer);
ENGINE_TYPE(Adv::ProgressDragable, Engine::Component, audioPlayer, ProgressZone);

namespace Adv {

void Progress::OnCreate() {
    progress_bar = Owner().GetComponent<UI::Scrollbar>();
    if (progress_bar) progress_bar->OnValueChanged.Add(this, &Progress::OnChange);
}

void Progress::OnDestroy() {
    if (progress_bar) progress_bar->OnValueChanged.Remove(this, &Progress::OnChange);
}

// The slider reports a change inside the call, or not at all when the value stays; either way the flag is spent,
// so that the player's next move of the slider seeks.
void Progress::SetValue(float value, bool dontChange) {
    mDontCall = dontChange;
    if (progress_bar) progress_bar->SetValue(value);
    mDontCall = false;
}

void Progress::OnChange(float /*value*/) {
    if (mDontCall) {
        mDontCall = false;
        return;
    }
    if (mPlayer && progress_bar) mPlayer->SetAudioPosition(progress_bar->Value());
}

void ProgressClickable::OnCreate() {
    MyClickable = Owner().GetComponent<ClickableObject>();
    MyCollider = Owner().GetComponent<Collider2D>();
}

void ProgressClickable::OnEnable() {
    if (MyClickable) MyClickable->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
}

void ProgressClickable::OnDisable() {
    if (MyClickable) std::erase(MyClickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
}

bool ProgressClickable::ClickedHandler(Ref<ClickableObject> /*clickable*/) {
    if (!audioPlayer) {
        Log::Error("audioPlayer not selected!", this);
        return true;
    }
    const Ref<Camera> camera = CameraUtilities::FindObjectCamera(&Owner());
    if (!camera) {
        Log::Error("ProgressClickable::HandleOnClick: cam == null!", this);
        return true;
    }
    const Ref<GestureManager> gestures = GestureManager::IfExists();
    if (!gestures || !MyCollider) return true;
    const float x = camera->ScreenToWorld(gestures->LastClickPosition).x;
    const Bounds bounds = MyCollider->WorldBounds();
    const float width = bounds.Size().x;
    if (width > 0) audioPlayer->SetAudioPosition((x - bounds.min.x) / width);
    return true;
}

} // namespace Adv
