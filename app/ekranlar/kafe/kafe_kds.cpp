/*
 * Derives what a kitchen board shows from its state and a given time, without reading a clock or
 * changing the state. kartlar() lays the local item states over the loaded list and drops finished
 * tickets; its result is the list meant for the counters and topluOzet(), so that the figures
 * match the visible cards. The waiting-time functions turn a send time into a duration, a level
 * and a text. The printer warning takes two steps: kdsBasilmayanlar counts late tickets by
 * station, then kdsYaziciUyarisi words those counts.
 */
#include "app/ekranlar/kafe/kafe_kds.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <QHash>

#include <algorithm>

namespace tarvix {

namespace {

// Shared by bekleyenKalem() and kdsTopluOzet, so both mean the same by an item still to be made.
bool bekliyor(KafeKalemDurumu d) {
    return d == KafeKalemDurumu::yeni || d == KafeKalemDurumu::hazirlaniyor;
}

QString ikiHane(qint64 n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString kdsAdimEtiketi(KdsAdim adim) {
    return adim == KdsAdim::yeni ? QStringLiteral("YENİ") : QStringLiteral("HAZIRLANIYOR");
}

QString kdsAdimAdi(KdsAdim adim) {
    return adim == KdsAdim::yeni ? QStringLiteral("yeni") : QStringLiteral("hazirlaniyor");
}

QString kdsSeviyeAdi(KdsSeviye seviye) {
    switch (seviye) {
    case KdsSeviye::taze:
        return QStringLiteral("taze");
    case KdsSeviye::bes:
        return QStringLiteral("bes");
    case KdsSeviye::on:
        return QStringLiteral("on");
    case KdsSeviye::onbes:
        return QStringLiteral("onbes");
    }
    // The switch has no default, so a compiler with switch warnings on can point out an added
    // level; a value outside the cases gives an empty string.
    return {};
}

QString KdsOzetSatiri::anahtar() const {
    return kdsOzetAnahtari(ad, varyant);
}

// A field left unset in d keeps its current value. A set one replaces the old value whole: yerel
// or bekletilen is not merged, so the caller passes the complete new collection.
KdsDurumu KdsDurumu::copyWith(const Degisiklik &d) const {
    KdsDurumu s = *this;
    if (d.liste)
        s.liste = *d.liste;
    if (d.yukleniyor)
        s.yukleniyor = *d.yukleniyor;
    if (d.hata)
        s.hata = *d.hata;
    if (d.durdu)
        s.durdu = *d.durdu;
    if (d.islemHatasi)
        s.islemHatasi = *d.islemHatasi;
    if (d.yerel)
        s.yerel = *d.yerel;
    if (d.geriAl)
        s.geriAl = *d.geriAl;
    if (d.onaylanan)
        s.onaylanan = *d.onaylanan;
    if (d.bekletilen)
        s.bekletilen = *d.bekletilen;
    if (d.saatFarki)
        s.saatFarki = *d.saatFarki;
    if (d.yeniSayac)
        s.yeniSayac = *d.yeniSayac;
    if (d.yaziciUyari)
        s.yaziciUyari = *d.yaziciUyari;
    return s;
}

// Lays the local states in yerel, keyed by item id, over the ticket's items. The items are copied
// only once a match is found; otherwise the ticket comes back as it was.
KafeMutfakFisi KdsDurumu::uygula(const KafeMutfakFisi &fis) const {
    if (yerel.isEmpty())
        return fis;
    bool degisti = false;
    for (const KafeMutfakKalemi &k : fis.kalemler)
        if (yerel.contains(k.id)) {
            degisti = true;
            break;
        }
    if (!degisti)
        return fis;
    QList<KafeMutfakKalemi> kalemler = fis.kalemler;
    for (KafeMutfakKalemi &k : kalemler)
        if (auto it = yerel.constFind(k.id); it != yerel.constEnd())
            k.durum = *it;
    return fis.kalemlerle(std::move(kalemler));
}

// A cancel ticket is finished by its acknowledgement, whatever its items say. Other tickets are
// judged by their item states, so pass one that has been through uygula() for local changes to
// count.
bool KdsDurumu::bitti(const KafeMutfakFisi &fis) const {
    if (fis.tur == KafeFisTuru::iptal)
        return onaylanan.contains(fis.id);
    return fis.tamamlandi();
}

std::optional<KdsAdim> KdsDurumu::adim(const KafeMutfakFisi &fis) const {
    if (fis.tur == KafeFisTuru::iptal || bitti(fis))
        return std::nullopt;
    return kdsAdim(fis);
}

// The overlay comes before the finished test, so a ticket completed locally leaves the board
// without waiting for a new list. A key in bekletilen keeps its card although it is finished. With
// no list loaded the result is empty.
QList<KafeMutfakFisi> KdsDurumu::kartlar() const {
    QList<KafeMutfakFisi> sonuc;
    if (!liste)
        return sonuc;
    sonuc.reserve(liste->fisler.size());
    for (const KafeMutfakFisi &f : liste->fisler) {
        KafeMutfakFisi u = uygula(f);
        if (bitti(u) && !bekletilen.contains(u.anahtar()))
            continue;
        sonuc.append(std::move(u));
    }
    return sonuc;
}

// An acknowledged cancel ticket still on the board through bekletilen is not counted.
int KdsDurumu::bekleyenIptal(const QList<KafeMutfakFisi> &kartlar) const {
    return int(std::count_if(kartlar.begin(), kartlar.end(), [this](const KafeMutfakFisi &f) {
        return f.tur == KafeFisTuru::iptal && !onaylanan.contains(f.id);
    }));
}

// adim() is empty for cancel and finished tickets, and an empty optional equals no step, so these
// fall in neither this count nor hazirlaniyorFis().
int KdsDurumu::yeniFis(const QList<KafeMutfakFisi> &kartlar) const {
    return int(std::count_if(kartlar.begin(), kartlar.end(),
                             [this](const KafeMutfakFisi &f) { return adim(f) == KdsAdim::yeni; }));
}

int KdsDurumu::hazirlaniyorFis(const QList<KafeMutfakFisi> &kartlar) const {
    return int(std::count_if(kartlar.begin(), kartlar.end(),
                             [this](const KafeMutfakFisi &f) { return adim(f) == KdsAdim::hazirlaniyor; }));
}

// Counts item lines, not portions: a waiting line with adet 3 adds 1. topluOzet() adds up adet
// instead.
int KdsDurumu::bekleyenKalem(const QList<KafeMutfakFisi> &kartlar) const {
    int n = 0;
    for (const KafeMutfakFisi &f : kartlar)
        if (f.tur == KafeFisTuru::siparis)
            for (const KafeMutfakKalemi &k : f.kalemler)
                n += bekliyor(k.durum) ? 1 : 0;
    return n;
}

// Finished tickets that are merely held on the board are left out before summing.
QList<KdsOzetSatiri> KdsDurumu::topluOzet(const QList<KafeMutfakFisi> &kartlar) const {
    QList<KafeMutfakFisi> acik;
    for (const KafeMutfakFisi &f : kartlar)
        if (f.tur == KafeFisTuru::siparis && !f.tamamlandi())
            acik.append(f);
    return kdsTopluOzet(acik);
}

// One item past yeni moves the whole ticket on; cancelled items have no say. Items yeni, iptal and
// hazirlaniyor give hazirlaniyor, while yeni and iptal alone give yeni, as does a ticket without
// items.
KdsAdim kdsAdim(const KafeMutfakFisi &fis) {
    for (const KafeMutfakKalemi &k : fis.kalemler)
        if (k.durum != KafeKalemDurumu::iptal && k.durum != KafeKalemDurumu::yeni)
            return KdsAdim::hazirlaniyor;
    return KdsAdim::yeni;
}

KdsSeviye kdsSeviye(KdsSure bekleme, const KfEsik &esik) {
    switch (esik.seviye(bekleme)) {
    case 1:
        return KdsSeviye::bes;
    case 2:
        return KdsSeviye::on;
    case 3:
        return KdsSeviye::onbes;
    default:
        return KdsSeviye::taze;
    }
}

KdsSure kdsBekleme(const KafeMutfakFisi &fis, const QDateTime &simdi, KdsSure saatFarki) {
    return kdsBekleme(kdsGonderimMs(fis), simdi.toMSecsSinceEpoch(), saatFarki);
}

// saatFarki is added to the local time: sent at 10:00:00, read at 10:04:30 with an offset of 30 s,
// the wait is 5 minutes. The result may be negative when the clocks disagree; kdsSure shows that
// as 00:00.
KdsSure kdsBekleme(std::optional<qint64> gonderimMs, qint64 simdiMs, KdsSure saatFarki) {
    if (!gonderimMs)
        return KdsSure(0);
    return KdsSure(simdiMs - *gonderimMs) + saatFarki;
}

std::optional<qint64> kdsGonderimMs(const KafeMutfakFisi &fis) {
    if (!fis.gonderim)
        return std::nullopt;
    return fis.gonderim->toMSecsSinceEpoch();
}

// Takes milliseconds and drops the fraction of a second: 65000 gives 01:05, and 3725000 gives
// 1:02:05. The hour appears from 3600 s on and is not padded.
QString kdsSure(KdsSure sure) {
    if (sure.count() < 0)
        return QStringLiteral("00:00");
    const qint64 saniye = sure.count() / 1000;
    const qint64 saat = saniye / 3600;
    const qint64 dakika = (saniye / 60) % 60;
    const qint64 sn = saniye % 60;
    if (saat < 1)
        return ikiHane(dakika) + QLatin1Char(':') + ikiHane(sn);
    return QString::number(saat) + QLatin1Char(':') + ikiHane(dakika) + QLatin1Char(':') + ikiHane(sn);
}

// Outer spaces are ignored but case counts, so names differing only in case stay separate rows.
QString kdsOzetAnahtari(const QString &ad, const QString &varyant) {
    return ad.trimmed() + QLatin1Char('|') + varyant.trimmed();
}

// Sums waiting items by name and variant across tickets. Two tickets with 2 and 3 of the same
// product, the second being prepared, give toplam 5 and hazirlanan 3.
QList<KdsOzetSatiri> kdsTopluOzet(const QList<KafeMutfakFisi> &fisler) {
    QList<KdsOzetSatiri> satirlar;
    QHash<QString, qsizetype> yer;
    for (const KafeMutfakFisi &f : fisler) {
        if (f.tur == KafeFisTuru::iptal)
            continue;
        const QString fisAnahtari = f.anahtar();
        for (const KafeMutfakKalemi &k : f.kalemler) {
            if (!bekliyor(k.durum))
                continue;
            const QString anahtar = kdsOzetAnahtari(k.ad, k.varyant);
            auto it = yer.constFind(anahtar);
            if (it == yer.constEnd()) {
                // The hash holds row indexes rather than pointers, because append may move the
                // rows. They hold until the sort below.
                it = yer.insert(anahtar, satirlar.size());
                satirlar.append(KdsOzetSatiri{
                    .ad = k.ad.trimmed(), .varyant = k.varyant.trimmed(), .fisAnahtarlari = {}});
            }
            KdsOzetSatiri &s = satirlar[*it];
            s.toplam += k.adet;
            if (k.durum == KafeKalemDurumu::hazirlaniyor)
                s.hazirlanan += k.adet;
            // The same product can stand on several lines of one ticket; its key is listed once.
            if (!s.fisAnahtarlari.contains(fisAnahtari))
                s.fisAnahtarlari.append(fisAnahtari);
        }
    }
    // Largest total first, then by name regardless of case. Being stable, the sort leaves variants
    // with equal name and total in the order they were met.
    std::stable_sort(satirlar.begin(), satirlar.end(), [](const KdsOzetSatiri &a, const KdsOzetSatiri &b) {
        if (a.toplam != b.toplam)
            return a.toplam > b.toplam;
        return QString::compare(a.ad.toLower(), b.ad.toLower()) < 0;
    });
    return satirlar;
}

QList<std::pair<KafeIstasyon, int>> kdsBasilmayanlar(const KafeMutfakListesi &liste, const QDateTime &zaman) {
    QList<std::pair<KafeIstasyon, int>> sayilar;
    for (const KafeMutfakFisi &f : liste.fisler) {
        if (!f.gonderim || (f.basimDurumu != u"bekliyor" && f.basimDurumu != u"alindi"))
            continue;
        // A ticket gets 60 seconds to be printed: at 59 it is skipped, at 60 it counts. A send
        // time later than zaman gives a negative span and is skipped too.
        if (f.gonderim->secsTo(zaman) < 60)
            continue;
        auto it = std::find_if(sayilar.begin(), sayilar.end(),
                               [&](const auto &e) { return e.first == f.istasyon; });
        if (it == sayilar.end())
            sayilar.append({f.istasyon, 1});
        else
            ++it->second;
    }
    return sayilar;
}

// Only stations present in sayilar can produce a part, so an absent printer computer with no late
// tickets stays unmentioned. With no parts the result is empty.
QString kdsYaziciUyarisi(const QList<std::pair<KafeIstasyon, int>> &sayilar,
                         const KafeYaziciListesi &yazicilar, const QDateTime &zaman) {
    QStringList parcalar;
    for (const auto &[istasyon, sayi] : sayilar) {
        const auto tanim = std::find_if(yazicilar.yazicilar.begin(), yazicilar.yazicilar.end(),
                                        [&](const KafeYaziciTanimi &t) { return t.istasyon == istasyon; });
        const QString etiket = kafeIstasyonEtiketi(istasyon);
        if (tanim == yazicilar.yazicilar.end()) {
            parcalar << etiket + QStringLiteral(": yazıcı bilgisayarı tanımlı değil (") +
                            QString::number(sayi) + QStringLiteral(" fiş basılmadı)");
            continue;
        }
        const std::optional<QDateTime> gorulme = ksTarihOku(tanim->sonGorulme);
        // Without a readable last-seen time no length of absence can be given, so the station is
        // passed over.
        if (!gorulme)
            continue;
        const qint64 saniye = gorulme->secsTo(zaman);
        // A computer seen less than 120 seconds ago raises no warning even if tickets wait. At 150
        // seconds the text says 2 minutes, as the division drops the rest.
        if (saniye < 120)
            continue;
        const QString ad = tanim->cihazAdi.isEmpty() ? QStringLiteral("yazıcı bilgisayarı")
                                                     : QLatin1Char('"') + tanim->cihazAdi + QLatin1Char('"');
        parcalar << etiket + QStringLiteral(": ") + ad + QLatin1Char(' ') + QString::number(saniye / 60) +
                        QStringLiteral(" dk'dır görülmedi — ") + QString::number(sayi) +
                        QStringLiteral(" fiş basılmadı");
    }
    if (parcalar.isEmpty())
        return {};
    return QStringLiteral("Mutfak fişleri basılmıyor olabilir · ") + parcalar.join(QStringLiteral(" · "));
}

// Silence stays silent; otherwise the cancel sound differs from the given one, so alarm turns into
// kisa and anything else into alarm.
QString kdsIptalSesi(const QString &ses) {
    if (ses == u"sessiz")
        return QStringLiteral("sessiz");
    if (ses == u"alarm")
        return QStringLiteral("kisa");
    return QStringLiteral("alarm");
}

} // namespace tarvix
