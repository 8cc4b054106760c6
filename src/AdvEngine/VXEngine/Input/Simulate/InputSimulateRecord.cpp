/*
 * Turns live touches and pointer moves into a timed list of records, saves the list as a binary
 * file, and later queues such a file on the input simulator. A recording is a component:
 * StartRecord adds it and Begin hooks it to the touch hub, the handlers and OnFrame append
 * records, and StopRecord destroys it, at which point OnDestroy writes the list. The static
 * functions share one RecorderState, whose mCurrentRecord holds the running recording. F12 and the
 * panel are ignored while a simulation runs.
 */
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateRecord.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Debug/DebugInfo.h"
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulate.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesManagementContainer.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"
#include "Engine/UI/OverlayGui.h"

#include <bit>
#include <cmath>
#include <fstream>

ENGINE_TYPE(InputSimulateRecord, Engine::Component);

using namespace Engine;

namespace {

// Kept apart from the component, which lives just for one recording. The skip flags are set at a
// start or stop and read by OnDestroy.
struct RecorderState {
    bool bGuiOpen = false;
    Ref<InputSimulateRecord> mCurrentRecord;
    std::string sRecordName = "Enter name";
    float pause = 0;
    bool bSkipFirstTouch = false;
    bool bSkipLastTouch = false;
    /// The frame of the last toggle by F12: a press toggles once however often the key is looked at in its frame.
    int64_t toggledFrame = -1;
};

RunStatic<RecorderState> recorder;

constexpr Vec2 kPanelOrigin{270, 0};
// One type and five floats, four bytes each: 4 + 5 * 4 = 24.
constexpr size_t kRecordBytes = 24;

// Lowest byte first whatever the machine's own order: 513 becomes the bytes 01 02 00 00.
void AppendWord(std::string& bytes, uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((word >> shift) & 0xff));
}

// The caller makes sure that four bytes exist from the offset. The step through uint8_t matters
// where char is signed: a byte of 0x80 would otherwise widen with its upper bits set.
uint32_t ReadWord(std::string_view bytes, size_t offset) {
    uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[offset + i])) << (8 * i);
    return word;
}

float ReadFloat(std::string_view bytes, size_t offset) { return std::bit_cast<float>(ReadWord(bytes, offset)); }

bool IsPlayable(int32_t type) { return (type >= 1 && type <= 4) || type == 6; }

Vec2 ToReference(Vec2 screen) { return Vec2(InputSimulate::InvertRecalPosition(Vec3(screen, 0))); }

} // namespace

std::filesystem::path InputSimulateRecord::RecordsFolder() { return Folders::Developer() / "SimulateRecords"; }

std::optional<std::filesystem::path> InputSimulateRecord::RecordPath(const std::string& name) {
    if (name.find_first_of("/\\") != std::string::npos) {
        Log::Error("Input record name \"" + name + "\" must not hold a path separator");
        return std::nullopt;
    }
    std::optional<std::filesystem::path> file = Files::Child(RecordsFolder(), name + ".rec");
    if (!file) Log::Error("Input record name \"" + name + "\" is not a file name");
    return file;
}

std::optional<std::vector<InputSimulateRecord::Record>>
InputSimulateRecord::ReadRecords(const std::filesystem::path& file) {
    const FileContents contents = Files::Load(file);
    if (contents.IsMissing()) {
        Log::Error("Input record " + file.string() + " not found");
        return std::nullopt;
    }
    if (!contents) {
        Log::Error("Input record " + file.string() + " is damaged: " + contents.Message());
        return std::nullopt;
    }
    const std::string* bytes = &contents.Bytes();
    const auto damaged = [&](std::string_view why) {
        Log::Error("Input record " + file.string() + " is damaged: " + std::string(why));
        return std::nullopt;
    };
    // Checked first because the unsigned size() - 4 below would wrap round for a shorter file.
    if (bytes->size() < 4) return damaged("no record count");
    const auto count = static_cast<int32_t>(ReadWord(*bytes, 0));
    if (count < 0) return damaged("negative record count");
    // Dividing what is left avoids a product that could overflow, and testing before the vector is
    // made keeps a wrong count from asking for a huge block. In a file of 100 bytes (100 - 4) / 24
    // = 4 records fit, so a count of 5 is refused; bytes beyond the counted records are ignored.
    if ((bytes->size() - 4) / kRecordBytes < static_cast<size_t>(count)) return damaged("shorter than its count");
    std::vector<Record> records(static_cast<size_t>(count));
    for (size_t i = 0; i < records.size(); ++i) {
        // The third record, i = 2, starts at 4 + 48 = 52. The offsets below must match the order
        // in which WriteRecords appends.
        const size_t at = 4 + kRecordBytes * i;
        Record& record = records[i];
        record.type = static_cast<int32_t>(ReadWord(*bytes, at));
        record.delay = ReadFloat(*bytes, at + 4);
        record.start = {ReadFloat(*bytes, at + 8), ReadFloat(*bytes, at + 12)};
        record.position = {ReadFloat(*bytes, at + 16), ReadFloat(*bytes, at + 20)};
        const bool finite = std::isfinite(record.delay) && std::isfinite(record.start.x) &&
                            std::isfinite(record.start.y) && std::isfinite(record.position.x) &&
                            std::isfinite(record.position.y);
        if (!finite) return damaged("a value that is not a number");
    }
    return records;
}

bool InputSimulateRecord::WriteRecords(const std::filesystem::path& file, const std::vector<Record>& records) {
    std::string bytes;
    bytes.reserve(4 + kRecordBytes * records.size());
    // An empty list still gives a file, just this zero count, which ReadRecords accepts as no
    // records.
    AppendWord(bytes, static_cast<uint32_t>(records.size()));
    for (const Record& record : records) {
        AppendWord(bytes, static_cast<uint32_t>(record.type));
        for (const float value : {record.delay, record.start.x, record.start.y, record.position.x, record.position.y}) {
            AppendWord(bytes, std::bit_cast<uint32_t>(value));
        }
    }
    const FileResult written = Files::WriteDurably(file, bytes);
    if (!written) Log::Error("Input record not written: " + written.Message());
    return written.Succeeded();
}

Ref<InputSimulateRecord> InputSimulateRecord::CurrentRecord() { return recorder->mCurrentRecord; }

const std::string& InputSimulateRecord::RecordName() { return recorder->sRecordName; }

void InputSimulateRecord::SetRecordName(std::string name) { recorder->sRecordName = std::move(name); }

bool InputSimulateRecord::IsGuiOpen() { return recorder->bGuiOpen; }

void InputSimulateRecord::UpdateInput(bool drawGuiOnRecord) {
    if (InputSimulate::IsRunning()) return;
    RecorderState& state = *recorder;
    if (state.pause > 0) state.pause -= Time::UnscaledDelta();
    // The pause alone would not hold within a long frame: with a delta of 0.2 s a second call in
    // the same frame takes it from 0.1 to -0.1, and only the stored frame number then stops the
    // press from toggling back.
    if (Keyboard::WentDown(Key::F12) && state.pause <= 0 && state.toggledFrame != Time::FrameCount()) {
        state.pause = 0.1f;
        state.toggledFrame = Time::FrameCount();
        if (!state.mCurrentRecord) {
            state.bSkipFirstTouch = false;
            state.bGuiOpen = true;
            SelectName();
            StartRecord();
        } else {
            state.bSkipLastTouch = false;
            state.bGuiOpen = false;
            StopRecord();
        }
    }
    if (drawGuiOnRecord && state.mCurrentRecord) GuiDraw();
}

// A name typed into the panel stays when nothing can be chosen.
void InputSimulateRecord::SelectName() {
    std::string name = ChooseName();
    if (!name.empty()) recorder->sRecordName = std::move(name);
}

// The level name wins. Without one the loaded scenes are walked from the last to the first,
// passing over empty references and the singletons' scene.
std::string InputSimulateRecord::ChooseName() {
    std::string name;
    if (const Ref<VX::GameManager> game = VX::GameManager::Instance()) name = game->GetCurrentLevelName();
    if (name.empty()) {
        const std::vector<Ref<VX::RootObject>>& loaded = VX::ScenesManagementContainer::LoadedScenes();
        for (auto root = loaded.rbegin(); root != loaded.rend(); ++root) {
            if (*root && (*root)->sceneType != VX::RootObject::SceneType::Singletons) {
                name = (*root)->Owner().Name();
                break;
            }
        }
    }
    return name;
}

void InputSimulateRecord::StartRecord() {
    RecorderState& state = *recorder;
    if (state.mCurrentRecord || state.sRecordName.empty()) return;
    const Ref<VX::DebugInfo> host = VX::DebugInfo::Instance();
    if (!host) return;
    const Ref<InputSimulateRecord> record = host->Owner().AddComponent<InputSimulateRecord>();
    // mWriter is still empty when Begin fails, so OnDestroy returns at once and writes nothing.
    // mCurrentRecord is set after a success only, which keeps a failed start from looking like a
    // running recording.
    if (!record->Begin(state.sRecordName)) {
        DestroyNow(record);
        return;
    }
    state.mCurrentRecord = record;
}

void InputSimulateRecord::StopRecord() {
    // The shared reference is cleared before the component goes, so CurrentRecord() no longer
    // returns it while OnDestroy writes the file.
    const Ref<InputSimulateRecord> record = std::exchange(recorder->mCurrentRecord, nullptr);
    if (!record) return;
    Log::Info("Stop Record");
    DestroyNow(record);
}

// The file is made now, so that a recording that could never be written does not start.
bool InputSimulateRecord::Begin(const std::string& name) {
    const std::optional<std::filesystem::path> file = RecordPath(name);
    if (!file) return false;
    std::error_code error;
    std::filesystem::create_directories(file->parent_path(), error);
    if (error) {
        Log::Error("Input record folder " + file->parent_path().string() + " cannot be made: " + error.message());
        return false;
    }
    // The temporary stream closes at the end of this test, leaving an empty file for OnDestroy to
    // fill. An earlier recording of the same name is lost at this point, not when the new one
    // ends.
    if (!std::ofstream(*file, std::ios::binary | std::ios::trunc)) {
        Log::Error("Input record " + file->string() + " cannot be made");
        return false;
    }
    sName = name;
    fTimer = 0;
    // With the origin as the last position, a pointer that stands anywhere else gives a placement
    // record in the first focused frame, so a replay knows where the pointer began.
    vPrevMousePos = Vec3(0);
    bFreeMove = true;
    mWriter = file;
    Log::Info("Start Record " + file->string());
    SubscribeHub(true);
    return true;
}

void InputSimulateRecord::OnDestroy() {
    if (!mWriter) return;
    SubscribeHub(false);
    RecorderState& state = *recorder;
    // A recording started or ended by a panel button can hold the tap on that button, which a
    // replay would repeat. Each flag drops one record at its end of the list; the second empty
    // test covers a list whose only record has just gone.
    if (state.bSkipFirstTouch && !mData.empty()) mData.erase(mData.begin());
    if (state.bSkipLastTouch && !mData.empty()) mData.pop_back();
    WriteRecords(*std::exchange(mWriter, std::nullopt), mData);
}

void InputSimulateRecord::OnFrame() {
    if (!mWriter) return;
    if (const Ref<VX::vxInputManager> input = VX::vxInputManager::Instance(); input && bFreeMove) {
        const Vec3 pointer = input->GetMousePosition();
        // The length is squared: 1e-10 stands for a distance of 0.00001, so a resting pointer adds
        // no records.
        if (glm::dot(pointer - vPrevMousePos, pointer - vPrevMousePos) >= 1e-10f && VX::vxApplication::IsFocus()) {
            vPrevMousePos = pointer;
            AddRecord(6, Vec2(pointer), Vec2(pointer));
        }
    }
    // Added after the record is made, so this frame's delta counts towards the next one. fTimer
    // restarts with each record while fTimerAll runs on: records made at 0.5 s and 0.8 s get
    // delays of 0.5 and 0.3.
    fTimerAll += Time::UnscaledDelta();
    fTimer += Time::UnscaledDelta();
}

void InputSimulateRecord::AddRecord(int32_t type, Vec2 start, Vec2 position) {
    mData.push_back({type, fTimer, ToReference(start), ToReference(position)});
    fTimer = 0;
}

void InputSimulateRecord::SubscribeHub(bool subscribe) {
    const Ref<VX::vxInputTouchEventsProvider> hub = VX::TouchManager::TouchEventsProvider();
    if (!hub) return;
    if (subscribe) {
        hub->OnSimpleTouch.Add(this, &InputSimulateRecord::HandleSimpleTouch);
        hub->OnTouchMoveStart.Add(this, &InputSimulateRecord::HandleMoveStart);
        hub->OnTouchMove.Add(this, &InputSimulateRecord::HandleMove);
        hub->OnTouchMoveEnd.Add(this, &InputSimulateRecord::HandleMoveEnd);
    } else {
        hub->OnSimpleTouch.Remove(this, &InputSimulateRecord::HandleSimpleTouch);
        hub->OnTouchMoveStart.Remove(this, &InputSimulateRecord::HandleMoveStart);
        hub->OnTouchMove.Remove(this, &InputSimulateRecord::HandleMove);
        hub->OnTouchMoveEnd.Remove(this, &InputSimulateRecord::HandleMoveEnd);
    }
}

void InputSimulateRecord::HandleSimpleTouch(Vec2 start, Vec2 position, int /*finger*/) {
    bFreeMove = true;
    AddRecord(1, start, position);
}

// Keeps OnFrame from adding placements during the drag, whose own records carry the position,
// until HandleMoveEnd or a tap sets the flag again.
void InputSimulateRecord::HandleMoveStart(Vec2 start, Vec2 position, int /*finger*/) {
    bFreeMove = false;
    AddRecord(2, start, position);
}

void InputSimulateRecord::HandleMove(Vec2 start, Vec2 position, int /*finger*/) {
    bFreeMove = false;
    AddRecord(3, start, position);
}

void InputSimulateRecord::HandleMoveEnd(Vec2 start, Vec2 position, int /*finger*/) {
    bFreeMove = true;
    AddRecord(4, start, position);
}

// On the paths that queue nothing, onFinish is called before Play returns, so a caller must be
// ready for it inside the call.
void InputSimulateRecord::Play(const std::filesystem::path& file, bool isNewSimulation, FinishHandler onFinish) {
    const auto finishNow = [&] { Guard({}, [&] { onFinish(); }); };
    const std::optional<std::vector<Record>> records = ReadRecords(file);
    const Ref<InputSimulate> simulate = InputSimulate::Instance();
    if (!records || !simulate) {
        finishNow();
        return;
    }
    // Searches from the end, because a trailing type that is not queued could not carry the
    // handler. With types 6, 1, 5 it finds the 1.
    const auto last =
        std::find_if(records->rbegin(), records->rend(), [](const Record& record) { return IsPlayable(record.type); });
    if (last == records->rend()) {
        finishNow();
        return;
    }
    const bool cursorMoving = simulate->bSimulateCursorMoving;
    if (isNewSimulation) {
        simulate->StartSimulate(false);
    } else {
        // In a simulation already running the flag is off just while the records are queued and is
        // put back after the loop; a new simulation keeps what StartSimulate(false) left.
        simulate->bSimulateCursorMoving = false;
    }
    if (!simulate->SimulationStarted()) {
        Log::Error("Simulation not started");
        simulate->bSimulateCursorMoving = cursorMoving;
        finishNow();
        return;
    }
    const Record* lastPlayable = &*last;
    const InputSimulate::OperationHandler finish = [onFinish](std::shared_ptr<InputSimulateBase>) { onFinish(); };
    for (const Record& record : *records) {
        // Compared by address, since two records can hold equal values. The handler goes with one
        // operation only, so onFinish is not called for the earlier ones.
        const InputSimulate::OperationHandler handler = &record == lastPlayable ? finish : nullptr;
        const Vec3 start(record.start, 0);
        const Vec3 position(record.position, 0);
        if (record.type == 6) {
            simulate->CreateSimulationCursorSetPos(position, record.delay, handler);
        } else if (IsPlayable(record.type)) {
            // Types 1 to 4 are cast directly, so OperationType must keep the numbers that the
            // touch handlers above write.
            simulate->CreateSimulation(static_cast<InputSimulate::OperationType>(record.type), start, position, {},
                                       handler, record.delay, 0);
        }
    }
    if (!isNewSimulation) simulate->bSimulateCursorMoving = cursorMoving;
}

void InputSimulateRecord::GuiDraw() {
    if (InputSimulate::IsRunning()) return;
    RecorderState& state = *recorder;
    const auto row = [](int index, float width) {
        return Rect{kPanelOrigin.x, kPanelOrigin.y + 20.0f * index, width, 20};
    };
    if (UI::OverlayGui::Button(row(0, 120), "SimulateRecord")) state.bGuiOpen = !state.bGuiOpen;
    if (!state.bGuiOpen) return;
    if (const Ref<InputSimulateRecord> record = state.mCurrentRecord) {
        UI::OverlayGui::Label(row(1, 200), "Name: " + record->sName);
        UI::OverlayGui::Label(row(2, 200), fmt::format("Time : {:.1f}", record->fTimerAll));
        if (UI::OverlayGui::Button(row(3, 200), "Stop")) {
            state.bSkipLastTouch = true;
            StopRecord();
        }
        return;
    }
    if (std::string chosen = ChooseName(); !chosen.empty()) {
        // A chosen name replaces whatever was typed, on each pass; the text field shows when
        // neither level nor scene gives a name.
        state.sRecordName = std::move(chosen);
        UI::OverlayGui::Label(row(1, 200), state.sRecordName);
    } else {
        state.sRecordName = UI::OverlayGui::TextField(row(1, 200), state.sRecordName, 20);
    }
    if (state.sRecordName.empty()) return;
    if (UI::OverlayGui::Button(row(2, 200), "Record")) {
        state.bSkipFirstTouch = true;
        StartRecord();
    }
    if (UI::OverlayGui::Button(row(3, 200), "Play")) {
        if (const std::optional<std::filesystem::path> file = RecordPath(state.sRecordName)) {
            // The panel's replay is started as a new simulation, so its handler must end it, also
            // when Play finds nothing to replay.
            Play(*file, true, [] {
                if (const Ref<InputSimulate> simulate = InputSimulate::Instance()) simulate->StopSimulate();
            });
        }
    }
}
