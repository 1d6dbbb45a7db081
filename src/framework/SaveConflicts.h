#pragma once

#include <QString>
#include <functional>

namespace zentro::db {
class Database;
}

namespace zentro::ui {
class DialogService;
}

namespace zentro::framework {

// What the user reads, in Portuguese (the dialog service words it in the session's
// language), when another workstation is in the way of a write: it keeps the database
// busy past the wait, or it changed or deleted the row since it was read here.
struct ConflictTexts {
    QString busy;
    QString changed;
    QString deleted;
    // Busy after part of the work had been committed (a block that commits by itself):
    // what was kept is not reported as lost. Empty: the write commits nothing on the way.
    QString busyAfterCommit = {};
};

// A row saved from its window: what the user typed stays there.
const ConflictTexts& saveConflictTexts();
// A row being deleted: nothing was deleted.
const ConflictTexts& deleteConflictTexts();
// Any other write a command makes (moving a lot or a pen): nothing was written, and the
// command shows the data read again.
const ConflictTexts& commandConflictTexts();

// Runs a write the user asked for. A busy database or a row changed or deleted elsewhere
// ends in the matching message and the silent abort; the write left nothing behind (it
// runs in a transaction). Every other failure passes on unchanged.
void withConflictMessages(ui::DialogService& dialogs, const std::function<void()>& write,
                          const ConflictTexts& texts = saveConflictTexts());

// The same, for a write that may commit part of its work on the way: a busy database
// met after something was committed on `database` ends in texts.busyAfterCommit.
void withConflictMessages(ui::DialogService& dialogs, db::Database& database,
                          const std::function<void()>& write, const ConflictTexts& texts);

}  // namespace zentro::framework
