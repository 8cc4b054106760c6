#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {
class Collection;
}

namespace QV1 {

/// Developer tool: with its cheat on, collects a whole collection, silently, when it is created.
class qvCheatChecker : public Component {
public:
    std::string CheatName;
    Ref<Collection> collection;

private:
    void OnCreate() override;
};

} // namespace QV1
