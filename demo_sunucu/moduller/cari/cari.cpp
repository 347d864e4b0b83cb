// The customer and supplier accounts of the demo company: the list with its Turkish-folded search,
// the summary, an account's card, strip, statement, invoices and quotes, the form's choices, the
// classifications, the movement kinds, the delete blockers, the open-invoice summary, the
// taxpayer lookup and the saving of an account (veri/cariler.json, veri/faturalar.json,
// veri/cari/*.json; the files come from veri/cari_uret.py, but for the taxpayer registry
// veri/cari/mukellefler.json). Every route needs the user's "customers.view" ("customers.edit"
// for the open-invoice summary); a user whose rights are not granted one by one is refused, as
// the company's server refuses the old access records. Started with --cok-cari it serves 10,000
// generated accounts.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_teklif.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/cari/cari_defter.h"
#include "demo_sunucu/moduller/cari/cari_kayit.h"
#include "demo_sunucu/moduller/cari/cari_siniflandirma.h"
#include "demo_sunucu/moduller/cari/cari_yazma.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvix::demo::cari {

namespace {

const QString kYetkiYok = QStringLiteral("Bu işlem için yetkiniz yok.");

// One instance shared by the route handlers through a shared_ptr. The day is taken once, at the
// first prepared request, so dates counted back from it do not shift while the server runs past
// midnight.
struct Durum {
    bool hazir = false;
    QDate bugun;
};

// A missing field or one of another type reads as 0, so callers need no check of their own. The
// record itself must be a JSON object, as value() throws on anything else.
double sayi(const Json &k, const char *a) {
    const Json v = k.value(a, Json());
    return v.is_number() ? v.get<double>() : 0.0;
}

// Only a JSON integer counts: 12 gives 12, while 12.0, "12" and a missing field give 0. Callers
// therefore treat 0 as "no id", as the test on "fatura_id" does in acikOzet.
qint64 tam(const Json &k, const char *a) {
    const Json v = k.value(a, Json());
    return v.is_number_integer() ? v.get<qint64>() : 0;
}

QString metin(const Json &k, const char *a) {
    return jsonMetni(k.value(a, Json()));
}

// Rounds to two decimals with halves going away from zero: 0.125 becomes 12.5, then 13, then 0.13,
// and -0.125 becomes -0.13. Sums are kept unrounded where possible and pass through here on their
// way out.
double kurus(double x) {
    return std::round(x * 100.0) / 100.0;
}

// Needs an access record of version 2 and the exact key in its "permissions" list. A user without
// an access object, or with another version, gets false whatever else the record holds.
bool yetkili(const DemoIstek &istek, const char *anahtar) {
    const Json erisim = istek.kullanici.is_object() ? istek.kullanici.value("access", Json()) : Json();
    if (!erisim.is_object() || erisim.value("version", 0) != 2)
        return false;
    const Json izinler = erisim.value("permissions", Json::array());
    return std::find(izinler.begin(), izinler.end(), Json(anahtar)) != izinler.end();
}

// Accounts enough to try the list at scale: names, codes and opening balances only.
void cokCariUret(DemoVeri &veri, int adet) {
    Json &cariler = veri.belge(QStringLiteral("cariler"));
    // The bounds 14, 11 and 6 passed to r.bounded below are the lengths of these three lists
    // written out by hand. A name added here is never drawn until its bound grows, and a name
    // removed without lowering the bound reads past the end.
    static const char *const kSoyadlar[] = {"Yılmaz", "Kaya",  "Demir", "Çelik", "Yıldız", "Öztürk", "Aydın",
                                            "Arslan", "Doğan", "Kılıç", "Koç",   "Kurt",   "Polat",  "Güneş"};
    static const char *const kAlanlar[] = {"Market",  "Gıda",      "Otelcilik", "Lojistik",
                                           "Ambalaj", "Un Sanayi", "Kırtasiye", "Tekstil",
                                           "Yapı",    "Mobilya",   "Elektrik"};
    static const char *const kSehirler[] = {"İstanbul", "Ankara", "İzmir", "Bursa", "Antalya", "Konya"};
    // The fixed seed makes a given build produce the same accounts at each start. An extra draw
    // anywhere in the loop changes the values of the accounts after it.
    QRandomGenerator r(10000);
    // Raised before use, so the first generated account is 200001. An account in the document with
    // an id in this range would share it with a generated one.
    qint64 id = 200000;
    // Fills up to adet in total rather than adding adet: with 40 accounts in the document and
    // 10,000 asked for, it makes 9,960, and none if the document is already that long. The index
    // also keeps the generated codes, e-mails and tax numbers distinct; index 40 gives "G-00040"
    // and 1000000040.
    for (int i = int(cariler.size()); i < adet; ++i) {
        ++id;
        const int tip = int(r.bounded(10));
        // Of the ten equally likely draws, 0 to 5 make a customer, 6 to 8 a supplier and 9 an
        // account of both types, so about 60, 30 and 10 percent.
        const char *cariTipi = tip < 6 ? "musteri" : tip < 9 ? "tedarikci" : "her_ikisi";
        const QString unvan =
            QStringLiteral("%1 %2 %3")
                .arg(QString::fromUtf8(kSoyadlar[r.bounded(14)]), QString::fromUtf8(kAlanlar[r.bounded(11)]))
                .arg(i);
        // A whole amount between -60,000 and 140,000, so some accounts start in the negative and
        // both sides of the summary have something to show.
        const double acilis = std::round(r.bounded(200000.0) - 60000.0) / 1.0;
        cariler.push_back({{"id", id},
                           {"cari_kodu", std8(QStringLiteral("G-%1").arg(i, 5, 10, QLatin1Char('0')))},
                           {"cari_tipi", cariTipi},
                           {"unvan", std8(unvan)},
                           {"durum", r.bounded(12) == 0 ? "pasif" : "aktif"},
                           {"sehir", kSehirler[r.bounded(6)]},
                           {"telefon", std8(QStringLiteral("05%1").arg(r.bounded(300000000, 599999999)))},
                           {"email", std8(QStringLiteral("cari%1@ornek.com.tr").arg(i))},
                           {"vergi_no", std8(QStringLiteral("%1").arg(1000000000 + i))},
                           {"acilis_bakiyesi", acilis},
                           {"olusturma_gun_once", int(r.bounded(30, 900))},
                           {"bakiye", acilis}});
    }
}

// The first name that is not blank wins, in the order title, trade name, personal name. A field of
// spaces only is passed over, and an account with none of the three gives an empty string, which
// sorts first in the list.
QString gorunenAd(const Json &c) {
    for (const char *a : {"baslik", "unvan", "adi_soyadi"})
        if (const QString s = metin(c, a).trimmed(); !s.isEmpty())
            return s;
    return QString();
}

// Tries the text fields first, joined by spaces into one string, and falls back to the telephone
// numbers only when they do not match.
bool aramayaUyar(const Json &c, const QString &q) {
    if (eslesir(gorunenAd(c) + u' ' + metin(c, "unvan") + u' ' + metin(c, "cari_kodu") + u' ' +
                    metin(c, "vergi_no") + u' ' + metin(c, "email"),
                q))
        return true;
    // A telephone number matches by its digits, however it was typed.
    QString rakamlar;
    // Gathers the digits and ignores spaces, hyphens, brackets and plus signs, so "(0532) 12-34"
    // becomes "05321234". Any other character means the query is no telephone number, and the
    // search ends without a match.
    for (QChar ch : q)
        if (ch.isDigit())
            rakamlar += ch;
        else if (!ch.isSpace() && ch != u'-' && ch != u'(' && ch != u')' && ch != u'+')
            return false;
    // One or two digits occur in nearly any number, so a telephone match starts at three.
    if (rakamlar.size() < 3)
        return false;
    // The stored number is cut down to its digits as well, so "0532 123 45 67" is found by "532
    // 123". The query may match anywhere in the number, not only at its start.
    for (const char *a : {"telefon", "sabit_telefon", "cep_telefonu"}) {
        QString t = metin(c, a);
        t.removeIf([](QChar ch) { return !ch.isDigit(); });
        if (t.contains(rakamlar))
            return true;
    }
    return false;
}

// The caller passes in the account's totals, because it has already worked them out for all
// accounts in one go. A lookup through defter.hesap here would repeat that work for each row.
Json listeSatiri(const Defter &defter, const Json &c, const Hesap &h) {
    return Json{{"id", tam(c, "id")},
                {"baslik", std8(metin(c, "baslik"))},
                {"unvan", std8(metin(c, "unvan"))},
                {"adi_soyadi", std8(metin(c, "adi_soyadi"))},
                {"cari_tipi", std8(metin(c, "cari_tipi"))},
                {"cari_kodu", std8(metin(c, "cari_kodu"))},
                {"telefon", std8(metin(c, "telefon"))},
                {"sabit_telefon", std8(metin(c, "sabit_telefon"))},
                {"email", std8(metin(c, "email"))},
                {"vergi_no", std8(metin(c, "vergi_no"))},
                {"sehir", std8(metin(c, "sehir"))},
                {"bakiye", kurus(h.bakiye())},
                {"durum", std8(metin(c, "durum"))},
                {"pasif_fatura_30g", defter.pasifFatura30g(c)}};
}

// Filters first, then sorts, then cuts out the page, so "toplam" and the page count describe the
// filtered list. Only the rows of the requested page are turned into JSON.
DemoYanit liste(const DemoVeri &veri, const Defter &defter, const DemoIstek &istek) {
    const QString tip = istek.sorguDegeri(QStringLiteral("tip"));
    const QString cariTipi = istek.sorguDegeri(QStringLiteral("cari_tipi"));
    const QString durum = istek.sorguDegeri(QStringLiteral("durum"));
    const QString q = istek.sorguDegeri(QStringLiteral("q")).trimmed();
    const QString siralama = istek.sorguDegeri(QStringLiteral("siralama"));
    // toInt gives 0 for a missing or unreadable value, which the clamp raises to 1; a request for
    // 9999 gets 500. The page number below is likewise at least 1.
    const int limit = std::clamp(istek.sorguDegeri(QStringLiteral("limit")).toInt(), 1, 500);
    const int sayfa = std::max(1, istek.sorguDegeri(QStringLiteral("sayfa")).toInt());
    // "cari_tipi" asks for exactly that type; "tip" for customers or suppliers, the accounts that
    // are both included, as the summary counts them.
    const auto tipeUyar = [&](const QString &hesapTipi) {
        // "cari_tipi" takes precedence when both parameters are sent. Its value "tumu" does not
        // mean everything by itself: it only hands the decision on to "tip".
        if (!cariTipi.isEmpty() && cariTipi != u"tumu")
            return hesapTipi == cariTipi;
        if (tip.isEmpty() || tip == u"tumu")
            return true;
        return hesapTipi == tip || (hesapTipi == u"her_ikisi" && (tip == u"musteri" || tip == u"tedarikci"));
    };

    // Pointers into the document spare copying thousands of records. They hold only while the
    // document is unchanged, so nothing may add or remove accounts before the rows are built.
    QList<const Json *> secilen;
    for (const Json &c : veri.belge(QStringLiteral("cariler"))) {
        if (!tipeUyar(metin(c, "cari_tipi")))
            continue;
        // Only the two known values filter; an empty or unknown status lets all accounts through.
        if ((durum == u"aktif" || durum == u"pasif") && metin(c, "durum") != durum)
            continue;
        if (!q.isEmpty() && !aramayaUyar(c, q))
            continue;
        secilen << &c;
    }
    // The field counts days back from today, so a smaller number is newer: with "yeni", 30 days
    // comes before 31. Accounts of the same day are ordered by id, the higher first for "yeni" and
    // the lower first for "eski", so that pages do not shift between requests.
    if (siralama == u"yeni" || siralama == u"eski") {
        const bool yeni = siralama == u"yeni";
        std::stable_sort(secilen.begin(), secilen.end(), [yeni](const Json *a, const Json *b) {
            const qint64 ga = tam(*a, "olusturma_gun_once"), gb = tam(*b, "olusturma_gun_once");
            if (ga != gb)
                return yeni ? ga < gb : ga > gb;
            return yeni ? tam(*a, "id") > tam(*b, "id") : tam(*a, "id") < tam(*b, "id");
        });
    } else {
        // The folded names once each, not once per comparison: a list may hold thousands.
        QHash<const Json *, QString> anahtarlar;
        anahtarlar.reserve(secilen.size());
        for (const Json *c : secilen)
            anahtarlar.insert(c, katla(gorunenAd(*c)));
        // Any "siralama" other than "yeni", "eski" and "za" ends up in ascending name order. The
        // sort is stable, so accounts with equal folded names keep their document order in both
        // directions.
        const bool ters = siralama == u"za";
        std::stable_sort(secilen.begin(), secilen.end(), [ters, &anahtarlar](const Json *a, const Json *b) {
            const int k = QString::compare(anahtarlar.value(a), anahtarlar.value(b));
            return ters ? k > 0 : k < 0;
        });
    }
    // Computed once for all accounts before the page is built. An account missing from the map
    // gets a default Hesap from value().
    const QHash<qint64, Hesap> hesaplar = defter.hesaplar();
    Json items = Json::array();
    // Widened before the multiplication, so a very large page number does not overflow int. Page 3
    // at 50 rows covers indexes 100 to 149; a page past the end gives an empty "items" with the
    // totals still filled in.
    const qsizetype bas = qsizetype(sayfa - 1) * limit;
    for (qsizetype i = bas; i < secilen.size() && i < bas + limit; ++i)
        items.push_back(listeSatiri(defter, *secilen[i], hesaplar.value(tam(*secilen[i], "id"))));
    const qint64 toplam = secilen.size();
    // The page count rounds up: 101 accounts at 50 a page give 150 / 50 = 3. An empty result still
    // counts as one page.
    return zarfBasari({{"items", items},
                       {"toplam", toplam},
                       {"sayfa", sayfa},
                       {"sayfa_boyutu", limit},
                       {"sayfa_sayisi", std::max<qint64>(1, (toplam + limit - 1) / limit)}});
}

// Counts and balances come from one pass over all accounts, without the list's filters. Since an
// account of both types is counted twice, customers plus suppliers minus "her_ikisi" equals
// "toplam".
DemoYanit ozet(const DemoVeri &veri, const Defter &defter) {
    const QHash<qint64, Hesap> hesaplar = defter.hesaplar();
    qint64 toplam = 0, aktif = 0, musteri = 0, tedarikci = 0, herIkisi = 0;
    double net = 0, alacak = 0, borc = 0;
    for (const Json &c : veri.belge(QStringLiteral("cariler"))) {
        ++toplam;
        // Whatever is not "pasif" counts as active, a missing status included, and the passive
        // count is the remainder, so the two always add up to the total.
        if (metin(c, "durum") != u"pasif")
            ++aktif;
        // An account of both types counts among the customers and among the suppliers too.
        const QString tip = metin(c, "cari_tipi");
        if (tip == u"her_ikisi")
            ++herIkisi;
        if (tip != u"tedarikci")
            ++musteri;
        if (tip == u"tedarikci" || tip == u"her_ikisi")
            ++tedarikci;
        // Rounded per account before adding, so the totals match the balances the list shows.
        // Negative balances are added to borc as positive amounts: balances of 100 and -30 give
        // alacak 100, borc 30 and net 70.
        const double b = kurus(hesaplar.value(tam(c, "id")).bakiye());
        net += b;
        (b >= 0 ? alacak : borc) += std::fabs(b);
    }
    return zarfBasari({{"toplam", toplam},
                       {"aktif", aktif},
                       {"pasif", toplam - aktif},
                       {"musteri", musteri},
                       {"tedarikci", tedarikci},
                       {"her_ikisi", herIkisi},
                       {"net", kurus(net)},
                       {"alacak", kurus(alacak)},
                       {"borc", kurus(borc)}});
}

// Turns a stored classification id into its id and title. No integer id, or no usable document,
// gives null; an id found in neither list comes back as the bare number. "tip1" is searched first,
// so it supplies the title if both lists hold the id.
Json siniflandirmaRef(const DemoVeri &veri, const Json &id) {
    const Json &s = veri.belge(QStringLiteral("cari/siniflandirma"));
    if (!id.is_number_integer() || !s.is_object())
        return nullptr;
    for (const char *yuva : {"tip1", "tip2"})
        for (const Json &r : s.value(yuva, Json::array()))
            if (r.value("id", Json()) == id)
                return Json{{"id", id}, {"baslik", r.value("baslik", "")}};
    return id;
}

// Starts from a copy of the stored record, so a field added to an account reaches the client
// unless it is erased or replaced here. Saving an account answers with this same card.
DemoYanit detay(const DemoVeri &veri, const Defter &defter, const Json &c) {
    Json d = c;
    // These two hold days counted back from today and are of use only on the server; "olusturma"
    // and "guncelleme" below carry the dates worked out from them.
    for (const char *a : {"olusturma_gun_once", "guncelleme_gun_once"})
        d.erase(a);
    const Hesap h = defter.hesap(tam(c, "id"));
    d["olusturma"] = std8(Defter::gun(defter.tarih(c, "olusturma_gun_once")) + QStringLiteral(" 09:30:00"));
    d["guncelleme"] = std8(Defter::gun(defter.tarih(c, "guncelleme_gun_once")) + QStringLiteral(" 14:05:00"));
    d["siniflandirma_1"] = siniflandirmaRef(veri, c.value("siniflandirma_1", Json()));
    d["siniflandirma_2"] = siniflandirmaRef(veri, c.value("siniflandirma_2", Json()));
    // Replaces the stored user ids with id and name pairs. An id that no longer belongs to a user
    // is left out without an error.
    Json calisanlar = Json::array();
    for (const Json &id : c.value("yetkili_calisanlar", Json::array()))
        if (const Json *k = veri.kayit(QStringLiteral("kullanicilar"), id))
            calisanlar.push_back({{"id", id}, {"ad", k->value("name", "")}});
    d["yetkili_calisanlar"] = calisanlar;
    // Overwrites a "bakiye" stored with the account, such as the generated ones have, with the
    // balance worked out from the ledger, the same figure the list shows.
    d["bakiye"] = kurus(h.bakiye());
    d["bakiye_ozet"] = h.ozetJson();
    d["son_hareket_tarihi"] = std8(Defter::gun(h.sonHareket));
    d["pasif_fatura_30g"] = defter.pasifFatura30g(c);
    return zarfBasari(d);
}

// Gathers the ledger's figures for one account in a single answer. The balance summary and last
// movement date come from the same Hesap call as on the card, so the two views agree.
DemoYanit serit(const Defter &defter, const Json &c) {
    const Hesap h = defter.hesap(tam(c, "id"));
    return zarfBasari({{"aylik_ozet", defter.aylik(c)},
                       {"yaslandirma", defter.yaslandirma(c)},
                       {"bakiye_ozet", h.ozetJson()},
                       {"fatura_ozeti", defter.faturaOzeti(tam(c, "id"))},
                       {"son_hareket_tarihi", std8(Defter::gun(h.sonHareket))}});
}

// Shows the last lines of the account's ledger, each with the balance after it. The running
// balance depends on the order in which Defter::kalemler lists the entries.
DemoYanit ekstre(const Defter &defter, const Json &c, const DemoIstek &istek) {
    const int limit = std::clamp(istek.sorguDegeri(QStringLiteral("limit")).toInt(), 1, 5000);
    const QList<Kalem> kalemler = defter.kalemler(c);
    Json satirlar = Json::array();
    double bakiye = 0;
    // Index of the first line to send: 5 entries with a limit of 2 give 3, and a limit above the
    // count gives 0. Anything above 0 also sets "kesildi", which tells the client that earlier
    // lines were left out.
    const qsizetype ilk = std::max<qsizetype>(0, kalemler.size() - limit);
    for (qsizetype i = 0; i < kalemler.size(); ++i) {
        const Kalem &k = kalemler[i];
        // Runs for the skipped lines too, so the first line shown already carries what came before
        // it. With debits of 100 and 10 around a credit of 40 and a limit of 1, the single line
        // sent shows 70. The sum stays unrounded, so rounding errors do not add up from line to
        // line.
        bakiye += k.borc - k.alacak;
        if (i < ilk)
            continue;
        satirlar.push_back({{"tarih", std8(Defter::gun(k.tarih))},
                            {"tur", std8(k.tur)},
                            {"tur_etiket", std8(k.etiket)},
                            {"belge_no", std8(k.belgeNo)},
                            {"aciklama", std8(k.aciklama)},
                            {"kaynak", std8(k.kaynak)},
                            {"borc", kurus(k.borc)},
                            {"alacak", kurus(k.alacak)},
                            {"bakiye", kurus(bakiye)},
                            {"ref_id", k.refId}});
    }
    return zarfBasari({{"bakiye_ozet", defter.hesap(tam(c, "id")).ozetJson()},
                       {"satirlar", satirlar},
                       {"kesildi", ilk > 0}});
}

// Newest first, a page of the account's records in one document.
template <typename Donustur>
DemoYanit sayfali(const Json &belge, qint64 cariId, const DemoIstek &istek, Donustur donustur,
                  const std::function<bool(const Json &)> &secilir) {
    const int sayfa = std::max(1, istek.sorguDegeri(QStringLiteral("sayfa")).toInt());
    const int limit = std::clamp(istek.sorguDegeri(QStringLiteral("limit")).toInt(), 1, 100);
    // Filtered before counting, so "toplam" covers what secilir lets through and not the whole
    // document. donustur runs only for the rows of the page. The pointers need belge to stay alive
    // and unchanged until the rows are built.
    QList<const Json *> kayitlar;
    for (const Json &k : belge)
        if (tam(k, "cari_id") == cariId && secilir(k))
            kayitlar << &k;
    std::stable_sort(kayitlar.begin(), kayitlar.end(), [](const Json *a, const Json *b) {
        // A smaller "gun_once" is more recent and comes first; on the same day the higher id does.
        const qint64 ga = tam(*a, "gun_once"), gb = tam(*b, "gun_once");
        return ga != gb ? ga < gb : tam(*a, "id") > tam(*b, "id");
    });
    Json items = Json::array();
    const qsizetype bas = qsizetype(sayfa - 1) * limit;
    for (qsizetype i = bas; i < kayitlar.size() && i < bas + limit; ++i)
        items.push_back(donustur(*kayitlar[i]));
    return zarfBasari(
        {{"items", items}, {"toplam", kayitlar.size()}, {"sayfa", sayfa}, {"sayfa_boyutu", limit}});
}

// Cancelled invoices stay in the list, marked with "iptal" and "hesaba_girmez" so the client can
// show them without counting them.
DemoYanit faturalar(const DemoVeri &veri, const Defter &defter, qint64 cariId, const DemoIstek &istek) {
    const QString yon = istek.sorguDegeri(QStringLiteral("yon"));
    const auto secilir = [&yon](const Json &f) {
        const bool gelen = metin(f, "tur") == u"alis";
        // No direction lets every invoice through. "gelen" keeps those of kind "alis", and any
        // other value keeps the rest: for "giden" and a sales invoice the comparison is false ==
        // false, so it passes.
        return yon.isEmpty() || (yon == u"gelen") == gelen;
    };
    const auto donustur = [&defter](const Json &f) {
        const bool iptal = Defter::iptal(f);
        // The payment id and date are sent only for a paid invoice and are null otherwise, so a
        // stale payment field on an unpaid one does not reach the client.
        const bool odendi = f.value("odendi", false) == true;
        return Json{
            {"id", tam(f, "id")},
            {"yon", metin(f, "tur") == u"alis" ? "gelen" : "giden"},
            {"fatura_no", std8(metin(f, "no"))},
            {"tarih", std8(Defter::gun(defter.tarih(f)))},
            {"para_birimi", std8(metin(f, "para_birimi"))},
            {"durum_kodu", std8(metin(f, "durum_kodu"))},
            {"durum_etiket", iptal ? "İptal" : "Onaylandı"},
            {"tutar", sayi(f, "tutar")},
            {"iptal", iptal},
            {"hesaba_girmez", iptal},
            {"odendi", odendi},
            {"odeme_id", odendi ? Json(tam(f, "odeme_id")) : Json()},
            {"odeme_tarihi", odendi ? Json(std8(Defter::gun(defter.tarih(f, "odeme_gun_once")))) : Json()}};
    };
    return sayfali(veri.belge(QStringLiteral("faturalar")), cariId, istek, donustur, secilir);
}

// The account's quotes: the quote module's, when it put them in place (so one made later shows).
DemoYanit teklifler(const DemoVeri &veri, const Defter &defter, qint64 cariId, const DemoIstek &istek,
                    DemoTeklifler *kaynak) {
    const auto donustur = [&defter](const Json &t) {
        return Json{{"id", tam(t, "id")},
                    {"teklif_no", std8(metin(t, "teklif_no"))},
                    {"baslik", std8(metin(t, "baslik"))},
                    {"tarih", std8(Defter::gun(defter.tarih(t)))},
                    {"durum", std8(metin(t, "durum"))},
                    {"para_birimi", std8(metin(t, "para_birimi"))},
                    {"tutar", sayi(t, "tutar")}};
    };
    // Declared out here because sayfali keeps pointers into it while it sorts and pages. It also
    // filters by "cari_id" and sorts by "gun_once" and "id" again, so the quotes of the module
    // must carry these fields just like those of the document.
    Json liste = Json::array();
    if (kaynak)
        for (Json &t : kaynak->cariTeklifleri(cariId))
            liste.push_back(std::move(t));
    return sayfali(kaynak ? liste : veri.belge(QStringLiteral("cari/teklifler")), cariId, istek, donustur,
                   [](const Json &) { return true; });
}

// Counts every record naming the account, with no look at its state; a cancelled invoice counts
// like any other.
qint64 adet(const DemoVeri &veri, const char *belge, qint64 cariId) {
    qint64 n = 0;
    for (const Json &k : veri.belge(QString::fromLatin1(belge)))
        if (tam(k, "cari_id") == cariId)
            ++n;
    return n;
}

// An account can be deleted only when it is passive and all three counts are zero. A passive
// account with one movement therefore gets "silinebilir" false, and the separate counts tell the
// user what stands in the way.
DemoYanit silmeEngelleri(const DemoVeri &veri, const Json &c) {
    const qint64 id = tam(c, "id");
    const bool pasif = metin(c, "durum") == u"pasif";
    const qint64 fatura = adet(veri, "faturalar", id), hareket = adet(veri, "cari/hareketler", id),
                 teklif = adet(veri, "cari/teklifler", id);
    return zarfBasari({{"pasif", pasif},
                       {"fatura", fatura},
                       {"hareket", hareket},
                       {"teklif", teklif},
                       {"diger", Json::object()},
                       {"silinebilir", pasif && fatura == 0 && hareket == 0 && teklif == 0}});
}

// E-invoicing is on unless the company document says "efatura_aktif": false; without it the
// taxpayer registry cannot be asked.
bool efaturaAktif(const DemoVeri &veri) {
    const Json &firma = veri.belge(QStringLiteral("firma"));
    return !firma.is_object() || firma.value("efatura_aktif", true) != false;
}

DemoYanit formSecenekleri(const DemoVeri &veri, const DemoIstek &istek, DemoFinans *finans) {
    Json kullanicilar = Json::array();
    // Limits the choice to users of the caller's own company. A user whose record has a
    // "verification_required" field is left out whatever the field's value.
    const qint64 firma = istek.kullanici.value("company_id", 0);
    for (const Json &k : veri.belge(QStringLiteral("kullanicilar")))
        if (k.value("company_id", 0) == firma && !k.contains("verification_required"))
            kullanicilar.push_back({{"id", k.value("id", 0)}, {"ad", k.value("name", "")}});
    // The route itself asks only for "customers.view", so the finance accounts need this second
    // check. Without the right the list is empty, and "hesap_yetkisi" lets the client tell that
    // from a company with no accounts. The finance module's list takes precedence over the
    // document's.
    const bool hesap = yetkili(istek, "customers.edit");
    return zarfBasari({{"tipler", Json::array({{{"kod", "musteri"}, {"ad", "Müşteri"}},
                                               {{"kod", "tedarikci"}, {"ad", "Tedarikçi"}},
                                               {{"kod", "her_ikisi"}, {"ad", "Her İkisi"}}})},
                       {"para_birimleri", Json::array({{{"kod", "TRY"}, {"ad", "TL (₺)"}},
                                                       {{"kod", "USD"}, {"ad", "USD ($)"}},
                                                       {{"kod", "EUR"}, {"ad", "EUR (€)"}}})},
                       {"siniflandirma", veri.belge(QStringLiteral("cari/siniflandirma"))},
                       {"kullanicilar", kullanicilar},
                       {"finans_hesaplar", !hesap   ? Json::array()
                                           : finans ? finans->hesaplar()
                                                    : veri.belge(QStringLiteral("cari/finans_hesaplari"))},
                       {"hesap_yetkisi", hesap},
                       {"efatura_sorgu_aktif", efaturaAktif(veri)}});
}

// What closing the open invoices of the accounts would do. An account holding manual payments or
// collections linked to no invoice ("tasma") is skipped: its money would count twice.
DemoYanit acikOzet(const DemoVeri &veri, const Defter &defter, const DemoIstek &istek) {
    const Json idler = istek.alan("cari_ids");
    if (!idler.is_array())
        return zarfHata(422, QStringLiteral("Cari seçin."));
    Json cariler = Json::array();
    qint64 toplamAdet = 0, atlanacak = 0;
    double toplamTutar = 0;
    // Each id gets a row in the order sent, even one without open invoices. Ids are compared as
    // JSON values, so the text "12" does not match the number 12.
    for (const Json &id : idler) {
        qint64 n = 0;
        double giden = 0, gelen = 0;
        // Open means neither cancelled nor paid. Amounts are added through Defter::tlTutar, so
        // invoices in different currencies can share one sum.
        for (const Json &f : veri.belge(QStringLiteral("faturalar")))
            if (f.value("cari_id", Json()) == id && !Defter::iptal(f) && f.value("odendi", false) != true) {
                ++n;
                (metin(f, "tur") == u"alis" ? gelen : giden) += Defter::tlTutar(f);
            }
        // Only "tahsilat" and "odeme" count here, and only when "fatura_id" is missing or 0; the
        // debit and credit slips never cause a skip.
        bool tasma = false;
        for (const Json &m : veri.belge(QStringLiteral("cari/hareketler"))) {
            const QString tur = metin(m, "tur");
            if (m.value("cari_id", Json()) == id && (tur == u"tahsilat" || tur == u"odeme") &&
                tam(m, "fatura_id") == 0)
                tasma = true;
        }
        // Closing sales invoices lowers the balance and closing purchase invoices raises it: a
        // balance of 500 with 300 outgoing and 100 incoming becomes 500 - 300 + 100 = 300.
        const double bakiye = defter.hesap(id.is_number_integer() ? id.get<qint64>() : 0).bakiye();
        cariler.push_back({{"cari_id", id},
                           {"adet", n},
                           {"tasma", tasma && n > 0},
                           {"giden", kurus(giden)},
                           {"gelen", kurus(gelen)},
                           {"bakiye", kurus(bakiye)},
                           {"yeni_bakiye", kurus(bakiye - giden + gelen)},
                           {"acik_fatura", n},
                           {"acik_tutar", kurus(giden + gelen)}});
        // A skipped account keeps its row, with "tasma" set, but stays out of the totals. An
        // account with unlinked payments and no open invoice is not counted as skipped, since
        // there is nothing to close.
        if (tasma && n > 0) {
            ++atlanacak;
            continue;
        }
        toplamAdet += n;
        toplamTutar += giden + gelen;
    }
    return zarfBasari({{"adet", toplamAdet},
                       {"atlanacak", atlanacak},
                       {"cariler", cariler},
                       {"toplam_adet", toplamAdet},
                       {"toplam_tutar", kurus(toplamTutar)}});
}

DemoYanit mukellef(const DemoVeri &veri, const DemoIstek &istek) {
    // Comes before the number is looked at, so with e-invoicing off even a malformed number gets
    // 424.
    if (!efaturaAktif(veri))
        return zarfHata(424, QStringLiteral("E-Fatura entegrasyonu aktif değil."));
    const QString vkn = jsonMetni(istek.alan("vkn"));
    // Checks length and digits only, not the check digits: 10 for a company's tax number, 11 for a
    // personal identity number.
    if ((vkn.size() != 10 && vkn.size() != 11) ||
        !std::all_of(vkn.begin(), vkn.end(), [](QChar c) { return c.isDigit(); }))
        return zarfHata(422, QStringLiteral("Vergi numarası 10, T.C. kimlik numarası 11 haneli olmalıdır."));
    // The registry first (veri/cari/mukellefler.json: some numbers known with all their data, some
    // with only a name), then the company's own accounts, which the registry knows as well.
    for (const Json &m : veri.belge(QStringLiteral("cari/mukellefler")))
        if (metin(m, "vkn") == vkn)
            return zarfBasari({{"baslik", std8(metin(m, "baslik"))},
                               {"unvan", std8(metin(m, "unvan"))},
                               {"eposta", std8(metin(m, "eposta"))},
                               {"adres", std8(metin(m, "adres"))},
                               {"vergi_dairesi", std8(metin(m, "vergi_dairesi"))}});
    for (const Json &c : veri.belge(QStringLiteral("cariler")))
        if (metin(c, "vergi_no") == vkn)
            return zarfBasari({{"baslik", std8(gorunenAd(c))},
                               {"unvan", std8(metin(c, "unvan"))},
                               {"eposta", std8(metin(c, "email"))},
                               {"adres", std8(metin(c, "adres"))},
                               {"vergi_dairesi", std8(metin(c, "vergi_dairesi"))}});
    // An unknown number is a success with an empty object, not an error. That keeps "nothing
    // found" apart from a malformed number (422) and a switched-off service (424).
    return zarfBasari(Json::object(), QStringLiteral("Mükellef bulunamadı."));
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    auto durum = std::make_shared<Durum>();
    // The documents are loaded after the routes are added: the first request prepares them.
    const auto hazirla = [&sunucu, durum]() -> DemoVeri & {
        // Runs once for all routes that share durum, the write routes included, so generated
        // accounts exist before anything is read or saved. A second run would take a new day,
        // which would move the dates already shown.
        if (!durum->hazir) {
            durum->hazir = true;
            durum->bugun = demoBugun();
            if (const int n = sunucu.ayarlar().uretilenCariSayisi; n > 0)
                cokCariUret(sunucu.veri(), n);
        }
        return sunucu.veri();
    };
    using Isleyici = std::function<DemoYanit(const DemoVeri &, const Defter &, const DemoIstek &)>;
    // A route that needs a right; with :id, the account must exist.
    const auto yol = [&sunucu, hazirla, durum](const char *yontem, const char *kalip, const char *yetki,
                                               Isleyici isleyici) {
        // yetki is kept as a bare pointer for as long as the route exists, so callers must pass a
        // string literal and not a temporary.
        sunucu.yol(QString::fromLatin1(yontem), QString::fromLatin1(kalip),
                   [hazirla, durum, yetki, isleyici](const DemoIstek &istek) {
                       // The right is checked before any document is touched, so a user without it
                       // gets 403 for a missing account as well and learns nothing about which ids
                       // exist.
                       if (!yetkili(istek, yetki))
                           return zarfHata(403, kYetkiYok);
                       const DemoVeri &veri = hazirla();
                       // Built anew for each request, so an account or invoice changed by the
                       // previous request is already in the figures.
                       const Defter defter(veri, durum->bugun);
                       return isleyici(veri, defter, istek);
                   });
    };
    const auto cariyle =
        [](std::function<DemoYanit(const DemoVeri &, const Defter &, const DemoIstek &, const Json &)> f) {
            return [f](const DemoVeri &veri, const Defter &defter, const DemoIstek &istek) {
                bool tamam = false;
                // An id that is not a number is answered like one that does not exist, with 404.
                // The handler behind it can therefore rely on the account being there.
                const qint64 id = istek.parametre(QStringLiteral("id")).toLongLong(&tamam);
                const Json *c = tamam ? veri.kayit(QStringLiteral("cariler"), Json(id)) : nullptr;
                if (!c)
                    return zarfHata(404, QStringLiteral("Cari bulunamadı."));
                return f(veri, defter, istek, *c);
            };
        };

    yol("GET", "/cari", "customers.view", liste);
    yol("GET", "/cari/ozet", "customers.view",
        [](const DemoVeri &v, const Defter &d, const DemoIstek &) { return ozet(v, d); });
    // The finance module is asked for at each request rather than when the route is added, so it
    // does not matter which module registers first. The quotes route does the same.
    yol("GET", "/cari/form-secenekleri", "customers.view",
        [&sunucu](const DemoVeri &v, const Defter &, const DemoIstek &i) {
            return formSecenekleri(v, i, sunucu.finans());
        });
    // The fixed paths above have the same shape as this pattern. If this handler were given "ozet"
    // as an id, it would answer 404, since that is not a number.
    yol("GET", "/cari/:id", "customers.view",
        cariyle([](const DemoVeri &v, const Defter &d, const DemoIstek &, const Json &c) {
            return detay(v, d, c);
        }));
    yol("GET", "/cari/:id/serit", "customers.view",
        cariyle(
            [](const DemoVeri &, const Defter &d, const DemoIstek &, const Json &c) { return serit(d, c); }));
    yol("GET", "/cari/:id/ekstre", "customers.view",
        cariyle([](const DemoVeri &, const Defter &d, const DemoIstek &i, const Json &c) {
            return ekstre(d, c, i);
        }));
    yol("GET", "/cari/:id/faturalar", "customers.view",
        cariyle([](const DemoVeri &v, const Defter &d, const DemoIstek &i, const Json &c) {
            return faturalar(v, d, tam(c, "id"), i);
        }));
    yol("GET", "/cari/:id/teklifler", "customers.view",
        cariyle([&sunucu](const DemoVeri &v, const Defter &d, const DemoIstek &i, const Json &c) {
            return teklifler(v, d, tam(c, "id"), i, sunucu.teklifler());
        }));
    yol("GET", "/cari/:id/silme-engelleri", "customers.view",
        cariyle([](const DemoVeri &v, const Defter &, const DemoIstek &, const Json &c) {
            return silmeEngelleri(v, c);
        }));
    yol("GET", "/cari-siniflandirma", "customers.view",
        [](const DemoVeri &v, const Defter &, const DemoIstek &) {
            return zarfBasari(v.belge(QStringLiteral("cari/siniflandirma")));
        });
    // A fixed list. The codes "tahsilat" and "odeme" are the ones acikOzet looks for in the
    // movements, so renaming them here alone would break its check.
    yol("GET", "/cari-hareket/turler", "customers.view",
        [](const DemoVeri &, const Defter &, const DemoIstek &) {
            return zarfBasari(
                {{"turler",
                  Json::array(
                      {{{"kod", "tahsilat"},
                        {"etiket", "Tahsilat"},
                        {"yon", "alacak"},
                        {"hesaba_islenir", true}},
                       {{"kod", "odeme"}, {"etiket", "Ödeme"}, {"yon", "borc"}, {"hesaba_islenir", true}},
                       {{"kod", "borc_fisi"},
                        {"etiket", "Borç Fişi"},
                        {"yon", "borc"},
                        {"hesaba_islenir", false}},
                       {{"kod", "alacak_fisi"},
                        {"etiket", "Alacak Fişi"},
                        {"yon", "alacak"},
                        {"hesaba_islenir", false}}})},
                 {"odeme_yontemleri", Json::array({"nakit", "havale", "kart", "cek", "senet", "diger"})}});
        });
    yol("GET", "/cari-odeme/firma", "customers.view",
        [](const DemoVeri &v, const Defter &, const DemoIstek &) {
            // If the document is not an object, automatic payment is off in both directions; the
            // test also keeps value() from throwing. "oto_odendi" is true as soon as one direction
            // is on.
            const Json &a = v.belge(QStringLiteral("cari/oto_odendi_firma"));
            const bool gelen = a.is_object() && a.value("gelen", false);
            const bool giden = a.is_object() && a.value("giden", false);
            return zarfBasari({{"gelen", {{"aktif", gelen}}},
                               {"giden", {{"aktif", giden}}},
                               {"oto_odendi", gelen || giden},
                               {"gun", 0}});
        });
    yol("POST", "/cari-odeme/acik-ozet", "customers.edit",
        [](const DemoVeri &v, const Defter &d, const DemoIstek &i) { return acikOzet(v, d, i); });
    yol("POST", "/cari/mukellef-sorgu", "customers.view",
        [](const DemoVeri &v, const Defter &, const DemoIstek &i) { return mukellef(v, i); });
    // The account itself, new or edited; the answer is its card as GET /cari/{id} gives it.
    const auto kayit = [&sunucu, hazirla, durum](const char *kalip, const char *yetki) {
        // Registered directly rather than through yol, because saving needs a DemoVeri it can
        // change and a Defter built only after the write.
        sunucu.yol(
            QStringLiteral("POST"), QString::fromLatin1(kalip),
            [hazirla, durum, yetki](const DemoIstek &istek) {
                if (!yetkili(istek, yetki))
                    return zarfHata(403, kYetkiYok);
                DemoVeri &veri = hazirla();
                // Stays empty for "/cari", which makes a new account, and holds the number for
                // "/cari/:id", which edits one.
                std::optional<qint64> id;
                if (const QString p = istek.parametre(QStringLiteral("id")); !p.isEmpty()) {
                    bool tamam = false;
                    id = p.toLongLong(&tamam);
                    if (!tamam)
                        return zarfHata(404, QStringLiteral("Cari bulunamadı."));
                }
                // Holds references to the locals of this handler, so it has to run before the
                // handler returns.
                const auto yaz = [&] {
                    // Gives either a finished answer, the refusal, which goes out unchanged, or
                    // the id of the saved account.
                    const auto sonuc = cariKaydet(veri, istek.govdeJson, id);
                    if (const DemoYanit *ret = std::get_if<DemoYanit>(&sonuc))
                        return *ret;
                    // Looked up only after the save, since a pointer taken earlier could be left
                    // dangling when the list grows. The id just returned must therefore be present
                    // in "cariler".
                    const Json *c = veri.kayit(QStringLiteral("cariler"), Json(std::get<qint64>(sonuc)));
                    return detay(veri, Defter(veri, durum->bugun), *c);
                };
                // A new account sent again under its request id (its answer was lost) is
                // made once.
                const QString kimlik = QString::fromUtf8(istek.baslik("X-Istek-Kimligi")).trimmed();
                // Without a request id there is nothing to recognise a repeat by, so sending the
                // same new account twice makes two attempts to save it.
                if (kimlik.isEmpty())
                    return yaz();
                return tekrarsizYaz(veri, cariTekrarKurali(), istek.yol, kimlik, istek, QString(), yaz);
            });
    };
    kayit("/cari", "customers.create");
    kayit("/cari/:id", "customers.edit");
    // The day is passed as a function because it is not yet known here: durum->bugun is set by the
    // first call of hazirla. Code that asks for it must have called hazirla before.
    yazmalariKaydet(sunucu, hazirla, [durum] { return durum->bugun; });
    // Gets the same hazirla as the other routes, so whichever request comes first prepares the
    // documents for all of them.
    siniflandirmaYazmalariniKaydet(sunucu, hazirla);
}

} // namespace tarvix::demo::cari
