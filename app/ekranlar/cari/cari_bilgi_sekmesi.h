#pragma once

// The "Bilgiler" tab of the account detail screen: every stored detail of the account as
// read-only cards. It draws the detail the screen loaded and nothing else.

#include "app/ekranlar/cari/cari_sekme_parcalari.h"
#include "app/ekranlar/cari/cari_veri.h"

#include <QWidget>

namespace tarvix {

class CariBilgiSekmesi : public QWidget {
    Q_OBJECT
public:
    explicit CariBilgiSekmesi(const CariDetay &detay, QWidget *ust = nullptr);

    // The rows whose value is not blank, values trimmed, in order.
    static QList<CariKv::Satir> dolu(const QList<CariKv::Satir> &satirlar);
    // 12.5 → "12,5 %", 10 → "10 %"; empty for exactly 0.
    static QString iskontoMetni(double iskonto);
    // The rows of the cards, before blank ones are dropped.
    static QList<CariKv::Satir> iletisimSatirlari(const CariDetay &d);
    static QList<CariKv::Satir> adresSatirlari(const CariDetay &d);
    static QList<CariKv::Satir> vergiSatirlari(const CariDetay &d);
    static QList<CariKv::Satir> ticariSatirlar(const CariDetay &d);
    static QList<CariKv::Satir> kayitSatirlari(const CariDetay &d);

    // The cards' titles, in order, for a quick look at what shows.
    QStringList kartBasliklari() const;
};

// One bank account, contact person or branch of the info tab.
class CariBankaSatiri : public cari_sekme::ListeSatiri {
    Q_OBJECT
public:
    explicit CariBankaSatiri(const CariBanka &banka, QWidget *ust = nullptr);
    QString baslik() const { return baslik_; }
    QString ibanMetni() const { return iban_; } // as shown, in fours

private:
    QString baslik_;
    QString iban_;
};

class CariKisiSatiri : public cari_sekme::ListeSatiri {
    Q_OBJECT
public:
    explicit CariKisiSatiri(const CariIletisimKisisi &kisi, QWidget *ust = nullptr);
};

class CariSubeSatiri : public cari_sekme::ListeSatiri {
    Q_OBJECT
public:
    explicit CariSubeSatiri(const CariSube &sube, QWidget *ust = nullptr);
};

} // namespace tarvix
