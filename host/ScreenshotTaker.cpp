/*
 * Runs the Qt event loop for bounded spans so that the module's window can settle, waits for its
 * first paint, and writes a PNG of it. Each wait builds its own QEventLoop and ends it with a
 * single-shot timer at the limit. The paint wait also puts an event filter on the window, which
 * ends the loop early once the first paint has been delivered.
 */
#include "host/ScreenshotTaker.h"

#include <QEvent>
#include <QEventLoop>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "host/HostError.h"

namespace zentro::host {

void processEventsFor(std::chrono::milliseconds period) {
    QEventLoop loop;
    // The timer uses the loop as its context, so it cannot reach a loop that is already gone.
    QTimer::singleShot(period, &loop, &QEventLoop::quit);
    loop.exec();
}

namespace {

// Ends a loop at the first paint of the watched window.
class FirstPaintWatch : public QObject {
  public:
    FirstPaintWatch(QWidget& window, QEventLoop& loop) : window_(window), loop_(loop) {
        window_.installEventFilter(this);
    }
    ~FirstPaintWatch() override { window_.removeEventFilter(this); }

    bool painted() const noexcept { return painted_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the first paint counts; later paints during the same wait are ignored.
        if (watched == &window_ && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // After this paint: the loop ends once the window is on screen.
            QTimer::singleShot(0, &loop_, &QEventLoop::quit);
        }
        return false;
    }

  private:
    QWidget& window_;
    QEventLoop& loop_;
    bool painted_ = false;
};

}  // namespace

bool waitForFirstPaint(QWidget& window, std::chrono::milliseconds limit) {
    QEventLoop loop;
    const FirstPaintWatch watch(window, loop);
    // Asks for a repaint, so a window that painted before the filter was installed still delivers
    // a paint within the wait.
    window.update();
    // When the paint ends the loop first, this pending timer is dropped along with the loop
    // instead of firing later.
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    loop.exec();
    return watch.painted();
}

void saveScreenshot(QWidget& window, const std::filesystem::path& file) {
    const QPixmap picture = window.grab();
    // A null grab and a failed save both end in the same HostError.
    if (picture.isNull() || !picture.save(QString::fromStdString(file.string()), "PNG")) {
        throw HostError("cannot write the screenshot \"" + file.string() + "\"");
    }
}

}  // namespace zentro::host
