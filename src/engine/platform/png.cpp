#include "engine/platform/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>

#include "engine/base/log.h"
#include "engine/platform/owned.h"

namespace nook {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
constexpr int kFull = 255;
constexpr int kBitsPerPixel = 32;

// Scales the colour channels by numerator / denominator: PNG keeps them apart from alpha.
Pixel Scaled(Pixel pixel, int numerator, int denominator) {
  if (denominator == 0) return {};
  const auto scaled = [&](int value) {
    return static_cast<std::uint8_t>(
        std::min(kFull, (value * numerator + denominator / 2) / denominator));
  };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Surface SurfaceOver(Picture& picture) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
      picture.pixels.data(), picture.width, picture.height, kBitsPerPixel,
      picture.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
}

// Encoded in memory, because the library does not notice when a file cannot take the bytes.
std::optional<std::string> Encode(Picture picture) {
  for (Pixel& pixel : picture.pixels) {
    if (pixel.a != kFull) pixel = Scaled(pixel, kFull, pixel.a);
  }
  constexpr std::size_t kRoomForHeaders = 4096;
  std::string bytes(2 * picture.pixels.size() * sizeof(Pixel) + kRoomForHeaders, '\0');
  const Owned<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
  const Surface surface = SurfaceOver(picture);
  if (picture.empty() || !stream || !surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
    return std::nullopt;
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}

}  // namespace

bool SavePng(const Picture& picture, const std::string& path) {
  if (const std::optional<std::string> bytes = Encode(picture)) {
    std::ofstream file(path, std::ios::binary);
    if (file << *bytes << std::flush) return true;
  }
  Log::Error("Cannot save the picture {}", path);
  return false;
}

std::optional<Picture> LoadPng(const std::string& path) {
  const Surface loaded(IMG_Load(path.c_str()));
  if (!loaded) {
    Log::Error("Cannot load the picture {}: {}", path, SDL_GetError());
    return std::nullopt;
  }
  Picture picture = Picture::Blank(loaded->w, loaded->h);
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(loaded.get(), nullptr, SurfaceOver(picture).get(), nullptr);
  for (Pixel& pixel : picture.pixels) pixel = Scaled(pixel, pixel.a, kFull);
  return picture;
}

}  // namespace nook
