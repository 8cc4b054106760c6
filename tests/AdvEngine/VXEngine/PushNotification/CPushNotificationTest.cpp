/*
 * Feeds push messages, given as key and value pairs, to CPushNotification and checks what each
 * kind leads to. A message that arrives before the main menu has started is kept as pending, and
 * raising OnMainMenuStart acts on it; later ones are acted on at once. That is why tests that need
 * an immediate effect raise the event first. Popups are seen through the stored text keys, links
 * through a recording program that stands in for the browser.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/PushNotification/CPushNotifDialogue.h"
#include "AdvEngine/VXEngine/PushNotification/CPushNotification.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Services/Platform/Process.h"
#include "Engine/UI/Text.h"
#include "_AddressableAssets/Common/MainMenu.h"

using namespace VX;
using Kind = CPushNotification::ePNType;

namespace {

class PushMessages : public GameTest {
protected:
    void SetUp() override {
        WriteScene("Banner", R"({"RootObject": {"sceneType": "Interface"}})");
        Launch();
        CPushNotification::Initialize();
        // Setting up may still be under way when Initialize returns, so the tests wait until it
        // reports ready.
        ASSERT_TRUE(StepUntil([] { return CPushNotification::IsSetUp(); }, 5));
    }

    /// Links go to a program that writes what it was given, so that the test sees the one argument.
    std::filesystem::path UseRecordingOpener() {
        std::filesystem::path record = data.Path() / "opened.txt";
        // After sh -c the first extra argument becomes $0, here the record's path, and the link
        // follows as $1. $# then counts the links alone, so a correct call records "1|" and the
        // link. Writing to a .part file and renaming it means the record never appears half
        // written.
        Desktop::SetOpener(
            {"sh", "-c", R"(printf '%s|%s' "$#" "$1" > "$0.part" && mv "$0.part" "$0")", record.string()});
        return record;
    }
};

// There is room for one waiting message: the popup takes the place of OurGames, whose scene Banner
// must therefore not be loaded later.
TEST_F(PushMessages, AMessageWaitsForTheMainMenuAndTheLastOneWins) {
    CPushNotification::OnMessageReceived({{"pnType", "OurGames"}});
    CPushNotification::OnMessageReceived(
        {{"pnType", "ShowPopup"}, {"popupLable", "Push/Caption"}, {"popapInfo", "Push/Body"}});
    EXPECT_EQ(CPushNotification::PendingType(), Kind::ShowPopup);
    // The keys stay empty while the message waits; they are filled when it is acted on.
    EXPECT_EQ(CPushNotification::locKeyCaption(), "");

    QV1::MainMenu::OnMainMenuStart.Raise();
    EXPECT_EQ(CPushNotification::PendingType(), Kind::None);
    EXPECT_EQ(CPushNotification::locKeyCaption(), "Push/Caption");
    EXPECT_EQ(CPushNotification::locKeyBody(), "Push/Body");
    Step(3);
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Banner")) << "the replaced message is gone";

    // From then on a message is acted on as it comes; a kind may be given by its number.
    CPushNotification::OnMessageReceived({{"pnType", "4"}, {"popupLable", "Push/Other"}});
    EXPECT_EQ(CPushNotification::locKeyCaption(), "Push/Other");
    // A field the message leaves out is cleared, so the body of the earlier popup does not linger.
    EXPECT_EQ(CPushNotification::locKeyBody(), "");
    // A body without a caption is not taken up, and both keys end up empty.
    CPushNotification::OnMessageReceived({{"pnType", "ShowPopup"}, {"popapInfo", "Push/Body"}});
    EXPECT_EQ(CPushNotification::locKeyCaption(), "");
    EXPECT_EQ(CPushNotification::locKeyBody(), "");

    CPushNotification::OnMessageReceived({{"pnType", "1"}});
    EXPECT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Banner"); }, 5));
    EXPECT_EQ(CPushNotification::PendingType(), Kind::None);
}

// Kinds are matched with exact case, so "openlink" is unknown, and a message with no pnType is
// dropped even if it carries a link.
TEST_F(PushMessages, AMessageOfNoKnownKindIsDropped) {
    CPushNotification::OnMessageReceived({{"pnType", "Lantern"}});
    CPushNotification::OnMessageReceived({{"pnType", "openlink"}});
    CPushNotification::OnMessageReceived({{"pnLink", "https://example.org"}});
    EXPECT_EQ(CPushNotification::PendingType(), Kind::None);
}

TEST_F(PushMessages, OnlyWebLinksAreOpenedAsOneArgument) {
    const std::filesystem::path record = UseRecordingOpener();
    QV1::MainMenu::OnMainMenuStart.Raise();
    // The semicolon, the blank and the $(id) would split or change the text if a shell read it;
    // the record must show the whole link unchanged as one argument.
    const std::string link = "https://mournvale.example/news?a=1;touch x $(id)";
    CPushNotification::OnMessageReceived({{"pnType", "OpenLink"}, {"pnLink", link}});
    // The opener runs as a separate process, so its file can be read only after it has ended.
    WaitUntil([&] { return Process::RunningCount() == 0; });
    EXPECT_EQ(data.Read("opened.txt"), "1|" + link);

    // With the earlier record gone, a file found at the end could only come from one of the
    // refused links.
    std::filesystem::remove(record);
    for (const char* refused : {"file:///etc/passwd", "mailto:someone@example.org", "-e http://a", "javascript:x",
                                "http://a.example/\nline", "sh -c id"}) {
        CPushNotification::OnMessageReceived({{"pnType", "3"}, {"pnLink", refused}});
        EXPECT_EQ(CPushNotification::PendingType(), Kind::None) << refused;
    }
    CPushNotification::OnMessageReceived({{"pnType", "OpenLink"}, {"pnLink", ""}});
    CPushNotification::OnMessageReceived({{"pnType", "OpenLink"}});
    EXPECT_EQ(Process::RunningCount(), 0);
    Step(2);
    EXPECT_FALSE(std::filesystem::exists(record));
    // The six refused links are logged once each, while the empty and the missing link are passed
    // over without this line.
    EXPECT_EQ(CountLogged("a pushed link that is no http or https address is ignored"), 6);
}

TEST_F(PushMessages, TheDialogueShowsTheStoredTermsTranslated) {
    WriteResource("Localization/English.json", R"({"Push/Caption": "A new chapter", "Push/Body": "The wing is dry."})");
    QV1::MainMenu::OnMainMenuStart.Raise();
    CPushNotification::OnMessageReceived(
        {{"pnType", "ShowPopup"}, {"popupLable", "Push/Caption"}, {"popapInfo", "Push/Body"}});
    // The scene is loaded after the message, so the dialogue has to fetch the stored keys itself
    // and put their translations into its two texts.
    LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "CPushNotifDialogue": {"textCaption": "Caption",
        "textBody": "Body"}, "children": {"Caption": {"Text": {}}, "Body": {"Text": {}}}})",
              "PushDialogue");
    Step(2);
    EXPECT_EQ(Find<UI::Text>("PushDialogue/Caption")->GetText(), "A new chapter");
    EXPECT_EQ(Find<UI::Text>("PushDialogue/Body")->GetText(), "The wing is dry.");
}

} // namespace
