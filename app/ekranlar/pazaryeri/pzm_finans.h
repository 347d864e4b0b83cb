#pragma once

// A channel's monthly finance ledger as the server computes it (delivered orders only), its read
// and cache, and the texts the finance tab derives from it without a window: the month choice,
// the stale band's title, the comparison card and the CSV of the days.

#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_saglayicilar.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace tarvix {

struct PzmFinansAyToplami {
    qint64 siparis = 0, urun = 0;
    double brutSatis = 0, indirim = 0, netSatis = 0, komisyon = 0, kargo = 0, hizmet = 0, ceza = 0,
           maliyet = 0, kdv = 0, stopaj = 0, iade = 0, iadeZarari = 0, araKar = 0, netKar = 0, karMarji = 0,
           oncekiAyNet = 0;
    static PzmFinansAyToplami json(const Json &o);
};

struct PzmFinansGunu {
    QString tarih{};
    qint64 gun = 0, siparis = 0, urun = 0;
    double brutSatis = 0, indirim = 0, netSatis = 0, komisyon = 0, kargo = 0, hizmet = 0, ceza = 0,
           maliyet = 0, kdv = 0, stopaj = 0, araKar = 0, netKar = 0, oncekiNetKar = 0;
    bool iadeVar = false;
    static PzmFinansGunu json(const Json &o);
};

struct PzmFinansAyi {
    QString ay{}, ayEtiket{}, uyari{};
    QStringList aylar{};
    PzmFinansAyToplami toplam{};
    qint64 teslimSiparis = 0, bekleyenSiparis = 0, iadeSiparis = 0, iptalSiparis = 0;
    QList<PzmFinansGunu> gunler{}; // in the server's order
    // The label, or the key when the label is empty.
    QString etiket() const { return ayEtiket.isEmpty() ? ay : ayEtiket; }
    static PzmFinansAyi json(const Json &veri);
};

struct PzmFinansTam {
    PzmFinansAyi ay{};
    double iptalCiro = 0, iptalCeza = 0;
    qint64 teslimUrun = 0;
    static PzmFinansTam json(const Json &veri);
};

// GET "/pazaryeri/<kanal>/finans", "ay" only when not empty, 30 s. A 403 reaches the hub's
// refusal hook (the registry reloads at most once per 5 s) before it is thrown.
QCoro::Task<PzmFinansTam> pzmFinansTamGetir(PzmIstemci istemci, QString kanal, QString ay);

// Keyed by (channel, chosen month, "" for the server's default).
class PzmFinansTamSaglayici final : public PzmSaglayici<PzmAyAnahtari, PzmFinansTam> {
public:
    explicit PzmFinansTamSaglayici(Kapsayici &kapsayici);
};
PzmFinansTamSaglayici &pzmFinansTamProvider(Kapsayici &kapsayici);

// The sign colour: green above +0.004, red below −0.004, else the text colour.
QColor pzmIsaretRengi(double x);

// The month choice: (key, label) newest first, the shown month labelled by its label.
QList<std::pair<QString, QString>> pzmFinansAySecenekleri(const PzmFinansAyi &gosterilen,
                                                          const QString &secilen);
// The stale band: its title and detail for the chosen month over the shown one.
QString pzmFinansEskiBaslik(const PzmFinansAyi &gosterilen, const QString &secilen);
QString pzmFinansEskiDetay(const PzmFinansAyi &gosterilen);

// The comparison card against the previous month.
struct PzmOncekiAyMetni {
    bool artis = true;
    QColor renk{};
    QString deger{}, yuzde{}, alt{}; // yuzde is empty when the previous month is 0
};
PzmOncekiAyMetni pzmOncekiAyMetni(double buAy, double oncekiAy, const QString &etiket);

// The days as CSV: the header, one line per day, every column but the date numeric.
QStringList pzmFinansCsvBasliklari();
QList<QStringList> pzmFinansCsvSatirlari(const PzmFinansAyi &ay);
QString pzmFinansCsv(const PzmFinansAyi &ay);
QString pzmFinansCsvAdi(const QString &kanal, const PzmFinansAyi &ay);

// The start value of a route: the month of a YYYY-MM-DD day, else empty.
QString pzmFinansRotaAyi(const QString &tarih);

} // namespace tarvix
