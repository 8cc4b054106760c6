#include "Tyvelle/Tyvelle.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Scenes/Scenes.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextField.h"
#include "Tyvelle/KeyboardButtons.h"
#include "Tyvelle/TyvelleASCII.h"
#include "Tyvelle/TyvelleController.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

using namespace VX;
using Move = TyvelleController::VelPos;

namespace {

/// The shipped naming panel over an empty scene, and its keyboard opened by the pointer.
class TyvelleTest : public GameTest {
protected:
    static constexpr const char* Panel = "RenameProfile";
    static constexpr const char* Paper = "RenameProfile/Canvas/Frame/Paper/";

    TyvelleTest() {
        WriteScene("Boot", R"({"RootObject": {"sceneType": "Interface"}})");
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": ["VX.GameManager"]})");
    }

    void OpenKeyboard() {
        Launch("Boot");
        StepUntil([] { return GameManager::Instance()->AchievementsWorker() != nullptr; });
        GameScenesManager::Instance()->LoadPanel(Panel);
        ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded(Panel); }, 5));
        ASSERT_TRUE(StepUntil([] { return InteractionLocker::Enabled(); }, 5));
        Step(4);
        Field()->SetText("");
        Press(std::string(Paper) + "Keys");
        ASSERT_TRUE(StepUntil([] { return TyvelleASCII::Get() != nullptr; }, 2));
        Step(2);
    }

    static Ref<UI::TextField> Field() { return Find<UI::TextField>(std::string(Paper) + "Name"); }
    static Ref<SceneObject> Keyboard() { return qvButtonShowKeyboard::GetVirtualKeyboard(); }
    /// A key of the board now shown.
    static Ref<SceneObject> KeyObject(std::string_view name) {
        const Ref<TyvelleASCII> boards = TyvelleASCII::Get();
        for (const Ref<SceneObject>& board :
             {boards->alphaBoardUnsfhifted, boards->alphaBoardSfhifted, boards->numberBoardUnshifted,
              boards->numberBoardShifted, boards->alphaBoardUnsfhiftedRu, boards->alphaBoardSfhiftedRu}) {
            if (!board->IsActiveInHierarchy()) continue;
            for (const Ref<SceneObject>& row : board->Children()) {
                if (const Ref<SceneObject> key = row->FindChild(name)) return key;
            }
        }
        return nullptr;
    }

    // Canvases of the run's 1280 x 720 screen show a unit as a pixel.
    void Press(std::string_view path) { PressObject(Find(path)); }
    void PressObject(Ref<SceneObject> object) {
        ASSERT_TRUE(object);
        const Ref<UI::RectTransform> rect = object->GetComponent<UI::RectTransform>();
        input.Click(object->Position2D() + rect->LocalRect().Center());
    }
    void Type(std::initializer_list<const char*> keys) {
        for (const char* key : keys) PressObject(KeyObject(key));
    }
    static std::string SelectedName() {
        const Ref<SceneObject> selected = UI::EventSystem::Current()->CurrentSelected();
        return selected ? selected->Name() : "";
    }

    InputDriver input{[this] { Step(); }};
};

// The pointer types on the keys: letters, capitals, figures and Cyrillic, the space bar, and erasing one whole
// character at a time, a Cyrillic one too.
TEST_F(TyvelleTest, KeysTypeTheirNamesAndTheControlKeysSwitchBoards) {
    OpenKeyboard();
    Type({"e", "d", "SHIFT", "D", "A", "SHIFT", " ", "ALT", "7", "ALT", "LANG", "ж", "BACKSPACE", "я"});
    EXPECT_EQ(Field()->GetText(), "edDA 7я");
    Type({"BACKSPACE", "BACKSPACE", "BACKSPACE"});
    EXPECT_EQ(Field()->GetText(), "edDA");
    // Alt with Lang on shows the figures, not a Cyrillic board; Alt off brings the Cyrillic letters back.
    Type({"ALT"});
    EXPECT_TRUE(TyvelleASCII::Get()->numberBoardUnshifted->IsActiveSelf());
    EXPECT_FALSE(TyvelleASCII::Get()->alphaBoardUnsfhiftedRu->IsActiveSelf());
    Type({"ALT"});
    EXPECT_TRUE(TyvelleASCII::Get()->alphaBoardUnsfhiftedRu->IsActiveSelf());
}

// The register's line holds fourteen characters: letters stop there, erasing still works, and erasing an empty line
// does nothing.
TEST_F(TyvelleTest, TheFieldsLimitStopsLettersButNotErasing) {
    OpenKeyboard();
    EXPECT_EQ(*Tyvelle::textLimit, 14);
    Field()->SetText("Abcdefghijklmn");
    Type({"x"});
    EXPECT_EQ(Field()->GetText(), "Abcdefghijklmn");
    Type({"BACKSPACE", "z"});
    EXPECT_EQ(Field()->GetText(), "Abcdefghijklmz");
    Field()->SetText("");
    Type({"BACKSPACE"});
    EXPECT_EQ(Field()->GetText(), "");
}

// Done closes the keyboard for good; the show button then makes a fresh one, on the letters again.
TEST_F(TyvelleTest, DoneRemovesTheKeyboardAndTheButtonMakesANewOne) {
    OpenKeyboard();
    Type({"ALT"});
    Type({"DONE"});
    Step(2);
    EXPECT_FALSE(Keyboard());
    EXPECT_FALSE(Tyvelle::IsOpen());
    Press(std::string(Paper) + "Keys");
    ASSERT_TRUE(StepUntil([] { return Keyboard() != nullptr; }, 2));
    Step(2);
    EXPECT_TRUE(TyvelleASCII::Get()->alphaBoardUnsfhifted->IsActiveSelf());
    Type({"k"});
    EXPECT_EQ(Field()->GetText(), "k");
}

// Arrow keys walk the lit key round each row and between rows, keeping the key's place along the row; Return presses
// the lit key. In pointer mode nothing is lit.
TEST_F(TyvelleTest, ArrowKeysWalkTheKeysAndWrapAround) {
    OpenKeyboard();
    const Ref<TyvelleController> controller = TyvelleController::Get();
    EXPECT_TRUE(controller->IsMouse);
    EXPECT_EQ(SelectedName(), "");
    controller->IsMouse = false;
    controller->RefreshKeyboard(/*firstTime=*/true);
    EXPECT_EQ(SelectedName(), "q");

    struct Case {
        Engine::Key key;
        const char* lands;
    };
    // Rows of the letters: q..p and erase (11), a..l (9), capitals z..m and "-" (9), figures, Cyrillic, space, done.
    using Engine::Key;
    const Case walk[] = {{Key::Left, "BACKSPACE"}, {Key::Right, "q"}, {Key::Up, "ALT"}, {Key::Down, "q"},
                         {Key::Right, "w"},        {Key::Down, "s"},  {Key::Down, "z"}, {Key::Down, "LANG"},
                         {Key::Down, "t"},         {Key::Left, "r"},  {Key::Left, "e"}};
    for (const Case& step : walk) {
        input.PressKey(step.key);
        EXPECT_EQ(SelectedName(), step.lands) << Engine::Keyboard::NameOf(step.key);
    }
    input.PressKey(Engine::Key::Return);
    EXPECT_EQ(Field()->GetText(), "e");
    controller->IsMouse = true;
    controller->RefreshKeyboard(/*firstTime=*/false);
    EXPECT_EQ(SelectedName(), "");
    EXPECT_EQ(controller->CursorPos().x, -1);
}

// Opening by name gives the keyboard bound to that object: the same one again, or a new one for another object.
TEST_F(TyvelleTest, OpeningForTheSameObjectKeepsTheKeyboard) {
    OpenKeyboard();
    const Ref<SceneObject> canvas = Find("RenameProfile/Canvas");
    const Ref<Tyvelle> first = Tyvelle::Open(canvas, &Field()->Owner());
    ASSERT_TRUE(first);
    EXPECT_EQ(Tyvelle::Open(canvas, &Field()->Owner()), first);
    const Ref<SceneObject> label = Find(std::string(Paper) + "Keys/Label");
    const Ref<Tyvelle> second = Tyvelle::Open(canvas, label);
    Step();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    // A label has no field of its own: it still takes text, and the limit stays.
    second->SendKeyString("!");
    EXPECT_EQ(second->text(), "Keys!");
    EXPECT_EQ(*Tyvelle::textLimit, 14);
    ExpectError("has no input field");
}

} // namespace

namespace {

/// A field with the plain show button, which clears the text and leaves the keyboard's removal to itself.
class ShowKeyboardButtonTest : public GameTest {
protected:
    void Open() {
        LoadScene(R"({"Canvas": {}, "children": {
            "Events": {"EventSystem": {}, "PointerInputModule": {}},
            "Field": {"RectTransform": {}, "TextField": {"TextComponent": "Text", "CharacterLimit": 8},
                      "children": {"Text": {"RectTransform": {}, "Text": {}}}},
            "Show": {"RectTransform": {}, "Image": {}, "Button": {}, "ButtonBase": {},
                     "ShowKeyboardButton": {"KeyboardPrefab": "@Tyvelle/ScreenKeyboard", "InputObject": "../Field",
                                            "ClearTextOnShow": true}},
            "Hide": {"RectTransform": {}, "Image": {}, "Button": {}, "ButtonBase": {}, "qvButtonCloseKeyboard": {}}}})",
                  "Form");
        Find<UI::TextField>("Form/Field")->SetText("Old");
        Find<ButtonBase>("Form/Show")->Click();
        ASSERT_TRUE(StepUntil([] { return ShowKeyboardButton::GetVirtualKeyboard() != nullptr; }, 1));
        Step();
    }
};

TEST_F(ShowKeyboardButtonTest, DoneRemovesTheSharedKeyboardAFrameLater) {
    Open();
    EXPECT_EQ(Find<UI::TextField>("Form/Field")->GetText(), "");
    EXPECT_EQ(*Tyvelle::textLimit, 8);
    const Ref<TyvelleASCII> boards = TyvelleASCII::Get();
    boards->OnKeyDown(boards->alphaBoardUnsfhifted->FindChild("Row0/q"));
    EXPECT_EQ(Find<UI::TextField>("Form/Field")->GetText(), "q");
    boards->OnKeyDown(boards->alphaBoardUnsfhifted->FindChild("Row3/DONE"));
    EXPECT_TRUE(ShowKeyboardButton::GetVirtualKeyboard());
    Step(2);
    EXPECT_FALSE(ShowKeyboardButton::GetVirtualKeyboard());
    EXPECT_FALSE(Tyvelle::IsOpen());
}

TEST_F(ShowKeyboardButtonTest, TheCloseButtonRemovesTheTaggedKeyboard) {
    Open();
    Find<ButtonBase>("Form/Hide")->Click();
    Step();
    EXPECT_FALSE(Tyvelle::IsOpen());
}

} // namespace
