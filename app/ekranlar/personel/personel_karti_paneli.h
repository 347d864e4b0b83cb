#pragma once

// The card of one person beside the employee list: the identity (initials, name, the account
// line, the active pill), the registry, department, position, contact and hire date, and the
// step that makes the person passive or active again (asked first; never for the company owner),
// with the close button. The card's record and asset tabs are on the web panel for now: a strip
// opens it there.

#include "app/ekranlar/personel/personel_saglayicilar.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

class DpxDugme;

class PersonelKartiPaneli : public QWidget {
    Q_OBJECT
public:
    PersonelKartiPaneli(Kapsayici &oturum, qint64 kisiId, std::function<void()> kapat, QString sekme,
                        QWidget *ust = nullptr);
    ~PersonelKartiPaneli() override;

    qint64 kisiId() const { return kisiId_; }
    const QString &sekme() const { return sekme_; }
    // "Pasife Al" / "Aktifleştir", null while it does not show.
    DpxDugme *durumDugmesi() const { return durumDugmesi_; }
    // Asks, then makes the person passive (or active again).
    void _durumDegistir();

private:
    void ciz();
    QCoro::Task<> durumGonder(bool aktif, QString ad);

    Kapsayici &oturum_;
    qint64 kisiId_;
    std::function<void()> kapat_;
    QString sekme_;
    PersonelKartiSaglayici::Izleme kart_;
    QWidget *govde_;
    QPointer<DpxDugme> durumDugmesi_;
    bool gonderiliyor_ = false;
};

} // namespace tarvix
