// The stand-in's production data from a fixed seed: recipes for the warehouse's first cards with
// components from the rest, semi-finished products two levels deep, versions in every state, a
// component whose card was deleted; orders over 120 days in every state with sub-orders, records
// (some reversed) and history. Days are counted from demoBugun(), so a moved clock moves them.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/uretim/uretim_ic.h"

#include <algorithm>
#include <cmath>

namespace tarvix::demo::uretim {

namespace {

// A small generator of our own: the same numbers on every platform and library.
class UrTohum {
public:
    // The same start value gives the same sequence of numbers, so each run of the program draws
    // the same recipes and orders.
    explicit UrTohum(quint64 t) : s_(t) {}
    quint32 al() {
        // The multiplication wraps at 64 bits, which unsigned arithmetic defines. The shift by 33
        // returns the top 31 bits, because the low bits of such a generator repeat in short
        // cycles.
        s_ = s_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return quint32(s_ >> 33);
    }
    // Gives 0 to n - 1. For n of zero or less it gives 0 without drawing, so the sequence does not
    // advance.
    int sec(int n) { return n <= 0 ? 0 : int(al() % quint32(n)); }

private:
    quint64 s_;
};

// The hour is padded to two digits, so 9 gives "09:15:00" and these strings sort by time when
// compared as text.
QString urDemoZaman(const QDate &gun, int saat) {
    return gun.toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(" %1:15:00").arg(saat, 2, 10, QChar(u'0'));
}

// Keeps four decimals.
double yuvarla(double x) {
    return std::round(x * 10000) / 10000;
}

} // namespace

DemoStok *Durum::stok() const {
    return sunucu ? sunucu->stok() : nullptr;
}

// Points into the vector, so the result holds only until receteler grows or is rearranged. An
// unknown id gives nullptr.
Recete *Durum::recete(qint64 id) {
    for (Recete &r : receteler)
        if (r.id == id)
            return &r;
    return nullptr;
}

Emir *Durum::emir(qint64 id) {
    for (Emir &e : emirler)
        if (e.id == id)
            return &e;
    return nullptr;
}

// Returns the first match. uret() gives a product at most one active version; code that activates
// another has to retire the old one, or the earlier entry in the list wins.
const Recete *Durum::aktifRecete(qint64 kartId) const {
    for (const Recete &r : receteler)
        if (r.kartId == kartId && r.durum == u"active")
            return &r;
    return nullptr;
}

// Completed and cancelled orders, like any unknown state, fall through to the empty list: no move
// leads out of them. Quality control can go back to production but cannot be cancelled.
QStringList gecisler(const QString &durum) {
    if (durum == u"draft")
        return {QStringLiteral("planned"), QStringLiteral("cancelled")};
    if (durum == u"planned")
        return {QStringLiteral("material_waiting"), QStringLiteral("ready"), QStringLiteral("draft"),
                QStringLiteral("cancelled")};
    if (durum == u"material_waiting")
        return {QStringLiteral("ready"), QStringLiteral("cancelled")};
    if (durum == u"ready")
        return {QStringLiteral("released"), QStringLiteral("planned"), QStringLiteral("cancelled")};
    if (durum == u"released")
        return {QStringLiteral("in_progress"), QStringLiteral("cancelled")};
    if (durum == u"in_progress")
        return {QStringLiteral("paused"), QStringLiteral("quality_control"), QStringLiteral("completed"),
                QStringLiteral("cancelled")};
    if (durum == u"paused")
        return {QStringLiteral("in_progress"), QStringLiteral("cancelled")};
    if (durum == u"quality_control")
        return {QStringLiteral("completed"), QStringLiteral("in_progress")};
    return {};
}

void uret(Durum &d) {
    if (d.hazir)
        return;
    // Set before the checks below, so a call that finds no warehouse or too few cards also counts
    // as the one run.
    d.hazir = true;
    DemoStok *stok = d.stok();
    if (!stok)
        return;
    const QList<Json> kartlar = stok->kartlar();
    const int n = int(kartlar.size());
    if (n < 20)
        return;
    // Everything below draws from this one sequence. Adding, dropping or reordering a draw changes
    // all data made after it.
    UrTohum t(20261228);
    // The first cards become products and the rest serve as components: 200 cards give 50
    // products, 400 give 90 because of the cap.
    const int urunSayisi = d.buyuk ? std::min(n / 2, 4000) : std::min(n / 4, 90);
    const auto kartId = [&](int i) {
        return qint64(kartlar[i].value("id", 0));
    };
    const auto kartAd = [&](int i) {
        return QString::fromStdString(kartlar[i].value("ad", std::string()));
    };
    const auto kartBirim = [&](int i) {
        const QString b = QString::fromStdString(kartlar[i].value("birim", std::string()));
        return b.isEmpty() ? QStringLiteral("adet") : b;
    };

    // Recipes: products 20 to 59 have an active recipe, so those below 40 can use them as
    // semi-finished parts (two levels: 0-19 use 20-39, which use 40-59).
    for (int p = 0; p < urunSayisi; ++p) {
        // In the normal size every sixth product has four versions, other multiples of four have
        // two, the rest one: p = 12 has four, p = 8 two, p = 7 one.
        const int surumler = d.buyuk ? 1 + (p % 3 == 0 ? 1 : 0) : 1 + (p % 6 == 0 ? 3 : (p % 4 == 0 ? 1 : 0));
        const bool hepAktif = p >= 20 && p < 60;
        Recete taban;
        taban.kartId = kartId(p);
        taban.ciktiBirim = kartBirim(p);
        taban.ciktiMiktar = p % 5 == 0 ? 10 : 1;
        taban.ad = p % 6 == 0 ? QString() : kartAd(p) + QStringLiteral(" reçetesi");
        const int satir = 2 + t.sec(5);
        for (int k = 0; k < satir; ++k) {
            // Random components come from behind the products, so these lines can never make a
            // recipe contain itself.
            const int c = urunSayisi + t.sec(std::max(1, n - urunSayisi));
            // The braces evaluate their values from left to right, which fixes the order of the
            // draws. Amounts run from 0.25 to 10 in quarter steps.
            Kalem kl{.kartId = kartId(c),
                     .kartAd = kartAd(c),
                     .miktar = yuvarla(0.25 + t.sec(40) / 4.0),
                     .birim = t.sec(5) == 0 ? QString() : kartBirim(c)};
            if (t.sec(4) == 0)
                kl.fire = 1 + t.sec(10);
            // The first line is never optional, so a recipe has at least one required component.
            kl.opsiyonel = k > 0 && t.sec(7) == 0;
            if (t.sec(6) == 0)
                kl.not_ = QStringLiteral("Tedarikçi %1 tercih edilir").arg(1 + t.sec(3));
            taban.kalemler.push_back(kl);
        }
        // The link always points 20 cards ahead and stops at p = 39, so the chain ends after two
        // steps, such as 0 to 20 to 40.
        if (p < 40)
            taban.kalemler.push_back({.kartId = kartId(p + 20),
                                      .kartAd = kartAd(p + 20),
                                      .miktar = 1,
                                      .birim = kartBirim(p + 20)});
        if (p == 7)
            taban.kalemler.push_back({.kartId = 990000007,
                                      .kartAd = QStringLiteral("Eski ambalaj (silindi)"),
                                      .miktar = 2,
                                      .birim = QStringLiteral("adet")});
        if (p % 3 == 0)
            taban.giderler = {{QStringLiteral("İşçilik"), 0.5, QStringLiteral("saat"), 180},
                              {QStringLiteral("Elektrik"), 2, QStringLiteral("kWh"), 3.2}};
        for (int v = 1; v <= surumler; ++v) {
            Recete r = taban;
            r.id = ++d.sonRecete;
            r.versiyon = v;
            r.sira = ++d.sira;
            const bool son = v == surumler;
            // Outside 20 to 59 the newest version follows p % 5: draft for 0, active for 1 to 3,
            // passive for 4. Behind a draft the version before it stays active: p = 60 has
            // versions 1 and 2 passive, 3 active and 4 draft.
            if (hepAktif)
                r.durum = son ? QStringLiteral("active") : QStringLiteral("passive");
            else if (son)
                r.durum =
                    QStringList{QStringLiteral("draft"), QStringLiteral("active"), QStringLiteral("active"),
                                QStringLiteral("active"), QStringLiteral("passive")}[p % 5];
            else
                r.durum =
                    v == surumler - 1 && p % 5 == 0 ? QStringLiteral("active") : QStringLiteral("passive");
            if (r.durum != u"draft") {
                r.aktiflestiren = QStringLiteral("Üretim Sorumlusu");
                // Each older version lies seven days further back. With 90 products, version 3 of
                // 4 for p = 60 was activated 30 + 7 = 37 days ago.
                r.aktiflestirme = urDemoZaman(demoBugun().addDays(-(urunSayisi - p) - (surumler - v) * 7), 9);
            }
            // Makes the versions differ: a first component of 1.5 becomes 2 in version 3. The
            // front element exists because each recipe got at least two lines.
            if (v > 1)
                r.kalemler.front().miktar = yuvarla(r.kalemler.front().miktar + 0.25 * (v - 1));
            d.receteler.push_back(std::move(r));
        }
    }

    // Orders over 120 days, in every state.
    const Json depolar = stok->depolar();
    const qint64 anaDepo = depolar.empty() ? 0 : qint64(depolar[0].value("id", 0));
    const int emirSayisi = d.buyuk ? 50000 : 400;
    // The order matters: the draw for older orders picks index 8 or 9, the two closed states.
    const QStringList durumlar{
        QStringLiteral("draft"),    QStringLiteral("planned"),         QStringLiteral("material_waiting"),
        QStringLiteral("ready"),    QStringLiteral("released"),        QStringLiteral("in_progress"),
        QStringLiteral("paused"),   QStringLiteral("quality_control"), QStringLiteral("completed"),
        QStringLiteral("cancelled")};
    const QDate bugun = demoBugun();
    // These pointers stay valid because d.receteler is not changed any more from here on.
    std::vector<const Recete *> aktifler;
    for (const Recete &r : d.receteler)
        if (r.durum == u"active")
            aktifler.push_back(&r);
    if (aktifler.empty())
        return;
    for (int i = 0; i < emirSayisi; ++i) {
        const Recete &r = *aktifler[size_t(t.sec(int(aktifler.size())))];
        Emir e;
        e.id = ++d.sonEmir;
        e.no = QStringLiteral("UE-%1").arg(e.id, 5, 10, QChar(u'0'));
        e.kartId = r.kartId;
        e.receteId = r.id;
        // Spreads the orders evenly, oldest first: of 400, the first opens 120 days ago and the
        // last, with 399 * 120 / 400 cut to 119, yesterday.
        const QDate acilis = bugun.addDays(-120 + qint64(i) * 120 / emirSayisi);
        // Older orders are mostly closed; the recent ones spread over the open states.
        const int yas = acilis.daysTo(bugun);
        // Past 40 days, three in four orders are closed at once; the others draw from all ten
        // states like the recent ones.
        e.durum = yas > 40 && t.sec(4) != 0 ? durumlar[8 + t.sec(2)] : durumlar[t.sec(10)];
        e.oncelik = 1 + t.sec(4);
        e.planlanan = 10 * (1 + t.sec(20));
        e.planBitis = acilis.addDays(3 + t.sec(18));
        if (e.durum == u"completed") {
            e.uretilen = e.planlanan - t.sec(3);
            e.hatali = t.sec(3);
        } else if (e.durum == u"in_progress" || e.durum == u"paused" || e.durum == u"quality_control") {
            // Between 0 and 89 percent of the plan in whole pieces: 50 planned at 45 percent gives
            // 22.
            e.uretilen = std::floor(e.planlanan * t.sec(90) / 100);
            e.hatali = t.sec(2);
        }
        e.depoId = t.sec(3) == 0 ? anaDepo : 0;
        e.sira = ++d.sira;
        // This entry stays at the back, as the notes are inserted in front of it; the sub-orders
        // below read their opening time from there.
        e.loglar.push_back({urDemoZaman(acilis, 8), QStringLiteral("Emir oluşturuldu.")});
        const int logSayisi = i % 50 == 0 ? 39 : t.sec(4);
        for (int k = 0; k < logSayisi; ++k)
            e.loglar.insert(e.loglar.begin(),
                            {urDemoZaman(acilis.addDays(k / 6), 9 + k % 8),
                             QStringLiteral("Durum notu %1: vardiya kontrolü yapıldı.").arg(k + 1)});
        if (e.uretilen > 0) {
            const int kayitSayisi = 1 + t.sec(3);
            double kalan = e.uretilen;
            for (int k = 0; k < kayitSayisi && kalan > 0; ++k) {
                Kayit kay;
                kay.id = ++d.sonKayit;
                // Each record takes half of what is left and the last takes the rest, so the
                // records add up to e.uretilen: 22 in three records gives 11, 5 and 6.
                kay.saglam = k == kayitSayisi - 1 ? kalan : std::floor(kalan / 2);
                kalan -= kay.saglam;
                // All rejects go on the first record, which keeps their sum equal to e.hatali.
                kay.hatali = k == 0 ? e.hatali : 0;
                kay.zaman = urDemoZaman(acilis.addDays(1 + k), 14);
                kay.kullanici = QStringLiteral("Ustabaşı");
                e.kayitlar.insert(e.kayitlar.begin(), kay);
            }
            if (i % 7 == 0) {
                Kayit geri;
                geri.id = ++d.sonKayit;
                // Not added to e.uretilen, since this record is reversed; a sum over the records
                // has to skip those with geriAlinma set.
                geri.saglam = 5;
                geri.zaman = urDemoZaman(acilis.addDays(1), 16);
                geri.kullanici = QStringLiteral("Ustabaşı");
                geri.geriAlinma = urDemoZaman(acilis.addDays(1), 17);
                e.kayitlar.push_back(geri);
            }
        }
        d.emirler.push_back(std::move(e));
        // Every 25th order has two sub-orders for its semi-finished parts.
        if (i % 25 == 5 && !d.buyuk) {
            // A copy, not a reference: the push_back below may move the vector's elements. It is
            // taken before altSayisi is set on the stored order.
            const Emir ust = d.emirler.back();
            d.emirler.back().altSayisi = 2;
            for (int k = 0; k < 2; ++k) {
                Emir alt = ust;
                alt.id = ++d.sonEmir;
                alt.no = QStringLiteral("UE-%1").arg(alt.id, 5, 10, QChar(u'0'));
                alt.ustId = ust.id;
                alt.ustNo = ust.no;
                alt.altSayisi = 0;
                alt.planlanan = ust.planlanan / 2;
                // The copy brought the parent's production along; records and totals are cleared
                // together so they still agree.
                alt.kayitlar.clear();
                alt.uretilen = alt.hatali = 0;
                alt.durum = ust.durum == u"completed" ? ust.durum : QStringLiteral("planned");
                alt.sira = ++d.sira;
                alt.loglar = {
                    {ust.loglar.back().zaman, QStringLiteral("Üst emir %1 için açıldı.").arg(ust.no)}};
                d.emirler.push_back(std::move(alt));
            }
        }
    }
}

} // namespace tarvix::demo::uretim
