#pragma once

#include "AdvEngine/VXEngine/HintEdit/GLPointDrawner.h"
#include "AdvEngine/VXEngine/HintEdit/HintEditAction.h"
#include "AdvEngine/VXEngine/HintEdit/MdlHintInfo.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace VX {

class HintEditManagerGUI;
class RootObject;

/// The writers' tool for hint texts: on a developer's machine (one whose data folder holds the upload script) it
/// outlines the zones of the location that carry hints or lead elsewhere, and lets the user open one of them, or place
/// a new zone, and write its text keys with English and Russian texts. Each entry is saved as a file with a
/// screenshot beside it, and the upload script is run to pass the entries on. Elsewhere it does nothing.
class HintEditManager : public SingletonMB<HintEditManager> {
public:
    static constexpr const char* UploadScriptName = "UploadCreatedHint.bat";
    static constexpr const char* CreatedHintsFolder = "CreatedHints";
    static constexpr float HalfNewZone = 100;
    /// Around a saved entry's screen position, a click reopens it.
    static constexpr float SavedEntryReach = 100;

    HintEditManager();
    ~HintEditManager() override;

    /// Called once by the cheats manager when it is made.
    void Init();

    bool IsInit = false;
    /// The editor's view is on.
    bool IsEnable = false;

    const std::optional<HintEditAction>& CurrentEdited() const { return _currentEdited; }
    const std::vector<HintEditAction>& CurrentAdded() const { return _currentAdded; }
    EHintEditState HintEditState() const { return _hintEditState; }
    const std::vector<MdlHintInfo>& ScenesHints() const { return _scenesHints; }
    const std::vector<MdlHintInfo>& ScenesMove() const { return _scenesMove; }
    HintEditManagerGUI& Gui() { return *_gui; }

    /// The data folder, where the upload script lies and the entries are written.
    static std::filesystem::path ProjectFolder();

    void SetEditState(EHintEditState state);
    void SetHintEditState(EHintEditState state) { SetEditState(state); }
    void Free() { SetEditState(EHintEditState::NONE); }
    void NullCurrentEdited() { _currentEdited.reset(); }
    /// Writes the entry and its screenshot, and runs the upload script a little later.
    void SaveHint(HintEditAction hint);
    /// Flips the view on or off, as F7 does.
    void SwitchEnable();

private:
    void OnFrame() override;
    void OnOverlay() override;
    void InnerDestroy() override;

    void ApplyEnable();
    void HandleSceneLoad(Ref<RootObject> root);
    Routine SearchZones();
    void AddZonesOf(SceneObject& root);
    void Add();
    void Edit();
    bool ReopenSaved(Vec2 mouse);
    void OpenZone(const MdlHintInfo& zone);
    void Open(HintEditAction hint);
    void DrawGui();
    void Draw() const;
    bool WriteEntry(const HintEditAction& hint) const;
    void RefreshAdded(const HintEditAction& hint);
    Routine CaptureScreen(std::filesystem::path file);
    Routine UploadLater();
    static void RunUploadScript();
    /// "ID_" and the scene's name, marked as a close-up's when one is open.
    std::string DefaultKey() const;

    std::vector<MdlHintInfo> _scenesHints;
    std::vector<MdlHintInfo> _scenesMove;
    EHintEditState _hintEditState = EHintEditState::NONE;
    std::optional<HintEditAction> _currentEdited;
    std::vector<HintEditAction> _currentAdded;
    std::unique_ptr<HintEditManagerGUI> _gui;
    std::optional<GLPointDrawner> _whenDrawnerOn;
    Routine search_;
};

} // namespace VX
