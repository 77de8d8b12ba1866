/*
 * Turns a bitmap into a PNG file by letting stb encode it and pass the bytes to a file stream
 * through a callback.
 */
#include "backend/stb/png.h"

#include <stb_image_write.h>

#include <fstream>

#include "platform/log.h"

namespace aisle {

bool WritePng(const std::filesystem::path& file, const Bitmap& picture) {
  constexpr int kChannels = 4;
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);

  std::ofstream stream(file, std::ios::binary);
  const auto append = [](void* to, void* bytes, int count) {
    static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), count);
  };
  // The encoder cannot see a failed write in the callback, so the flush at the end is what reports
  // a full disk or an unopened file.
  const bool written = !picture.pixels.empty() &&
                       stbi_write_png_to_func(append, &stream, picture.width, picture.height, kChannels,
                                              picture.pixels.data(), picture.width * kChannels) &&
                       stream.flush();
  if (!written) Log::Error("The picture could not be written to ", file.string());
  return written;
}

}  // namespace aisle
