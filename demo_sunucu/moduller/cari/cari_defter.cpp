/*
 * Turns invoice, movement and account documents into balances, statement lines, ageing figures and
 * monthly totals, recomputing them from the documents on each call and caching nothing. Two paths
 * read the same data: hesaplar() sums totals per account, while kalemler() builds one account's
 * dated lines, which yaslandirma() and aylik() then consume. Both paths share iptal(), tlTutar()
 * and hareketAlacakMi(), so a change to which side an entry falls on must go through those helpers
 * or the balance and the statement drift apart. Amounts stay unrounded until they are written to
 * JSON.
 */
#include "demo_sunucu/moduller/cari/cari_defter.h"

#include "demo_sunucu/demo_veri.h"

#include <algorithm>
#include <cmath>

namespace tarvix::demo::cari {

namespace {

// A missing, null or non-numeric field reads as 0, so incomplete records still add up.
double sayi(const Json &k, const char *a) {
    const Json v = k.value(a, Json());
    return v.is_number() ? v.get<double>() : 0.0;
}

// Accepts integers only: a value stored as 3.0 reads as 0, as does a missing one.
qint64 tam(const Json &k, const char *a) {
    const Json v = k.value(a, Json());
    return v.is_number_integer() ? v.get<qint64>() : 0;
}

const Json &liste(const DemoVeri &veri, const char *ad) {
    // Static, because the function returns a reference and the fallback array must outlive the
    // call.
    static const Json kBos = Json::array();
    const Json &b = veri.belge(QString::fromLatin1(ad));
    return b.is_array() ? b : kBos;
}

// Rounds to two decimals, halves away from zero: 10.126 becomes 10.13.
double kurus(double x) {
    return std::round(x * 100.0) / 100.0;
}

} // namespace

Json Hesap::ozetJson() const {
    return Json{{"bakiye", kurus(bakiye())},          {"acilis", kurus(acilis)},
                {"fatura_borc", kurus(faturaBorc)},   {"fatura_alacak", kurus(faturaAlacak)},
                {"hareket_borc", kurus(hareketBorc)}, {"hareket_alacak", kurus(hareketAlacak)}};
}

Defter::Defter(const DemoVeri &veri, QDate bugun) : veri_(veri), bugun_(bugun) {}

// Counts back from bugun_: a value of 5 gives the date five days earlier, and a missing field
// gives bugun_ itself.
QDate Defter::tarih(const Json &kayit, const char *anahtar) const {
    return bugun_.addDays(-tam(kayit, anahtar));
}

QString Defter::gun(const QDate &tarih) {
    return tarih.isValid() ? tarih.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// A missing, zero or negative rate counts as 1, so the amount is taken as it stands; 100 at a rate
// of 32.5 gives 3250.
double Defter::tlTutar(const Json &fatura) {
    const double kur = sayi(fatura, "kur");
    return sayi(fatura, "tutar") * (kur > 0 ? kur : 1.0);
}

bool Defter::iptal(const Json &fatura) {
    return jsonMetni(fatura.value("durum_kodu", Json())) == u"305";
}

// Whatever is not listed here, an unknown kind included, lands on the debit side.
bool Defter::hareketAlacakMi(const QString &tur) {
    return tur == u"tahsilat" || tur == u"alacak_fisi";
}

QString Defter::hareketEtiketi(const QString &tur) {
    if (tur == u"tahsilat")
        return QStringLiteral("Tahsilat");
    if (tur == u"odeme")
        return QStringLiteral("Ödeme");
    if (tur == u"borc_fisi")
        return QStringLiteral("Borç Fişi");
    if (tur == u"alacak_fisi")
        return QStringLiteral("Alacak Fişi");
    // An unknown kind is shown by its raw code rather than left blank.
    return tur;
}

QHash<qint64, Hesap> Defter::hesaplar() const {
    // Accounts are entered first because the later loops only look ids up: an invoice or movement
    // for an id not in the account list is dropped instead of creating an entry.
    QHash<qint64, Hesap> h;
    for (const Json &c : liste(veri_, "cariler"))
        h[tam(c, "id")].acilis = sayi(c, "acilis_bakiyesi");
    const auto sonHareket = [this](Hesap &hesap, const Json &k) {
        const QDate t = tarih(k);
        // The validity test lets the first date in; after that only a later one replaces it.
        if (!hesap.sonHareket.isValid() || t > hesap.sonHareket)
            hesap.sonHareket = t;
    };
    for (const Json &f : liste(veri_, "faturalar")) {
        const auto it = h.find(tam(f, "cari_id"));
        if (it == h.end() || iptal(f))
            continue;
        (jsonMetni(f.value("tur", Json())) == u"alis" ? it->faturaAlacak : it->faturaBorc) += tlTutar(f);
        sonHareket(*it, f);
    }
    for (const Json &m : liste(veri_, "cari/hareketler")) {
        const auto it = h.find(tam(m, "cari_id"));
        if (it == h.end())
            continue;
        (hareketAlacakMi(jsonMetni(m.value("tur", Json()))) ? it->hareketAlacak : it->hareketBorc) +=
            sayi(m, "tutar");
        sonHareket(*it, m);
    }
    return h;
}

Hesap Defter::hesap(qint64 cariId) const {
    // Totals all accounts to return one, so a caller needing several should keep the result of
    // hesaplar(). An unknown id yields a Hesap with zero totals and no last date.
    return hesaplar().value(cariId);
}

QList<Kalem> Defter::kalemler(const Json &cari) const {
    const qint64 id = tam(cari, "id");
    const qint64 vadeGun = tam(cari, "vade_gun");
    QList<Kalem> k;
    // A zero opening balance produces no line. The sign picks the side: -250 becomes a credit of
    // 250. The line has no due date, which is why the ageing treats it separately.
    if (const double acilis = sayi(cari, "acilis_bakiyesi"); acilis != 0)
        k << Kalem{.tarih = tarih(cari, "olusturma_gun_once"),
                   .vade = {},
                   .kaynak = QStringLiteral("acilis"),
                   .tur = QStringLiteral("acilis"),
                   .etiket = QStringLiteral("Açılış Bakiyesi"),
                   .borc = acilis > 0 ? acilis : 0,
                   .alacak = acilis < 0 ? -acilis : 0};
    for (const Json &f : liste(veri_, "faturalar")) {
        if (tam(f, "cari_id") != id || iptal(f))
            continue;
        const bool alis = jsonMetni(f.value("tur", Json())) == u"alis";
        const QDate t = tarih(f);
        const double tl = tlTutar(f);
        const QString para = jsonMetni(f.value("para_birimi", Json()));
        // Due date is the invoice date plus the account's term, so a missing term makes it due the
        // same day. The amounts are already converted; the original USD figure survives only in
        // the description.
        k << Kalem{.tarih = t,
                   .vade = t.addDays(vadeGun),
                   .kaynak = QStringLiteral("fatura"),
                   .tur = alis ? QStringLiteral("alis_faturasi") : QStringLiteral("satis_faturasi"),
                   .etiket = alis ? QStringLiteral("Alış Faturası") : QStringLiteral("Satış Faturası"),
                   .belgeNo = jsonMetni(f.value("no", Json())),
                   .aciklama = para == u"USD" ? QStringLiteral("%1 USD, kur %2")
                                                    .arg(sayi(f, "tutar"), 0, 'f', 2)
                                                    .arg(sayi(f, "kur"), 0, 'f', 4)
                                              : QString(),
                   .borc = alis ? 0 : tl,
                   .alacak = alis ? tl : 0,
                   .refId = tam(f, "id")};
    }
    for (const Json &m : liste(veri_, "cari/hareketler")) {
        if (tam(m, "cari_id") != id)
            continue;
        const QString tur = jsonMetni(m.value("tur", Json()));
        const bool alacak = hareketAlacakMi(tur);
        // Movements carry no term: they fall due on their own date.
        k << Kalem{.tarih = tarih(m),
                   .vade = tarih(m),
                   .kaynak = QStringLiteral("hareket"),
                   .tur = tur,
                   .etiket = hareketEtiketi(tur),
                   .belgeNo = jsonMetni(m.value("belge_no", Json())),
                   .aciklama = jsonMetni(m.value("aciklama", Json())),
                   .borc = alacak ? 0 : sayi(m, "tutar"),
                   .alacak = alacak ? sayi(m, "tutar") : 0,
                   .refId = tam(m, "id")};
    }
    // The opening line goes first whatever its date, since yaslandirma() settles items in this
    // order. Invoices and movements sharing both date and refId keep their insertion order,
    // invoices first, thanks to the stable sort.
    std::stable_sort(k.begin(), k.end(), [](const Kalem &a, const Kalem &b) {
        if (a.kaynak == u"acilis" || b.kaynak == u"acilis")
            return a.kaynak == u"acilis" && b.kaynak != u"acilis";
        if (a.tarih != b.tarih)
            return a.tarih < b.tarih;
        return a.refId < b.refId;
    });
    return k;
}

Json Defter::yaslandirma(const Json &cari) const {
    const QList<Kalem> kalemler = this->kalemler(cari);
    double borc = 0, alacak = 0;
    for (const Kalem &k : kalemler) {
        borc += k.borc;
        alacak += k.alacak;
    }
    // The side that is open (what they owe, or what we owe) against the other side's total,
    // oldest items settled first.
    const bool alacakli = borc >= alacak;
    // karsi is the settled amount still to be spread. With debits of 100 and 200 against credits
    // of 150, the first debit closes fully, 50 remains, and the second stays open at 150.
    double karsi = alacakli ? alacak : borc;
    double gelmemis = 0, g1 = 0, g31 = 0, g61 = 0, g90 = 0, tarihsiz = 0;
    qint64 enEski = 0;
    for (const Kalem &k : kalemler) {
        double acik = alacakli ? k.borc : k.alacak;
        if (acik <= 0)
            continue;
        const double kapanan = std::min(acik, karsi);
        karsi -= kapanan;
        acik -= kapanan;
        // Less than half a kuruş is floating-point residue; without this cut-off a settled item
        // could still set en_eski_gun.
        if (acik <= 0.004)
            continue;
        // Has no due date to age by, so it gets its own bucket and stays out of vadesi_gecen.
        if (k.kaynak == u"acilis") {
            tarihsiz += acik;
            continue;
        }
        // Age runs from the document date, while the buckets below use the due date: an item not
        // yet due can still be the oldest. Due today counts as not due, day 30 falls in the first
        // bucket and day 31 in the second.
        enEski = std::max(enEski, k.tarih.daysTo(bugun_));
        const qint64 gecen = k.vade.daysTo(bugun_);
        (gecen <= 0 ? gelmemis : gecen <= 30 ? g1 : gecen <= 60 ? g31 : gecen <= 90 ? g61 : g90) += acik;
    }
    return Json{{"gelmemis", kurus(gelmemis)},
                {"g1_30", kurus(g1)},
                {"g31_60", kurus(g31)},
                {"g61_90", kurus(g61)},
                {"g90_ustu", kurus(g90)},
                {"tarihsiz", kurus(tarihsiz)},
                {"en_eski_gun", enEski},
                {"vade_gun", tam(cari, "vade_gun")},
                {"vadesi_gecen", kurus(g1 + g31 + g61 + g90)}};
}

Json Defter::aylik(const Json &cari) const {
    // Starting from the first of the month avoids day clipping. For 15 March 2024 the window opens
    // on 1 April 2023, and a March 2024 item gets index 12 + 3 - 4 = 11.
    const QDate ilk = QDate(bugun_.year(), bugun_.month(), 1).addMonths(-11);
    QList<std::pair<double, double>> aylar(12, {0.0, 0.0});
    for (const Kalem &k : kalemler(cari)) {
        if (k.kaynak == u"acilis" || k.tarih < ilk)
            continue;
        const int i = (k.tarih.year() - ilk.year()) * 12 + k.tarih.month() - ilk.month();
        // Items dated after the current month would index past the twelve slots.
        if (i < 0 || i >= 12)
            continue;
        aylar[i].first += k.borc;
        aylar[i].second += k.alacak;
    }
    Json sonuc = Json::array();
    // Months without items are still written, with zeros, so the result has twelve entries.
    for (int i = 0; i < 12; ++i)
        sonuc.push_back({{"ay", std8(ilk.addMonths(i).toString(QStringLiteral("yyyy-MM")))},
                         {"borc", kurus(aylar[i].first)},
                         {"alacak", kurus(aylar[i].second)}});
    return sonuc;
}

Json Defter::faturaOzeti(qint64 cariId) const {
    qint64 satis = 0, alis = 0, iptalAdet = 0;
    double satisToplam = 0, alisToplam = 0;
    for (const Json &f : liste(veri_, "faturalar")) {
        if (tam(f, "cari_id") != cariId)
            continue;
        // Tested before the kind, so a cancelled invoice is counted once and adds to neither
        // total.
        if (iptal(f)) {
            ++iptalAdet;
            continue;
        }
        if (jsonMetni(f.value("tur", Json())) == u"alis") {
            ++alis;
            alisToplam += tlTutar(f);
        } else {
            ++satis;
            satisToplam += tlTutar(f);
        }
    }
    return Json{{"satis_adet", satis},
                {"alis_adet", alis},
                {"iptal_adet", iptalAdet},
                {"gecersiz_adet", iptalAdet},
                {"satis_toplam", kurus(satisToplam)},
                {"alis_toplam", kurus(alisToplam)}};
}

// Accounts in another state return 0 without scanning the invoices. Day 30 itself is included.
qint64 Defter::pasifFatura30g(const Json &cari) const {
    if (jsonMetni(cari.value("durum", Json())) != u"pasif")
        return 0;
    const qint64 id = tam(cari, "id");
    qint64 n = 0;
    for (const Json &f : liste(veri_, "faturalar"))
        if (tam(f, "cari_id") == id && tam(f, "gun_once") <= 30)
            ++n;
    return n;
}

} // namespace tarvix::demo::cari
