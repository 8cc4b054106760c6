#pragma once

#include "AdvEngine/Game.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

/// Records what the finger or the mouse does into a ".rec" file under "SimulateRecords", and replays such a file
/// through the input simulator. F12 starts and stops a recording; a developer panel does the same.
class InputSimulateRecord : public Engine::Component {
public:
    using Vec3 = Engine::Vec3;
    using FinishHandler = Engine::Callback<>;

    /// One record of a ".rec" file: a type (1-4, or 6 for a pointer placement), its delay after the previous record in
    /// seconds of unscaled time, and two positions in reference units.
    struct Record {
        int32_t type = 0;
        float delay = 0;
        Engine::Vec2 start{0, 0};
        Engine::Vec2 position{0, 0};
    };

    /// Every frame by the developer's information, and on the debug overlay's drawing passes.
    static void UpdateInput(bool drawGuiOnRecord);
    /// The recorder panel, on an overlay pass.
    static void GuiDraw();
    /// The current level's name, else the last loaded scene that is not the singletons'.
    static void SelectName();
    static void StartRecord();
    static void StopRecord();
    /// Replays a ".rec" file. The handler is called once after the last operation, at once when there is nothing to
    /// replay; a damaged file logs an error and queues nothing.
    static void Play(const std::filesystem::path& file, bool isNewSimulation, FinishHandler onFinish);

    /// The folder of recordings: "SimulateRecords" in the folder that holds the application's data folder.
    static std::filesystem::path RecordsFolder();
    /// The record file of a name; none, with an error, for a name that would leave the folder.
    static std::optional<std::filesystem::path> RecordPath(const std::string& name);
    /// Reads a whole ".rec" file; none, with an error, when it is damaged.
    static std::optional<std::vector<Record>> ReadRecords(const std::filesystem::path& file);
    static bool WriteRecords(const std::filesystem::path& file, const std::vector<Record>& records);

    /// The recorder while a recording runs.
    static Engine::Ref<InputSimulateRecord> CurrentRecord();
    static const std::string& RecordName();
    static void SetRecordName(std::string name);
    static bool IsGuiOpen();

    const std::vector<Record>& Records() const { return mData; }
    /// Seconds since recording started.
    float GetTimeFull() const { return fTimerAll; }

private:
    void OnDestroy() override;
    void OnFrame() override;
    /// Opens the file; false, with the error logged, when it cannot.
    bool Begin(const std::string& name);
    /// The level's name, else the last loaded scene's that is not the singletons'; empty when there is none.
    static std::string ChooseName();
    void SubscribeHub(bool subscribe);
    void AddRecord(int32_t type, Engine::Vec2 start, Engine::Vec2 position);
    void HandleSimpleTouch(Engine::Vec2 start, Engine::Vec2 position, int finger);
    void HandleMoveStart(Engine::Vec2 start, Engine::Vec2 position, int finger);
    void HandleMove(Engine::Vec2 start, Engine::Vec2 position, int finger);
    void HandleMoveEnd(Engine::Vec2 start, Engine::Vec2 position, int finger);

    std::string sName;
    float fTimer = 0;
    float fTimerAll = 0;
    Vec3 vPrevMousePos{0, 0, 0};
    bool bFreeMove = true;
    /// The file written when the recorder goes; made at the start, so that a bad folder is seen at once.
    std::optional<std::filesystem::path> mWriter;
    std::vector<Record> mData;
};
