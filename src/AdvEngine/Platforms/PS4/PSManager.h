#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <string>
#include <vector>

namespace VX {

/// The console's network and user services. This build has none, so it reports no primary user and is never ready;
/// only its spinner, the template "Interface/SpinnerCanvas", is real.
class PSManager : public SingletonMB<PSManager> {
public:
    static constexpr const char* SpinnerTemplate = "Interface/SpinnerCanvas";

    int32_t GetPrimaryUserId() const { return iPrimaryUserId; }
    bool NPInited() const;
    static int32_t GetPrimalId() { return -1; }

    /// Puts the spinner under the manager, once; nothing when the template is missing.
    void ShowSpinner();
    void HideSpinner();
    Ref<SceneObject> Spinner() const { return mSpinner; }

private:
    bool m_NpReady = false;
    std::vector<std::string> m_NotificationMsgs;
    Ref<SceneObject> mSpinner;
    int32_t iPrimaryUserId = 0;
};

/// The console's cloud and raw saves: not in this build.
class PSCloudSaver {};
class RawSaver {};

} // namespace VX
