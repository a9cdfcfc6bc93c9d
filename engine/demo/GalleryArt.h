// Pictures for the gallery, drawn in memory so it needs no files: capsule buttons, a framed
// panel, a slider's parts, squares, and a digit strip drawn with the system font.
#pragma once

namespace engine::demo {

// Adds the gallery's frames ("gallery_*.png") to the frame cache and its digit strip
// ("gallery_digits.png", 20 x 30 glyphs from '0') to the texture cache.
void makeGalleryArt();

}  // namespace engine::demo
