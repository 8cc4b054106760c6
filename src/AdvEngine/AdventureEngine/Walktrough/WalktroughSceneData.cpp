/*
 * Keeps page data in the logic scene's own WData; a null or differently typed value there is
 * replaced.
 */
#include "AdvEngine/AdventureEngine/Walktrough/WalktroughSceneData.h"

namespace Adv {

WalktroughSceneData& GuideDataOf(advGamePlayTest::LogicScene& scene) {
    auto data = std::dynamic_pointer_cast<WalktroughSceneData>(scene.WData);
    if (!data) {
        data = std::make_shared<WalktroughSceneData>();
        scene.WData = data;
    }
    return *data;
}

} // namespace Adv
