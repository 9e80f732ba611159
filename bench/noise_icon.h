#pragma once
// A 32-pixel icon of noise, PNG in Base64 (about 5.6 KB, a registry icon's
// size), the same for the same seed.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <random>
#include <string>

namespace bench_support {

inline std::string noise_icon(unsigned seed) {
  QImage image(32, 32, QImage::Format_ARGB32);
  std::mt19937 rng(seed);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, rng() | 0xff000000u);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toBase64().toStdString();
}

}  // namespace bench_support
