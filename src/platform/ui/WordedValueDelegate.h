#pragma once

#include <QStyledItemDelegate>

namespace zentro::ui {

// Shows a column of stored Portuguese words (a connector, an operator) in the language of
// the view's window; the model keeps the stored word. Values the catalogue lacks are shown
// as they are.
class WordedValueDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    explicit WordedValueDelegate(QWidget* view);

    QString displayText(const QVariant& value, const QLocale& locale) const override;

  private:
    QWidget* view_;
};

}  // namespace zentro::ui
