/*
 * Gathers independent probes that write what they see to a log. The components act from their own
 * life-cycle steps and share no state; the stopwatch and the path check are called directly by
 * whoever needs them.
 */
#include "AdvEngine/VXEngine/TestScripts/TestScripts.h"

#include "AdvEngine/VXEngine/Debug/DebugInfo.h"
#include "Engine/Graphics/CameraFilters.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Services/Files/Files.h"

#include <filesystem>

ENGINE_TYPE(VX::CompileThisScriptsPlease, Engine::Component);
ENGINE_TYPE(VX::TestPs4CloudRaw, Engine::Component);
ENGINE_TYPE(VX::DelMy, Engine::Component);
ENGINE_TYPE(VX::Ps4Debug, Engine::Component, onAwake, onStart, onEnable, onDisable);
ENGINE_TYPE(VX::Test, Engine::Component);
ENGINE_TYPE(VX::TestSequence, Engine::Component);
ENGINE_TYPE(VX::TestXBox, Engine::Component);

namespace VX {
namespace {

constexpr const char* kWhite = "ffffff";

const char* YesNo(bool value) { return value ? "True" : "False"; }

// Two decimals per axis, so smaller differences do not show in the log.
std::string VectorText(Vec3 vector) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z); }

} // namespace

int64_t TimerTester::NowTicks() {
    const auto sinceEpoch = Time::UtcNow().time_since_epoch();
    // One tick is 100 ns, hence the division of the nanoseconds by 100.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

TimerTester::TimerTester() : timer(NowTicks()) {}

// The start value is left alone, so several calls on one stopwatch each measure from its
// construction.
void TimerTester::Stop(const std::string& name) const {
    // A millisecond is 10000 ticks, and the integer division drops the rest: 25000 ticks are
    // logged as 2.
    const int64_t milliseconds = (NowTicks() - timer) / 10000;
    Log::Info("Load time of " + name + " : " + std::to_string(milliseconds) + " milliseconds");
}

bool DelMy::IsValidPath(const std::string& path) {
    const bool exists = Files::Exists(path);
    Log::Info(fmt::format(">>>>> #0 [IsValidPath({0})] - {1}", path, YesNo(exists)));
    if (!exists) return false;
    std::error_code error;
    // With the error code passed in, a failed query returns false instead of throwing, and the
    // path is then logged as no folder.
    const bool isDir = std::filesystem::is_directory(path, error);
    Log::Info(fmt::format(">>>>> #2 [IsValidPath( ... )]. isDir: {0}", YesNo(isDir)));
    if (isDir) {
        for (const std::filesystem::path& file : Files::List(path))
            Log::Info(">>>>> #3 [IsValidPath( ... )]. fileName: " + file.string());
    }
    return exists;
}

// The log uses the names Awake and Start for the steps that are called OnCreate and OnFirstFrame
// here; TestSequence does the same.
void Ps4Debug::OnCreate() {
    if (onAwake) LogStep("Awake");
}

void Ps4Debug::OnFirstFrame() {
    if (onStart) LogStep("Start");
}

void Ps4Debug::OnEnable() {
    if (onEnable) LogStep("OnEnable");
}

void Ps4Debug::OnDisable() {
    if (onDisable) LogStep("OnDisable");
}

// Shared by the four steps, so their lines have one format. The position comes from Position() but
// the scale from LocalScale(), which leaves out any scaling by parents.
void Ps4Debug::LogStep(const char* step) const {
    DebugInfo::AddPs4Log(fmt::format("@Component {} {} pos {} scale {}", step, Owner().Name(),
                                     VectorText(Owner().Position()), VectorText(Owner().LocalScale())),
                         kWhite);
}

void Test::OnFirstFrame() {
    const bool found = static_cast<bool>(Owner().GetComponent<ColorAdjustFilter>());
    // Both outcomes are logged at error level, so an error line from this probe does not by itself
    // mean that the filter is absent.
    Log::Error(found ? "Test: colour-adjust filter found" : "Test: colour-adjust filter not found");
}

void TestSequence::OnCreate() { Log::Info("TestSequence: Awake"); }
void TestSequence::OnEnable() { Log::Info("TestSequence: OnEnable"); }
void TestSequence::OnFirstFrame() { Log::Info("TestSequence: Start"); }
void TestSequence::OnFrame() { Log::Info("Tic"); }
void TestSequence::OnDisable() { Log::Info("TestSequence: OnDisable"); }
void TestSequence::OnDestroy() { Log::Info("TestSequence: OnDestroy"); }

void TestXBox::OnFrame() {
    // Reacts to the frame in which button 0 goes down, not to the frames it stays held.
    if (Mouse::WentDown(0)) Log::Info("Mouse button down");
}

} // namespace VX
