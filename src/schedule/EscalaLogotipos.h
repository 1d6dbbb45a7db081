#pragma once

#include <QImage>
#include <map>

namespace zentro::db {
class Database;
}

namespace zentro::schedule {

// The company logos a schedule screen has printed: each company's logo is read from the
// database once for the life of the screen, and a notice shows the logo of its own
// company, never one read for another.
class LogotiposEscala {
  public:
    // The company's logo; a null image when it has none or it cannot be read.
    QImage logotipo(db::Database& database, long long empresa);

  private:
    std::map<long long, QImage> lidos_;
};

}  // namespace zentro::schedule
