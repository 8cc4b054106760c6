/*
 * Runs the engine's HTTP client against a real server on the loopback address and checks what
 * callers get to see. A test registers its handlers, starts the server and makes requests whose
 * callbacks fill an Outcome. Callbacks come while frames are stepped, so WaitForEnd steps until
 * the first one and then checks that no second follows. The failure cases also check that a bad
 * reply, limit, address or certificate ends in an error and leaves no partial file.
 */
#include "Engine/Services/Net/Http.h"

#include "Engine/Services/Net/LoopbackServer.h"
#include "Engine/Services/Platform/Reachability.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

class HttpTest : public GameTest {
protected:
    HttpTest() { Launch(); }

    /// Counts the calls of `done`, which must come once.
    struct Outcome {
        int calls = 0;
        bool succeeded = false;
        int status = 0;
        std::string body;
        std::string error;
    };

    // The callback holds a reference, so the Outcome must stay at the same address until the
    // request has ended. Calls are counted, not just flagged, so that a second one shows.
    HttpCallback Record(Outcome& outcome) {
        return [&outcome](const HttpRequest& request) {
            ++outcome.calls;
            outcome.succeeded = request.Succeeded();
            outcome.status = request.Status();
            outcome.body = request.Body();
            outcome.error = request.Error();
        };
    }

    /// Waits for the end, then a little longer to see that nothing comes twice.
    void WaitForEnd(const Outcome& outcome, double mostSeconds = 10) {
        // If the time runs out first, calls is still 0 and the check below fails.
        WaitUntil([&] { return outcome.calls > 0; }, mostSeconds);
        Step(3);
        EXPECT_EQ(outcome.calls, 1);
    }

    LoopbackServer server;
};

TEST_F(HttpTest, PostsFormFieldsInOrderAndGets) {
    // Echoes the content type and the raw body, so that the test can compare exactly what was
    // sent.
    server.http.Post("/api", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("Content-Type") + "\n" + request.body, "text/plain");
    });
    server.http.Get("/version", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("[1,2]", "application/json");
    });
    server.Start();

    Outcome posted;
    Outcome got;
    // The order given is kept, with b before a. "Sign In" becomes Sign+In, and the plus in "1+1"
    // becomes %2B because a bare plus would be read as a space. The two bytes of the accented
    // letter are escaped one by one, and an empty value still sends "a=".
    const auto post =
        Http::PostForm(server.Url("/api"), {{"ACTION_NAME", "Sign In"}, {"b", "&=\xC3\xA9"}, {"a", ""}, {"sum", "1+1"}},
                       Record(posted));
    Http::Get(server.Url("/version"), Record(got));
    Step();
    EXPECT_FALSE(post->IsDone()) << "ends in a later frame than the one that asked";
    WaitForEnd(posted);
    WaitForEnd(got);

    EXPECT_TRUE(posted.succeeded) << posted.error;
    EXPECT_EQ(posted.status, 200);
    EXPECT_EQ(posted.body, "application/x-www-form-urlencoded\nACTION_NAME=Sign+In&b=%26%3D%C3%A9&a=&sum=1%2B1");
    EXPECT_TRUE(got.succeeded);
    EXPECT_EQ(got.body, "[1,2]");
    EXPECT_EQ(Http::RunningCount(), 0);
}

TEST_F(HttpTest, RunsRequestsSideBySide) {
    // Each reply waits until all requests have arrived, which they only do when they run at once.
    constexpr int kRequests = 6;
    // Atomic because the handlers run on several server threads at once.
    std::atomic<int> arrived = 0;
    // The stopping flag lets a handler leave its wait at shutdown if the other requests never
    // arrive.
    server.http.Get(R"(/slot/(\d+))", [&](const httplib::Request& request, httplib::Response& response) {
        ++arrived;
        while (arrived < kRequests && !server.stopping) std::this_thread::sleep_for(2ms);
        response.set_content("slot " + request.matches[1].str(), "text/plain");
    });
    server.Start();

    // Sized in advance: each callback refers to its element, and a vector that grew would move
    // them.
    std::vector<Outcome> outcomes(kRequests);
    for (int i = 0; i < kRequests; ++i) Http::Get(server.Url("/slot/" + std::to_string(i)), Record(outcomes[i]));
    for (int i = 0; i < kRequests; ++i) {
        WaitForEnd(outcomes[i]);
        EXPECT_EQ(outcomes[i].body, "slot " + std::to_string(i));
    }
}

TEST_F(HttpTest, EveryFailureReachesItsCallerOnce) {
    server.http.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("<html>not here</html>", "text/html");
    });
    server.http.Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        // Five seconds is longer than both the stall limit of 1 and the total limit of 2 set
        // below, so the client has to give up first.
        server.Nap(5s);
        response.set_content("too late", "text/plain");
    });
    server.http.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
        // Announces 100000 bytes but delivers 50000. The second call comes with offset 50000 and
        // returns false, which breaks off the reply halfway.
        response.set_content_provider(100000, "application/octet-stream",
                                      [](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (offset > 0) return false;
                                          const std::string half(50000, 'x');
                                          sink.write(half.data(), half.size());
                                          return true;
                                      });
    });
    // Redirects to itself, so only the limit on redirects ends it.
    server.http.Get("/loop",
                    [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });
    // The first address is a web address, so checking only what the caller passed in would not
    // stop this one.
    server.http.Get("/elsewhere", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("file:///etc/passwd");
    });
    server.Start();

    const HttpLimits quick{.connectSeconds = 2, .stallSeconds = 1, .totalSeconds = 2, .mostRedirects = 3};
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"refused", "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/"},
        {"error page", server.Url("/missing")},
        {"slow", server.Url("/slow")},
        {"cut mid-body", server.Url("/cut")},
        {"endless redirects", server.Url("/loop")},
        {"redirect to a file", server.Url("/elsewhere")},
        {"file scheme", "file:///etc/passwd"},
        {"other scheme", "ftp://127.0.0.1/"},
        {"no address", ""},
    };
    std::vector<Outcome> outcomes(cases.size());
    // All cases start before the first wait. They overlap, and each failure must still find its
    // own Outcome.
    for (size_t i = 0; i < cases.size(); ++i) Http::Get(cases[i].second, Record(outcomes[i]), quick);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        WaitForEnd(outcomes[i]);
        EXPECT_FALSE(outcomes[i].succeeded);
        EXPECT_FALSE(outcomes[i].error.empty());
    }
    // Index 1 is the error page: the request counts as failed, but the caller can still read the
    // status.
    EXPECT_EQ(outcomes[1].status, 404);
    EXPECT_EQ(Http::RunningCount(), 0);

    // The server is still running and would answer 404, so the error text below shows that the
    // request ended because of the override.
    Network::OverrideReachability(Reachability::None);
    Outcome offline;
    Http::Get(server.Url("/missing"), Record(offline));
    WaitForEnd(offline);
    EXPECT_EQ(offline.error, "There is no network");
}

TEST_F(HttpTest, DownloadsWithProgressAndCancels) {
    // Sixteen chunks of 32768 bytes make 524288 bytes. Each chunk is filled with its own letter,
    // from 'a' for the first to 'p' for the sixteenth, so the first and last bytes show that both
    // ends are in place.
    constexpr size_t kChunk = 32 * 1024;
    constexpr size_t kSize = 16 * kChunk;
    server.http.Get("/pack", [&](const httplib::Request& request, httplib::Response& response) {
        // Captured by value below, because the content provider still runs after this handler has
        // returned. A slow reply takes at least 16 times 100 ms, or 1.6 seconds, well past the
        // limit of 0.5 seconds used further down.
        const bool slow = request.has_param("slow");
        response.set_content_provider(
            kSize, "application/zip", [&, slow](size_t offset, size_t, httplib::DataSink& sink) {
                server.Nap(slow ? 100ms : 5ms);
                const std::string chunk(std::min(kChunk, kSize - offset), static_cast<char>('a' + offset / kChunk));
                sink.write(chunk.data(), chunk.size());
                return !server.stopping;
            });
    });
    server.Start();

    const std::filesystem::path file = data.Path() / "Downloads" / "pack.zip";
    Outcome downloaded;
    const auto download = Http::Download(server.Url("/pack"), file, Record(downloaded));
    std::vector<float> progress;
    WaitUntil([&] {
        // Only changes are recorded, so more than three entries means that values between the
        // start and the end were seen.
        if (progress.empty() || progress.back() != download->Progress()) progress.push_back(download->Progress());
        return downloaded.calls > 0;
    });
    EXPECT_TRUE(downloaded.succeeded) << downloaded.error;
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_GT(progress.size(), 3u) << "progress is seen along the way";
    EXPECT_EQ(download->ExpectedBytes(), kSize);
    EXPECT_EQ(download->ReceivedBytes(), kSize);
    // A download goes to its file, and the callback's body stays empty.
    EXPECT_TRUE(downloaded.body.empty());
    const std::string contents = data.Read("Downloads/pack.zip");
    ASSERT_EQ(contents.size(), kSize);
    EXPECT_EQ(contents.front(), 'a');
    EXPECT_EQ(contents.back(), 'p');

    // A canceled download, and one cut off by its time limit, leave the earlier file whole and nothing beside it.
    Outcome canceled;
    Outcome timedOut;
    const auto slow = Http::Download(server.Url("/pack?slow"), file, Record(canceled));
    Http::Download(server.Url("/pack?slow"), file, Record(timedOut), {.totalSeconds = 0.5});
    // Waits for the first bytes, so that the cancel hits a transfer that is under way.
    WaitUntil([&] { return slow->ReceivedBytes() > 0; });
    slow->Cancel();
    WaitForEnd(canceled);
    WaitForEnd(timedOut);
    EXPECT_FALSE(canceled.succeeded);
    EXPECT_FALSE(timedOut.succeeded);
    EXPECT_EQ(data.Read("Downloads/pack.zip"), contents);
    // One entry in the folder means that neither stopped download left a partial file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

    // A file where the folder should be: nothing can be written.
    data.Write("Blocked", "a file");
    Outcome unwritable;
    Http::Download(server.Url("/pack"), data.Path() / "Blocked" / "pack.zip", Record(unwritable));
    WaitForEnd(unwritable);
    EXPECT_FALSE(unwritable.succeeded);
    EXPECT_EQ(unwritable.error, "The file could not be written");
}

TEST_F(HttpTest, RefusesAServerWhoseCertificateIsNotTrusted) {
    const std::string certificate = (data.Path() / "certificate.pem").string();
    const std::string key = (data.Path() / "key.pem").string();
    const std::string made = fmt::format(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
        "-keyout {} -out {} 2>/dev/null",
        key, certificate);
    ASSERT_EQ(std::system(made.c_str()), 0);
    LoopbackServer secure(certificate, key);
    secure.http.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("secret", "text/plain");
    });
    secure.Start();

    Outcome outcome;
    Http::Get(secure.Url("/"), Record(outcome));
    WaitForEnd(outcome);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_THAT(outcome.error, testing::HasSubstr("certificate"));
    EXPECT_TRUE(outcome.body.empty());
}

TEST_F(HttpTest, RecognisesWebAddressesAndEscapesForms) {
    EXPECT_TRUE(Http::IsWebUrl("http://a.example/x"));
    EXPECT_TRUE(Http::IsWebUrl("HTTPS://a.example"));
    for (const char* url : {"", "http://", "file:///etc", "ftp://a", "javascript:alert(1)", "httpx://a", "a.example"}) {
        EXPECT_FALSE(Http::IsWebUrl(url)) << url;
    }
    // Letters, digits and - _ . * stay as they are and a space becomes a plus. Other bytes turn
    // into a percent sign and two upper-case hex digits, so the newline gives %0A.
    EXPECT_EQ(Http::FormEscape("a-b_c.d*e f~/\n"), "a-b_c.d*e+f%7E%2F%0A");
    EXPECT_EQ(Http::EncodeForm({}), "");
    // A repeated name is sent twice and not merged.
    EXPECT_EQ(Http::EncodeForm({{"k y", "v&"}, {"k y", ""}}), "k+y=v%26&k+y=");
}

} // namespace
