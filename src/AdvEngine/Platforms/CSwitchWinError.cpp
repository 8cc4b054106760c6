/*
 * Collects errors in a queue shared by the whole run and shows them one by one in a panel whose
 * scene is loaded on demand. AddAndShowError only queues the error and requests the scene; the
 * panel registers itself in OnEnable and takes the first error. Both buttons end in ShowNextError,
 * which unloads the scene once the queue is empty.
 */
#include "AdvEngine/Platforms/CSwitchWinError.h"

#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include <deque>

ENGINE_TYPE(VX::CSwitchWinError, Engine::Component, textCaption, textErrorCode, textErrorLine, textErrorText,
            OnPressClose, OnPressContinue);

namespace VX {
namespace {

struct ErrorQueue {
    std::deque<CSwitchWinError::Error> errors;
    // True from the load request until the panel's OnEnable; errors arriving in between are queued
    // without requesting a second load.
    bool f_SceneLoads = false;
    Ref<CSwitchWinError> _instance;
};

RunStatic<ErrorQueue> queue;

} // namespace

void CSwitchWinError::AddAndShowError(std::string errorCode, int32_t errorLine, std::string errorText) {
    queue->errors.push_back({std::move(errorCode), errorLine, std::move(errorText)});
    if (const Ref<CSwitchWinError> panel = queue->_instance) {
        // The error on screen stays; only the total in the caption grows.
        panel->RefreshCaption();
        return;
    }
    if (queue->f_SceneLoads || ScenesLoader::IsSceneLoaded(SceneName)) return;
    const Ref<GameScenesManager> scenes = GameScenesManager::Instance();
    if (!scenes) return;
    queue->f_SceneLoads = true;
    scenes->LoadPanel(SceneName);
}

Ref<CSwitchWinError> CSwitchWinError::Find() { return queue->_instance; }

size_t CSwitchWinError::QueuedCount() { return queue->errors.size(); }

void CSwitchWinError::OnCreate() {
    caption_ = textCaption ? vxText::Create(textCaption) : Ref<vxText>();
    code_ = textErrorCode ? vxText::Create(textErrorCode) : Ref<vxText>();
    line_ = textErrorLine ? vxText::Create(textErrorLine) : Ref<vxText>();
    text_ = textErrorText ? vxText::Create(textErrorText) : Ref<vxText>();
}

void CSwitchWinError::OnEnable() {
    queue->_instance = this;
    queue->f_SceneLoads = false;
    ShowNextError();
}

void CSwitchWinError::OnPressClose() {
    queue->errors.clear();
    ShowNextError();
}

void CSwitchWinError::OnPressContinue() { ShowNextError(); }

void CSwitchWinError::ShowNextError() {
    if (queue->errors.empty()) {
        // The comparison keeps a panel that is no longer the registered one from clearing another
        // panel's registration.
        if (queue->_instance == Ref<CSwitchWinError>(this)) queue->_instance = {};
        const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&Owner());
        const Ref<GameScenesManager> scenes = GameScenesManager::Instance();
        if (scenes && root && !root->bClosing) scenes->UnloadByRoot(root, /*bForce=*/false);
        return;
    }
    // Copied, because pop_front destroys the queue's element.
    const Error error = queue->errors.front();
    queue->errors.pop_front();
    Owner().SetActive(true);
    RefreshCaption();
    SetLabel(code_, fmt::format("Error code: {}", error.errorCode));
    SetLabel(line_, fmt::format("Error line: {}", error.errorLine));
    SetLabel(text_, fmt::format("Error text: {}", error.errorText));
}

void CSwitchWinError::RefreshCaption() {
    if (!Owner().IsActiveInHierarchy()) return;
    // The shown error has already left the queue, hence the + 1: of three queued errors one is
    // popped, two remain, and the caption ends in 3.
    SetLabel(caption_, fmt::format("Error(1 of - {})", queue->errors.size() + 1));
}

void CSwitchWinError::SetLabel(Ref<vxText> label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace VX
