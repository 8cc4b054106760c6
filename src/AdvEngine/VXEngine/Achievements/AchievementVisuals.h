#pragma once

#include "AdvEngine/VXEngine/Collections/CollectionItemVisual.h"
#include "AdvEngine/VXEngine/Collections/CollectionVisual.h"

// The achievement grid and the detail view of one achievement, with progress bars and tier stars.

namespace VX {

/// Shows the selected achievement with its tier stars.
class AchievementItemVisual : public CollectionItemVisual {
public:
    void OnItemShow(Ref<CollectionItem> item) override;
};

/// The achievement grid: a group shows its first tier not yet earned, with stars and progress.
class AchievementsVisual : public CollectionVisual {
public:
    void InitializeItems() override;
    void OnItemDestroy(Ref<CollectionItemPlace> place) override;
    void OnItemShow(Ref<CollectionItem> item, Ref<CollectionItemPlace> place) override;

protected:
    void OnFirstFrame() override;
};

} // namespace VX
