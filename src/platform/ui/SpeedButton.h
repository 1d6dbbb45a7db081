#pragma once

#include <QIcon>
#include <QString>
#include <QToolButton>

namespace zentro::ui {

// The suite's flat toolbar button: never takes the focus, no border until hovered, bold
// navy caption below an optional glyph. A letter after '&' in the caption is its Alt key.
// The hint becomes the tooltip only where the window chooses to show it.
class SpeedButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE setHint)
    Q_PROPERTY(bool showHint READ showHint WRITE setShowHint)

  public:
    static constexpr int kDefaultWidth = 65;
    static constexpr int kDefaultHeight = 26;
    // Room on either side of a caption wider than the default width.
    static constexpr int kCaptionMargin = 12;

    SpeedButton(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

    QString hint() const { return hint_; }
    void setHint(const QString& hint);

    bool showHint() const noexcept { return showHint_; }
    void setShowHint(bool show);

    // A null icon removes the glyph and leaves the caption alone.
    void setGlyph(const QIcon& glyph);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  private:
    void updateToolTip(const QString& previousHint);

    QString hint_;
    bool showHint_ = false;
};

}  // namespace zentro::ui
