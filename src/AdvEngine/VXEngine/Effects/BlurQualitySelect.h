#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class FadeSimple;
class RootObject;

/// Places behind the cameras of its scene a blurred backdrop, the template for the present graphics quality level.
/// The backdrop's camera draws one of the three reserved layers "Blur1".."Blur3", so that up to three backdrops
/// never see each other. A backdrop that carries a simple fade fades in, and out when its scene starts to unload.
class BlurQualitySelect : public Engine::Component {
public:
    /// One reserved layer and the selector that holds it.
    struct BlurLayer {
        int LayerIndex = 0;
        Ref<BlurQualitySelect> mClass;
    };

    /// One per quality level, index = level.
    std::vector<Ref<SceneObject>> BlurCameraPrefabs;

    /// Makes the three slots, once a run.
    static void InitializeLayers();
    /// Puts the transform and every object below it on the layer.
    static void SetChildLayer(SceneObject& transform, int layer);
    static const std::vector<BlurLayer>& Layers();

    void OnSceneStartUnload(Ref<RootObject> root);
    void OnFadeOutCompleted(Ref<FadeSimple> fade);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFirstFrame() override;
    Routine PlaceBackdrop();
    /// Raises the scene's cameras by 2 and answers the lowest depth among them before that.
    float MakeRoomBehindCameras();
    void TakeLayer(SceneObject& backdrop);

    Ref<FadeSimple> mSimpleFade;
};

} // namespace VX
