#pragma once

#include "../VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"

#include <string>
#include <string_view>

/// A table of minigame pieces in the level "Table", under a camera that shows world units as screen pixels, and a
/// hand that moves them.
class PiecesFixture : public GameManagerFixture {
protected:
    /// Starts the game on a level whose children are `children`, a JSON object, and lets it take its first frames.
    void Open(std::string_view children, std::string_view actions = "") {
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvCursorsManager": "Input/Cursors",
                                             "AdvInventoryManager": "InventoryItems/Inventory"})");
        WriteResource("Actions.json",
                      fmt::format(R"({{"$type": "Adv.advActionsManager", "SerializedActions": [{}]}})", actions));
        Start();
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              children),
                  "Table");
        VX::GestureManager::Instance();
        VX::vxInputManager::Instance();
        VX::TouchManager::Instance();
        Step(3);
    }

    /// The same level again after a quit, on the same profile.
    void Reopen(std::string_view children) {
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              children),
                  "Table");
        Step(3);
    }

    /// Takes what lies at `from` and lays it at `to` with the mouse: the drag begins a step away from the press, and
    /// the thing keeps that step behind the pointer, as under a real hand.
    void LayAt(Engine::Vec2 from, Engine::Vec2 to) {
        const Engine::Vec2 step = glm::normalize(to - from) * 16.0f;
        Engine::InputInjection::MouseButton(from, 0, true);
        Step();
        constexpr int kFrames = 6;
        for (int i = 0; i <= kFrames; ++i) {
            Engine::InputInjection::MouseMove(from + step + (to - from) * (static_cast<float>(i) / kFrames));
            Step();
        }
        Engine::InputInjection::MouseButton(to + step, 0, false);
        Step(2);
    }

    /// Lays the piece at `path` below the level at `to`.
    void LayAt(std::string_view path, Engine::Vec2 to) { LayAt(Find(Path(path))->Position2D(), to); }

    static std::string Path(std::string_view path) { return "Table/" + std::string(path); }
    static float Saved(const std::string& name) { return VX::Profile::LoadLocalVar<float>(name, "Table"); }
    static bool IsSaved(const std::string& name) { return VX::Profile::IsLocalVarExist(name, "Table"); }
};
