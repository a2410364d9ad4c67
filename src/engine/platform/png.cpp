/*
 * Converts between PNG files and pictures in memory through libpng's simplified interface.
 * Pictures hold colours already multiplied by alpha, while PNG holds them unmultiplied, so Encode
 * divides on the way out and Decode multiplies on the way in. Failures come back as an empty
 * optional, which SavePng and LoadPng log.
 */
#include "engine/platform/png.h"

#include <png.h>

#include <algorithm>
#include <fstream>

#include "engine/base/log.h"

namespace nook {
namespace {

constexpr int kFull = 255;

// Scales the colour channels by numerator / denominator: PNG keeps them apart from alpha.
Pixel Scaled(Pixel pixel, int numerator, int denominator) {
  // Reached when saving a fully transparent pixel, whose colour cannot be recovered by dividing.
  if (denominator == 0) return {};
  // Adding half the denominator rounds to nearest: 50 at alpha 128 is saved as (12750 + 64) / 128
  // = 100. The cap catches a colour greater than its alpha, which would overflow the byte.
  const auto scaled = [&](int value) {
    return static_cast<std::uint8_t>(
        std::min(kFull, (value * numerator + denominator / 2) / denominator));
  };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

png_image NewImage() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  return image;
}

// Encoded in memory, because the library deletes a file that cannot take the bytes.
std::optional<std::string> Encode(Picture picture) {
  if (picture.empty()) return std::nullopt;
  for (Pixel& pixel : picture.pixels) {
    if (pixel.a != kFull) pixel = Scaled(pixel, kFull, pixel.a);
  }
  png_image image = NewImage();
  image.width = picture.width;
  image.height = picture.height;
  image.format = PNG_FORMAT_RGBA;
  // An upper bound for the buffer; the write then sets size to the bytes really used, and the rest
  // is cut off.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  const Pixel* pixels = picture.pixels.data();
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr) == 0) {
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

// On failure the image's message says why.
std::optional<Picture> Decode(const std::string& path, png_image& image) {
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
  // Must be set between the two read calls: it makes libpng convert any kind of PNG to the four
  // channels that the buffer is sized for.
  image.format = PNG_FORMAT_RGBA;
  Picture picture = Picture::Blank(static_cast<int>(image.width), static_cast<int>(image.height));
  if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) == 0) {
    return std::nullopt;
  }
  for (Pixel& pixel : picture.pixels) pixel = Scaled(pixel, pixel.a, kFull);
  return picture;
}

}  // namespace

bool SavePng(const Picture& picture, const std::string& path) {
  if (const std::optional<std::string> bytes = Encode(picture)) {
    std::ofstream file(path, std::ios::binary);
    // Flushed before the test, so that a failure to write out buffered bytes counts too.
    if (file << *bytes << std::flush) return true;
  }
  Log::Error("Cannot save the picture {}", path);
  return false;
}

std::optional<Picture> LoadPng(const std::string& path) {
  png_image image = NewImage();
  std::optional<Picture> picture = Decode(path, image);
  if (!picture) Log::Error("Cannot load the picture {}: {}", path, std::string(image.message));
  return picture;
}

}  // namespace nook
