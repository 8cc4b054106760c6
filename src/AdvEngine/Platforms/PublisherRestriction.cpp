/*
 * Tests an edition mask by its bits: BrackwellWithKO (1) shares none with this build's 2, so the
 * answer equals `invert`.
 */
#include "AdvEngine/Platforms/PublisherRestriction.h"

namespace VX {

bool PublisherRestriction::IsPublisher(PublishersEnum publishers, bool invert) {
    const bool held = (static_cast<int32_t>(publishers) & static_cast<int32_t>(CurrentPublisher)) != 0;
    return held != invert;
}

} // namespace VX
