/*
 * Turns reservation records into values the book's widgets can draw, keeping no state between
 * calls. Times are compared as minutes of the day taken from dakika(). The card's bar is built in
 * two steps: the candidates are listed in order of priority, then spent against a width budget.
 * The day chart takes one range from the whole list, while lanes are worked out separately for the
 * list of each row.
 */
#include "app/ekranlar/kafe/kafe_rez_gorunum.h"

#include "app/ekranlar/kafe/kafe_rez_metin.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"

#include <algorithm>

namespace tarvix {

QList<KafeKpi> kafeRezKpiler(const KafeRezListe &liste, const QString &bugun, int simdiDk) {
    QList<KafeKpi> k;
    k << KafeKpi{QStringLiteral("Bekleyen"), QString::number(liste.aktifSayi()), kfTonUyari,
                 QStringLiteral("rez-kpi-aktif")};
    int geciken = 0;
    const KafeRezervasyon *siradaki = nullptr;
    for (const KafeRezervasyon &r : liste.rezervasyonlar) {
        if (!r.aktif || r.tarih != bugun)
            continue;
        const int dk = r.dakika();
        // With simdiDk 840 (14:00), a reservation at 13:44 (824) is late, while one at 13:45 (825)
        // can still be the next one. On equal times the first in the list stays.
        if (dk < simdiDk - 15)
            ++geciken;
        else if (!siradaki || dk < siradaki->dakika())
            siradaki = &r;
    }
    if (geciken > 0)
        k << KafeKpi{QStringLiteral("Geciken"), QString::number(geciken), kfTonTehlike,
                     QStringLiteral("rez-kpi-geciken"),
                     QStringLiteral("Saati 15 dakikadan fazla geçmiş, hâlâ gelmemiş rezervasyon")};
    // This count and the guests come from the whole list, unlike the late and next tiles, which
    // look at bugun alone.
    k << KafeKpi{QStringLiteral("Gelen"), QString::number(liste.sayac.value(KafeRezDurum::geldi)),
                 kfTonBasari, QStringLiteral("rez-kpi-geldi")};
    k << KafeKpi{QStringLiteral("Misafir"), QString::number(liste.misafir()), std::nullopt,
                 QStringLiteral("rez-kpi-misafir")};
    if (siradaki)
        k << KafeKpi{QStringLiteral("Sıradaki"),
                     siradaki->saat + QLatin1Char(' ') +
                         siradaki->ad.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty),
                     kfTonMarka, QStringLiteral("rez-kpi-siradaki")};
    return k;
}

// Negative values lie before the start: -45 gives "45 dk sonra", 0 to 15 "Şimdi", -61 no text. The
// late text begins at 16, the same limit as the late tile in kafeRezKpiler.
std::optional<KafeRezZamanlama> kafeRezZamanlama(std::optional<int> d) {
    if (!d)
        return std::nullopt;
    if (*d >= 16)
        return KafeRezZamanlama{QStringLiteral("%1 dk gecikti").arg(*d), true};
    if (*d >= 0)
        return KafeRezZamanlama{QStringLiteral("Şimdi")};
    if (*d >= -60)
        return KafeRezZamanlama{QStringLiteral("%1 dk sonra").arg(-*d)};
    return std::nullopt;
}

// The order is the priority, as kafeRezKartCubugu gives the first entry a place at any width.
QList<KafeRezKartEylemi> kafeRezKartAdaylari(const KafeRezervasyon &r) {
    QList<KafeRezKartEylemi> l;
    const bool acik = r.durum == KafeRezDurum::bekliyor || r.durum == KafeRezDurum::onaylandi;
    if (r.bugun && r.aktif && r.durum != KafeRezDurum::geldi)
        l << KafeRezKartEylemi::masaAc;
    if (r.durum == KafeRezDurum::bekliyor && r.gecebilir(KafeRezDurum::onaylandi))
        l << KafeRezKartEylemi::onayla;
    // Two actions are enough: when masaAc and onayla are both listed, geldi is left out. A
    // confirmed reservation of today that is still active gets masaAc and, if the move is allowed,
    // geldi.
    if (acik && r.bugun && r.gecebilir(KafeRezDurum::geldi) && l.size() < 2)
        l << KafeRezKartEylemi::geldi;
    if (!acik && r.gecebilir(KafeRezDurum::bekliyor))
        l << KafeRezKartEylemi::geriAl;
    if (r.durum == KafeRezDurum::geldi)
        l << KafeRezKartEylemi::misafirGeldi;
    return l;
}

// The fit is computed before any button exists, so these widths stand in for measuring.
qreal kafeRezKartGenisligi(KafeRezKartEylemi e) {
    switch (e) {
    case KafeRezKartEylemi::masaAc:
        return 120.4;
    case KafeRezKartEylemi::onayla:
        return 97.6;
    case KafeRezKartEylemi::geldi:
        return 90.0;
    case KafeRezKartEylemi::geriAl:
        return 105.2;
    case KafeRezKartEylemi::misafirGeldi:
        return 120.0;
    }
    return 0;
}

// Example with masaAc and geldi as candidates and cancelling allowed: width 300 leaves 256, then
// 127.6 after masaAc, 83.6 after edit and 39.6 after cancel, so geldi (98 with its gap) is
// dropped. At width 360 there is 99.6 left and it fits.
KafeRezKartCubugu kafeRezKartCubugu(const KafeRezervasyon &r, qreal genislik) {
    KafeRezKartCubugu c;
    const QList<KafeRezKartEylemi> adaylar = kafeRezKartAdaylari(r);
    qreal a = genislik - 44; // "Tüm işlemler" always stays
    if (!adaylar.isEmpty()) {
        const qreal g = kafeRezKartGenisligi(adaylar.first());
        c.ilkKompakt = a < g + 8;
        c.eylemler << adaylar.first();
        a -= (c.ilkKompakt ? 44 : g) + 8;
    }
    if (r.aktif && a >= 44) {
        c.duzenle = true;
        a -= 44;
    }
    if (r.aktif && r.gecebilir(KafeRezDurum::iptal) && a >= 44) {
        c.iptal = true;
        a -= 44;
    }
    // A candidate that is too wide is skipped without ending the loop, so a narrower one after it
    // may still fit.
    for (qsizetype i = 1; i < adaylar.size(); ++i) {
        const qreal g = kafeRezKartGenisligi(adaylar.at(i));
        if (a >= g + 8) {
            c.eylemler << adaylar.at(i);
            a -= g + 8;
        }
    }
    return c;
}

KafeRezCizelgeAraligi kafeRezCizelgeAraligi(const QList<KafeRezervasyon> &rezervasyonlar) {
    if (rezervasyonlar.isEmpty())
        return {};
    int enErken = 24 * 60, enGec = 0;
    for (const KafeRezervasyon &r : rezervasyonlar) {
        enErken = std::min(enErken, r.dakika());
        enGec = std::max(enGec, r.dakika());
    }
    const int bas = std::min(600, enErken / 60 * 60);
    // Rounds up to a full hour after a two-hour stay: a last start at 22:30 (1350) gives 1529 / 60
    // * 60 = 1500. Both ends are multiples of 60, so saatSayisi() loses nothing.
    const int bitis = std::clamp((enGec + 120 + 59) / 60 * 60, 1440, 1560);
    return {bas, bitis};
}

// Works on sorted indexes and writes each lane back at the original index. Starts at 18:00, 19:00
// and 20:00 get lanes 0, 1 and 0. The 120 minutes equal the two hours a block covers in the chart,
// so blocks in one lane do not overlap.
QList<int> kafeRezSeritler(const QList<KafeRezervasyon> &rezervasyonlar) {
    QList<int> sira(rezervasyonlar.size());
    for (qsizetype i = 0; i < sira.size(); ++i)
        sira[i] = int(i);
    std::stable_sort(sira.begin(), sira.end(), [&](int a, int b) {
        return rezervasyonlar.at(a).dakika() < rezervasyonlar.at(b).dakika();
    });
    QList<int> seritSonu; // the start minute of each lane's last entry
    QList<int> serit(rezervasyonlar.size(), 0);
    for (int i : sira) {
        const int dk = rezervasyonlar.at(i).dakika();
        int bulunan = -1;
        for (qsizetype s = 0; s < seritSonu.size() && bulunan < 0; ++s)
            if (dk - seritSonu.at(s) >= 120)
                bulunan = int(s);
        if (bulunan < 0) {
            bulunan = int(seritSonu.size());
            seritSonu << dk;
        } else {
            seritSonu[bulunan] = dk;
        }
        serit[i] = bulunan;
    }
    return serit;
}

// A remembered false counts as an answer too and leads to the cashier route whatever the rights
// say.
QString kafeRezKasaRotasi(std::optional<bool> hatirlanan, const KafeYetki &yetki) {
    bool garson = false;
    if (hatirlanan)
        garson = *hatirlanan;
    else
        garson = !yetki.kasiyer && yetki.garson;
    return garson ? QStringLiteral("/zelpa-kafem/garson") : QStringLiteral("/zelpa-kafem");
}

} // namespace tarvix
