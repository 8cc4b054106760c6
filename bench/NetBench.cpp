#include "BenchRun.h"

#include "Engine/Engine.h"
#include "Engine/Services/Net/Http.h"
#include "Engine/Services/Platform/Reachability.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Engine;

namespace {

/// The content-pack loop asks every two seconds; the answer reads the machine's interfaces.
void CurrentReachability(benchmark::State& state) {
    BenchRun bench;
    for (auto _ : state) benchmark::DoNotOptimize(Network::CurrentReachability());
}
BENCHMARK(CurrentReachability);

/// A frame while requests wait on a server that has not answered yet: what the network costs the frame when idle.
void FrameWithWaitingRequests(benchmark::State& state) {
    BenchRun bench;
    // A listening socket that never accepts: connections wait in its backlog.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 128) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        state.SkipWithError("no loopback socket to wait on");
        close(listener);
        return;
    }
    const std::string url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    for (int i = 0; i < state.range(); ++i) Http::Get(url, {}, {.stallSeconds = 0, .totalSeconds = 0});
    for (int i = 0; i < 10; ++i) bench.run.Step();
    for (auto _ : state) bench.run.Step();
    close(listener);
}
BENCHMARK(FrameWithWaitingRequests)->Arg(0)->Arg(20);

void EncodeAnalyticsForm(benchmark::State& state) {
    const HttpForm form = {{"ACTION_NAME", "SEND_EVENT"},
                           {"EVENT", "AdvEvent_ScreenVisit"},
                           {"PARAMS", R"({"AdvPar_SceneName":"Part1_Hall"})"},
                           {"CLIENT_ID", "-1"},
                           {"CLIENT_KEY", "abcdefgh"},
                           {"PACK_ID", "com.mournvale.game"}};
    for (auto _ : state) benchmark::DoNotOptimize(Http::EncodeForm(form));
}
BENCHMARK(EncodeAnalyticsForm);

} // namespace
