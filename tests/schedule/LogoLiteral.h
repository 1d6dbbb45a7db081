#pragma once

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <string>

namespace zentro::schedule::testing {

// An SQL blob literal of a PNG logo in one colour, as the company table stores a logo.
inline std::string logoLiteral(const QColor& colour, int width = 20, int height = 10) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "X'" + bytes.toHex().toStdString() + "'";
}

}  // namespace zentro::schedule::testing
