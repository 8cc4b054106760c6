#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenu.h"
#include "AdvEngine/AdventureEngine/Interface/advMapButton.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialStage.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/UI/Text.h"
#include "_AddressableAssets/Common/GameplayMenu/qvHintDisplayActiveZones.h"
#include "play/shipped/ShippedGame.h"

#include <set>

using namespace Engine;

namespace {

/// The shipped rooms' long-touch marks, and the notes that explain them and the map.
class ShippedHelp : public ShippedGame {
protected:
    void LongTouch(Vec2 at) {
        InputInjection::FingerDown(0, at);
        StepSeconds(1);
        InputInjection::FingerUp(0, at);
        Step(2);
    }
    static std::multiset<std::string> Marks() {
        std::multiset<std::string> names;
        for (const Ref<RH1::qvHintDisplayActiveZones>& marks : FindComponents<RH1::qvHintDisplayActiveZones>()) {
            for (const Ref<SceneObject>& icon : marks->ActiveZonesIcons) {
                if (icon && icon->IsActiveInHierarchy()) names.insert(icon->Name().substr(0, icon->Name().find('(')));
            }
        }
        return names;
    }
    static bool Showing(const char* stage) {
        const Ref<VX::TutorialsManager> tutorials = VX::TutorialsManager::GetInstance();
        const Ref<VX::TutorialStage> current = tutorials ? tutorials->GetCurrentStage() : nullptr;
        return current && current->StageName() == stage;
    }
};

// A long touch on the yard marks what can be done there now: the noticeboard and the shed to look at closer, the
// well to look into; the house door wants a handle the player lacks, so it is not marked. A tap on a place still
// works through the marks.
TEST_F(ShippedHelp, ALongTouchOnARoomMarksThePlacesWorthATry) {
    Enter("Gate_Courtyard");
    LongTouch({640, 690});
    const std::multiset<std::string> marks = Marks();
    EXPECT_FALSE(marks.empty());
    EXPECT_EQ(marks.count("Icon_ItemAction"), 0u) << "nothing held, so no place wanting an item is marked";
    TapAt("Gate_Courtyard", "Noticeboard");
    EXPECT_TRUE(Marks().empty());
}

// The map, once found, explains its marks the first time it opens, and only then.
TEST_F(ShippedHelp, TheMapExplainsItsMarksTheFirstTimeItOpens) {
    Enter("Sisters_Livingroom");
    PaintTheNightBook();
    TapAt("Sisters_Livingroom", "NightBook");
    SolveSpools();
    TapAt("Sisters_Living_Room_Zoom", "Window/Scissors");
    TurnTheMarbleBox();
    SearchTheAquarium();
    SetTheClock();
    UseAt("Sisters_Livingroom", "Sisters_Scissors", "Cord");
    OpenTheSecretaire();
    At("Sisters_Livingroom");
    Tap("Sisters_Livingroom/Door");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Corridor_02"; }, 20));
    Settle();
    SortTheBoxRoom();
    TapAt("Sisters_Corridor_02", "Map");
    TapComponent<Adv::advMapButton>();
    ASSERT_TRUE(StepUntil([] { return Showing("MapIcons_Marks"); }, 10));
}

} // namespace

namespace {

// The tag of a minigame and its rules sheet read that minigame's own rules.
TEST_F(ShippedHelp, TheTagAndTheRulesSheetReadTheMinigamesOwnRules) {
    Enter("Gate_Courtyard");
    TapAt("Gate_Courtyard", "Noticeboard");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Gate_Photograph"; }, 20));
    Settle();
    const std::vector<Ref<Adv::advGameplayMenu>> menus = FindComponents<Adv::advGameplayMenu>();
    ASSERT_EQ(menus.size(), 1u);
    const Ref<SceneObject> tag = menus.front()->Owner().FindChild("Minigame/Instruction/Text");
    ASSERT_TRUE(tag && tag->IsActiveInHierarchy());
    EXPECT_EQ(tag->GetComponent<UI::Text>()->GetText(), "Lay the torn photograph together again.");
    Tap(menus.front()->Owner().FindChild("Minigame/Instruction"));
    Step(20);
    const Ref<SceneObject> text = menus.front()->Owner().FindChild("Rules/Sheet/Text");
    ASSERT_TRUE(text && text->IsActiveInHierarchy());
    EXPECT_EQ(text->GetComponent<UI::Text>()->GetText(), "Lay the torn photograph together again.");
}

} // namespace
