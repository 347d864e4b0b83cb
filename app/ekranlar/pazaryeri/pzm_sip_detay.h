#pragma once

// What the order detail panel shows, worked out without a window from the detail package, the
// channel and the tab's rights: the rights and finance in force, the return lines, the label
// record, the action bar's buttons, the finance summary's rows, a finance line's and a return
// line's texts, and the invoice card's status, band and buttons. The server's figures are only
// formatted, never recomputed.

#include "app/ekranlar/pazaryeri/pzm_detay.h"
#include "app/ekranlar/pazaryeri/pzm_izinler.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

struct PzmKanal;

// One button of the action bar: its label, whether it may be pressed, why not, its tooltip.
struct PzmDetayDugmesi {
    QString etiket{};
    bool acik = false;
    QString neden{};
    QString ipucu{};
    bool operator==(const PzmDetayDugmesi &) const = default;
};

// The extras' rights when they came with one, else the tab's.
PzmIzinler pzmDetayIzinleri(const PzmDetayPaketi &p, const PzmIzinler &sekme);
// The finance in force: the one a line edit brought back, else the extras'.
std::optional<PzmSiparisFinansi> pzmDetayFinansi(const PzmDetayPaketi &p,
                                                 const std::optional<PzmSiparisFinansi> &yerine);
// The extras' return lines when there are any, else the finance's.
QList<PzmIadeKalemi> pzmDetayIadeleri(const PzmDetayPaketi &p,
                                      const std::optional<PzmSiparisFinansi> &finans);
// The extras' label record when it has one, else the order row's.
std::optional<PzmBasim> pzmDetayEtiketi(const PzmDetayPaketi &p);
// The channel with the shipping-label path only (never the ZPL common label).
PzmKanal pzmKargoEtiketliKanal(const PzmKanal &kanal);

PzmDetayDugmesi pzmIslemeAlDugmesi(const PzmKanal &kanal, const PzmDetayPaketi &p, const PzmIzinler &izin);
PzmDetayDugmesi pzmEtiketDugmesi(const PzmDetayPaketi &p, const PzmIzinler &izin);
PzmDetayDugmesi pzmFaturaDugmesi(const PzmFatura &f, const PzmIzinler &izin);
// The band under the action bar when the extras could not be read; empty otherwise.
QString pzmEkHataMetni(const PzmDetayPaketi &p);

// The "Finansal Özet" section's state: hidden, a band (its text, lock icon or info icon), or the
// full summary.
struct PzmFinansBolumu {
    enum class Tur { yok, bant, ozet } tur = Tur::yok;
    QString metin{};
    bool kilit = false;
};
PzmFinansBolumu pzmFinansBolumu(const PzmKanal &kanal, const PzmDetayPaketi &p,
                                const std::optional<PzmSiparisFinansi> &finans, const PzmIzinler &izin);

// One row of the summary: a label and an amount, or a divider.
struct PzmTutarSatiri {
    QString etiket{};
    double tutar = 0;
    bool eksi = false, kalin = false, tahmini = false, ayirici = false;
    QString ipucu{};
    // The amount as shown: "−" before a cost above zero.
    QString metin() const;
};
// Rows 1 to 12 of the summary, dividers included; the net row and what follows come apart.
QList<PzmTutarSatiri> pzmFinansSatirlari(const PzmSiparisFinansi &f);
// "Net kâr (cebe giren)": the money, or "—" out of profit (its colour is pzmIsaretRengi's).
QString pzmNetKarMetni(const PzmSiparisFinansi &f);
// A finance line's small line and whether it is amber (no commission, or no cost found).
QString pzmFinansKalemiMetni(const PzmFinansKalemi &k);
bool pzmFinansKalemiUyari(const PzmFinansKalemi &k);

// A return line's grey line and its pill (text; tone: 0 green, 1 grey, 2 amber).
QString pzmIadeAltMetni(const PzmIadeKalemi &k);
std::pair<QString, int> pzmIadePili(const PzmIadeKalemi &k);

// The invoice card: status, the deadline band (text and tone: 0 none, 1 warning, 2 danger,
// 3 neutral), the buttons offered.
QString pzmFaturaDurumMetni(const PzmFatura &f);
std::pair<QString, int> pzmFaturaSureBandi(const PzmFatura &f, const QString &gecikme);
struct PzmFaturaKartiDugmeleri {
    bool pdf = false, kes = false, ilet = false;
};
PzmFaturaKartiDugmeleri pzmFaturaKartiDugmeleri(const PzmFatura &f, const PzmIzinler &izin);

// "Bölünmüş sipariş: 2 paket (A: 1 satır · B: 2 satır)." for more than one parcel, else empty.
QString pzmBolunmusMetni(const QList<PzmPaket> &paketler);
// "Basılmadı", or "3 kez basıldı · son 12.05.2024 10:30".
QString pzmEtiketMetni(const std::optional<PzmBasim> &b);

} // namespace tarvix
