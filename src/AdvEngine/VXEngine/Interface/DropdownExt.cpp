/*
 * Logs the item index it is given and does nothing else.
 */
#include "AdvEngine/VXEngine/Interface/DropdownExt.h"

ENGINE_TYPE(VX::DropdownExt, Engine::UI::Dropdown, ItemValueChanged);

namespace VX {

void DropdownExt::ItemValueChanged(int index) { Log::Info(fmt::format("Item value changed: {}", index)); }

} // namespace VX
