#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class vxText;
struct GameVersionInfo;

/// Shows the installed version on its object's text: "v:1.0.0:57".
class VersionInfoUI : public Component {
public:
    /// The label's text for a version.
    static std::string Label(const GameVersionInfo& info);

private:
    void OnCreate() override;
    void Show(GameVersionInfo info);

    Ref<vxText> _text;
};

} // namespace VX
