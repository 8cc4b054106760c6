/*
 * Shows a translated message and holds one callback until the box is closed.
 */
#include "AdvEngine/VXEngine/Interface/DialoguesWidget.h"

#include "Engine/UI/Localization.h"
#include "Engine/UI/Text.h"

ENGINE_TYPE(VX::DialoguesWidget, Engine::Component, MessageText, OnClose);

namespace VX {

void DialoguesWidget::ShowMessage(const std::string& messageTerm, Callback<> onClose) {
    // A message shown over an open one replaces its action too, and the earlier action is not run.
    _onClickAction = std::move(onClose);
    Owner().SetActive(true);
    if (MessageText) MessageText->SetText(UI::Localization::Translate(messageTerm));
}

void DialoguesWidget::OnClose() {
    // Taken first: the action may show the next message.
    const Callback<> action = std::exchange(_onClickAction, nullptr);
    if (action) action();
    Owner().SetActive(false);
}

} // namespace VX
