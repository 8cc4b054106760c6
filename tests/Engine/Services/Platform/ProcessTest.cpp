#include "Engine/Services/Platform/Process.h"
#include "Engine/Services/Platform/Reachability.h"

#include "support/GameTest.h"

using namespace Engine;

namespace {

class ProcessTest : public GameTest {
protected:
    ProcessTest() { Launch(); }

    /// Opens with a program that writes what it was given to a file, so that the test sees the one argument.
    std::filesystem::path UseRecordingOpener() {
        std::filesystem::path record = data.Path() / "opened.txt";
        // With sh -c, the first argument after the script becomes $0, here the record's path, and
        // what Desktop appends becomes $1 onwards. The script writes the argument count, a bar and
        // the first argument, so "1|" at the start proves that there was just one. Writing to a
        // .part file and renaming it makes the record appear whole.
        Desktop::SetOpener(
            {"sh", "-c", R"(printf '%s|%s' "$#" "$1" > "$0.part" && mv "$0.part" "$0")", record.string()});
        return record;
    }
};

TEST_F(ProcessTest, StartsProgramsAndReportsTheirExit) {
    std::vector<int> codes;
    ASSERT_TRUE(Process::Start("sh", {"-c", "exit 3"}, [&](int code) { codes.push_back(code); }));
    ASSERT_TRUE(Process::Start("/bin/true", {}, [&](int code) { codes.push_back(code); }));
    EXPECT_TRUE(codes.empty()) << "the exit is reported in a later frame";
    WaitUntil([&] { return codes.size() == 2; });
    // The two programs run side by side and may end in either order.
    EXPECT_THAT(codes, testing::UnorderedElementsAre(3, 0));
    EXPECT_EQ(Process::RunningCount(), 0);

    // A program that cannot be started is told by the return value and one log line; its callback
    // stays silent, so codes keeps its two entries.
    EXPECT_FALSE(Process::Start("no-such-program-here", {}, [&](int code) { codes.push_back(code); }));
    Step(3);
    EXPECT_EQ(codes.size(), 2u);
    EXPECT_EQ(CountLogged("Could not start no-such-program-here"), 1);
}

TEST_F(ProcessTest, OpensOnlyWebAndMailAddressesAsOneArgument) {
    const std::filesystem::path record = UseRecordingOpener();
    // Holds a semicolon, command substitutions, quotes and an ampersand, which a shell would act
    // on. It can come back byte for byte only if it travels as a single argument.
    const std::string hostile = "https://a.example/?q=1;rm -rf ~ $(touch x) `id` 'quote\" & more";
    ASSERT_TRUE(Desktop::OpenUrl(hostile));
    WaitUntil([&] { return Process::RunningCount() == 0; });
    EXPECT_EQ(data.Read("opened.txt"), "1|" + hostile);

    ASSERT_TRUE(Desktop::OpenUrl("mailto:help@mournvale.example?subject=Hi"));
    WaitUntil([&] { return Process::RunningCount() == 0; });
    EXPECT_EQ(data.Read("opened.txt"), "1|mailto:help@mournvale.example?subject=Hi");

    // Covers other schemes, a leading dash that a program could read as an option, a mail address
    // without a recipient, an empty text and a line break inside an otherwise good address.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "-e http://a", "mailto:", "",
                                "http://a.example/\nline", "sms:123"}) {
        EXPECT_FALSE(Desktop::OpenUrl(refused)) << refused;
    }
    EXPECT_EQ(Process::RunningCount(), 0);

    // A folder is handed over as its bare path, not as a file address, and has to exist.
    ASSERT_TRUE(Desktop::OpenFolder(data.Path()));
    WaitUntil([&] { return Process::RunningCount() == 0; });
    EXPECT_EQ(data.Read("opened.txt"), "1|" + data.Path().string());
    EXPECT_FALSE(Desktop::OpenFolder(data.Path() / "missing"));
}

TEST_F(ProcessTest, JudgesReachabilityFromInterfaces) {
    const NetworkInterface loopback{"lo", true, true, true};
    // The samples around it differ from wired in one flag each: loopback in the second, wiredDown
    // in the first, linkLocalOnly in the third.
    const NetworkInterface wired{"eth0", true, false, true};
    const NetworkInterface wiredDown{"eth0", false, false, true};
    const NetworkInterface linkLocalOnly{"wlan0", true, false, false};
    // Carrier and dialUp have the same flags as wired, so the interface name alone sets them
    // apart.
    const NetworkInterface carrier{"wwan0", true, false, true};
    const NetworkInterface dialUp{"ppp0", true, false, true};
    // An interface counts only if it is up, is not the loopback and has more than a link-local
    // address. The last case lists the carrier first to show that a local network wins whatever
    // the order.
    const std::vector<std::pair<std::vector<NetworkInterface>, Reachability>> cases = {
        {{}, Reachability::None},
        {{loopback}, Reachability::None},
        {{loopback, wiredDown, linkLocalOnly}, Reachability::None},
        {{loopback, wired}, Reachability::LocalNetwork},
        {{carrier}, Reachability::Carrier},
        {{dialUp, loopback}, Reachability::Carrier},
        {{carrier, wired}, Reachability::LocalNetwork},
    };
    for (const auto& [interfaces, expected] : cases) {
        EXPECT_EQ(Network::Judge(interfaces), expected) << "case " << &interfaces - &cases.front().first;
    }

    const Reachability machine = Network::CurrentReachability();
    // Picks a value that differs from the machine's real one, so that the override is visible
    // wherever the test runs.
    const Reachability other = machine == Reachability::Carrier ? Reachability::None : Reachability::Carrier;
    Network::OverrideReachability(other);
    EXPECT_EQ(Network::CurrentReachability(), other);
    Relaunch();
    EXPECT_EQ(Network::CurrentReachability(), machine) << "the override ends with the run";
}

} // namespace
