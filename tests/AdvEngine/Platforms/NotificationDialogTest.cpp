/*
 * Queues two dialogs on one parent and answers them with real clicks, checking that the first
 * window is reused for the second dialog and destroyed after the last answer. The fixture writes
 * the window as a resource with two button slots, A on the left and B on the right. Answers fill
 * the slots in order, and each callback appends its label to a shared list, so the list shows both
 * which button fired and when.
 */
#include "support/GameTest.h"
#include "support/InputDriver.h"

#include "AdvEngine/Platforms/NotificationDialog.h"

using namespace Engine;

namespace {

class Dialogs : public GameTest {
protected:
    void SetUp() override {
        WriteResource("Interface/ProfileDialogs.json", R"({"Canvas": {}, "children": {
            "Events": {"EventSystem": {}, "PointerInputModule": {}},
            "Window": {"NotificationDialog": {"buttons": ["A", "B"]}, "children": {
                "A": {"RectTransform": {"AnchoredPosition": [-200, 0], "SizeDelta": [100, 60]}, "Image": {},
                      "Button": {}, "ButtonBase": {}, "NotificationDialogButton": {}},
                "B": {"RectTransform": {"AnchoredPosition": [200, 0], "SizeDelta": [100, 60]}, "Image": {},
                      "Button": {}, "ButtonBase": {}, "NotificationDialogButton": {}}}}}})");
        parent = LoadScene(R"({"RootObject": {"sceneType": "Interface"}})", "Hall");
    }

    // The label serves as button text and as the recorded answer. The callback keeps its own copy,
    // since it runs long after this call returns.
    NotificationDialogButtonData Answer(std::string label) {
        return {[this, label] { answers.push_back(label); }, label};
    }

    Ref<SceneObject> parent;
    std::vector<std::string> answers;
    InputDriver input{[this] { Step(); }};
};

TEST_F(Dialogs, QueuedDialogsAreAnsweredInTurnInOneWindow) {
    NotificationDialog::AddPopup(parent, "Keep the old save?", {Answer("keep"), Answer("drop")});
    NotificationDialog::AddPopup(parent, "Sign in?", {Answer("sign in")});
    const Ref<SceneObject> window = NotificationDialog::Window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsWithin(parent));
    EXPECT_EQ(NotificationDialog::QueuedCount(), 2u);
    Step(2);

    // Slot B sits 200 to the right of the centre at 640, so the click at 840 hits the second
    // answer, "drop".
    input.Click({640 + 200, 360});
    EXPECT_THAT(answers, testing::ElementsAre("drop"));
    EXPECT_EQ(NotificationDialog::Window(), window) << "the next dialog takes the same window";
    // It has one answer: the second slot goes, and stays gone.
    EXPECT_FALSE(window->FindChild("Window/B")->IsActiveSelf());

    // The single answer of the second dialog sits in slot A, at 640 - 200 = 440.
    input.Click({640 - 200, 360});
    EXPECT_THAT(answers, testing::ElementsAre("drop", "sign in"));
    EXPECT_EQ(NotificationDialog::QueuedCount(), 0u);
    Step();
    // The window is destroyed by the step after the queue empties, and the reference then tests
    // false.
    EXPECT_FALSE(window);
}

} // namespace
