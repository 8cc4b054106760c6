/*
 * Follows packs from their source, a plain folder or a web server, into the Packs folder below the
 * data folder. The packSource setting picks the source and can change within a run. Retrieve,
 * DownloadSize and ConfirmMobileData return operations that end in a later frame, so a test steps
 * with AwaitEnd before it reads the result. PacksFolder then shows whether a failed or canceled
 * transfer left anything behind. The last tests cover waiting for Wi-Fi and the question about
 * mobile data.
 */
#include "Engine/Services/Net/PackStore.h"

#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Net/LoopbackServer.h"
#include "Engine/Services/Net/ZipFixture.h"
#include "Engine/Services/Platform/Reachability.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

class PackStoreTest : public GameTest {
protected:
    PackStoreTest() { Launch(); }

    /// Waits for the end, which never comes inside the call that asked.
    template <class Operation> void AwaitEnd(const std::shared_ptr<Operation>& operation, double mostSeconds = 10) {
        // This fails for an operation that ended while frames were stepped for something else, so
        // call it before stepping past the end.
        EXPECT_FALSE(operation->IsDone());
        WaitUntil([&] { return operation->IsDone(); }, mostSeconds);
    }

    /// Nothing but installed packs is left in the data folder's packs.
    std::vector<std::string> PacksFolder() const {
        std::vector<std::string> names;
        // With the error code, a Packs folder that does not exist yet gives an empty list and no
        // exception.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(data.Path() / "Packs", error)) {
            names.push_back(entry.path().filename());
        }
        // The order of directory entries is not defined, and the tests compare whole lists.
        std::ranges::sort(names);
        return names;
    }

    const std::string part1 = MakeZip({{"scenes/Part1_Hall.json", "{}"}, {"resources/Items/Key.json", "{}"}});
    // The spaces are stored uncompressed, so this archive is over 300000 bytes and takes many
    // pieces to send.
    const std::string part2 = MakeZip({{"scenes/Part2_Yard.json", std::string(300000, ' ')}});
};

TEST_F(PackStoreTest, DeliversFromAFolderAndNeverCountsADamagedArchive) {
    const TemporaryFolder source;
    source.Write("Part1.zip", part1);
    source.Write("Part2.zip", part2);
    // The closing record of a zip without a comment takes 22 bytes, so cutting 40 removes it along
    // with the last 18 bytes of the directory.
    source.Write("Broken.zip", part2.substr(0, part2.size() - 40));
    source.Write("Garbage.zip", "not an archive at all");

    const auto unset = Packs::Retrieve("Part1");
    AwaitEnd(unset);
    EXPECT_EQ(unset->ErrorCode(), PackError::NotFound) << "out of the box there is no source";

    // The calls below use the new source without a relaunch.
    ASSERT_TRUE(Settings::Set("packSource", source.Path().string()));
    EXPECT_FALSE(Packs::IsDownloaded("Part1"));
    // Gives the bytes still to be fetched: the whole archive now, and 0 once the pack is
    // installed.
    const auto size = Packs::DownloadSize("Part1");
    AwaitEnd(size);
    EXPECT_EQ(size->Bytes(), part1.size());

    const auto request = Packs::Retrieve("Part1");
    EXPECT_EQ(Packs::Retrieve("Part1"), request) << "one transfer per pack";
    AwaitEnd(request);
    ASSERT_EQ(request->Status(), PackStatus::Available) << request->Error();
    EXPECT_TRUE(Packs::IsDownloaded("Part1"));
    EXPECT_EQ(request->Location().file, data.Path() / "Packs/Part1.zip");
    EXPECT_EQ(request->Location().offset, 0u);
    EXPECT_EQ(data.Read("Packs/Part1.zip"), part1);
    const auto after = Packs::DownloadSize("Part1");
    AwaitEnd(after);
    EXPECT_EQ(after->Bytes(), 0u);

    // "../Part1" would lead out of the folder. It and the empty name are reported as invalid, not
    // as missing.
    const std::vector<std::pair<std::string, PackError>> failures = {
        {"Broken", PackError::Damaged},       {"Garbage", PackError::Damaged}, {"Missing", PackError::NotFound},
        {"../Part1", PackError::InvalidName}, {"", PackError::InvalidName},
    };
    for (const auto& [pack, error] : failures) {
        SCOPED_TRACE(pack);
        const auto failed = Packs::Retrieve(pack);
        AwaitEnd(failed);
        EXPECT_EQ(failed->Status(), PackStatus::Failed);
        EXPECT_EQ(failed->ErrorCode(), error);
        EXPECT_FALSE(Packs::IsDownloaded(pack));
    }
    EXPECT_EQ(PacksFolder(), std::vector<std::string>{"Part1.zip"});

    // Part1 is already installed and Part2 is not, and the batch succeeds with such a mix.
    const auto batch = Packs::RetrieveBatch({"Part1", "Part2"});
    AwaitEnd(batch);
    EXPECT_TRUE(batch->Succeeded());
    // One missing pack fails the batch as a whole, but Part2 keeps its own result. Requests come
    // in the order of the names.
    const auto partly = Packs::RetrieveBatch({"Part2", "Missing"});
    AwaitEnd(partly);
    EXPECT_TRUE(partly->Failed());
    EXPECT_EQ(partly->Requests()[0]->Status(), PackStatus::Available);

    // The next run has to clear this away, since the list below holds the two whole packs and
    // nothing else.
    data.Write("Packs/.Part3.zip.1234.0.part", "left by a crash");
    Relaunch();
    EXPECT_TRUE(Packs::IsDownloaded("Part2")) << "a pack stays for later runs";
    EXPECT_FALSE(Packs::IsDownloaded("Part3"));
    EXPECT_EQ(PacksFolder(), (std::vector<std::string>{"Part1.zip", "Part2.zip"}));
    EXPECT_TRUE(Packs::Remove("Part2"));
    EXPECT_FALSE(Packs::IsDownloaded("Part2"));
}

TEST_F(PackStoreTest, DeliversOverHttpWithProgressAndSurvivesCutsAndCancels) {
    // These two flags are switched between requests to change how the one handler behaves. They
    // are atomic because the server reads them on its own threads.
    std::atomic<bool> cut = false;
    std::atomic<bool> slow = false;
    LoopbackServer server; // after what its handler reads, so it stops first
    server.http.Get(R"(/packs/(\w+)\.zip)", [&](const httplib::Request& request, httplib::Response& response) {
        // Part2 and Part3 share the same bytes, and any other name gets a 404.
        const std::string body = request.matches[1] == "Part2" || request.matches[1] == "Part3" ? part2 : "";
        if (body.empty()) {
            response.status = 404;
            return;
        }
        // The body is captured by value because the provider runs on after the handler's local
        // variables are gone.
        response.set_content_provider(body.size(), "application/zip",
                                      [&, body](size_t offset, size_t, httplib::DataSink& sink) {
                                          // The archive has 300142 bytes, half of which is 150071.
                                          // Offsets up to 147456 still pass, so ten pieces or
                                          // 163840 bytes go out before the reply breaks off.
                                          if (cut && offset > body.size() / 2) return false;
                                          // Nineteen pieces at 50 ms take almost a second, which
                                          // leaves time to cancel. At 2 ms the transfer is short
                                          // but still spread out enough to watch its progress.
                                          server.Nap(slow ? 50ms : 2ms);
                                          const size_t piece = std::min<size_t>(16384, body.size() - offset);
                                          sink.write(body.data() + offset, piece);
                                          return !server.stopping;
                                      });
    });
    server.Start();
    ASSERT_TRUE(Settings::Set("packSource", server.Url("/packs")));

    const auto size = Packs::DownloadSize("Part2");
    AwaitEnd(size);
    EXPECT_EQ(size->Bytes(), part2.size());

    const auto request = Packs::Retrieve("Part2");
    std::vector<float> progress;
    WaitUntil([&] {
        if (progress.empty() || progress.back() != request->Progress()) progress.push_back(request->Progress());
        return request->IsDone();
    });
    ASSERT_EQ(request->Status(), PackStatus::Available) << request->Error();
    EXPECT_GT(progress.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(request->DownloadedBytes(), part2.size());
    EXPECT_EQ(data.Read("Packs/Part2.zip"), part2);

    cut = true;
    const auto truncated = Packs::Retrieve("Part3");
    AwaitEnd(truncated);
    // A connection cut short is reported as a network failure and not as a damaged archive.
    EXPECT_EQ(truncated->ErrorCode(), PackError::Network);
    EXPECT_FALSE(Packs::IsDownloaded("Part3"));

    cut = false;
    slow = true;
    const auto canceled = Packs::Retrieve("Part3");
    // Canceling only after the first bytes makes sure that there is a partial transfer to clean
    // up.
    WaitUntil([&] { return canceled->DownloadedBytes() > 0; });
    canceled->Cancel();
    AwaitEnd(canceled);
    EXPECT_EQ(canceled->Status(), PackStatus::Canceled);
    EXPECT_EQ(canceled->ErrorCode(), PackError::Canceled);

    // The server's 404 must give the same error code as a file missing from a source folder.
    const auto missing = Packs::Retrieve("Part9");
    AwaitEnd(missing);
    EXPECT_EQ(missing->ErrorCode(), PackError::NotFound);
    EXPECT_EQ(PacksFolder(), std::vector<std::string>{"Part2.zip"}) << "nothing half made stays";

    slow = false;
    const auto retried = Packs::Retrieve("Part3");
    AwaitEnd(retried);
    EXPECT_TRUE(retried->Succeeded()) << "a later try starts again from the beginning";
}

TEST_F(PackStoreTest, WaitsForWifiUntilThePlayerAllowsMobileData) {
    // Counts the pack requests that reach the server, which shows whether anything was fetched
    // while only mobile data was available.
    std::atomic<int> fetched = 0;
    LoopbackServer server; // after what its handler reads, so it stops first
    server.http.Get(R"(/packs/(\w+)\.zip)", [&](const httplib::Request&, httplib::Response& response) {
        ++fetched;
        response.set_content(part2, "application/zip");
    });
    server.Start();
    ASSERT_TRUE(Settings::Set("packSource", server.Url("/packs")));
    // Set before Retrieve, because the request's very first status is checked below.
    Network::OverrideReachability(Reachability::Carrier);

    const auto waiting = Packs::Retrieve("Part2");
    EXPECT_EQ(waiting->Status(), PackStatus::WaitingForWifi);
    const auto unasked = Packs::ConfirmMobileData();
    AwaitEnd(unasked);
    EXPECT_FALSE(unasked->Allowed()) << "with nobody to ask, the answer is no";
    // Gives the waiting pack half a second in which a refused question might wrongly start it.
    StepSeconds(0.5);
    EXPECT_EQ(waiting->Status(), PackStatus::WaitingForWifi);

    // The game's dialog: it keeps the answer until the player chooses.
    int asked = 0;
    // Kept outside the asker, so that the test can answer some frames later, as a player would.
    Callback<bool> answer;
    Packs::SetMobileDataAsker([&](Callback<bool> give) {
        ++asked;
        answer = give;
    });
    const auto declined = Packs::ConfirmMobileData();
    EXPECT_EQ(Packs::ConfirmMobileData(), declined) << "one question at a time";
    StepSeconds(0.2);
    EXPECT_FALSE(declined->IsDone()) << "open until the player answers";
    answer(false);
    // A dialog that answers twice must not turn a no into a yes.
    answer(true);
    AwaitEnd(declined);
    EXPECT_FALSE(declined->Allowed()) << "only the first answer counts";
    EXPECT_FALSE(Packs::IsMobileDataAllowed());
    StepSeconds(0.2);
    EXPECT_EQ(waiting->Status(), PackStatus::WaitingForWifi);
    EXPECT_EQ(waiting->DownloadedBytes(), 0u);

    // The network change alone sets the waiting request going, with no second Retrieve.
    Network::OverrideReachability(Reachability::LocalNetwork);
    AwaitEnd(waiting);
    EXPECT_EQ(waiting->Status(), PackStatus::Available) << waiting->Error();

    Network::OverrideReachability(Reachability::Carrier);
    const auto canceled = Packs::Retrieve("Part3");
    // Canceled while still waiting, with no transfer to stop. The request must end all the same.
    canceled->Cancel();
    AwaitEnd(canceled);
    EXPECT_EQ(canceled->Status(), PackStatus::Canceled);
    EXPECT_EQ(fetched, 1) << "nothing went over the carrier's network";

    const TemporaryFolder folder;
    folder.Write("Part4.zip", part1);
    // The carrier network stays in force, so the only change is the kind of source.
    ASSERT_TRUE(Settings::Set("packSource", folder.Path().string()));
    const auto copied = Packs::Retrieve("Part4");
    EXPECT_EQ(copied->Status(), PackStatus::Downloading) << "a folder costs nothing to read";
    AwaitEnd(copied);
    ASSERT_TRUE(Settings::Set("packSource", server.Url("/packs")));

    // Asked for before the player agrees: a yes must also release requests that are already
    // waiting.
    const auto allowedLater = Packs::Retrieve("Part3");
    EXPECT_EQ(allowedLater->Status(), PackStatus::WaitingForWifi);
    // This asker answers before it returns, yet AwaitEnd still expects the question to end in a
    // later frame.
    Packs::SetMobileDataAsker([&](Callback<bool> give) {
        ++asked;
        give(true);
    });
    const auto allowed = Packs::ConfirmMobileData();
    AwaitEnd(allowed);
    EXPECT_TRUE(allowed->Allowed());
    AwaitEnd(allowedLater);
    EXPECT_EQ(allowedLater->Status(), PackStatus::Available) << allowedLater->Error();
    // Ends with yes without calling the asker. The two counted questions are the declined one and
    // the allowed one.
    const auto again = Packs::ConfirmMobileData();
    AwaitEnd(again);
    EXPECT_TRUE(again->Allowed());
    EXPECT_EQ(asked, 2) << "a yes lasts for the run";
    EXPECT_EQ(PacksFolder(), (std::vector<std::string>{"Part2.zip", "Part3.zip", "Part4.zip"}));
}

TEST_F(PackStoreTest, AQuestionWhoseDialogIsGoneEndsAsNo) {
    const Ref<SceneObject> dialog = SceneObject::Create("Dialog");
    // The asker is bound to the dialog object and does nothing with the question, so no answer
    // will ever come from it.
    Packs::SetMobileDataAsker({dialog, [] {}});
    const auto question = Packs::ConfirmMobileData();
    StepSeconds(0.1);
    EXPECT_FALSE(question->IsDone());
    // Once the dialog is destroyed nobody can answer, and the question must end instead of staying
    // open.
    DestroyNow(dialog);
    AwaitEnd(question);
    EXPECT_FALSE(question->Allowed());
}

} // namespace
