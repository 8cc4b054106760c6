/*
 * Passes a button click on to the hint panel's Close, unless no panel is set or it is already
 * closing.
 */
#include "AdvEngine/AdventureEngine/Tutorials/advTutorialPanelButtonClose.h"

#include "AdvEngine/AdventureEngine/Tutorials/advTutorialPanel.h"

ENGINE_TYPE(Adv::advTutorialPanelButtonClose, VX::ButtonHandler, tutorialPanel);

namespace Adv {

void advTutorialPanelButtonClose::OnButtonClick() {
    if (tutorialPanel && !tutorialPanel->IsClosing()) tutorialPanel->Close();
}

} // namespace Adv
