/*
 * The image is looked up on first use, so progress set before the first frame still reaches it;
 * without an image the value is dropped.
 */
#include "AdvEngine/VXEngine/Interface/ProgressUGUI.h"

#include "Engine/UI/Image.h"

ENGINE_TYPE(VX::ProgressUGUI, VX::ProgressBase);

namespace VX {

void ProgressUGUI::OnFirstFrame() { ProgressSprite(); }

Ref<UI::Image> ProgressUGUI::ProgressSprite() {
    if (!progressSprite) progressSprite = Owner().GetComponent<UI::Image>();
    return progressSprite;
}

void ProgressUGUI::SetProgress(float value) {
    if (const Ref<UI::Image> sprite = ProgressSprite()) sprite->SetFillAmount(value);
}

} // namespace VX
