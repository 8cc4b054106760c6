#include "AdvEngine/AdventureEngine/Cutscenes/advCutscene.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/ExtentionMetods/ComponentExtentions.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "AdvEngine/VXEngine/Video/Video.h"

ENGINE_TYPE(Adv::advCutscene, Engine::Component, InterfaceSceneName, Videos, Effects, HideSkipButton,
            ShowSkipAfterClicks, ShowSkipAfterSeconds, FixedDuration, Duration, UsedInReplay);

namespace Adv {

void advCutscene::OnFirstFrame() {
    *currentCutScene = this;
    if (!InterfaceSceneName.empty()) {
        if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->LoadPanel(InterfaceSceneName);
    }
    if (Videos.empty()) Videos = Owner().GetComponents<Video>();
    if (Effects.empty()) Effects = Owner().GetComponents<vxEffect>();
    for (const Ref<vxEffect>& effect : Effects) {
        if (effect) effect->InitializeVariables();
    }
    StartRoutine(EndWatch());
    if (const Ref<advGameplayMenuManager> menu = advGameplayMenuManager::Instance()) menu->SetMenuVisible(false);
    OnCutsceneStart.Raise(this);
    OnCutsceneStartBroadcast.Raise(this);
    _cursceneEnded = false;
    _cursceneSkipped = false;
}

Routine advCutscene::EndWatch() {
    if (FixedDuration) {
        co_await Seconds(Duration);
    } else {
        std::vector<Wait> waits;
        for (const Ref<Video>& video : Videos) {
            if (video) waits.emplace_back(Video::WaitForVideoEnd(video));
        }
        for (const Ref<vxEffect>& effect : Effects) {
            if (effect) waits.emplace_back(effect->WaitForAnimation());
        }
        co_await ComponentExtentions::WaitForCoroutines(this, std::move(waits));
    }
    CutsceneEnd(false);
}

void advCutscene::OnDestroy() { *currentCutScene = nullptr; }

void advCutscene::CutsceneEnd(bool isSkip) {
    if (_cursceneEnded || _cursceneSkipped || CutsceneEnded) return;
    OnCutsceneEnd.Raise(this, isSkip);
    _isSkip = isSkip;
    CallCutsceneEndBroadcast(isSkip);
    _cursceneEnded = true;
    CutsceneEnded = true;
}

void advCutscene::CallCutsceneEndBroadcast(bool isSkip) { OnCutsceneEndBroadcast.Raise(this, isSkip); }

void advCutscene::StopAllVideos() {
    for (const Ref<Video>& video : Videos) {
        if (video) video->Stop();
    }
}

void advCutscene::StopAllEffects() {
    for (const Ref<vxEffect>& effect : Effects) {
        if (effect) effect->StopEffect();
    }
}

// One end is announced, skipped, after the two skip events; the watch's later natural end is then ignored.
void advCutscene::CutsceneSkip() {
    if (_cursceneEnded || _cursceneSkipped) return;
    StopAllVideos();
    StopAllEffects();
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->StopAll();
    OnCutsceneSkip.Raise(this);
    OnCutsceneSkipBroadcast.Raise(this);
    if (!CutsceneEnded) CutsceneEnd(true);
    _cursceneSkipped = true;
}

} // namespace Adv
