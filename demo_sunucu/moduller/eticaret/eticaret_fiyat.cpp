// Bulk prices of the web store stand-in ("/fiyat-yonetimi/…"): the warehouse's cards (through
// DemoStok) as the products, each matched on some of five marketplaces and the web store with
// its current price there (equal everywhere, differing, or missing), channel campaigns, loss
// limits, site-only products, a queue of price jobs with some waiting and some failed; the list
// with its search, filters and pages, the bulk send (queued per channel, an equal price skipped,
// one channel refusing for some products), the channel settings and the re-read of the site's
// prices. A job runner sends the queue a few seconds after it was filled, on the stand-in's clock.
// Reads need "ecommerce.view" or "channel_prices.push", the send "channel_prices.push", the
// settings "marketplace.edit"; profit, cost and loss limits only with "marketplace.finance" (the
// owner holds every right). Writes with "X-Istek-Kimligi" are carried out once per id. Made from
// a fixed seed on the first request.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/eticaret/eticaret_ic.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>

namespace tarvix::demo::eticaret::fiyat {

namespace {

// Everything here works on one Durumu, which the four price routes share and which lives only in
// memory. okuma and yazma wrap those handlers: they check the right first, then call uret, which
// fills the state on the first call and on later calls moves the job queue forward, so no timer is
// involved. toplu only adds jobs; the price in a cell changes later, when isleriYurut completes
// the job. Cells and jobs are tied by number: a job's id is its place in isler plus one, and a
// cell's isId holds that id. liste works out profit, loss and differences anew on each request, so
// nothing has to be recalculated after a write.
const TekrarKurali kFiyatIstekleri{.belge = QStringLiteral("eticaret/fiyat_istekler"),
                                   .alan = "",
                                   .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                                   .cakismaMesaji =
                                       QStringLiteral("Bu istek kimliği başka bir işlemle kullanılmış."),
                                   .govdeyleKarsilastir = true,
                                   .tekrarIsaretle = true};

// Sent to the client as sayfa_boyutu as well, so both sides page by the same number.
constexpr int kSayfa = 20;
// Over this many products the server filters and counts only the first ones, as the real one does.
constexpr int kTaramaSiniri = 20000;
// The shortest wait before a queued price is taken; kIsGonderimMs is added on top, so a new price
// shows at least 6 seconds after the send.
constexpr qint64 kIsBeklemeMs = 4000;
constexpr qint64 kIsGonderimMs = 2000;
// Used twice: liste reports the site's prices as stale past this age, and webTazele declines an
// unforced re-read below it.
constexpr qint64 kBayatMs = 10 * 60 * 1000;

// The order of the channels in Durumu matters: it gives the column order of the list and the sira
// number that uret derives prices from. komisyon is a percentage of the sale price, kargo a fixed
// amount per sale.
struct Kanal {
    QString kod, ad;
    double komisyon, kargo;
    bool web;
    int yuzde; // of the products matched on it
};

// One product on one channel; a product that is not matched there has no Hucre at all, while a
// matched one without a price has an empty fiyat. komisyon and kargo are copies of the channel's
// values, and the profit sums read these copies.
struct Hucre {
    std::optional<double> fiyat, musteri, eski;
    double komisyon = 0, kargo = 0;
    int ornek = 0;
    QString kategori, siteDurum;
    qint64 isId = 0; // the job waiting for it, 0: none
};

// hucreler is keyed by Kanal::kod. A maliyet of 0 means the cost is unknown, not that the product
// is free, so profit and loss limit are left empty for it.
struct Urun {
    qint64 id = 0;
    QString ad, kod, barkod, gorsel, arama;
    double maliyet = 0, kdv = 20;
    std::map<QString, Hucre> hucreler;
    QString reddeden; // the channel that refuses a price for this product
};

// Jobs are never removed or reordered, because urun is an index into urunler and the id doubles as
// the job's own position in isler. A replaced or finished job stays in place as "done".
struct Is {
    qint64 id = 0;
    size_t urun = 0;
    QString kanal;
    double fiyat = 0;
    QString durum = QStringLiteral("pending"); // pending, processing, error, done
    qint64 zamanMs = 0;                        // when it moves on
    QString hata;
};

// Products are added only while seeding, which keeps the indexes held by the jobs valid.
struct Durumu {
    bool hazir = false;
    std::vector<Kanal> kanallar;
    std::vector<Urun> urunler;
    std::vector<Is> isler;
    qint64 bugunTamam = 0;
    qint64 tazelemeMs = 0;
};

using DurumuP = std::shared_ptr<Durumu>;

double kurus(double x) {
    return std::round(x * 100) / 100;
}
QString iki(double x) {
    return QString::number(x, 'f', 2);
}

// An absent price goes out as null, which the client can tell from a price of 0.
Json belki(const std::optional<double> &d) {
    return d ? Json(kurus(*d)) : Json(nullptr);
}

// An owner or super admin passes each check made through hakli, without the named right being
// looked up.
bool sahibi(const DemoIstek &i) {
    const Json e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
    return e.is_object() && (e.value("is_owner", false) || e.value("is_super_admin", false));
}
bool hakli(const DemoIstek &i, const char *hak) {
    return sahibi(i) || demoYetkili(i, hak);
}

DemoYanit yetkisiz(const char *hak) {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok (%1).").arg(QLatin1String(hak)),
                    Json{{"data", {{"kod", "yetki_yok"}, {"yetenek", hak}}}});
}

// Null, booleans, arrays and objects all give an empty text, which sayi in turn reads as no
// number.
QString metin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    // This has to come before the general number test, which is also true for integers.
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    if (v.is_number())
        return QString::number(v.get<double>());
    return {};
}

// Takes a JSON number or a text with a decimal comma or point: "12,5" gives 12.5. A text with both
// separators, such as "1.234,50", becomes "1.234.50" and gives no value.
std::optional<double> sayi(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    QString s = metin(v);
    s.replace(u',', u'.');
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

// The share of the list price the customer really pays. With fiyat 200 and musteri 180 it is 0.9;
// without a customer price, or with one that is not lower, it is 1, so callers can multiply by it
// unconditionally.
double kampanyaOrani(const Hucre &h) {
    if (h.fiyat && h.musteri && *h.fiyat > 0 && *h.musteri > 0 && *h.musteri < *h.fiyat)
        return *h.musteri / *h.fiyat;
    return 1;
}

// p is the price the customer pays. Price and cost both include VAT, so VAT is taken off their
// difference; the commission is charged on the full price and the shipping is subtracted as it
// stands.
double net(double p, const Urun &u, const Hucre &h) {
    return (p - u.maliyet) / (1 + u.kdv / 100) - p * h.komisyon / 100 - h.kargo;
}

// The lowest price that loses nothing: net(P) = 0 solved for P, the campaign's cut included.
std::optional<double> zararSiniri(const Urun &u, const Hucre &h) {
    if (u.maliyet <= 0)
        return std::nullopt;
    const double r = kampanyaOrani(h);
    // What is left of each unit of list price after VAT and commission. With VAT 20, commission 20
    // and no campaign: 1 / 1.2 - 0.2 = 0.6333.
    const double pay = r / (1 + u.kdv / 100) - r * h.komisyon / 100;
    // Here commission and VAT eat the whole price, so no price, however high, can cover the cost,
    // and the division below would give a negative or infinite limit.
    if (pay <= 0)
        return std::nullopt;
    // Rounded up, since rounding to the nearest could land just below break-even. With cost 100,
    // shipping 30 and the 0.6333 above: (83.33 + 30) / 0.6333 = 178.947, which becomes 178.95.
    return std::ceil((u.maliyet / (1 + u.kdv / 100) + h.kargo) / pay * 100) / 100;
}

// Empty, not 0, when the cost or the price is unknown; zararda relies on this to leave such cells
// out.
std::optional<double> kar(const Urun &u, const Hucre &h) {
    if (u.maliyet <= 0 || !h.fiyat)
        return std::nullopt;
    return kurus(net(*h.fiyat * kampanyaOrani(h), u, h));
}

// One losing cell is enough, and the website's cell counts too, unlike in farkli.
bool zararda(const Urun &u) {
    return std::any_of(u.hucreler.begin(), u.hucreler.end(), [&](const auto &h) {
        const auto k = kar(u, h.second);
        return k && *k < 0;
    });
}

// Compares marketplaces only, and as texts with two decimals, so tiny floating-point differences
// do not count. Cells without a price are ignored: a product priced on a single marketplace is
// never differing.
bool farkli(const Durumu &d, const Urun &u) {
    QSet<QString> fiyatlar;
    for (const Kanal &k : d.kanallar)
        if (!k.web)
            if (const auto it = u.hucreler.find(k.kod); it != u.hucreler.end() && it->second.fiyat)
                fiyatlar.insert(iki(*it->second.fiyat));
    return fiyatlar.size() > 1;
}

// The queue moves on the stand-in's clock: a waiting job is taken after a few seconds, then
// sent; a product's refusing channel and one job in eleven fail.
void isleriYurut(Durumu &d) {
    const qint64 simdi = demoSimdiMs();
    for (Is &is : d.isler) {
        if (is.durum == u"pending" && is.zamanMs <= simdi) {
            is.durum = QStringLiteral("processing");
            // The new time lies ahead of simdi, so the check below stops the job in this pass;
            // finishing it takes at least one more request. Times count from the pass that took
            // the job, not from when it fell due.
            is.zamanMs = simdi + kIsGonderimMs;
        }
        if (is.durum != u"processing" || is.zamanMs > simdi)
            continue;
        Urun &u = d.urunler[is.urun];
        // The cell exists already, as jobs are made only for cells that were found.
        Hucre &h = u.hucreler[is.kanal];
        // Decided by the id, so the outcome is repeatable: jobs 7, 18 and 29 fail. The cell keeps
        // its old price and its isId, which lets the list show the error and the next send replace
        // the job.
        if (is.id % 11 == 7) {
            is.durum = QStringLiteral("error");
            is.hata = QStringLiteral("Pazaryeri fiyat güncellemesini reddetti.");
            continue;
        }
        // Has to be read before the price is overwritten, as it is worked out from the old price
        // and the old customer price.
        const double oran = kampanyaOrani(h);
        h.fiyat = is.fiyat;
        // Keeps the campaign's discount: with 200 and 180 before, a new price of 220 gives a
        // customer price of 198.
        if (oran < 1)
            h.musteri = kurus(is.fiyat * oran);
        // Cleared together with "done", so a cell never points at a finished job.
        h.isId = 0;
        is.durum = QStringLiteral("done");
        ++d.bugunTamam;
    }
}

void uret(Durumu &d, DemoSunucu &sunucu) {
    // Later requests only move the queue; the data is not made again, so sent prices and changed
    // settings stay.
    if (d.hazir) {
        isleriYurut(d);
        return;
    }
    d.hazir = true;
    d.kanallar = {
        {"trendyol", "Trendyol", 21.5, 34.9, false, 80}, {"hepsiburada", "Hepsiburada", 18, 39.9, false, 60},
        {"n11", "n11", 16.5, 29.9, false, 45},           {"pttavm", "PTT AVM", 12, 27.5, false, 30},
        {"pazarama", "Pazarama", 14, 32, false, 25},     {"website", "Web Sitesi", 2.5, 45, true, 70}};
    // The generator's sequence is fixed by the standard, so one seed and the same cards give the
    // same shop. Adding, dropping or reordering a draw below changes the products that follow.
    std::mt19937 m{20251216u};
    QList<Json> kartlar;
    if (DemoStok *stok = sunucu.stok())
        kartlar = stok->kartlar();
    // Without a stock module or cards, sixty made-up products keep the list usable.
    if (kartlar.isEmpty())
        for (int n = 1; n <= 60; ++n)
            kartlar.append(Json{{"id", n},
                                {"ad", std8(QStringLiteral("Demo Ürün %1").arg(n))},
                                {"kod", std8(QStringLiteral("DU-%1").arg(n, 3, 10, QChar(u'0')))},
                                {"barkod", std8(QStringLiteral("86900%1").arg(n, 8, 10, QChar(u'0')))},
                                {"birim_maliyet", 40 + n}});
    static const double kKdv[] = {20, 20, 10, 1};
    static const char *const kKategoriler[] = {"Ev & Yaşam", "Mutfak", "Kozmetik", "Elektronik", "Kırtasiye"};
    int n = 0;
    for (const Json &k : kartlar) {
        Urun u;
        u.id = k.value("id", Json(0)).is_number() ? k.value("id", Json(0)).get<qint64>() : 0;
        u.ad = metin(k.value("ad", Json("")));
        u.kod = metin(k.value("kod", Json("")));
        u.barkod = metin(k.value("barkod", Json("")));
        // Pictures the stand-in draws itself (every sixth product has none, one address is gone).
        u.gorsel = n % 6 == 0
                       ? QString()
                       : sunucu.adres().toString(QUrl::StripTrailingSlash) +
                             QStringLiteral("/_demo/eticaret/urun-gorsel/%1").arg(n % 29 == 5 ? 0 : u.id);
        u.arama = katla(u.ad + QLatin1Char(' ') + u.kod + QLatin1Char(' ') + u.barkod);
        // Every ninth card has no cost entered: its profit cannot be told.
        u.maliyet = n % 9 == 4 ? 0.0 : sayi(k.value("birim_maliyet", Json(0))).value_or(0);
        u.kdv = kKdv[n % 4];
        // Between 1.60 and 2.19 times the cost, plus 0.90. No number is drawn for a product
        // without a cost; it gets a flat price instead.
        const double taban = u.maliyet > 0 ? kurus(u.maliyet * (1.6 + double(m() % 60) / 100)) + 0.9 : 149.9;
        const bool yalnizSite = n % 13 == 7;
        int sira = 0;
        for (const Kanal &c : d.kanallar) {
            // The draw comes first in the condition, so it happens for each channel, even one that
            // is then left out.
            ++sira;
            // A product that refuses Hepsiburada's price is always on Hepsiburada.
            const bool secildi = int(m() % 100) < c.yuzde || (n % 17 == 5 && c.kod == u"hepsiburada");
            // A site-only product ignores the draw: it is dropped from the marketplaces and always
            // present on the website.
            if (yalnizSite ? !c.web : !secildi)
                continue;
            Hucre h{.komisyon = c.komisyon, .kargo = c.kargo, .ornek = int(m() % 40)};
            h.kategori = QString::fromUtf8(kKategoriler[(n + sira) % 5]);
            switch (n % 4) {
            case 0: // the same price everywhere
                h.fiyat = taban;
                break;
            case 1: // each channel its own
                // The step grows with the channel's place: 4% over the base for the first, 24% for
                // the sixth, so any two marketplaces differ.
                h.fiyat = kurus(taban * (1 + 0.04 * sira));
                break;
            case 2: // some channels without a price yet
                if (sira % 2 == 0)
                    h.fiyat = taban;
                break;
            default: // a few below cost: they lose money
                // Five percent over cost does not cover commission and shipping. At cost 100, VAT
                // 1 and Trendyol's terms, 105 leaves 4.95 - 22.58 - 34.90, a loss of 52.52.
                h.fiyat = u.maliyet > 0 && n % 8 == 3 ? kurus(u.maliyet * 1.05) : taban;
            }
            // The price test is needed: Trendyol is first in the order, so products of the case
            // with gaps have no price there.
            if (c.kod == u"trendyol" && n % 7 == 2 && h.fiyat) {
                h.musteri = kurus(*h.fiyat * 0.9);
                h.eski = kurus(*h.fiyat * 1.15);
            }
            if (c.web)
                h.siteDurum = n % 10 == 4   ? QStringLiteral("pasif")
                              : n % 10 == 6 ? QStringLiteral("bilinmiyor")
                                            : QStringLiteral("aktif");
            u.hucreler[c.kod] = h;
        }
        // The cell is looked up again because a site-only product can meet the same remainder and
        // then has no Hepsiburada cell.
        if (n % 17 == 5 && u.hucreler.count(QStringLiteral("hepsiburada")))
            u.reddeden = QStringLiteral("hepsiburada");
        d.urunler.push_back(std::move(u));
        // A few jobs from an earlier run: some still waiting, some failed.
        Urun &eklenen = d.urunler.back();
        for (const QString &kanal : {QStringLiteral("trendyol"), QStringLiteral("n11")}) {
            const auto it = eklenen.hucreler.find(kanal);
            if (it == eklenen.hucreler.end() || !(n % 19 == 2 || n % 23 == 4))
                continue;
            // The product was just added, so its index is the last one; the id follows the rule
            // that it is the position plus one.
            Is is{.id = qint64(d.isler.size()) + 1,
                  .urun = d.urunler.size() - 1,
                  .kanal = kanal,
                  .fiyat = kurus(it->second.fiyat.value_or(taban) * 1.02)};
            // When both remainders match, the failed state wins. Its zamanMs stays 0, which does
            // no harm, as isleriYurut moves only pending and processing jobs.
            if (n % 23 == 4) {
                is.durum = QStringLiteral("error");
                is.hata = QStringLiteral("Pazaryeri oturumu geçersiz.");
            } else {
                // Far in the future: it stays waiting until the user sends again.
                is.zamanMs = std::numeric_limits<qint64>::max();
            }
            it->second.isId = is.id;
            d.isler.push_back(is);
        }
        ++n;
    }
    // Older than kBayatMs, so the site's prices start out stale and the first unforced re-read
    // goes through.
    d.tazelemeMs = demoSimdiMs() - 25 * 60 * 1000;
}

// With karGizli the keys for profit, margin and limit are left out altogether, while commission
// and shipping are still sent.
Json hucreJson(const Durumu &d, const Urun &u, const Hucre &h, bool karGizli) {
    Json j{{"fiyat", belki(h.fiyat)}, {"musteri_fiyat", belki(h.musteri)}};
    if (!karGizli) {
        const auto k = kar(u, h);
        j["kar"] = belki(k);
        // Percent of what the customer pays, to one decimal: a profit of 36 on a list price of 200
        // with a ratio of 0.9 is 36 / 180, or 20.0.
        j["marj"] = k && h.fiyat && *h.fiyat > 0
                        ? Json(std::round(*k / (*h.fiyat * kampanyaOrani(h)) * 1000) / 10)
                        : Json(nullptr);
        j["min_fiyat"] = belki(zararSiniri(u, h));
    }
    j["komisyon"] = h.komisyon;
    j["kargo"] = h.kargo;
    j["ornek"] = h.ornek;
    j["kategori"] = std8(h.kategori);
    // A failed job is included as well, since its cell keeps the id; the status and the error text
    // tell the two apart.
    if (h.isId > 0) {
        const Is &is = d.isler[size_t(h.isId - 1)];
        j["bekleyen"] = {{"id", is.id},
                         {"new_price", is.fiyat},
                         {"status", std8(is.durum)},
                         {"last_error", std8(is.hata)}};
    }
    j["eski_fiyat"] = belki(h.eski);
    if (!h.siteDurum.isEmpty())
        j["site_durum"] = std8(h.siteDurum);
    return j;
}

DemoYanit liste(Durumu &d, const DemoIstek &i) {
    const bool karGizli = !hakli(i, "marketplace.finance");
    const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed();
    QString filtre = i.sorguDegeri(QStringLiteral("filtre")).trimmed();
    // Without the finance right these filters are dropped, as the products they select would
    // reveal what the hidden figures hide.
    if (karGizli && (filtre == u"zarar" || filtre == u"maliyetsiz"))
        filtre.clear();
    // A missing or unreadable page number turns into 0 and is raised to 1.
    const int sayfa = std::max(1, metin(Json(std8(i.sorguDegeri(QStringLiteral("sayfa"))))).toInt());
    const bool web = i.sorguDegeri(QStringLiteral("web")) == u"1";

    const size_t taranan = std::min(d.urunler.size(), size_t(kTaramaSiniri));
    std::vector<size_t> eslesen;
    Json ozet{{"urun", 0}, {"zarar_urun", 0}, {"zarar_hucre", 0}, {"maliyetsiz", 0}, {"fiyat_farkli", 0}};
    for (size_t n = 0; n < taranan; ++n) {
        const Urun &u = d.urunler[n];
        if (!q.isEmpty() && !eslesir(u.arama, q))
            continue;
        const bool z = zararda(u), f = farkli(d, u), ms = u.maliyet <= 0;
        if ((filtre == u"farkli" && !f) || (filtre == u"zarar" && !z) || (filtre == u"maliyetsiz" && !ms))
            continue;
        // Only positions are collected, so the JSON is built just for the page asked for. The
        // summary counts the products that pass both search and filter, over all pages.
        eslesen.push_back(n);
        ozet["urun"] = ozet["urun"].get<int>() + 1;
        if (f)
            ozet["fiyat_farkli"] = ozet["fiyat_farkli"].get<int>() + 1;
        if (!karGizli) {
            ozet["zarar_urun"] = ozet["zarar_urun"].get<int>() + (z ? 1 : 0);
            ozet["maliyetsiz"] = ozet["maliyetsiz"].get<int>() + (ms ? 1 : 0);
        }
    }
    Json items = Json::array();
    // Page 3 starts at match 40. A page past the end gives an empty list, not an error, with the
    // total still right.
    for (size_t k = size_t(sayfa - 1) * kSayfa; k < eslesen.size() && items.size() < size_t(kSayfa); ++k) {
        const Urun &u = d.urunler[eslesen[k]];
        Json hucreler = Json::object();
        for (const Kanal &c : d.kanallar)
            if (const auto it = u.hucreler.find(c.kod); it != u.hucreler.end() && (web || !c.web))
                hucreler[std8(c.kod)] = hucreJson(d, u, it->second, karGizli);
        items.push_back({{"id", u.id},
                         {"ad", std8(u.ad)},
                         {"barkod", std8(u.barkod)},
                         {"kod", std8(u.kod)},
                         {"gorsel_url", u.gorsel.isEmpty() ? Json(nullptr) : Json(std8(u.gorsel))},
                         {"maliyet", karGizli ? 0.0 : u.maliyet},
                         {"kdv", u.kdv},
                         {"hucreler", hucreler},
                         {"zarar", !karGizli && zararda(u)},
                         {"fiyat_farkli", farkli(d, u)}});
    }
    Json sutunlar = Json::array();
    for (const Kanal &c : d.kanallar)
        if (web || !c.web)
            sutunlar.push_back({{"kod", std8(c.kod)},
                                {"label", std8(c.ad)},
                                {"komisyon", c.komisyon},
                                {"kargo", c.kargo},
                                {"web", c.web}});
    Json kuyruk{{"bekleyen", 0}, {"islemde", 0}, {"hatali", 0}, {"bugun_tamam", d.bugunTamam}};
    // Counts the whole queue, whatever the search or filter; "done" jobs have no key and are
    // passed over.
    for (const Is &is : d.isler) {
        const char *anahtar = is.durum == u"pending"      ? "bekleyen"
                              : is.durum == u"processing" ? "islemde"
                              : is.durum == u"error"      ? "hatali"
                                                          : nullptr;
        if (anahtar)
            kuyruk[anahtar] = kuyruk[anahtar].get<int>() + 1;
    }
    const qint64 simdi = demoSimdiMs();
    const QDateTime tazeleme = QDateTime::fromMSecsSinceEpoch(d.tazelemeMs);
    Json veri{{"items", items},
              {"sayfa", sayfa},
              {"toplam", eslesen.size()},
              {"sayfa_boyutu", kSayfa},
              {"sutunlar", sutunlar},
              {"ozet", ozet},
              {"kuyruk", kuyruk},
              {"kar_gizli", karGizli},
              {"tarama_kismi", d.urunler.size() > size_t(kTaramaSiniri)},
              {"web",
               {{"aktif", true},
                {"tazeleme", std8(tazeleme.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
                {"bayat", simdi - d.tazelemeMs > kBayatMs}}}};
    return zarfBasari(veri);
}

// Writes yer only when the product is found; on a null result the caller's value is untouched.
const Urun *urunBul(const Durumu &d, qint64 id, size_t *yer) {
    for (size_t n = 0; n < d.urunler.size(); ++n)
        if (d.urunler[n].id == id) {
            *yer = n;
            return &d.urunler[n];
        }
    return nullptr;
}

// Each item is judged on its own, so a bad one is reported in its row while the others are still
// queued. If a product comes twice, its later price replaces the job just made for the earlier
// one, and both count as queued.
DemoYanit toplu(Durumu &d, const DemoIstek &i) {
    const Json items = i.alan("items");
    if (!items.is_array() || items.empty())
        return zarfHata(422, QStringLiteral("Gönderilecek fiyat yok."));
    Json sonuclar = Json::array();
    qint64 alinan = 0, atlanan = 0, hataSayisi = 0;
    const qint64 simdi = demoSimdiMs();
    for (const Json &kalem : items) {
        const qint64 id = kalem.is_object() ? qint64(sayi(kalem.value("urun_id", Json())).value_or(0)) : 0;
        const std::optional<double> f = kalem.is_object() ? sayi(kalem.value("fiyat", Json())) : std::nullopt;
        // The website is left alone unless the item asks for it with 1, as a number or as text.
        const bool web = kalem.is_object() && sayi(kalem.value("web", Json())).value_or(0) == 1;
        Json s{{"urun_id", id}, {"gonderilen", 0}, {"atlanan", 0}, {"hatalar", Json::array()}, {"web", web}};
        size_t yer = 0;
        const Urun *bulunan = urunBul(d, id, &yer);
        if (!bulunan || !f || *f <= 0) {
            s["hatalar"].push_back(
                {{"kod", ""}, {"mesaj", bulunan ? "Fiyat geçersiz." : "Ürün bulunamadı."}});
            ++hataSayisi;
            sonuclar.push_back(s);
            continue;
        }
        Urun &u = d.urunler[yer];
        for (const Kanal &c : d.kanallar) {
            const auto it = u.hucreler.find(c.kod);
            if (it == u.hucreler.end() || (c.web && !web))
                continue;
            Hucre &h = it->second;
            // Checked before the equal-price test, so a refusing channel reports an error even
            // when the price would not change.
            if (u.reddeden == c.kod) {
                s["hatalar"].push_back(
                    {{"kod", std8(c.kod)},
                     {"mesaj", std8(QStringLiteral("%1 bu ürünün fiyatının değiştirilmesine izin vermiyor.")
                                        .arg(c.ad))}});
                ++hataSayisi;
                continue;
            }
            // True for a failed job too, which is how sending again retries it.
            const bool bekliyor = h.isId > 0 && d.isler[size_t(h.isId - 1)].durum != u"done";
            // An equal price may be skipped only when no job is open. With 100 in the cell and 120
            // waiting, a send of 100 has to be queued, or the 120 would still go through.
            if (!bekliyor && h.fiyat && iki(*h.fiyat) == iki(*f)) {
                s["atlanan"] = s["atlanan"].get<int>() + 1;
                ++atlanan;
                continue;
            }
            Is is{.id = qint64(d.isler.size()) + 1,
                  .urun = yer,
                  .kanal = c.kod,
                  .fiyat = kurus(*f),
                  .zamanMs = simdi + kIsBeklemeMs};
            // The new job takes the place of the one still waiting for this cell.
            if (bekliyor)
                d.isler[size_t(h.isId - 1)].durum = QStringLiteral("done");
            h.isId = is.id;
            d.isler.push_back(is);
            s["gonderilen"] = s["gonderilen"].get<int>() + 1;
            ++alinan;
        }
        sonuclar.push_back(s);
    }
    Json veri{{"kuyruga_alinan", alinan}, {"atlanan", atlanan}, {"sonuclar", sonuclar}};
    // Refused only when nothing was queued: a refused answer is not kept under its request id, so
    // a partial queue must answer as stored, or a resend would queue it twice.
    if (alinan == 0 && hataSayisi > 0)
        return zarfHata(422, QStringLiteral("Fiyatlar kuyruğa alınamadı."), Json{{"data", veri}});
    return zarfBasari(veri, QStringLiteral("%1 fiyat kuyruğa alındı.").arg(alinan));
}

DemoYanit ayar(Durumu &d, const DemoIstek &i) {
    const QString kod = metin(i.alan("kod"));
    const auto kanal =
        std::find_if(d.kanallar.begin(), d.kanallar.end(), [&](const Kanal &k) { return k.kod == kod; });
    if (kanal == d.kanallar.end())
        return zarfHata(422, QStringLiteral("Kanal bulunamadı."));
    const std::optional<double> komisyon =
        i.alan("komisyon").is_null() ? std::nullopt : sayi(i.alan("komisyon"));
    const std::optional<double> kargo = i.alan("kargo").is_null() ? std::nullopt : sayi(i.alan("kargo"));
    // Both values are checked before either is stored, so a refused request changes nothing. A
    // null means the value is left as it is; a commission of 100 is already refused.
    if ((!i.alan("komisyon").is_null() && (!komisyon || *komisyon < 0 || *komisyon >= 100)) ||
        (!i.alan("kargo").is_null() && (!kargo || *kargo < 0)))
        return zarfHata(422, QStringLiteral("Komisyon 0 ile 100 arasında, kargo 0 ya da üstünde olmalı."));
    if (komisyon)
        kanal->komisyon = *komisyon;
    if (kargo)
        kanal->kargo = *kargo;
    // The cells hold their own copies, so without this loop the columns would show the new terms
    // while profits and limits still used the old ones.
    for (Urun &u : d.urunler)
        if (const auto it = u.hucreler.find(kod); it != u.hucreler.end()) {
            if (komisyon)
                it->second.komisyon = *komisyon;
            if (kargo)
                it->second.kargo = *kargo;
        }
    return zarfBasari(Json{{"kod", std8(kod)}, {"komisyon", kanal->komisyon}, {"kargo", kanal->kargo}},
                      QStringLiteral("%1 ayarları kaydedildi.").arg(kanal->ad));
}

// Renews only the time stamp and counts the products on the website; cells are not touched. It
// changes state although it is reached through okuma.
DemoYanit webTazele(Durumu &d, const DemoIstek &i) {
    const qint64 simdi = demoSimdiMs();
    const bool zorla = i.sorguDegeri(QStringLiteral("zorla")) == u"1";
    if (!zorla && simdi - d.tazelemeMs < kBayatMs)
        return zarfBasari(Json{{"ok", false}, {"atlandi", true}, {"sayi", 0}},
                          QStringLiteral("Site fiyatları zaten güncel."));
    d.tazelemeMs = simdi;
    qint64 sayi = 0;
    for (const Urun &u : d.urunler)
        sayi += u.hucreler.count(QStringLiteral("website")) ? 1 : 0;
    return zarfBasari(
        Json{{"ok", true}, {"atlandi", false}, {"sayi", sayi}, {"mesaj", "Site fiyatları güncellendi."}});
}

using Is_ = std::function<DemoYanit(Durumu &, const DemoIstek &)>;

DemoIsleyici okuma(DemoSunucu *s, DurumuP d, Is_ is) {
    return [s, d, is](const DemoIstek &i) {
        // Either right is enough, though the refusal names only the first. The check precedes
        // uret, so a refused request neither creates the data nor moves the queue.
        if (!hakli(i, "ecommerce.view") && !hakli(i, "channel_prices.push"))
            return yetkisiz("ecommerce.view");
        uret(*d, *s);
        return is(*d, i);
    };
}

// hak is kept as a bare pointer in the handler, so it has to outlive it; the string literals
// passed by kaydet do.
DemoIsleyici yazma(DemoSunucu *s, DurumuP d, const char *hak, QString tur, Is_ is) {
    return [s, d, hak, tur, is](const DemoIstek &i) {
        if (!hakli(i, hak))
            return yetkisiz(hak);
        uret(*d, *s);
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        // Without an id there is nothing to recognise a repeat by, so the request is carried out
        // each time it arrives.
        if (kimlik.isEmpty())
            return is(*d, i);
        return tekrarsizYaz(s->veri(), kFiyatIstekleri, tur, kimlik, i, QString(), [&] { return is(*d, i); });
    };
}

// A product's picture: a soft gradient with a mark, in a tone of its own.
QByteArray urunResmi(qint64 id) {
    QImage resim(120, 120, QImage::Format_RGB32);
    // 53 shares no factor with 360, so 360 consecutive ids get 360 different hues; id 7 gives 371
    // % 360 = 11.
    const int ton = int((id * 53) % 360);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gecis(0, 0, 120, 120);
    gecis.setColorAt(0, QColor::fromHsl(ton, 150, 225));
    gecis.setColorAt(1, QColor::fromHsl((ton + 40) % 360, 170, 165));
    // A new QImage holds undefined pixels, so the gradient has to cover the whole area.
    p.fillRect(resim.rect(), gecis);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsl((ton + 180) % 360, 140, 120));
    p.drawRoundedRect(QRectF(40, 30, 40, 60), 8, 8);
    // Painting has to be finished before the image is saved.
    p.end();
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return veri;
}

} // namespace

void kaydet(DemoSunucu &s) {
    s.kokYol("GET", QStringLiteral("/_demo/eticaret/urun-gorsel/:id"), [](const DemoIstek &i) {
        // Text that is no number becomes 0 and gets the 404, as does the address with id 0 that
        // uret hands to some products.
        const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
        if (id <= 0)
            return zarfHata(404, QStringLiteral("Görsel yok."));
        return DemoYanit::ham(urunResmi(id), "image/png");
    });
    // One state for the four routes below: a send through one shows in the list of another. The
    // handlers hold shared pointers to it, but only a plain pointer to the server, which has to
    // outlive them.
    auto d = std::make_shared<Durumu>();
    s.yol("GET", "/fiyat-yonetimi/liste", okuma(&s, d, liste));
    s.yol("GET", "/fiyat-yonetimi/web-tazele", okuma(&s, d, webTazele));
    s.yol("POST", "/fiyat-yonetimi/toplu",
          yazma(&s, d, "channel_prices.push", QStringLiteral("fiyat-toplu"), toplu));
    s.yol("POST", "/fiyat-yonetimi/ayar",
          yazma(&s, d, "marketplace.edit", QStringLiteral("fiyat-ayar"), ayar));
}

} // namespace tarvix::demo::eticaret::fiyat
