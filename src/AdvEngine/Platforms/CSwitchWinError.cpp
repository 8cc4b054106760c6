#include "AdvEngine/Platforms/CSwitchWinError.h"

#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(VX::CSwitchWinError, Engine::Component, MessageLabel, OnPressClose, OnPressContinue);

namespace VX {

Ref<CSwitchWinError> CSwitchWinError::Find() { return FindComponent<CSwitchWinError>(); }

void CSwitchWinError::OnCreate() {
    if (MessageLabel) label_ = vxText::Create(MessageLabel);
}

void CSwitchWinError::AddMessage(std::string message) {
    messages_.push_back(std::move(message));
    if (messages_.size() == 1 && label_) label_->SetText(messages_.front());
}

void CSwitchWinError::OnPressClose() {
    messages_.clear();
    ShowNext();
}

void CSwitchWinError::OnPressContinue() {
    if (!messages_.empty()) messages_.pop_front();
    ShowNext();
}

void CSwitchWinError::ShowNext() {
    if (!messages_.empty()) {
        if (label_) label_->SetText(messages_.front());
        return;
    }
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&Owner());
    if (root && !root->bClosing) GameScenesManager::Instance()->UnloadByRoot(root, /*force=*/false);
}

} // namespace VX
