#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class Dropdown;
}

namespace VX {

/// A drop-down of scenes with the frame rates measured in them, and the start of the chosen one on an empty profile.
class DebugLoadAnyScenes : public Component {
public:
    /// One row of the list: scene name, frame rate and lowest frame rate, blanks removed.
    struct SceneParseData {
        std::string SceneName;
        std::string Fps;
        std::string MinFps;
    };

    /// Rows of tab-separated fields, one a line; empty lines are skipped and a line of fewer than three fields is
    /// logged and skipped.
    static std::vector<SceneParseData> Parse(std::string_view text);
    static std::string OptionText(const SceneParseData& row);

    std::string ScennesNameListAsset;
    Ref<UI::Dropdown> Dropdown;

    void OnLoadScene();
    const std::vector<SceneParseData>& Rows() const { return _sceneParseDatas; }

private:
    void OnCreate() override;

    std::vector<SceneParseData> _sceneParseDatas;
};

} // namespace VX
