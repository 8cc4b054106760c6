/*
 * Builds the hint panel from a cached template, shows a localized text and closes on a timer, a
 * collect notification or a direct call. Create runs Initialize, after which SetText sets
 * tutorialTime and starts the TimeCount routine that reads it. These ways of closing all meet in
 * Close, which drops the notification handler and raises OnClose.
 */
#include "AdvEngine/AdventureEngine/Tutorials/advTutorialPanel.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Utf16.h"

ENGINE_TYPE(Adv::advTutorialPanel, Engine::Component, text, textObject, tweenObject, tutorialStandTimeMin,
            tutorialLenghtMin, tutorialStandTimeMax, tutorialLenghtMax);

namespace Adv {
namespace {
// A pending text runs the same countdown, only with a time of more than 27 hours.
constexpr float kPendingSeconds = 99999;
// The panel template, loaded on first use and kept for the run.
RunStatic<Ref<SceneObject>> HintPrefabLoaded;
} // namespace

Ref<advTutorialPanel> advTutorialPanel::Create() {
    const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance();
    const Ref<SceneObject> root = menus ? menus->GetMenuRoot() : nullptr;
    if (!root) {
        Log::Error("ShowTutorialPanel: Can't get gameplay menu root for tutorial panel!");
        return nullptr;
    }
    // A failed load leaves the slot empty, so the next call tries again.
    if (!*HintPrefabLoaded) *HintPrefabLoaded = Resources::Load<SceneObject>("UIRoot_HINTNative");
    const Ref<SceneObject> object = *HintPrefabLoaded ? Instantiate(*HintPrefabLoaded) : nullptr;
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
    panel->Initialize();
    return panel;
}

void advTutorialPanel::Initialize() {
    if (!textObject) {
        Log::Error("advTutorialPanel: textObject == null. Select in prefab!", this);
    } else if (!MyText) {
        MyText = vxText::Create(textObject);
    }
    // Keeps a repeated Initialize from adding the handler twice.
    if (subscribed_) return;
    Collection::OnItemNotificationBroadcast.Add(this, &advTutorialPanel::HandleItemNotification);
    subscribed_ = true;
}

void advTutorialPanel::OnDestroy() {
    Collection::OnItemNotificationBroadcast.Remove(this, &advTutorialPanel::HandleItemNotification);
}

void advTutorialPanel::HandleItemNotification(Ref<CollectionItem> /*item*/) { Close(); }

float advTutorialPanel::SetText(const std::string& textId, bool pending) {
    text = textId;
    _isPending = pending;
    // The id and the pending flag are already stored here, but no countdown starts.
    if (!MyText) return 0;
    MyText->SetLocalizedText(text);
    // GetTutorialStandTime measures the text now in MyText, so the new text must be set first.
    tutorialTime = pending ? kPendingSeconds : GetTutorialStandTime();
    // A countdown left over from the previous text would close the panel in the middle of the new
    // one.
    TimeCountCoroutine.Stop();
    TimeCountCoroutine = StartRoutine(TimeCount());
    return tutorialTime;
}

float advTutorialPanel::GetTutorialStandTime() const {
    // Without a text field the length equals the lower limit, which gives the shortest time.
    const int64_t length = MyText ? UI::Utf16Length(MyText->GetText()) : tutorialLenghtMin;
    // Equal limits make a step: the shortest time up to the limit, the longest above it.
    const float fraction = tutorialLenghtMax == tutorialLenghtMin
                               ? (length > tutorialLenghtMin ? 1.0f : 0.0f)
                               : std::clamp(static_cast<float>(length - tutorialLenghtMin) /
                                                static_cast<float>(tutorialLenghtMax - tutorialLenghtMin),
                                            0.0f, 1.0f);
    // With the default limits, 75 UTF-16 units give a fraction of 0.5 and so 6 seconds; 30 units
    // give 4 and 120 give 8.
    return tutorialStandTimeMin + (tutorialStandTimeMax - tutorialStandTimeMin) * fraction;
}

Routine advTutorialPanel::TimeCount() {
    co_await EndOfFrame();
    // Counts down a copy, so TutorialTime keeps reporting the full time.
    float counter = tutorialTime;
    while (counter > 0) {
        // Frames spent paused do not use up the time.
        if (!vxApplication::IsPaused()) counter -= Time::Delta();
        co_await NextFrame();
    }
    Close();
}

void advTutorialPanel::Close() {
    Collection::OnItemNotificationBroadcast.Remove(this, &advTutorialPanel::HandleItemNotification);
    subscribed_ = false;
    const Ref<UI::Button> button = tweenObject ? tweenObject->GetComponent<UI::Button>() : nullptr;
    // The first Close disables the button, so a second one does not destroy the owner again,
    // though it still raises OnClose.
    if (button && button->IsEnabled()) {
        button->SetEnabled(false);
        Destroy(&Owner());
        _isClosing = true;
    }
    OnClose.Raise(text);
}

} // namespace Adv
