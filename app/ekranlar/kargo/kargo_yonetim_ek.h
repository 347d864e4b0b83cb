#pragma once

// The parts of the shipping-management screen beside the price table: the web store's card with
// its parcel settings, and the trial card.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QLabel;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class KargoYonetimDenetleyici;

// The parcel settings of the web store: default desi, splitting and its limits. It holds no data:
// the host gives the site's map, the write flag, its busy flag and the send.
class KyKoliAyari : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        Json ayar = Json::object();
        bool yazabilir = false;
        bool mesgul = false;
        std::function<QCoro::Task<>(Json)> kaydet;
        std::function<void(const QString &baslik, const QString &mesaj)> hata;
        std::function<QCoro::Task<bool>(QString baslik, QString dugme, QString metin)> onay;
    };
    explicit KyKoliAyari(Ayar ayar, QWidget *ust = nullptr);

    QCoro::Task<> varsayilanKaydet();
    QCoro::Task<> koliKaydet();
    QCoro::Task<> bol(bool ac);

private:
    Ayar a_;
    DpxGirdi *varsayilan_;
    DpxGirdi *esik_;
    DpxGirdi *max_;
};

// The web store's card: built again whenever the store's document, the write flag or the busy
// flag changes.
QWidget *kySiteKarti(KargoYonetimDenetleyici &d, QWidget *baglam);

// The trial: a desi, "Hesapla", and the carriers' prices for it.
class KyDenemeKarti : public QWidget {
    Q_OBJECT
public:
    explicit KyDenemeKarti(KargoYonetimDenetleyici &d, QWidget *ust = nullptr);
    void sonucuGoster();

private:
    KargoYonetimDenetleyici &d_;
    DpxGirdi *desi_;
    QLabel *sonuc_;
};

} // namespace tarvix
