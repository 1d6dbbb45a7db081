#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

#include "platform/db/DataSet.h"
#include "platform/ui/CommandGuard.h"

namespace zentro::framework {

// A text box bound to one field of a dataset's current row. It shows the field, writes
// its text into the field when it loses the focus (only while the row is being edited
// or inserted), and then runs its exit check, the place where a detail window refuses
// or completes a typed value. A failing exit check goes to the error handler.
class DetailDataEdit : public QLineEdit {
    Q_OBJECT

  public:
    using ExitCheck = std::function<void()>;
    // Turns the typed text into the field's value; throws to refuse the text.
    using Parser = std::function<db::Value(const QString&)>;

    DetailDataEdit(const QString& objectName, ui::ErrorHandler& errors, QWidget* parent = nullptr);

    // Binds to the field of that name (any case); the dataset must outlive the binding.
    void bind(db::DataSet& dataSet, std::string fieldName);
    const std::string& fieldName() const noexcept { return fieldName_; }

    void setOnExit(ExitCheck check) { onExit_ = std::move(check); }
    const ExitCheck& onExit() const noexcept { return onExit_; }
    // Without a parser the text itself is written.
    void setParser(Parser parser) { parser_ = std::move(parser); }

    // Detaches the exit check and hands it over.
    ExitCheck takeOnExit() { return std::exchange(onExit_, {}); }

    // Writes the typed text into the field now. Empty text clears a field of any type but
    // text. Does nothing while the row is only browsed.
    void commitText();
    // Shows the field's current value.
    void refresh();

  protected:
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool rowEditable() const;

    ui::CommandGuard guard_;
    db::DataSet* dataSet_ = nullptr;
    std::string fieldName_;
    db::DataSet::Subscription subscription_;
    ExitCheck onExit_;
    Parser parser_;
    bool writing_ = false;
};

}  // namespace zentro::framework
