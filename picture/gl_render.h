// Drawing a scene with Mesa's off-screen OpenGL (OSMesa): a depth buffer,
// one directional light from the sun, no window and no display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture/camera.h"
#include "picture/scene.h"

namespace picture {

// The camera's width x height pixels, rows from the top, each a 32-bit word
// 0xAARRGGBB (opaque; cairo's ARGB32 layout). False with error when no
// OpenGL context can be made.
bool RenderScene(const Scene& scene, const Camera& camera, std::vector<std::uint32_t>& pixels, std::string& error);

// The empty background: black space.
inline constexpr std::uint32_t kBackground = 0xFF000000u;
// The sky behind the vessel, r g b (0..1) at the picture's top and bottom.
inline constexpr float kSkyTop[3] = {0.11f, 0.13f, 0.22f};
inline constexpr float kSkyBottom[3] = {0.02f, 0.02f, 0.05f};

}  // namespace picture
