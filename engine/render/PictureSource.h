#pragma once

namespace engine {

// Where a picture comes from: a frame of the sprite-frame cache, or a texture file of its own.
enum class PictureSource { Frame, File };

}  // namespace engine
