/*
 * Opens the report form in a running game, fills it in and presses its buttons with injected
 * clicks, then looks at the folder where reports are filed. The fixture waits until the form is
 * showing, and a valid submission ends with the form scene closing. Validation runs as the fields
 * change and again on sending, so a refused form stays open and files nothing. A replacement
 * report service covers failed sending. Address checking has its own test, which needs no game.
 */
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/Platforms/UserReportSystem.h"
#include "AdvEngine/Platforms/UserReporting/CustomUserReporting.h"
#include "AdvEngine/Platforms/UserReporting/EmailAddress.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Core/Jobs.h"
#include "Engine/Core/Json.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextField.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

/// A report service whose sending fails, as with no network.
class FailingReports final : public ReportService {
public:
    UserReport CreateReport() override { return {}; }
    std::shared_ptr<AsyncOperation> Send(UserReport) override {
        auto operation = std::make_shared<AsyncOperation>();
        // The failure comes in a later job, after Send has returned, so the caller has the
        // operation in hand before it fails.
        Jobs::Later([operation] { operation->Fail("no network"); });
        return operation;
    }
    int MostScreenshots() const override { return 3; }
};

class CustomUserReportingTest : public GameManagerFixture {
protected:
    void SetUp() override {
        Start();
        CustomUserReporting::ShowUserReportWindow();
        // The window opens as a scene, so it has to be loaded before the component can be found;
        // then the form must reach its showing state. The extra steps let the layout settle, since
        // Press relies on the bounds of the buttons.
        ASSERT_TRUE(StepUntil([] { return bool(Find("UserReport")); }));
        form = Find<CustomUserReporting>("UserReport");
        ASSERT_TRUE(StepUntil([this] { return form->State() == UserReportingState::ShowingForm; }));
        Step(2);
    }

    void Fill(const std::string& email, const std::string& description) {
        Find<UI::TextField>(std::string(kForm) + "Email")->SetText(email);
        Find<UI::TextField>(std::string(kForm) + "Description")->SetText(description);
    }
    // Clicks the middle of the named graphic, so the press passes through the input system and a
    // disabled or covered button would not react.
    void Press(const char* name) {
        input.Click(Vec2(Find<UI::Graphic>(std::string(kForm) + name)->WorldBounds().Center()));
    }
    static bool FormOpen() { return ScenesLoader::IsSceneLoaded("UserReport"); }
    std::vector<std::filesystem::path> Filed() const {
        // The directory iterator throws when the folder does not exist, and before the first
        // report there is none.
        if (!std::filesystem::exists(data.Path() / "Reports")) return {};
        return std::vector<std::filesystem::path>(std::filesystem::directory_iterator(data.Path() / "Reports"), {});
    }
    bool Logged(std::string_view text) const { return CountLogged(text) > 0; }

    static constexpr const char* kForm = "UserReport/Canvas/Frame/Paper/Form/";
    Ref<CustomUserReporting> form;
    InputDriver input{[this] { Step(); }};
};

} // namespace

TEST(EmailAddressTest, AnAddressNeedsANameAndADottedDomainInItsAsciiForm) {
    // The domain is judged after conversion to ASCII, so bücher.example passes. The last row holds
    // a byte that is not valid UTF-8 and must be refused, not crash the conversion.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"reader@archive.example", true},
        {"Reader@Archive.Example", true},
        {"reader@archive", false},
        {"reader@.example", false},
        {"@archive.example", false},
        {"reader archive@x.example", false},
        {"reader@@archive.example", false},
        {"", false},
        {"   ", false},
        {"leser@bücher.example", true},
        {"reader@archive.", false},
        {"reader@arch\xff.example", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(IsValidEmailAddress(text), valid) << text;
    EXPECT_EQ(DomainToAscii("bücher.example"), "xn--bcher-kva.example");
    // Conversion lowers the case as well, so differently typed forms of one domain come out the
    // same.
    EXPECT_EQ(DomainToAscii("München.DE"), "xn--mnchen-3ya.de");
}

TEST_F(CustomUserReportingTest, ABadAddressOrAnEmptyDescriptionIsRefusedAndTintedAndSendsNothing) {
    Fill("reader@archive", "The lamp went out.");
    Press("Send");
    // The log names the reason for the refusal: no sending is under way and a report exists, so
    // only the input check stopped it.
    EXPECT_TRUE(Logged("SubmitUserReport RETURN. IsSubmiting? False, CurrentUserReport == null? False, "
                       "InputValidation? False"));
    const Ref<UI::Graphic> email = Find<UI::Graphic>(std::string(kForm) + "Email");
    EXPECT_EQ(email->Color(), CustomUserReporting::InvalidColor);
    Fill("reader@archive.example", "");
    // The tint follows the text without another press: the corrected address turns white at once
    // and the emptied description takes the invalid colour.
    EXPECT_EQ(email->Color(), Rgba::White());
    EXPECT_EQ(Find<UI::Graphic>(std::string(kForm) + "Description")->Color(), CustomUserReporting::InvalidColor);
    Press("Send");
    // A description can also be too long; 100000 characters are refused like an empty one.
    Fill("reader@archive.example", std::string(100000, 'x'));
    Press("Send");
    // Gives a report sent by mistake the time to arrive before the checks that the form is open
    // and nothing was filed.
    StepSeconds(1);
    EXPECT_TRUE(FormOpen());
    EXPECT_TRUE(Filed().empty());
}

TEST_F(CustomUserReportingTest, AReportGoesOnceWithTheProfilesAndThePlayersAddressStaysOutOfTheLog) {
    Fill("reader@bücher.example", "The casket will not open.");
    Press("Send");
    // Called straight after the click, while the first sending is still under way, so it is turned
    // away and only one report is filed.
    form->SubmitUserReport();
    EXPECT_TRUE(Logged("SubmitUserReport RETURN. IsSubmiting? True"));
    EXPECT_TRUE(StepUntil([] { return !FormOpen(); }, 5));
    const std::vector<std::filesystem::path> filed = Filed();
    ASSERT_EQ(filed.size(), 1u);
    const Json report = Json::Parse(data.Read(filed[0] / "report.json"));
    EXPECT_EQ(report["description"].AsString(), "The casket will not open.");
    // The address travels in the summary of the report itself.
    EXPECT_EQ(report["summary"].AsString(), "reader@bücher.example");
    EXPECT_TRUE(std::filesystem::exists(filed[0] / "common_info.pfl"));
    // Searching for the part before the domain also catches the address if its domain had been
    // converted.
    EXPECT_EQ(CountLogged("reader@"), 0);
}

TEST_F(CustomUserReportingTest, AFailedSendingShowsTheErrorForFiveSecondsThenCloses) {
    // Replaced before Send is pressed, so the submission goes to the service that fails.
    Services::SetReports(std::make_unique<FailingReports>());
    Fill("reader@archive.example", "Stuck at the gate.");
    Press("Send");
    ASSERT_TRUE(StepUntil([this] { return form->IsShowingError(); }, 5));
    Step();
    EXPECT_TRUE(Find("UserReport/Canvas/Frame/Paper/Failed")->IsActiveSelf());
    // The error is still up after three seconds, and the next wait allows five more, which leaves
    // room for the five-second display to end.
    StepSeconds(3);
    EXPECT_TRUE(FormOpen());
    EXPECT_TRUE(StepUntil([] { return !FormOpen(); }, 5));
}

TEST_F(CustomUserReportingTest, WithEveryPictureHeldNoMoreCanBeAdded) {
    // Fills the client's own list with placeholder text up to the limit; the loop adds nothing if
    // the list is already full.
    UserReportingClient& client = UserReportingClient::Get();
    while (static_cast<int>(client.screenshots.size()) < client.MostScreenshots()) client.screenshots.push_back("png");
    // The button reflects the number of pictures only after the form has updated.
    Step(2);
    EXPECT_FALSE(Find<UI::Selectable>(std::string(kForm) + "AddPicture")->IsInteractable());
    // A direct call goes past the disabled button, so the limit has to hold inside the method too.
    form->AddScreenShot();
    Step(3);
    EXPECT_EQ(static_cast<int>(client.screenshots.size()), client.MostScreenshots());
}

// Uses the plain game fixture, because the one above opens the form during set-up.
TEST_F(GameManagerFixture, LeftControlWithF5OpensTheReportForm) {
    Start();
    ASSERT_TRUE(UserReportSystem::Instance());
    InputDriver input{[this] { Step(); }};
    // Control goes down and a step passes before F5, so the game sees it as held when F5 arrives.
    // It is released afterwards so that the injected state does not linger.
    InputInjection::KeyPress(Key::LeftCtrl, true);
    Step();
    input.PressKey(Key::F5);
    InputInjection::KeyPress(Key::LeftCtrl, false);
    EXPECT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("UserReport"); }, 5));
}
