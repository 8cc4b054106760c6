/*
 * Registers itself on a clickable after the first frame, closes the hint panel when clicked, and
 * takes itself off the handler list when destroyed.
 */
#include "AdvEngine/AdventureEngine/Tutorials/advTutorialPanel_Close.h"

#include "AdvEngine/AdventureEngine/Tutorials/advTutorialPanel.h"

ENGINE_TYPE(Adv::advTutorialPanel_Close, Engine::Component, MyClickable, MyTutorialPanel);

namespace Adv {

void advTutorialPanel_Close::OnCreate() {
    const std::string prefix = "advTutorialPanel_Close " + Owner().Name();
    // Missing references are only logged here; the later methods check them again.
    if (!MyClickable) Log::Error(prefix + ": MyClickable is not selected!", this);
    if (!MyTutorialPanel) Log::Error(prefix + ": MyTutorialPanel is not selected!", this);
}

void advTutorialPanel_Close::OnFirstFrame() {
    if (MyClickable) MyClickable->OnClickedHandlers.push_back(this);
}

void advTutorialPanel_Close::OnDestroy() {
    if (MyClickable) std::erase(MyClickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
}

bool advTutorialPanel_Close::ClickedHandler(Ref<ClickableObject> /*clickable*/) {
    // A closing panel answers false, so the tap is not consumed.
    if (!MyTutorialPanel || MyTutorialPanel->IsClosing()) return false;
    MyTutorialPanel->Close();
    return true;
}

} // namespace Adv
