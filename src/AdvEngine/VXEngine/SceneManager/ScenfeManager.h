#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

/// A singleton with no behaviour of its own; start-up lists may name it.
class ScenfeManager : public SingletonMB<ScenfeManager> {};

} // namespace VX
