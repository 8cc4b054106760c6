/*
 * Builds the scenes, effects and helpers with which the hint tests play a small story and press a
 * hint button. The constructor writes the resources, Play() starts the game, enters the hall,
 * opens the HUD and then begins to listen for hints, and a test clicks at `Doll` and reads
 * `answers` or the button's state. GoTo() and OpenHud() return after stepping the game until the
 * new scene can take input, so a click may follow them directly. Zone(), Button() and State() look
 * objects up by scene path and need those scenes loaded.
 */
#pragma once

#include "../Map/MapFixture.h"
#include "support/InputDriver.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Hint/HintButton.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Hint/advHintEffect.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"

#include <vector>

/// The map's small story with its rooms, and a HUD with the doll's hint button and the hint effect: the doll is at
/// the centre of the screen. The hall holds the coin at the left and the passages to the drawer and the yard.
class HintFixture : public MapFixture {
protected:
    // Centre of the 1280 by 720 screen, where the doll's RectTransform puts it without any offset.
    static constexpr Engine::Vec2 Doll{640, 360};

    // Files are written here, before Play() starts the game, because the scenes refer to one
    // another and to the effects by name.
    HintFixture() {
        WriteResource("Pointer.json", R"({"vxEffect": {}, "SpriteRenderer": {}})");
        // The durations matter to the effect tests: the burst lives 0.4 s and the back arrow 0.3
        // s, while the pointer has no animation of its own and ends when its flight does.
        WriteResource("Burst.json", R"({"vxEffect": {}, "TweenAnimation": {"Kind": "Scale", "EndValue": [2, 2, 1],
                                                                         "Duration": 0.4}})");
        WriteResource("BackArrow.json", R"({"vxEffect": {}, "TweenAnimation": {"Kind": "Scale", "Duration": 0.3}})");
        // The charge times stand in the order Casual, Hard, Expert: 30, 120 and 120 s. The
        // recharge tests take their waits from these numbers, so change both together. The effect
        // finds its prefabs by the names written above and starts its flight at the doll.
        WriteScene("Hud", R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {}, "children": {
            "Events": {"EventSystem": {}, "PointerInputModule": {}},
            "Doll": {"RectTransform": {}, "Image": {}, "Button": {}, "ButtonBase": {},
                     "Animator": {"Controller": "Interface/Hint/HintDoll"},
                     "HintButton": {"DifficultyChargeTimeInSeconds": [30, 120, 120], "animController": [
                         {"controller": ".", "IdleAnimations": [{"Animations": "Interface/Hint/HintDoll#DollIdle1"}],
                          "ChargeAnimations": "Interface/Hint/HintDoll#DollCharge",
                          "ClickAnimations": "Interface/Hint/HintDoll#DollClick"}]},
                     "children": {"Glow": {"Image": {}}, "Face": {"Image": {}, "children": {"Wink": {}}},
                                  "Charge": {"Image": {"Type": "Filled"}}}},
            "HintEffect": {"advHintEffect": {"EffectPrefabStage1": "@Pointer", "EffectPrefabStage2": "@Burst",
                                             "EffectPrefabMoveBack": "@BackArrow", "StartPoint": "../Doll"}}}})");
        WriteScene("Hall", R"({"RootObject": {}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "TakeCoin": {"template": "Adventure/Zone", "position": [200, 500], "with": {"Action": "Actions#TakeCoin"}},
            "OpenDrawer": {"template": "Adventure/Zone", "position": [1000, 500],
                           "with": {"Action": "Actions#OpenDrawer"}},
            "ToYard": {"template": "Adventure/Zone", "position": [1100, 150], "with": {"Action": "Actions#ToYard"}}}})");
        // A zoom window, so it has to be entered with GoTo(..., true). Its scene name also appears
        // in tests that fetch its actions.
        WriteScene("Hall_Drawer", R"({"RootObject": {"IsZoomWindow": true}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {"Depth": 2}},
            "TakeKey": {"template": "Adventure/Zone", "position": [300, 300], "with": {"Action": "Actions#TakeKey"}},
            "CloseDrawer": {"template": "Adventure/Zone", "position": [640, 650],
                            "with": {"Action": "Actions#CloseDrawer"}}}})");
        // The gate carries a DropZone besides its action, since it is opened by dragging an item
        // onto it.
        WriteScene("Yard", R"({"RootObject": {}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "OpenGate": {"template": "Adventure/Zone", "position": [640, 400], "with": {"Action": "Actions#OpenGate"},
                         "DropZone": {}},
            "ToHall": {"template": "Adventure/Zone", "position": [100, 100], "with": {"Action": "Actions#ToHall"}}}})");
    }

    /// Starts on the hall with the HUD over it; every hint answer is noted by the name of its target.
    void Play(bool relaunch = false) {
        Start(relaunch);
        VX::vxApplication::Instance();
        // Boot holds the interface for its first frames; leaving it sooner upsets that hold.
        Step(5);
        // The level comes before the HUD, which has to lie over it to receive the pointer.
        GoTo("Hall");
        OpenHud();
        // Added last, so nothing broadcast during loading is noted. A hint without a target is
        // recorded as "(none)" and not dropped, which keeps the list in step with the broadcasts.
        Adv::advHintController::OnHint.Add([this](Engine::Ref<Engine::SceneObject> target,
                                                  Engine::Ref<Engine::SceneObject>,
                                                  bool) { answers.push_back(target ? target->Name() : "(none)"); });
    }
    void OpenHud() {
        VX::GameScenesManager::Instance()->LoadPanel("Hud");
        // The doll's presence isn't enough: a click while interaction is still locked would be
        // lost, so both conditions are awaited.
        StepUntil([] { return GameTest::Find("Hud/Doll") && VX::InteractionLocker::Enabled(); }, 5);
        Step(2);
    }
    void GoTo(const std::string& level, bool window = false) {
        // A window opens without the fader and with both zoom flags set; an ordinary level is the
        // reverse. GoTo("Yard") thus fades, GoTo("Hall_Drawer", true) zooms.
        game->StartLevel(level, /*bFader=*/!window, /*bWindowZoom=*/window, /*bZoom=*/window,
                         /*bUnloadAllPanels=*/false, false, false);
        // The level name alone may change while the transition still holds gameplay, so the lock
        // has to be gone as well.
        ASSERT_TRUE(StepUntil([&] { return game->GetCurrentLevelName() == level && !game->IsGameplayLocked(); }));
    }
    // Searches the hall alone; zones of the drawer or the yard aren't reachable through it.
    static Engine::Ref<Adv::advActionMB> Zone(const std::string& name) {
        return GameTest::Find<Adv::advActionMB>("Hall/" + name);
    }
    // Looked up anew on every call, so it stays valid after the HUD is unloaded and opened again
    // or the game is relaunched.
    static Engine::Ref<Adv::HintButton> Button() { return GameTest::Find<Adv::HintButton>("Hud/Doll"); }
    static VX::BtnCharge::ButtonChargeStates State() { return Button()->CurrentState; }
    /// Waits until the hint's locks and click are over.
    void Settle() { StepSeconds(3.5); }

    // Grows over the whole test: a second hint is expected behind the first unless the test clears
    // the list.
    std::vector<std::string> answers;
    // The driver steps the game through this callback while it performs a click, so frames pass
    // during input.
    InputDriver input{[this] { Step(); }};
};
