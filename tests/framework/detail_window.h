#pragma once

#include <QDialog>
#include <QTableView>
#include <QTimer>
#include <functional>

#include "framework/C_DetailGrid5.h"
#include "framework/DetailDataEdit.h"
#include "platform/ui/Error.h"

namespace zentro::framework::testing {

// A detail window as a screen derives it: edits for the test table's fields, a plain
// grid, an exit check on the name that counts its runs and refuses when told.
class ItemDetail : public TF_DetailGrid5 {
  public:
    ItemDetail(const FormServices& services, db::Query& table)
        : TF_DetailGrid5(services, nullptr),
          nome(new DetailDataEdit(QStringLiteral("DBEditNome"), *services.errors, body())),
          peso(new DetailDataEdit(QStringLiteral("DBEditPeso"), *services.errors, body())),
          grid(new QTableView(body())) {
        grid->setObjectName(QStringLiteral("DBGrid1"));
        nome->bind(table, "NOME");
        peso->bind(table, "PESO");
        nome->setOnExit([this] {
            ++exitChecks;
            if (refuseName && nome->text() == QStringLiteral("Errado")) {
                throw zentro::Error("Nome inválido");
            }
        });
        setFirstTabField(nome);
    }

    void FormShow(QObject* sender) override {
        TF_DetailGrid5::FormShow(sender);
        shows.push_back(sender);
    }

    DetailDataEdit* nome;
    DetailDataEdit* peso;
    QTableView* grid;
    int exitChecks = 0;
    bool refuseName = false;
    std::vector<QObject*> shows;
};

// Runs `steps` once the window's modal loop runs, and ends a window the steps left open
// so that a failing test cannot hang.
inline void whileShown(QDialog& window, std::function<void()> steps) {
    QTimer::singleShot(0, &window, [&window, steps = std::move(steps)] {
        steps();
        if (window.isVisible()) {
            window.done(QDialog::Rejected);
        }
    });
}

}  // namespace zentro::framework::testing
