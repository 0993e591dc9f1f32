/*
 * Writes packed colours to a PNG file through libpng as 8-bit RGBA, one row at a time, with black
 * optionally see-through.
 */
#include "png_file.h"

#include <png.h>

#include <cstdio>

namespace zel {

bool writePng(const std::string& path, const uint32_t* pixels, int width, int height, bool alphaFromBlack) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back here, so this branch is the cleanup for both a failed
  // set-up and any later write error: it frees both structs and closes the file.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<size_t>(width) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The top byte is masked off, then red comes from the low byte, green from the next and blue
      // from the third; alpha is 0 only for pure black when asked, else 255.
      const uint32_t p = pixels[static_cast<size_t>(y) * width + x] & 0x00FFFFFFu;
      row[x * 4 + 0] = static_cast<png_byte>(p & 0xFF);
      row[x * 4 + 1] = static_cast<png_byte>((p >> 8) & 0xFF);
      row[x * 4 + 2] = static_cast<png_byte>((p >> 16) & 0xFF);
      row[x * 4 + 3] = (alphaFromBlack && p == 0) ? 0 : 255;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The result also depends on fclose, so a failure while flushing buffered bytes still returns
  // false.
  return std::fclose(f) == 0;
}

} // namespace zel
