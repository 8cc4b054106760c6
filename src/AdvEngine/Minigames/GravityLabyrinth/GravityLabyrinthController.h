#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"

#include <string>
#include <vector>

namespace Minigames {

class GravityLabyrinthItem;
class GravityLabyrinthPoint;
class GravityLabyrinthRotate;
class GravityLabyrinthRotateButton;

/// The gravity labyrinth: buttons turn a board, and the pieces inside it fall from point to point until they rest.
/// Solved when every piece with a target point rests on it. Each piece's point is saved when it comes to rest, and
/// the board's angle with it.
class GravityLabyrinthController : public MinigameController {
public:
    /// The pieces, in the order of every pass.
    std::vector<Ref<GravityLabyrinthItem>> Items;
    Ref<GravityLabyrinthRotate> LabyrinthRotate;
    std::vector<Ref<GravityLabyrinthRotateButton>> RotateButtons;
    /// The board's angles after a skip.
    Vec3 TargetRotation{0, 0, 0};
    /// The board's angles at creation, to which a reset returns.
    Vec3 InitRotation{0, 0, 0};
    /// Some piece moved in the previous frame.
    bool IsFallPrev = false;
    /// The board is turning: no fall may start.
    bool isRotate = false;

    void SetMinigameActive(bool bActive) override;
    void CheckWinState() override;
    Wait OnSkip() override;
    Wait OnWin() override;
    void OnResetProgress() override;

    /// Puts the piece on the point, both ways, at the point's place; the point it held is freed.
    void SetItemPoint(Ref<GravityLabyrinthItem> item, Ref<GravityLabyrinthPoint> point);
    /// The point the piece rests on, and the board's angle.
    void SaveItem(Ref<GravityLabyrinthItem> item);
    void SaveRotation();
    /// The saved point of the piece, when there is one under the controller.
    Ref<GravityLabyrinthPoint> LoadItem(Ref<GravityLabyrinthItem> item);
    void LoadRotation();
    void DeleteItem(Ref<GravityLabyrinthItem> item);
    void DeleteRotation();

    void RotateButton_OnClick(Ref<GravityLabyrinthRotateButton> button);

    /// The location of every saved value: the controller's scene.
    const std::string& SceneName();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnFrame() override;
    /// One frame of falling: pieces that fall move on, pieces at rest start to fall when something below is free.
    void UpdateItems(float seconds);
    void AlignItems();
    /// Ends the piece's fall and lets go of its lock.
    void EndFall(Ref<GravityLabyrinthItem> item);
    /// Puts the piece on its saved point, else on its first one.
    void PlaceAtStart(Ref<GravityLabyrinthItem> item);
    /// Names in the log what of the board cannot work: unset pieces, points without neighbours.
    void ReportAuthoring();
    void HandleRotateBegin(Ref<GravityLabyrinthRotate> board);
    void HandleRotateEnd(Ref<GravityLabyrinthRotate> board);
    std::string RotationKey() const;

    std::string _SceneName;
};

} // namespace Minigames
