#include "AdvEngine/VXEngine/Interface/ProgressUGUI.h"

#include "Engine/UI/Image.h"

ENGINE_TYPE(VX::ProgressUGUI, VX::ProgressBase);

namespace VX {

void ProgressUGUI::OnCreate() { progressSprite = Owner().GetComponent<UI::Image>(); }

void ProgressUGUI::SetProgress(float value) {
    if (progressSprite) progressSprite->SetFillAmount(value);
}

} // namespace VX
