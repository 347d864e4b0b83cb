#pragma once

#include "app/kit/mesaj_kutusu.h"
#include "app/teams/teams_models.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace tarvix {
class DpxGirdi;
class DpxDugme;
} // namespace tarvix

namespace tarvix::teams {

// A search field over a bordered list of contacts with a check box each. The chosen ids live in
// the caller's list (in the order they were ticked), which the picker changes in place.
class TeamsKisiSecici : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QList<TeamsContact> kisiler;
        QList<qint64> *secili = nullptr; // changed in place; must outlive the picker
        QString sorgu;
        std::function<void(const QString &)> sorguDegisti;
        std::function<void()> secimDegisti;
    };
    explicit TeamsKisiSecici(Ayar ayar, QWidget *ust = nullptr);

    // The contacts shown for the query: all for a blank one, else those whose full name, a blank
    // and the e-mail address contain it (any case).
    static QList<TeamsContact> suz(const QList<TeamsContact> &kisiler, const QString &sorgu);
    QList<qint64> gosterilenler() const;
    DpxGirdi *arama() const { return arama_; }

private:
    void ciz();

    Ayar ayar_;
    DpxGirdi *arama_ = nullptr;
    QWidget *kutu_ = nullptr;
    QVBoxLayout *kutuDizisi_ = nullptr;
    QList<qint64> gosterilenler_;
};

// The person-picker dialog: the picker and "Vazgeç" / "<onay> (n)", the latter disabled while
// nobody is chosen.
class KisiSecDialog : public MesajKutusu {
    Q_OBJECT
public:
    KisiSecDialog(QList<TeamsContact> kisiler, const QString &baslik, QString onayEtiketi,
                  QWidget *ust = nullptr);

    const QList<qint64> &secili() const { return secili_; }
    TeamsKisiSecici *secici() const { return secici_; }
    DpxDugme *onay() const { return onay_; }

private:
    void onayiYenile();

    QList<qint64> secili_;
    QString onayEtiketi_;
    TeamsKisiSecici *secici_ = nullptr;
    DpxDugme *onay_ = nullptr;
};

// Asks for members among the contacts not in haric ("Ekle"): the chosen ids in the order they
// were ticked, or none when the member cancelled.
QCoro::Task<std::optional<QList<qint64>>> kisiSec(QWidget *baglam, QString baslik, QSet<qint64> haric,
                                                  QList<TeamsContact> kisiler);

} // namespace tarvix::teams
