/*
 * Asks GameVersionReader for the version when created and writes the label once the answer arrives
 * through Show. The text is obtained before the request, so it is ready even if the callback runs
 * at once; without a text the answer is ignored.
 */
#include "AdvEngine/Platforms/VersionInfoUI.h"

#include "AdvEngine/Platforms/GameUpdateChecker.h"
#include "AdvEngine/Platforms/GameVersionReader.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"

ENGINE_TYPE(VX::VersionInfoUI, Engine::Component);

namespace VX {

std::string VersionInfoUI::Label(const GameVersionInfo& info) {
    return fmt::format("v:{}:{}", info.Version, info.GetCorrectVersionCode());
}

void VersionInfoUI::OnCreate() {
    _text = vxText::Create(&Owner());
    GameVersionReader::GetGameVersionModelGame(Callback<GameVersionInfo>(this, &VersionInfoUI::Show));
}

void VersionInfoUI::Show(GameVersionInfo info) {
    if (_text) _text->SetText(Label(info));
}

} // namespace VX
