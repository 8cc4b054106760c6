#include "AdvEngine/AdventureEngine/Tutorials/advTutorialPanel.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "Engine/UI/Button.h"

ENGINE_TYPE(Adv::advTutorialPanel, Engine::Component, text, textObject, tweenObject, tutorialStandTimeMin,
            tutorialLenghtMin, tutorialStandTimeMax, tutorialLenghtMax);

namespace Adv {
namespace {
constexpr float kPendingSeconds = 99999;
RunStatic<Ref<SceneObject>> hintPrefabLoaded;
} // namespace

Ref<advTutorialPanel> advTutorialPanel::Create() {
    const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance();
    const Ref<SceneObject> root = menus ? menus->GetMenuRoot() : nullptr;
    if (!root) {
        Log::Error("ShowTutorialPanel: Can't get gameplay menu root for tutorial panel!");
        return nullptr;
    }
    if (!*hintPrefabLoaded) *hintPrefabLoaded = Resources::Load<SceneObject>("UIRoot_HINTNative");
    const Ref<SceneObject> object = Instantiate(*hintPrefabLoaded);
    if (!object) {
        Log::Error("ShowTutorialPanel: Can't create object for tutorial panel from prefab!");
        return nullptr;
    }
    object->SetParent(root, Keep::WorldPose);
    const Ref<advTutorialPanel> panel = object->GetComponentInChildren<advTutorialPanel>(Inactive::Include);
    if (!panel) {
        Log::Error("ShowTutorialPanel: prefab for tutorial panel must contains <advTutorialPanel> component!");
        return nullptr;
    }
    return panel;
}

void advTutorialPanel::OnCreate() {
    if (!textObject) {
        Log::Error("advTutorialPanel: textObject == null. Select in prefab!");
        return;
    }
    MyText = vxText::Create(textObject);
}

float advTutorialPanel::SetText(const std::string& _text, bool bPending) {
    text = _text;
    _isPending = bPending;
    if (!MyText) return 0;
    MyText->SetLocalizedText(text);
    tutorialTime = bPending ? kPendingSeconds : StandTime();
    StopAllRoutines();
    StartRoutine(TimeCount());
    return tutorialTime;
}

float advTutorialPanel::StandTime() const {
    const float length = MyText ? static_cast<float>(MyText->GetText().size()) : static_cast<float>(tutorialLenghtMin);
    const float fraction = std::clamp(
        (length - tutorialLenghtMin) / static_cast<float>(tutorialLenghtMax - tutorialLenghtMin), 0.0f, 1.0f);
    return tutorialStandTimeMin + (tutorialStandTimeMax - tutorialStandTimeMin) * fraction;
}

Routine advTutorialPanel::TimeCount() {
    co_await EndOfFrame();
    float counter = tutorialTime;
    while (counter > 0) {
        counter -= Time::Delta();
        co_await NextFrame();
    }
    Close();
}

void advTutorialPanel::Close() {
    const Ref<UI::Button> button = tweenObject ? tweenObject->GetComponent<UI::Button>() : nullptr;
    if (button && button->IsEnabled()) {
        button->SetEnabled(false);
        Destroy(&Owner());
        _isClosing = true;
    }
    OnClose.Raise(text);
}

} // namespace Adv
