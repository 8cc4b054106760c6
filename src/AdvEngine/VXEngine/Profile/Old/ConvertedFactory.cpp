#include "AdvEngine/VXEngine/Profile/Old/ConvertedFactory.h"

#include "AdvEngine/VXEngine/Profile/Old/OldProfileConverterCommon.h"
#include "Engine/Services/Files/Folders.h"

namespace VX {

std::shared_ptr<IConvertedProfile> ConvertedFactory::GetProfileConverter() {
    // TODO(platforms): the save folder of the active platform settings (GetAppSaveDataPath), as the file saver
    // takes it, once the platform layer is in; until then the engine's data folder, the same as the file saver's.
    return std::make_shared<OldProfileConverterCommon>(Engine::Folders::Data() / "Profiles");
}

} // namespace VX
