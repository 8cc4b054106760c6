#pragma once

#include <string_view>

namespace Engine {

/// The graphics quality levels, from 0 (the lowest) up. Scenes pick cheaper objects and materials at lower levels;
/// a run begins at the highest.
namespace Quality {

/// Low, Medium and High.
int Count();
int Level();
/// A level below 0 is ignored; one past the highest is held to it.
void SetLevel(int level);
std::string_view Name(int level);

} // namespace Quality
} // namespace Engine
