#include "AdvEngine/VXEngine/Interface/ProgressBase.h"

ENGINE_TYPE(VX::ProgressBase, Engine::Component);

namespace VX {

void ProgressBase::OnCreate() { myTransform = &Owner(); }

void ProgressBase::SetProgress(float value) {
    if (myTransform) myTransform->SetLocalScale({value, 1, 1});
}

} // namespace VX
