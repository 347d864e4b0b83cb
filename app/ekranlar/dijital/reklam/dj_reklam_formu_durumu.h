#pragma once

#include "app/ekranlar/dijital/reklam/dj_reklam_verisi.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// The ad campaign form's values, choices, checks and body, without a window. Amounts and
// counts are kept as typed; the checks read them.
struct DjReklamFormuDurumu {
    DjReklamVerisi veri;
    std::optional<DjReklam> mevcut;

    qint64 cariId = 0, platformId = 0;
    QString ad, hedef, durum;
    std::optional<QDate> baslangic, bitis;
    QString butce, yonetim, harcanan, ortTik; // amounts as typed
    QString tiklama, gosterim, donusum;       // counts as typed
    bool odemeAlindi = false, butceTahsil = false;
    QString notlar;

    // cariSuzgeci: the screen's client filter, taken when it is one of the data's clients.
    static DjReklamFormuDurumu ac(DjReklamVerisi veri, std::optional<DjReklam> mevcut, qint64 cariSuzgeci,
                                  QDate bugun);

    bool yeniMi() const { return !mevcut; }
    QString baslik() const;
    // Only a new campaign cannot go without an active platform; an edited one keeps its own.
    bool platformYok() const { return yeniMi() && veri.aktifPlatformlar().isEmpty(); }
    QList<std::pair<qint64, QString>> musteriSecenekleri() const;
    // An edited campaign's platform that is no longer active stays, marked " (pasif)".
    QList<std::pair<qint64, QString>> platformSecenekleri() const;
    // The code's own option first when the labels lack it, then the labels in order.
    QList<std::pair<QString, QString>> hedefSecenekleri() const;
    QList<std::pair<QString, QString>> durumSecenekleri() const;

    // Spend over clicks, rounded to two decimals, when both read above 0.
    std::optional<double> hesaplananTik() const;
    // The cost per click written as the field takes it (2,5).
    static QString alanYazisi(double tutar);

    struct Red {
        QString baslik, metin, alan;
    };
    // The first refusal in order, none when the record may go.
    std::optional<Red> denetle() const;
    // The body a save sends (call only without a refusal).
    Json govde() const;
    // The values of a body a save sent (a save taken up from the pending file).
    void govdedenDoldur(const Json &govde);
};

// An amount field: blank is 0, else the kit's reading; unreadable or negative is none.
std::optional<double> djReklamTutar(const QString &metin);
// A count field: blank is 0, else a whole number of the same reading; a fraction, unreadable or
// negative is none.
std::optional<qint64> djReklamAdet(const QString &metin);

} // namespace tarvix
