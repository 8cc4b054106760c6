#include "AdvEngine/Minigames/Interface/MinigameInstructionLabel.h"

#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Interface/MinigameInstruction.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(Minigames::MinigameInstructionLabel, Engine::Component, mRoot, MyText);

namespace Minigames {

void MinigameInstructionLabel::OnCreate() { MyText = vxText::Create(&Owner()); }

void MinigameInstructionLabel::OnEnable() { UpdateText(); }

void MinigameInstructionLabel::UpdateText() {
    // The rules of the first minigame that can be played in a scene that is not paused; failing that, those of the
    // last one that can be played at all.
    Ref<MinigameInstruction> candidate;
    Ref<MinigameObserver> owner;
    for (const Ref<MinigameObserver>& observer : std::vector(MinigameObserver::mObserversList())) {
        if (!observer || !observer->CanActivateMinigame()) continue;
        candidate = observer->MinigameInstruct;
        owner = observer;
        if (candidate && !vxApplication::IsPause(ScenesLoader::GetSceneRoot(&observer->Owner()))) break;
    }
    if (!MyText) return;
    if (!candidate) {
        mRoot = nullptr;
        MyText->SetText({});
        return;
    }
    MyText->SetLocalizedText(candidate->TextID());
    mRoot = owner->Owner().Root();
}

} // namespace Minigames
