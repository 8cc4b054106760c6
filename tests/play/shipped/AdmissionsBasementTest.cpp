// The caretaker's fuse cupboard in the basement under the hall, played as a player plays it: the buttons pressed in
// the order chalked beside the lock, then the main switch inside thrown, which lights the left corridor.

#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/Minigames/Password/mgPasswordItem.h"
#include "_AddressableAssets/Part4_Admissions/qvBasementLock.h"

#include <algorithm>
#include <utility>

using namespace Engine;

namespace {

Ref<QV1::qvBasementLock> LockInPlay() {
    for (const Ref<QV1::qvBasementLock>& lock : FindComponents<QV1::qvBasementLock>()) {
        if (lock->IsActive()) return lock;
    }
    return nullptr;
}

} // namespace

void ShippedGame::OpenTheBasementLock() {
    At("Admissions_BasementLock");
    {
        // Nothing of an entry is kept: a relaunch in its middle would only start it over.
        const bool relaunching = std::exchange(relaunchAfterEachAction, false);
        const Ref<QV1::qvBasementLock> lock = LockInPlay();
        ASSERT_TRUE(lock) << "the basement's lock does not play";
        for (const int32_t number : lock->ValidCodeVector) {
            const auto button =
                std::ranges::find_if(lock->ClickableItems, [&](const Ref<Minigames::mgPasswordItem>& item) {
                    return item && item->Bit == number;
                });
            ASSERT_NE(button, lock->ClickableItems.end()) << "no button " << number;
            Tap(&(*button)->Owner());
        }
        Settle();
        relaunchAfterEachAction = relaunching;
    }
    ASSERT_TRUE(Executed("Admissions_BasementLock", "Win")) << "the cupboard did not open to the chalked order";
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Admissions_Basement"; }, 20));
    Settle();
    EXPECT_TRUE(Find("Admissions_Basement/Open")->IsActiveInHierarchy()) << "the basement shows the cupboard open";
    TapAt("Admissions_Basement", "Switch");
    EXPECT_TRUE(Find("Admissions_Basement/Open/On")->IsActiveInHierarchy()) << "the switch shows thrown";
}

// Door and bolt done, the corridor is still black: the hint leads down to the basement's cupboard, then to its
// switch, and back in the hall to the corridor, whose door's glass now glows.
TEST_F(ShippedGame, TheHintLeadsToTheBasementsCupboardBeforeTheCorridor) {
    Enter("Admissions_Entrance");
    for (const auto& [scene, action] : {std::pair{"Admissions_Balance", "Win"},
                                        {"Admissions_Hatch", "Win"},
                                        {"Admissions_Email", "Win"},
                                        {"Admissions_Secretary", "Drawer"},
                                        {"Admissions_Secretary", "Handle"},
                                        {"Admissions_DoorPlate", "Win"},
                                        {"Admissions_Entrance", "Door"},
                                        {"Admissions_Photographs", "Win"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    StartRoom("Admissions_Entrance");
    EXPECT_FALSE(Find<Adv::advActionMB>("Admissions_Entrance/Corridor")->CanExecute()) << "the corridor is dark";
    EXPECT_FALSE(Find("Admissions_Entrance/CorridorLit")->IsActiveInHierarchy());
    EXPECT_EQ(Hinted(), "Basement");
    Settle();
    At("Admissions_Basement");
    EXPECT_EQ(Hinted(), "Lock");
    Settle();
    OpenTheBasementLock();
    At("Admissions_Entrance");
    EXPECT_TRUE(Find("Admissions_Entrance/CorridorLit")->IsActiveInHierarchy()) << "the corridor's light shows";
    EXPECT_EQ(Hinted(), "Corridor");
}
