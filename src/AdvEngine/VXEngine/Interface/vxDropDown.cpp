/*
 * Wraps the drop-down on the same object, passing calls through and doing nothing when there is
 * none. Create adds the wrapper and binds it; a wrapper added another way needs Initialize before
 * its other methods reach the drop-down.
 */
#include "AdvEngine/VXEngine/Interface/vxDropDown.h"

#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Text.h"

ENGINE_TYPE(VX::vxDropDown, Engine::Component);

namespace VX {

Ref<vxDropDown> vxDropDown::Create(Ref<SceneObject> object) {
    if (!object) return nullptr;
    const Ref<vxDropDown> wrapper = object->AddComponent<vxDropDown>();
    wrapper->Initialize();
    return wrapper;
}

void vxDropDown::Initialize() { dropDownRich = Owner().GetComponent<UI::Dropdown>(); }

std::string vxDropDown::GetText() {
    if (!dropDownRich || !dropDownRich->Caption) return {};
    return dropDownRich->Caption->GetText();
}

void vxDropDown::AddTexts(const std::vector<std::string>& texts) {
    if (dropDownRich) dropDownRich->AddOptions(texts);
}

void vxDropDown::Clear() {
    if (dropDownRich) dropDownRich->ClearOptions();
}

} // namespace VX
