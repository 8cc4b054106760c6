/*
 * Shows the Wi-Fi-only option inverted on the first frame, and stores each change of the toggle
 * inverted again.
 */
#include "AdvEngine/VXEngine/ContentPacks/Visual/CheckboxCellularData.h"

#include "AdvEngine/VXEngine/ContentPacks/AdditionalContent.h"

ENGINE_TYPE(VX::CheckboxCellularData, VX::ButtonHandler);

namespace VX {

void CheckboxCellularData::OnFirstFrame() { SetTogglesState(!AdditionalContent::IsWifiOnly()); }

void CheckboxCellularData::OnToggleStateChange(bool on) { AdditionalContent::SetWifiOnly(!on); }

} // namespace VX
