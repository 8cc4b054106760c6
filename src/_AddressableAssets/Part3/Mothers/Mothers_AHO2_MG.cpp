#include "_AddressableAssets/Part3/Mothers/Mothers_AHO2_MG.h"

ENGINE_TYPE(QV1::Mothers_AHO2_MG, Minigames::SliderController);

namespace QV1 {

void Mothers_AHO2_MG::CheckWinState() {
    if (!Sliders.empty()) SliderController::CheckWinState();
}

} // namespace QV1
