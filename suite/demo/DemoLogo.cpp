/*
 * Builds a 24-bit BMP in memory: a 14-byte file header and a 40-byte info header (54 bytes in
 * all), then 96x48 pixels. Each pixel is the given colour where inEmblem covers it and white
 * elsewhere.
 */
#include "suite/demo/DemoLogo.h"

namespace zentro::suite::demo {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 48;
constexpr int kHeaderSize = 54;

void putLittleEndian(Blob& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
    }
}

// The emblem: a filled circle on the left and a bar on the right.
bool inEmblem(int x, int y) {
    const int dx = x - 24;
    const int dy = y - 24;
    // The circle has radius 18 and is centred at (24, 24), so it spans 6 to 42 on both axes.
    const bool circle = dx * dx + dy * dy <= 18 * 18;
    const bool bar = x >= 48 && x < 90 && y >= 18 && y < 30;
    return circle || bar;
}

}  // namespace

Blob makeLogoBitmap(Colour colour) {
    // A row of 96 * 3 = 288 bytes needs no padding. The pixel data is 288 * 48 = 13824 bytes, and
    // the whole file is 13878.
    const std::uint32_t rowBytes = kWidth * 3;  // already a multiple of 4
    const std::uint32_t pixelBytes = rowBytes * kHeight;
    Blob bitmap;
    bitmap.reserve(kHeaderSize + pixelBytes);
    bitmap.push_back('B');
    bitmap.push_back('M');
    putLittleEndian(bitmap, kHeaderSize + pixelBytes, 4);
    putLittleEndian(bitmap, 0, 4);
    putLittleEndian(bitmap, kHeaderSize, 4);
    putLittleEndian(bitmap, 40, 4);  // info header size
    putLittleEndian(bitmap, kWidth, 4);
    putLittleEndian(bitmap, kHeight, 4);
    putLittleEndian(bitmap, 1, 2);   // planes
    putLittleEndian(bitmap, 24, 2);  // bits per pixel
    putLittleEndian(bitmap, 0, 4);   // no compression
    putLittleEndian(bitmap, pixelBytes, 4);
    putLittleEndian(bitmap, 2835, 4);  // 72 dpi
    putLittleEndian(bitmap, 2835, 4);
    putLittleEndian(bitmap, 0, 4);
    putLittleEndian(bitmap, 0, 4);
    // A positive height makes rows bottom-up, so y = 0 is the bottom row. Each pixel is written in
    // blue, green, red order.
    for (int y = 0; y < kHeight; ++y) {  // bottom row first
        for (int x = 0; x < kWidth; ++x) {
            const bool ink = inEmblem(x, y);
            bitmap.push_back(ink ? colour.blue : 0xFF);
            bitmap.push_back(ink ? colour.green : 0xFF);
            bitmap.push_back(ink ? colour.red : 0xFF);
        }
    }
    return bitmap;
}

}  // namespace zentro::suite::demo
