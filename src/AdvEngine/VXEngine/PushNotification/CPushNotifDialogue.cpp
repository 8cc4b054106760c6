#include "AdvEngine/VXEngine/PushNotification/CPushNotifDialogue.h"

#include "AdvEngine/VXEngine/PushNotification/CPushNotification.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Text.h"

ENGINE_TYPE(VX::CPushNotifDialogue, Engine::Component, textCaption, textBody);

namespace VX {

void CPushNotifDialogue::OnFirstFrame() {
    // Text is laid out by direction already, so right-to-left languages need no fixing here.
    if (textCaption) textCaption->SetText(UI::Localization::Translate(CPushNotification::locKeyCaption()));
    if (textBody) textBody->SetText(UI::Localization::Translate(CPushNotification::locKeyBody()));
}

} // namespace VX
