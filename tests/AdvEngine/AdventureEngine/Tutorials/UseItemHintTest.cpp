/*
 * Carries a key with injected mouse input and watches the tutorial hint that its UseItemHint
 * component asks for. Picking the key up shows the hint if the door's action can still run;
 * letting go, or the action running, closes it. The fixture prepares the HUD and the managers
 * first, then loads the yard and runs a frame so that input reaches the scene. The tests read the
 * game's current panel as a short string, which tells the text and whether the hint is pending.
 */
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/Tutorials/UseItemHint.h"
#include "AdvEngine/AdventureEngine/Tutorials/advTutorialPanel.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Input/InputInjection.h"
#include "support/GameplayMenuContent.h"

using namespace VX;

namespace {

// Has to match the position of "Key" in the scene, or the press misses it.
constexpr Vec2 kKey{200, 200};
// Far from the door at (900, 300), so that releasing the key here doesn't drop it on the door.
constexpr Vec2 kAway{600, 500};

/// A yard in the HUD with a key meant for the door; carrying the key asks for a pending hint.
class UseItemHintTest : public GameManagerFixture {
protected:
    void SetUp() override {
        WriteResource("Localization/English.json", R"({"Hint/Key": "The key fits the yard door."})");
        WriteResource("Interface/Nativeui/Hud.json", GameplayMenuContent::kHudRoot);
        WriteResource("MenuComparer.json", GameplayMenuContent::Comparer("Hud", {}));
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvCursorsManager": "Input/Cursors",
                                             "AdvInventoryManager": "InventoryItems/Inventory"})");
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "Door", "_name": "Door", "_sceneName": "Gate_Yard"}]})");
        Start();
        Adv::advGameplayMenuManager::Instance()->LoadComparerMenu();
        // The hint finds its action through the scene: "../Door" is the key's sibling, whose
        // advActionMB refers to the entry "Door" in Actions.json.
        LoadScene(R"({"RootObject": {"sceneType": "GameLevel"}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "Key": {"position": [200, 200], "BoxCollider2D": {"Size": [60, 60]}, "DragableObject": {},
                    "UseItemHint": {"textID": "Hint/Key", "ActionToExecute": "../Door"}},
            "Door": {"position": [900, 300], "advActionMB": {"Action": "Actions#Door", "ManualExecute": true}}}})",
                  "Gate_Yard");
        GestureManager::Instance();
        vxInputManager::Instance();
        TouchManager::Instance();
        vxApplication::Instance();
        Step();
    }

    /// Presses on the key and carries it away, a frame a step.
    void Carry() {
        InputInjection::MouseButton(kKey, 0, true);
        Step();
        // The move of 25 starts the drag; the next one brings the key to its resting point.
        InputInjection::MouseMove(kKey + Vec2(25, 0));
        Step();
        InputInjection::MouseMove(kAway);
        Step();
    }
    void Release() {
        InputInjection::MouseButton(kAway, 0, false);
        Step();
    }
    // The panel keeps the text's ID and not the translated sentence, so the tests compare with
    // "Hint/Key". Without a panel the answer is "(none)".
    std::string Hint() const {
        const Ref<Adv::advTutorialPanel> panel = game->GetTutorialPanel();
        return panel ? panel->text + (panel->IsPending() ? " (pending)" : "") : "(none)";
    }
};

TEST_F(UseItemHintTest, CarryingTheItemShowsAPendingHintUntilItIsLetGo) {
    Carry();
    EXPECT_EQ(Hint(), "Hint/Key (pending)");
    // Ten seconds of holding the key show that no timer closes a pending hint.
    StepSeconds(10);
    EXPECT_EQ(Hint(), "Hint/Key (pending)");
    Release();
    EXPECT_EQ(Hint(), "(none)");
}

TEST_F(UseItemHintTest, NoHintWhileTheZonesActionCannotRunAndTheActionClosesIt) {
    Carry();
    // The action is reported as executed while the key is still held, so the release can't be what
    // closes the hint.
    Adv::advActionsManager::GetInstance()->GetAction("Door")->OnExecuted();
    EXPECT_EQ(Hint(), "(none)") << "the action it was for has run";
    Release();

    // Now the action has already run, so picking the key up again must not bring the hint back.
    Carry();
    EXPECT_EQ(Hint(), "(none)");
    Release();
}

TEST_F(UseItemHintTest, AHintWithoutItsZoneOrTextIsReported) {
    const Ref<Adv::UseItemHint> hint = Find<Adv::UseItemHint>("Gate_Yard/Key");
    ExpectError("UseItemHint: TextID is not selected! gameobject = Key");
    // The text alone is missing at first, as the action link is still set.
    hint->textID.clear();
    Carry();
    Release();
    ExpectError("UseItemHint: ActionToExecute is not selected! gameobject = Key");
    // The text stays empty for the second carry, yet the missing action has to be reported all the
    // same.
    hint->ActionToExecute = nullptr;
    Carry();
    Release();
    EXPECT_EQ(Hint(), "(none)");
}

} // namespace
