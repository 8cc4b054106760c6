#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

#include <string>
#include <vector>

namespace VX {
class vxEffect;
}

namespace Minigames {

class PipePuzzleItem;

/// A pipe tile beside a grid item: points at its open ends say which sides it opens, a tap turns it a quarter turn
/// clockwise, and it shows water while the puzzle finds it joined to the start. It keeps its turn in the profile; it is
/// authored as it lies in the solved board, and starts turned away from that.
class PipePuzzleItem : public Engine::Component, public VX::IClickableObjectClickHandler {
public:
    enum ConnectionPropertiesBits : int32_t { Left = 1, Right = 2, Top = 4, Bottom = 8 };

    using RotateEndHandler = Callback<Ref<PipePuzzleItem>>;

    /// Points at the tile's open ends, children of it so that they turn with it.
    std::vector<Ref<SceneObject>> Connectors;
    /// The look of a tile with water: a template made under it, or, without EffectInPrefab, an object shown and hidden.
    Ref<SceneObject> ConnectedItemEffectPrefab;
    bool EffectInPrefab = true;
    /// The tile must have water for the win.
    bool IsCheckPoint = false;
    /// The puzzle it belongs to.
    int32_t PipePuzzleID = 0;
    /// Seconds of a quarter turn.
    float RotateTime = 0.5f;
    /// Played at the tile at each turn.
    Ref<VX::vxEffect> ItemMoveEffect;
    /// A skip turns it back as it was authored.
    bool UseOnSkip = false;
    /// Authored, and not read by the puzzle.
    int32_t TargetPositionX = -1;
    int32_t TargetPositionY = -1;

    /// The look made by OnConnect.
    Ref<SceneObject> ConnectedItemEffect;
    /// The open sides, as ConnectionPropertiesBits.
    int32_t ConnectionProperties = 0;
    bool IsRotation = false;
    /// Without one, or with it off, the tile is fixed.
    Ref<VX::ClickableObject> MyClickable;
    /// The local z angle as authored: the solved turn.
    float InitRotationZ = 0;

    /// Whenever a tile's turn has ended.
    static inline StaticEvent<Ref<PipePuzzleItem>> OnRotateEnd;

    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;

    bool Connected() const { return _connected; }
    /// A change shows or hides the look of water.
    void SetConnected(bool connected);
    /// Works out the open sides from where the connectors stand now.
    void UpdateConnectionsProperties();
    void Save();
    /// Takes the saved turn; false when none is saved, or the saved one is no quarter turn.
    bool Load();
    /// Turns a tile that can be turned away from its authored turn and saves it; false for a fixed tile.
    bool RandomRotate();
    /// Turns a tile that can be turned back as authored.
    void SetSkipRotation();
    /// Forgets the saved turn and starts again.
    void Reset();
    void OnConnect();
    void OnUnconnect();
    /// An instance of the effect at the tile, removed once it has played; none without one.
    Ref<VX::vxEffect> ShowEffect(Ref<VX::vxEffect> effect);
    bool CanConnectLeft() const { return (ConnectionProperties & Left) != 0; }
    bool CanConnectRight() const { return (ConnectionProperties & Right) != 0; }
    bool CanConnectTop() const { return (ConnectionProperties & Top) != 0; }
    bool CanConnectBottom() const { return (ConnectionProperties & Bottom) != 0; }
    const std::string& SceneName();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Turn();
    bool CanTurn() const;
    void SetAngle(float z);
    std::string RotateKey() const { return Owner().Name() + "_RotateZ"; }

    bool _connected = false;
    std::string _SceneName;
    /// A connector off the axes has been reported for this tile.
    bool axesReported_ = false;
};

} // namespace Minigames
