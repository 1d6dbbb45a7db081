/*
 * Binds one row of five controls to the criteria table's current row in both directions. refresh
 * copies CONECTOR, CAMPO, OPERADOR, VALOR1 and VALOR2 into the lists and edits with loading_ set,
 * so the change signals this fires store nothing back; the constructor subscribes refresh to every
 * change of the table. A pick or keystroke goes through store to storeInRow, which opens the
 * table, appends or edits, sets the one field and posts at once; that post in turn triggers
 * refresh. The chosen operator decides which value edits are read-only, checked again after each
 * refresh, operator change, click or focus.
 */
#include "framework/CriteriaRowEditor.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include "framework/FilterCondition.h"
#include "platform/ui/WindowTexts.h"

namespace zentro::framework {
namespace {

// Matches the 40 characters declareCriteriaFields gives VALOR1 and VALOR2, so typed text always
// fits its field.
constexpr int kValueLength = 40;
// In characters: the column list may shrink to this width when the row is short of room.
constexpr int kMinimumColumnNameLength = 10;

// Not editable, so the user can only pick a listed word, never type one of his own.
QComboBox* listBox(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setEditable(false);
    return box;
}

// The list is never narrower than its longest item, also once its items are reworded.
void keepItemsWhole(QComboBox* box) {
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Rewording fires dataChanged and adding items fires rowsInserted; both reapply the size hint
    // as the minimum width.
    const auto widen = [box] { box->setMinimumWidth(box->sizeHint().width()); };
    QObject::connect(box->model(), &QAbstractItemModel::dataChanged, box, widen);
    QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, box, widen);
}

// The Portuguese word of the current item: what the criteria table stores and the editor
// decides by, whatever language the list shows.
QString currentWord(const QComboBox* box) {
    // Index -1 (nothing chosen) gives an empty word.
    const int index = box->currentIndex();
    return index < 0 ? QString() : ui::itemSource(*box, index);
}

QLineEdit* valueEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromUtf8(name));
    edit->setMaxLength(kValueLength);
    return edit;
}

// Items are matched by their source word, not the shown text, so a translated list still finds the
// stored Portuguese word; a stored value with no match gives index -1, an empty selection.
void showInList(QComboBox* box, const QString& word) {
    const QString wanted = word.trimmed();
    int index = -1;
    for (int i = 0; i < box->count() && index < 0; ++i) {
        if (ui::itemSource(*box, i) == wanted) {
            index = i;
        }
    }
    if (box->currentIndex() != index) {
        box->setCurrentIndex(index);
    }
}

void showInEdit(QLineEdit* edit, const QString& text) {
    // Comparing first keeps the refresh that follows every post from rewriting, and so resetting
    // the cursor of, the edit the user is typing into.
    if (edit->text() != text) {
        edit->setText(text);
    }
}

// Read-only with the "not allowed" cursor, or editable with the text cursor.
void lockValue(QLineEdit* edit, bool locked) {
    edit->setReadOnly(locked);
    edit->setCursor(locked ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

}  // namespace

CriteriaRowEditor::CriteriaRowEditor(db::DataSet& table, ui::ErrorHandler& errors, QWidget* parent)
    : QWidget(parent),
      table_(table),
      guard_(errors),
      DBComboBox3_(listBox("DBComboBox3", this)),
      DBComboBox1_(listBox("DBComboBox1", this)),
      DBComboBox2_(listBox("DBComboBox2", this)),
      DBEdit1_(valueEdit("DBEdit1", this)),
      DBEdit2_(valueEdit("DBEdit2", this)) {
    setObjectName(QStringLiteral("CriteriaRowEditor"));
    // The columns are the query's own names; connectors and operators are worded in the
    // session's language.
    ui::markAsData(*DBComboBox1_);
    // Their words are longer in some languages: the lists widen with them, and a long column
    // name takes only what the row has left.
    for (QComboBox* box : {DBComboBox3_, DBComboBox2_}) {
        keepItemsWhole(box);
    }
    // Unlike the other two lists, the column list may be narrower than its longest name.
    DBComboBox1_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    DBComboBox1_->setMinimumContentsLength(kMinimumColumnNameLength);
    // The two words connectorWord turns into AND and OR.
    DBComboBox3_->addItems({QStringLiteral("E"), QStringLiteral("OU")});
    // Operators come in the alphabetical order of their rule table.
    for (const auto& name : filterOperators()) {
        DBComboBox2_->addItem(QString::fromStdString(name));
    }
    // Stretch 3:2:3:3 for column, operator and values; the connector list has no stretch and keeps
    // its own width.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(DBComboBox3_);
    row->addWidget(DBComboBox1_, 3);
    row->addWidget(DBComboBox2_, 2);
    row->addWidget(DBEdit1_, 3);
    row->addWidget(DBEdit2_, 3);

    // By index, not by text: rewording an item changes its text, not the choice.
    connect(DBComboBox3_, &QComboBox::currentIndexChanged, this,
            [this] { store("CONECTOR", currentWord(DBComboBox3_)); });
    // The column list is marked as data, so its shown text is the query's own name and is stored
    // as it stands.
    connect(DBComboBox1_, &QComboBox::currentIndexChanged, this,
            [this] { store("CAMPO", DBComboBox1_->currentText()); });
    // The operator also decides which values are cleared and locked, so it goes through
    // DBComboBox2Change rather than straight to store.
    connect(DBComboBox2_, &QComboBox::currentIndexChanged, this,
            [this] { DBComboBox2Change(currentWord(DBComboBox2_)); });
    connect(DBEdit1_, &QLineEdit::textChanged, this,
            [this](const QString& text) { store("VALOR1", text); });
    connect(DBEdit2_, &QLineEdit::textChanged, this,
            [this](const QString& text) { store("VALOR2", text); });
    // Clicks and focus on the value edits recheck their lock.
    DBEdit1_->installEventFilter(this);
    DBEdit2_->installEventFilter(this);

    // Any kind of change to the table, at any row, reloads the controls from the current row.
    subscription_ = table_.subscribe([this](db::DataSet::Change, int) { refresh(); });
    refresh();
}

void CriteriaRowEditor::setFieldNames(const QStringList& names) {
    // Clearing and refilling would fire currentIndexChanged and store a column into the row; the
    // blocker, alive until the end, also covers the refresh that reselects the stored column.
    const QSignalBlocker blocker(DBComboBox1_);
    DBComboBox1_->clear();
    DBComboBox1_->addItems(names);
    refresh();
}

QString CriteriaRowEditor::currentText(std::string_view field) {
    // A closed table, or an empty one with no row being inserted, shows every control empty.
    if (!table_.active() || (table_.isEmpty() && table_.state() != db::DataSet::State::Insert)) {
        return {};
    }
    return QString::fromStdString(table_.field(field).asText());
}

void CriteriaRowEditor::refresh() {
    // Setting the controls fires their change signals; loading_ makes store ignore them, so
    // showing a row never writes it back.
    loading_ = true;
    showInList(DBComboBox3_, currentText("CONECTOR"));
    showInList(DBComboBox1_, currentText("CAMPO"));
    showInList(DBComboBox2_, currentText("OPERADOR"));
    showInEdit(DBEdit1_, currentText("VALOR1"));
    showInEdit(DBEdit2_, currentText("VALOR2"));
    loading_ = false;
    // Locks are rechecked after the operator list has been set to the row's operator.
    DBEdit1Click();
    DBEdit2Click();
}

void CriteriaRowEditor::store(std::string_view field, const QString& text) {
    if (loading_) {
        return;
    }
    // The write runs under guard_, built with the error handler, rather than letting an exception
    // leave the Qt signal.
    guard_.run([&] { storeInRow(field, text); });
}

// Example: the first pick in an empty list appends a row, sets only that field, and posts it with
// the other four empty.
void CriteriaRowEditor::storeInRow(std::string_view field, const QString& text) {
    if (!table_.active()) {
        table_.open();
    }
    if (table_.isEmpty() && table_.state() != db::DataSet::State::Insert) {
        table_.append();  // typing into the empty list starts a row
    } else if (table_.state() == db::DataSet::State::Browse) {
        table_.edit();
    }
    table_.field(field).setValue(text.toStdString());
    table_.post();
}

void CriteriaRowEditor::DBComboBox2Change(const QString& operador) {
    store("OPERADOR", operador);
    // While loading, the edits already show the stored values, so nothing is cleared.
    if (loading_) {
        return;
    }
    // Clearing an edit fires textChanged, so the emptied values are stored too. Example: ENTRE to
    // IGUAL empties VALOR2; any operator to NULO empties both.
    if (operador == QStringLiteral("NULO")) {
        DBEdit1_->clear();
        DBEdit2_->clear();
    } else if (operador != QStringLiteral("ENTRE")) {
        DBEdit2_->clear();
    }
    DBEdit1Click();
    DBEdit2Click();
}

void CriteriaRowEditor::DBEdit1Click() {
    // The first value is needed by every operator except NULO.
    lockValue(DBEdit1_, currentWord(DBComboBox2_) == QStringLiteral("NULO"));
}

void CriteriaRowEditor::DBEdit2Click() {
    // Only ENTRE takes a second value.
    lockValue(DBEdit2_, currentWord(DBComboBox2_) != QStringLiteral("ENTRE"));
}

bool CriteriaRowEditor::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
        type == QEvent::FocusIn) {
        if (watched == DBEdit1_) {
            DBEdit1Click();
        } else if (watched == DBEdit2_) {
            DBEdit2Click();
        }
    }
    // The event always goes on to the edit, so the click or focus still happens.
    return QWidget::eventFilter(watched, event);
}

}  // namespace zentro::framework
