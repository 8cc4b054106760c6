/*
 * Turns the frame-to-frame movement of a dragged object into the volume of a sound. The drag
 * events bracket the work: the start resets the velocity and position and plays the sound, OnFrame
 * updates the volume while IsDrag holds, and the end stops the sound. The volume itself comes from
 * HatchingRules, fed with the speed, the frame time and the counts of the current hatching
 * controller.
 */
#include "_AddressableAssets/Common/Scripts/mg_Pencil.h"

#include "AdvEngine/Minigames/Hatching/HatchingRules.h"
#include "AdvEngine/Minigames/Hatching/mgHatchingMovedController.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Media/AudioSource.h"

ENGINE_TYPE(QV1::mg_Pencil, Engine::Component, SoundMove, MoveSpeedForMaxVolume);

namespace QV1 {
namespace {

/// Frames shorter than this tell nothing of the speed.
constexpr float kShortestFrame = 0.001f;

} // namespace

const std::string& mg_Pencil::SceneName() {
    // An empty result is not kept as an answer: the next call looks the name up again.
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

void mg_Pencil::OnFirstFrame() {
    MyDragable = Owner().GetComponent<DragableObject>();
    if (!MyDragable) {
        Log::Error("mg_Pencil " + Owner().Name() + ": no DragableObject on the tool", this);
        return;
    }
    MyDragable->OnDragStart.Add(this, &mg_Pencil::HandleOnDragStart);
    MyDragable->OnDragEnd.Add(this, &mg_Pencil::HandleOnDragEnd);
    MyDragable->SetReturnBack(true);
}

void mg_Pencil::OnDestroy() {
    // Null when OnFirstFrame has not run or found no DragableObject, and then nothing was
    // subscribed.
    if (!MyDragable) return;
    MyDragable->OnDragStart.Remove(this, &mg_Pencil::HandleOnDragStart);
    MyDragable->OnDragEnd.Remove(this, &mg_Pencil::HandleOnDragEnd);
}

void mg_Pencil::HandleOnDragStart(Ref<DragableObject> /*dragable*/) {
    Velocity = Vec3(0);
    IsDrag = true;
    // Measured from where the drag begins: the tool's last place may lie far off, and would sound as a loud jump.
    last_position = Owner().Position();
    if (!SoundMove) return;
    // Set before Play so that the sound starts silent and does not repeat the volume at which the
    // last drag ended.
    SoundMove->Volume = 0;
    SoundMove->Play();
}

void mg_Pencil::HandleOnDragEnd(Ref<DragableObject> /*dragable*/) {
    IsDrag = false;
    if (SoundMove) SoundMove->Stop();
}

void mg_Pencil::OnFrame() {
    if (!IsDrag) return;
    if (SoundMove && Time::Delta() > kShortestFrame) UpdateVolume();
    last_position = Owner().Position();
}

void mg_Pencil::UpdateVolume() {
    const Vec3 move = Owner().Position() - last_position;
    // The new move and the past count half each: from rest, moves of 10 units a frame give 5, then
    // 7.5, then 8.75.
    Velocity = Velocity * 0.5f + move * 0.5f;
    const float speed = glm::length(Velocity);
    // The last argument turns false when the tool stands still or turns back sharply: a velocity
    // of 10 followed by a move of -4 gives 3, and 3 times -4 is below 0.
    const float target = Minigames::HatchingRules::PencilTarget(speed, MoveSpeedForMaxVolume, Time::Delta(),
                                                                glm::dot(Velocity, move) > 0);
    const Ref<Minigames::mgHatchingMovedController> hatching = *Minigames::mgHatchingMovedController::Controller;
    SoundMove->Volume =
        hatching ? Minigames::HatchingRules::PencilVolume(SoundMove->Volume, target, speed, hatching->GetNumAlphaOver(),
                                                          hatching->GetHatchingToolNotAlphaCount(), GlobalVolume)
                 : 0.0f;
}

} // namespace QV1
