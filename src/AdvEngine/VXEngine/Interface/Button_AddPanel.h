#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <memory>
#include <string>

namespace VX {

class RootObject;
class SceneOperationBase;

/// Opens a panel scene: beside the current scenes, in place of the button's own scene, or in place of every scene.
/// One load at a time; a click while the panel is still coming does nothing.
class Button_AddPanel : public ButtonHandler {
public:
    std::string SceneName;
    /// The panel replaces every scene; the gameplay menu hides at once.
    bool UnloadAllScenes = false;
    bool ResetCursor = false;
    /// The scenes that the panel replaces play their fade-out effects first.
    bool LoadAfterEffects = false;
    /// Nothing while the same panel is shown or a load of it is pending.
    bool SingleScene = false;
    /// The panel replaces the button's own scene.
    bool CurrentSceneSwap = false;
    bool SyncLoad = false;

    void OnButtonClick() override;
    /// A load it began has not finished yet.
    bool IsLoading() const { return bCallBlocked; }
    /// Whether a fade-out object of that scene is playing or ready to play.
    static bool IsFadeOut(Ref<RootObject> root);

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void FindRoot();
    std::shared_ptr<SceneOperationBase> BeginLoad();
    void OnLoadFinished(std::shared_ptr<SceneOperationBase> operation);
    void EndLoad();

    bool bReadyClicked = false;
    bool bCallBlocked = false;
    Ref<RootObject> mRoot;
    std::shared_ptr<SceneOperationBase> _operation;
};

} // namespace VX
