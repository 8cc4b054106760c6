#include "AdvEngine/AdventureEngine/HO/advHOZoom.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/HO/advHOItem.h"

ENGINE_TYPE(Adv::advHOZoom, Engine::Component, Items, advActionToOpen);
ENGINE_TYPE(Adv::advButtonCloseHOZoom, VX::ButtonClickable, zoom);

namespace Adv {

void advButtonCloseHOZoom::OnCreate() {
    ButtonClickable::OnCreate();
    // The scene is paused under an open panel; its close button must still answer.
    if (const Ref<ClickableObject> clickable = GetClickableObject()) clickable->SetWorkOnPause(true);
}

void advButtonCloseHOZoom::OnClick() {
    ButtonClickable::OnClick();
    OnZoomClose.Raise(zoom);
}

} // namespace Adv
