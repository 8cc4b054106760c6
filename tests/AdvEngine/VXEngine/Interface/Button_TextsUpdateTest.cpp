/*
 * Checks a button that reads the localization file again while the scene is up. The fixture shows
 * one translated title; a case rewrites the file, clicks, and compares the button's label and the
 * title before and after. One case follows the update frame by frame, the other gives it a file
 * that cannot be parsed.
 */
#include "AdvEngine/VXEngine/Interface/Button_TextsUpdate.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Text.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

constexpr Vec2 kButton{640, 360};

class TextsUpdate : public GameTest {
protected:
    void SetUp() override {
        WriteResource("Localization/English.json", R"({"Menu/Title": "The Register"})");
        LoadScene(R"({"Canvas": {}, "children": {
            "Events": {"EventSystem": {}, "PointerInputModule": {}},
            "Update": {"RectTransform": {"SizeDelta": [240, 60]}, "Image": {}, "Button": {}, "ButtonBase": {},
                       "Button_TextsUpdate": {"ButtonText": "Label"},
                       "children": {"Label": {"Text": {}}}},
            "Title": {"Text": {}, "Localize": {"Term": "Menu/Title"}}}})");
        Step(3);
    }
    static std::string Label() { return Find<UI::Text>("Test/Update/Label")->GetText(); }
    static std::string Title() { return Find<UI::Text>("Test/Title")->GetText(); }

    InputDriver input{[this] { Step(); }};
};

TEST_F(TextsUpdate, ReadsTheTextsAgainAndSaysSoOnItsLabel) {
    EXPECT_EQ(Label(), "Update texts");
    EXPECT_EQ(Title(), "The Register");
    WriteResource("Localization/English.json", R"({"Menu/Title": "The Infirmary Register"})");
    // Press and release are injected with no frame between them and a single Step follows, so the
    // short-lived "Updating..." can be seen before the work is done.
    Engine::InputInjection::MouseButton(kButton, 0, true);
    Engine::InputInjection::MouseButton(kButton, 0, false);
    Step();
    EXPECT_EQ(Label(), "Updating...");
    // A second click while it works starts nothing more.
    input.Click(kButton);
    Step();
    EXPECT_EQ(Label(), "Update texts");
    EXPECT_EQ(Title(), "The Infirmary Register");
}

TEST_F(TextsUpdate, ASourceThatCannotBeReadKeepsThePresentTextsAndFreesTheButton) {
    ExpectError("parse error");
    ExpectError("the texts stay as they are");
    // The JSON stops after the colon, so it cannot be parsed. Both expected errors are announced
    // before the click that causes them.
    WriteResource("Localization/English.json", R"({"Menu/Title": )");
    input.Click(kButton);
    Step();
    EXPECT_EQ(Label(), "Update texts");
    EXPECT_EQ(Title(), "The Register");
    // Asks the table as well as the label, since a label could keep its old text over an emptied
    // table.
    EXPECT_EQ(UI::Localization::Translate("Menu/Title"), "The Register");
    EXPECT_FALSE(Find<Button_TextsUpdate>("Test/Update")->IsUpdating());
}

} // namespace
