#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Type.h"

namespace Engine {

/// Reads a value that has no links and no fields in it: a number, text, vector, colour, enumeration and the like.
/// Throws ContentError or JsonError.
void ReadPlainValue(const ValueType& type, void* value, const Json& json);

/// From [x, y, z], or from [x, y] with the given z.
Vec3 ReadVec3(const Json& json, float z = 0);
/// From a layer's name or number.
int ReadLayer(const Json& json);

} // namespace Engine
