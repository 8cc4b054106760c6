#include "AdvEngine/VXEngine/Achievements/Achievement.h"

ENGINE_TYPE(VX::Achievement, VX::CollectionItem);
