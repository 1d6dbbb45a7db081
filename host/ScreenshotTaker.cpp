#include "host/ScreenshotTaker.h"

#include <QEventLoop>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "host/HostError.h"

namespace zentro::host {

void processEventsFor(std::chrono::milliseconds period) {
    QEventLoop loop;
    QTimer::singleShot(period, &loop, &QEventLoop::quit);
    loop.exec();
}

void saveScreenshot(QWidget& window, const std::filesystem::path& file) {
    const QPixmap picture = window.grab();
    if (picture.isNull() || !picture.save(QString::fromStdString(file.string()), "PNG")) {
        throw HostError("cannot write the screenshot \"" + file.string() + "\"");
    }
}

}  // namespace zentro::host
