/*
 * Loads small interface scenes from JSON text, steps the game by frames or seconds and reads the
 * live components back. The fixture prepares two one-item collections, Shelf and Drawer, and the
 * tests mark their items as collected to change what tabs and buttons show. Panels are destroyed
 * and opened again between checks, so each opening starts from the state that collections and
 * cheats have by then. The last tests leave the collections and measure typed text and paused time
 * against the game clock.
 */
#include "AdvEngine/VXEngine/Collections/CollectionsFixture.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Collections/CollectionVisual.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Text.h"
#include "_AddressableAssets/Common/Diary/Figurines.h"
#include "_AddressableAssets/Common/Diary/TextPrintingEffect.h"
#include "_AddressableAssets/Common/GameplayMenu/SetTimeScaleToZero.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

constexpr const char* kForty = "The linen was counted twice every week.."; // forty characters

// Returns one JSON member, to be pasted into a list of children. In the format string doubled
// braces come out as single ones. A non-empty extra must begin with its own comma, because it
// lands right after "ButtonBase": {}.
std::string Button(std::string_view name, int x, std::string_view extra) {
    return fmt::format(R"("{}": {{"RectTransform": {{"AnchoredPosition": [{}, 200], "SizeDelta": [120, 60]}},
        "Image": {{}}, "Button": {{}}, "ButtonBase": {{}} {}}})",
                       name, x, extra);
}

class DiaryParts : public CollectionsFixture {
protected:
    // Each name is used for the file, the collection and the item, so Shelf.json holds the item
    // Shelf1 and Drawer.json holds Drawer1. The files are written before Start, so they are in
    // place when the game comes up.
    void SetUp() override {
        WriteResource("Thing.json", R"({"RectTransform": {"SizeDelta": [40, 40]}, "Image": {"RaycastTarget": false}})");
        for (const char* name : {"Shelf", "Drawer"}) {
            WriteResource(fmt::format("{}.json", name),
                          fmt::format(R"({{"$type": "VX.Collection", "_name": "{0}", "Items": [
                {{"$type": "VX.CollectionItem", "$name": "{0}1", "_name": "{0}1", "_collection": "{0}",
                  "_itemPrefab": "@Thing"}}]}})",
                                      name));
        }
        Start();
    }
    static Ref<Collection> Load(std::string_view name) { return Resources::Load<Collection>(std::string(name)); }
    // Takes the click point from the laid-out graphic, so tests need no screen coordinates of
    // their own.
    static Vec2 At(std::string_view path) { return Vec2(Find<UI::Graphic>(path)->WorldBounds().Center()); }
    static bool Enabled(std::string_view path) { return Find<ButtonBase>(path)->IsButtonEnabled(); }

    // The children are JSON members without outer braces. An event system and a pointer module are
    // added beside them, and the scene name becomes the first part of each path, as in
    // "Panel/View/ShelfTab".
    Ref<SceneObject> Canvas(std::string_view children, std::string_view name = "Panel") {
        return LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "Interface"}}, "Canvas": {{}}, "children": {{
            "Events": {{"EventSystem": {{}}, "PointerInputModule": {{}}}}, {}}}}})",
                                     children),
                         name);
    }

    // The driver gets the fixture's Step as its way to let frames pass.
    InputDriver input{[this] { Step(); }};
};

TEST_F(DiaryParts, TheShownTabIsRaisedAndATabWaitsForItsFirstFindWhileTablessViewsKeepTheirCollection) {
    Load("Shelf")->SetItemCollected("Shelf1", true, true);
    // Both openings use the same scene text, so a difference between them comes from the collected
    // items alone.
    const auto open = [this] {
        Canvas(fmt::format(
            R"(
            "View": {{"CollectionVisual": {{"collection": "Shelf"}}, "children": {{
              "Place": {{"CollectionItemPlace": {{}}}},
              {}, {}}}}},
            "Journal": {{"CollectionVisual": {{"collection": "Shelf"}}, "children": {{"Place": {{"CollectionItemPlace": {{}}}}}}}})",
            Button("ShelfTab", -200, R"(, "CollectionMode": {"collection": "Shelf"}, "qvCollectionModeButton": {})"),
            Button("DrawerTab", 0,
                   R"(, "CollectionMode": {"collection": "Drawer"},
                                     "qvCollectionModeButton": {"AlwaysVisible": false})")));
        Step(2);
    };
    open();
    EXPECT_FALSE(Enabled("Panel/View/ShelfTab")) << "the tab shown cannot be pressed again";
    EXPECT_FALSE(Find("Panel/View/DrawerTab")->IsActiveInHierarchy()) << "nothing found in the drawer yet";

    // The old panel has to be gone before another of the same name opens, or the paths could still
    // lead to it.
    Destroy(Find("Panel"));
    Step();
    // Drawer1 is collected after Shelf1, which makes Drawer the collection used last, although the
    // view itself names Shelf.
    Load("Drawer")->SetItemCollected("Drawer1", true, true);
    open();
    EXPECT_TRUE(Find("Panel/View/DrawerTab")->IsActiveInHierarchy());
    EXPECT_FALSE(Enabled("Panel/View/DrawerTab")) << "the collection used last opens";
    EXPECT_TRUE(Enabled("Panel/View/ShelfTab"));

    input.Click(At("Panel/View/ShelfTab"));
    Step();
    EXPECT_FALSE(Enabled("Panel/View/ShelfTab"));
    EXPECT_TRUE(Enabled("Panel/View/DrawerTab"));
    input.Click(At("Panel/View/DrawerTab"));
    Step();
    EXPECT_EQ(Find<CollectionVisual>("Panel/View")->collection, Load("Drawer"));
    EXPECT_EQ(Find<CollectionVisual>("Panel/Journal")->collection, Load("Shelf"))
        << "a view with no tabs keeps its own";
}

TEST_F(DiaryParts, FigurineButtonsWaitForAFigurineOrTheBonusCheatAndTheNoteClosesAfterItsFold) {
    const auto open = [this] {
        Canvas(Button("Figures", 0, R"(, "ButtonFigurines": {"Figurines": "Shelf"})"));
        Step(3);
    };
    open();
    EXPECT_FALSE(Enabled("Panel/Figures"));
    Destroy(Find("Panel"));
    Step();
    CheatsManager::Instance()->SetCheatOn(CheatsManager::BonusCheat, true);
    open();

    EXPECT_TRUE(Enabled("Panel/Figures"));
    // With the cheat off again, the third opening can be enabled by the collected figurine alone.
    CheatsManager::Instance()->SetCheatOn(CheatsManager::BonusCheat, false);
    Destroy(Find("Panel"));
    Step();
    Load("Shelf")->SetItemCollected("Shelf1", true, true);
    open();
    EXPECT_TRUE(Enabled("Panel/Figures"));

    // The error is announced before the scene loads, since the button reports it while coming up.
    ExpectError("Figurines collection not selected!");
    Canvas(Button("Lost", 0, R"(, "ButtonFigurines": {})"), "Lost");
    Step(3);
    EXPECT_TRUE(Enabled("Lost/Lost")) << "left as it was";

    // The note folds for two seconds before it goes; without an animator it goes at once.
    WriteResource("Fold.json", R"({"$type": "AnimatorController", "Parameters": [{"Name": "Closing", "Kind": "Bool"}],
        "Layers": [{"Name": "Base", "DefaultState": "Idle", "States": [{"Name": "Idle"}]}]})");
    // The controller has a single state and no transition, so the two seconds cannot come from the
    // length of an animation.
    WriteScene("Note", R"({"RootObject": {"sceneType": "Interface"}, "Animator": {"Controller": "Fold"},
                           "qvFigurineInfo": {"animator": ".:Animator"}})");
    WriteScene("Bare", R"({"RootObject": {"sceneType": "Interface"}, "qvFigurineInfo": {}})");
    GameScenesManager::Instance()->LoadPanel("Note");
    GameScenesManager::Instance()->LoadPanel("Bare");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Note") && ScenesLoader::IsSceneLoaded("Bare"); }));
    Find<QV1::qvFigurineInfo>("Note")->CloseClick();
    Find<QV1::qvFigurineInfo>("Bare")->CloseClick();
    // Half a second is enough for Bare to go, while Note is still inside its two seconds; the
    // later wait brings the total to 2.5 and past them.
    StepSeconds(0.5);
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Bare"));
    EXPECT_TRUE(ScenesLoader::IsSceneLoaded("Note"));
    EXPECT_TRUE(Find<Animator>("Note")->GetBool("Closing"));
    StepSeconds(2);
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Note"));
}

TEST_F(DiaryParts, TheCheatCollectsAWholeCollectionGroupsIncludedAndLeavesNothingNew) {
    const auto check = [this] {
        LoadScene(R"({"qvCheatChecker": {"CheatName": "xqzvk", "collection": "Notes"}})", "Checker");
    };
    check();
    EXPECT_TRUE(Notes()->GetAllCollectedItems().empty()) << "the cheat is off";
    CheatsManager::Instance()->SetCheatOn(CheatsManager::FactCollectionsCheat, true);
    // The same checker scene is loaded once with the cheat off and once with it on, so the cheat
    // is what makes the difference.
    check();
    for (const char* name : {"A", "G", "Letter", "Tiers", "T1", "T2"}) EXPECT_TRUE(Item(name)->Collected()) << name;
    EXPECT_FALSE(Notes()->GetNewItemInCollection(false));
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("NoteShown")) << "collected silently";
}

TEST_F(DiaryParts, WordsAreTypedAgainstTheClock) {
    Canvas(fmt::format(R"("Words": {{"RectTransform": {{"SizeDelta": [600, 80]}},
                                      "Text": {{"Text": "{}", "Color": "#336699"}}, "TextPrintingEffect": {{}}}})",
                       kForty));
    const Ref<RH1::TextPrintingEffect> words = Find<RH1::TextPrintingEffect>("Panel/Words");
    const Ref<UI::Text> text = Find<UI::Text>("Panel/Words");
    words->PrepareToPlay();
    EXPECT_EQ(text->Color().a, 0) << "hidden until typed";

    words->Play(false);
    Step();
    // Forty letters in half a second are 80 a second, so about 20 stand here; the bounds of 10 and
    // 35 leave room for frame steps.
    StepSeconds(0.25);
    EXPECT_GT(text->GetText().size(), 10u);
    EXPECT_LT(text->GetText().size(), 35u);
    EXPECT_EQ(text->Color(), *Rgba::Parse("#336699"));
    // Called at about 0.25 s. The checks below fall at about 0.45 s, still typing, and 0.55 s,
    // done. Had this call started the text afresh, typing would last until about 0.75 s and the
    // final check would fail.
    words->Play(true);
    EXPECT_TRUE(words->isPrint) << "a second play waits for the first";
    StepSeconds(0.2);
    EXPECT_TRUE(words->isPrint);
    StepSeconds(0.1);
    EXPECT_FALSE(words->isPrint) << "forty letters take half a second";
    EXPECT_EQ(text->GetText(), kForty);
}

TEST_F(DiaryParts, APausePanelFreezesTimeAndSoundForItsLifeAndTheFirstOfTwoGivesTimeBack) {
    SoundManager::Instance();
    // Later counts are compared with this one, so pauses already held do not matter.
    const int soundPauses = SoundManager::PauseCount();
    LoadScene(R"({"QV1.SetTimeScaleToZero": {}})", "First");
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(SoundManager::PauseCount(), soundPauses + 1);
    LoadScene(R"({"RH2.SetTimeScaleToZero": {}})", "Second");
    Step();
    EXPECT_EQ(SoundManager::PauseCount(), soundPauses + 2);
    // The first panel had already set the scale to 0 when the second came up, and the second
    // remembers that it found time changed.
    EXPECT_TRUE(Find<QV1::SetTimeScaleToZero>("Second")->IsTimeScaleManualBefore);

    // The first panel restores the time scale although the second is still open.
    Destroy(Find("First"));
    // Sound pauses are counted, one for each open panel, so one remains here. The time scale is a
    // single value and is back at 1 at once.
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(SoundManager::PauseCount(), soundPauses + 1);
    Destroy(Find("Second"));
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(SoundManager::PauseCount(), soundPauses);
}

} // namespace
