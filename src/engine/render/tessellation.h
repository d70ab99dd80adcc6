// Turns a baked model (content/lib/shapes.lua) into triangles.
#pragma once

#include "engine/base/json.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace marrowfen {

Mesh Tessellate(const Json& model, const Outfit& outfit);

}  // namespace marrowfen
