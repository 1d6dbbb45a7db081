#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace zentro::host {

// Watches what the module puts on screen while it is loaded: its windows, and the
// texts of the messages it shows. Without a person at the screen (taking a screenshot)
// messages are answered as by Esc as soon as they show, so that nothing blocks the
// run; then every dialog run modally counts as a message, its caption standing for
// its text.
class ModuleWindowWatcher : public QObject {
    Q_OBJECT

  public:
    enum class Messages { LeftToTheUser, ClosedAtOnce };

    explicit ModuleWindowWatcher(Messages messages);
    ~ModuleWindowWatcher() override;

    // Whether a window that is not a message was shown at any time.
    bool sawWindow() const noexcept { return sawWindow_; }
    // The window (not a message) shown last that is still visible, or null.
    QWidget* visibleWindow() const;
    // Texts of the messages shown, in order.
    const QStringList& messages() const noexcept { return messages_; }
    // Texts of the errors among them: error boxes and the module's error window.
    const QStringList& errors() const noexcept { return errors_; }

    // The object name of the module's error window.
    static constexpr const char* kErrorWindowName = "F_Erro";

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool isMessage(const QDialog* dialog) const;
    void messageShown(QDialog* dialog);
    static QString messageText(const QDialog& dialog);
    static bool isError(const QDialog& dialog);

    Messages handling_;
    bool sawWindow_ = false;
    std::vector<QPointer<QWidget>> windows_;
    QStringList messages_;
    QStringList errors_;
};

}  // namespace zentro::host
