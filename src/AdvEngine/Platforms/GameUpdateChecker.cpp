#include "AdvEngine/Platforms/GameUpdateChecker.h"

namespace VX {

void NeedUpdateResponse::SetImportantType(EUpdateImportantType type) {
    switch (type) {
    case EUpdateImportantType::Soft:
        if (ImportantType == EUpdateImportantType::None) ImportantType = type;
        break;
    case EUpdateImportantType::Important:
        if (ImportantType != EUpdateImportantType::Critical) ImportantType = type;
        break;
    case EUpdateImportantType::Critical: ImportantType = type; break;
    case EUpdateImportantType::None: break;
    }
}

NeedUpdateResponse GameUpdateChecker::IsNeedUpdate() {
    // Published updates are fetched only on request, and nothing requests them yet, so there is never one to
    // compare with: the answer is the neutral one.
    return NeedUpdateResponse();
}

bool GameUpdateChecker::IsNeedShow(int32_t lastSaveVersionCode) {
    return lastSaveVersionCode < IsNeedUpdate().VersionCode;
}

} // namespace VX
