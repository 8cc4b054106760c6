#pragma once

#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Swap/SwapObject.h"
#include "AdvEngine/Minigames/Swap/SwapObjectPlace.h"
#include "AdvEngine/Minigames/Swap/mgSwapController.h"
#include "AdvEngine/Minigames/Swap/mgSwapItem.h"
#include "AdvEngine/VXEngine/ExtentionMetods/TransformExtentions.h"
#include "support/InputDriver.h"

#include <fmt/format.h>

/// What a tray adds to the plain one: fields of the controller, of every spool's mgSwapItem, components of every spool
/// and of the board, children of the board, and the controller's list of spools.
struct TrayExtras {
    std::string_view controller;
    std::string_view items;
    std::string_view components;
    std::string_view board;
    std::string_view children;
    std::string_view spools = R"("Red", "Blue", "Green")";
};

/// A sewing box's tray in the level "Table": three spools on three pegs and a spare peg, the swap minigame's board.
/// The red and the blue spool stand on each other's pegs; the green one is home from the start.
inline std::string SwapTray(const TrayExtras& extras = {}) {
    const auto peg = [](const char* name, int x, const char* item) {
        return fmt::format(R"("{}": {{"position": [{}, 0], "BoxCollider2D": {{"Size": [120, 160]}},
            "ClickableObject": {{"Priority": 1}}, "DropZone": {{"Priority": 1}},
            "mgSwapItemPlace": {{"Item": {}}}}})",
                           name, x, item);
    };
    const auto spool = [&](const char* name, const char* target, int order) {
        return fmt::format(R"("{}": {{"SpriteRenderer": {{"SortingOrder": {}}}, "BoxCollider2D": {{"Size": [80, 100]}},
            "ClickableObject": {{"Priority": 2}}, "DragableObject": {{"Priority": 3, "ReturnBack": true}},
            "mgSwapItem": {{"TargetPlace": "../{}"{}}}{}}})",
                           name, order, target, extras.items, extras.components);
    };
    return fmt::format(R"(
    "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Box"}}], "MinigameAction": "Win"}},
                 "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
    "Box": {{"position": [640, 360],
            "mgSwapController": {{"Items": [{}], "Places": ["PegA", "PegB", "PegC", "Spare"],
                                  "FullscreenZone": "Cloth"{}}}{},
            "children": {{
      "Cloth": {{"BoxCollider2D": {{"Size": [1200, 600]}}, "ClickableObject": {{}}}},
      {}, {}, {}, {},
      {}, {}, {}{}}}}})",
                       extras.spools, extras.controller, extras.board, peg("PegA", -300, R"("../Red")"),
                       peg("PegB", -100, R"("../Blue")"), peg("PegC", 100, R"("../Green")"), peg("Spare", 300, "null"),
                       spool("Red", "PegB", 5), spool("Blue", "PegA", 6), spool("Green", "PegC", 7), extras.children);
}

constexpr std::string_view kSwapActions = R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win",
                                              "_sceneName": "Table"})";

class SwapBoard : public PiecesFixture {
protected:
    /// Opens the tray and waits until its spools take taps.
    void OpenTray(const TrayExtras& extras = {}) {
        Open(SwapTray(extras), kSwapActions);
        Settle();
    }

    /// The same tray again after a relaunch, as a player coming back finds it.
    void Reopen(const TrayExtras& extras = {}) {
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              SwapTray(extras)),
                  "Table");
        Settle();
    }

    /// Until the spools are switched on and no move is under way.
    void Settle() {
        StepUntil([] { return Controller() && Controller()->State() != Minigames::MinigameState::Undefined; }, 5);
        StepSeconds(0.7);
    }

    static Engine::Ref<Minigames::mgSwapController> Controller() {
        return Find<Minigames::mgSwapController>(Path("Box"));
    }
    /// Wherever it stands now: a spool is a child of its peg.
    static Engine::Ref<Minigames::mgSwapItem> Spool(std::string_view name) {
        const Engine::Ref<Engine::SceneObject> found =
            VX::TransformExtentions::FindRecursively(Find(Path("Box")), std::string(name));
        return found ? found->GetComponent<Minigames::mgSwapItem>() : nullptr;
    }
    static Engine::Ref<Minigames::SwapObjectPlace> Peg(std::string_view name) {
        return Find<Minigames::SwapObjectPlace>(Path("Box/" + std::string(name)));
    }
    static Engine::Vec2 At(std::string_view peg) { return Peg(peg)->Owner().Position2D(); }
    static std::string SavedPlace(std::string_view spool) {
        return VX::Profile::LoadLocalVar<std::string>(Minigames::SwapObject::PlaceVarName("Box", std::string(spool)),
                                                      "Table");
    }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }

    /// What each peg names, and where each spool thinks it stands, in one line.
    static std::string Pegs() {
        std::string text;
        for (const char* name : {"PegA", "PegB", "PegC", "Spare"}) {
            const Engine::Ref<Minigames::SwapObject> item = Peg(name)->Item;
            text += fmt::format("{}:{} ", name, item ? item->Owner().Name() : "-");
        }
        for (const char* name : {"Red", "Blue", "Green"}) {
            const Engine::Ref<Minigames::SwapObjectPlace> place = Spool(name)->Place();
            text += fmt::format("{}@{} ", name, place ? place->Owner().Name() : "-");
        }
        return text;
    }

    void TapPeg(std::string_view peg) {
        hand.Click(At(peg));
        Step();
    }
    /// Drags what stands on one peg onto another, and lets the move end.
    void DragPeg(std::string_view from, std::string_view to) {
        LayAt(At(from), At(to));
        StepSeconds(0.7);
    }

    InputDriver hand{[this] { Step(); }};
};
