#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class Collection;
}

namespace QV1 {

/// The story's fact collections, on the template "CollectionsList": the facts of acts 1 and 2, of act 3 and of
/// the bonus chapter.
class qvCollections : public Component {
public:
    Ref<VX::Collection> Sisters_Facts;
    Ref<VX::Collection> Mothers_Facts;
    Ref<VX::Collection> Admissions_Facts;
};

} // namespace QV1
