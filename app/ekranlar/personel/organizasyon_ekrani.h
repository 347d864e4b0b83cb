#pragma once

#include <QString>
#include <QWidget>

namespace tarvix {

class Kapsayici;

// The company's organisation: the positions (filtered by the department given, 0 for all) for
// the section "pozisyonlar", the departments for any other.
class OrganizasyonEkrani : public QWidget {
    Q_OBJECT
public:
    OrganizasyonEkrani(Kapsayici &oturum, const QString &bolum, qint64 departmanId, QWidget *ust = nullptr);

    QWidget *gorunum() const { return gorunum_; }

private:
    QWidget *gorunum_;
};

} // namespace tarvix
