#include "AdvEngine/VXEngine/Interface/ProgressBase.h"

ENGINE_TYPE(VX::ProgressBase, Engine::Component);

namespace VX {

void ProgressBase::OnFirstFrame() { MyTransform(); }

Ref<SceneObject> ProgressBase::MyTransform() {
    // A caller may set the progress before the bar's first frame; it then finds its object here.
    if (!myTransform) myTransform = &Owner();
    return myTransform;
}

void ProgressBase::SetProgress(float value) { MyTransform()->SetLocalScale({value, 1, 1}); }

} // namespace VX
