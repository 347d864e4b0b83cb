// Foreign-currency prices: thirty working days of central-bank bulletins for USD, EUR and GBP in
// four rate kinds, the products priced in a foreign currency (the cards the product card sells in
// USD or EUR, some in GBP, a few in a currency the bulletin does not carry), their lira prices
// from the rate kind, margin, rounding and manual rates, and the brake: the last bulletin moved
// the euro past the threshold, so the site prices wait for the user's approval. Made at load
// from the cards without random numbers.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/depo/depo_durumu.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tarvix::demo::depo {

namespace {

// Keeps one shared state of bulletins, settings and products, built by yukle when the server loads
// and then read or changed by the routes registered at the end. Site prices are not derived on the
// fly: hesapla works out what a product should cost from the applied bulletin and the settings,
// durum compares that with the price the site holds, and gonder copies it over. A new bulletin
// takes effect only when taban moves to it, either in frenDenetle or on approval. Whatever changes
// rates or settings must call eskiyiSakla first, or the page loses the price before the change.
constexpr int kSayfaBoyu = 25;
// At least three are needed: yukle applies the last but one and also prices some products from the
// one before that. With 30, those are indexes 28 and 27.
constexpr int kBultenSayisi = 30;
constexpr int kOrnekSayisi = 8;
// The codes that can have a rate at all. A product in another currency stays in the list but has
// no computed price, and the per-code counts leave it out.
const QStringList kKodlar{QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")};

struct Secenek {
    const char *deger, *ad;
};
// Each deger is also a key of Bulten::kurlar, written out again in bultenleriUret. sayfa looks
// them up with at(), which throws on a missing key, so both places must change together.
constexpr Secenek kKurTurleri[] = {{"doviz_satis", "Döviz Satış"},
                                   {"doviz_alis", "Döviz Alış"},
                                   {"efektif_satis", "Efektif Satış"},
                                   {"efektif_alis", "Efektif Alış"}};
// ayarKaydet accepts whatever is listed here, while yuvarlamaUygula treats a value it has no
// branch for like "yok". A new entry therefore needs its own branch there.
constexpr Secenek kYuvarlamalar[] = {{"yok", "Yuvarlama yok (kuruş)"},
                                     {"tam", "Tam liraya"},
                                     {"x90", "…,90'a"},
                                     {"x99", "…,99'a"},
                                     {"bes", "5 liranın katına"}};

struct Bulten {
    QString tarih;
    QString no;
    std::map<QString, std::map<QString, double>> kurlar; // kind → code → rate
};

struct Urun {
    qint64 kartId = 0;
    QString pb;
    double liste = 0;
    // Shown on the page only; hesapla works from liste and does not look at it.
    std::optional<double> indirimli;
    double kdv = 20;
    bool kdvDahil = true;
    bool kapali = false;
    bool eslesmemis = false;
    bool kilitli = false; // the site refuses every price for it
    // The price the site holds now; empty means nothing was sent yet, which durum reports as
    // waiting once a price can be computed.
    std::optional<double> sitede;
    QString senkronAt;
    QString senkronHata;
    // What hesapla gave before the latest change of rates or settings; written by eskiyiSakla and,
    // at load, by yukle.
    std::optional<double> hesapEski;
};

struct DovizDurumu {
    std::vector<Bulten> bultenler; // oldest first
    // An index into bultenler, not a copy, so hesapla follows it at once. While the brake holds,
    // it stays behind the last bulletin.
    size_t taban = 0;              // the bulletin whose rates are applied
    QString kurTuru = QStringLiteral("doviz_satis");
    QString yuvarlama = QStringLiteral("x90");
    double marj = 2.5;
    double fren = 3;
    // One entry per code whose manual rate is switched on. An entry with an empty value differs
    // from no entry: it leaves the code without a rate, while a missing entry falls back to the
    // bulletin.
    QList<std::pair<QString, std::optional<double>>> elle;
    bool otomatik = true;
    bool frenBekliyor = false;
    QString sonSenkronAt, sonSenkronOzet, sonBasari, sonHata, sonDeneme;
    std::vector<Urun> urunler;

    // Needs a non-empty list, so nothing may call it before yukle has filled the bulletins.
    const Bulten &son() const { return bultenler.back(); }
    // Reads the rate kind currently chosen in kurTuru, so changing that setting changes the result
    // for old bulletins too. Returns 0 for a missing kind or code, and callers test for a rate
    // above 0.
    double bultenKuru(const Bulten &b, const QString &kod) const {
        const auto tur = b.kurlar.find(kurTuru);
        if (tur == b.kurlar.end())
            return 0;
        const auto k = tur->second.find(kod);
        return k == tur->second.end() ? 0 : k->second;
    }
    // Null means no manual rate is switched on; a pointer to an empty optional means it is on but
    // blank. The pointer leads into elle and must not be kept once elle is replaced.
    const std::optional<double> *elleKur(const QString &kod) const {
        for (const auto &e : elle)
            if (e.first == kod)
                return &e.second;
        return nullptr;
    }
    // The rate prices are made from: a manual one as it is, else the applied bulletin's plus the
    // margin; none for a code the bulletin lacks or a manual rate left empty.
    std::optional<double> kur(const QString &kod) const {
        if (!kKodlar.contains(kod))
            return std::nullopt;
        // A manual entry decides the matter even when blank, with no fall back to the bulletin,
        // and the margin is not added to it.
        if (const std::optional<double> *e = elleKur(kod))
            return *e && **e > 0 ? *e : std::nullopt;
        const double r = bultenKuru(bultenler[taban], kod);
        // With a bulletin rate of 40 and a margin of 2.5 this gives 40 × 1.025 = 41. The result is
        // left unrounded; only the final price is rounded.
        return r > 0 ? std::optional<double>(r * (1 + marj / 100)) : std::nullopt;
    }
};

double yuvarla(double x, int basamak = 2) {
    const double olcek = std::pow(10.0, basamak);
    return std::round(x * olcek) / olcek;
}

QString simdi() {
    return demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The x90, x99 and bes modes only go up, apart from a 1e-9 tolerance, while tam and the default go
// to the nearest value and may lower the price.
double yuvarlamaUygula(const QString &kip, double x) {
    if (kip == u"tam")
        return std::round(x);
    if (kip == u"x90" || kip == u"x99") {
        const double kesir = kip == u"x90" ? 0.90 : 0.99;
        // Tries the ending within the same lira and moves to the next lira if that would lower the
        // price: for x90, 123.45 gives 123.90 and 123.95 gives 124.90. The tolerance keeps a price
        // already at 123.90 from jumping to 124.90 through floating-point error.
        const double aday = std::floor(x) + kesir;
        return yuvarla(aday + 1e-9 >= x ? aday : aday + 1);
    }
    if (kip == u"bes")
        return std::ceil(x / 5 - 1e-9) * 5;
    return yuvarla(x);
}

// Empty when the currency has no rate, which durum turns into "hesaplanamadi". Rounding comes
// last, after kdv, so the chosen ending survives: a list price of 10 at a rate of 41 with 20
// percent kdv added is 492, and x90 makes it 492.90.
std::optional<double> hesapla(const DovizDurumu &s, const Urun &u) {
    const std::optional<double> kur = s.kur(u.pb);
    if (!kur)
        return std::nullopt;
    double fiyat = u.liste * *kur;
    if (!u.kdvDahil)
        fiyat *= 1 + u.kdv / 100;
    return yuvarlamaUygula(s.yuvarlama, fiyat);
}

// The order of the tests is the rule. Closed and unmatched products are set aside before any price
// is computed, and a recorded error wins over an equal price, so a failed product stays "hata"
// until gonder clears the error.
QString durum(const DovizDurumu &s, const Urun &u) {
    if (u.kapali)
        return QStringLiteral("kapali");
    if (u.eslesmemis)
        return QStringLiteral("eslesmemis");
    const std::optional<double> h = hesapla(s, u);
    if (!h)
        return QStringLiteral("hesaplanamadi");
    if (!u.senkronHata.isEmpty())
        return QStringLiteral("hata");
    // Half a kuruş of tolerance, because two doubles for the same price need not be bit-equal.
    if (u.sitede && std::abs(*u.sitede - *h) < 0.005)
        return QStringLiteral("guncel");
    return QStringLiteral("bekliyor");
}

// True only for states that durum reaches after hesapla gave a price, so callers may dereference
// hesapla's result without testing it again.
bool gonderilecek(const DovizDurumu &s, const Urun &u) {
    const QString d = durum(s, u);
    return d == u"bekliyor" || d == u"hata";
}

// Before a change of rates or settings, each product keeps the price it had.
void eskiyiSakla(DovizDurumu &s) {
    for (Urun &u : s.urunler)
        u.hesapEski = hesapla(s, u);
}

// Thirty working days of the company's bulletin, the last one today's (or Friday's at a weekend).
void bultenleriUret(DovizDurumu &s, const DemoKurBulteni &bulten) {
    QDate gun = DemoKurBulteni::bultenGunu(demoBugun());
    std::vector<QDate> gunler;
    while (int(gunler.size()) < kBultenSayisi) {
        // Only Saturdays and Sundays are skipped; public holidays count as working days here.
        if (gun.dayOfWeek() <= 5)
            gunler.push_back(gun);
        gun = gun.addDays(-1);
    }
    // The days were collected backwards from the newest, but son() and taban rely on the oldest
    // being first.
    std::reverse(gunler.begin(), gunler.end());
    for (const QDate &g : gunler) {
        Bulten b;
        b.tarih = g.toString(Qt::ISODate);
        // The number is the year and the day of the year padded to three digits, so day 40 gives
        // "/040".
        b.no = QStringLiteral("%1/%2").arg(g.year()).arg(g.dayOfYear(), 3, 10, QChar(u'0'));
        for (const QString &kod : kKodlar)
            if (const std::optional<DemoKur> k = bulten.kur(kod, g)) {
                b.kurlar[QStringLiteral("doviz_satis")][kod] = k->dovizSatis;
                b.kurlar[QStringLiteral("doviz_alis")][kod] = k->dovizAlis;
                b.kurlar[QStringLiteral("efektif_satis")][kod] = k->efektifSatis;
                b.kurlar[QStringLiteral("efektif_alis")][kod] = k->efektifAlis;
            }
        s.bultenler.push_back(std::move(b));
    }
}

// The brake: a bulletin that moves a code's rate past the threshold from the applied one holds
// the prices; otherwise its rates become the applied ones, and the automatic update sends them.
Json frenDetayi(const DovizDurumu &s) {
    Json detay = Json::object();
    if (!s.frenBekliyor)
        return detay;
    for (const QString &kod : kKodlar) {
        const double eski = s.bultenKuru(s.bultenler[s.taban], kod);
        const double yeni = s.bultenKuru(s.son(), kod);
        if (eski <= 0)
            continue;
        const double degisim = (yeni - eski) / eski * 100;
        if (std::abs(degisim) > s.fren)
            detay[kod.toStdString()] = {{"eski", eski}, {"yeni", yeni}, {"degisim", yuvarla(degisim, 2)}};
    }
    return detay;
}

// Does nothing while a change already waits or when the last bulletin is applied. A waiting change
// is thus not released by raising the threshold; only the approval route clears it. When it does
// move taban, it sends nothing itself.
void frenDenetle(DovizDurumu &s) {
    if (s.frenBekliyor || s.taban + 1 >= s.bultenler.size())
        return;
    bool asti = false;
    for (const QString &kod : kKodlar) {
        const double eski = s.bultenKuru(s.bultenler[s.taban], kod);
        const double yeni = s.bultenKuru(s.son(), kod);
        // A threshold of 0 switches the brake off, and a move exactly at the threshold passes.
        // From 50 to 52 is 4 percent, which a threshold of 3 stops; a fall counts like a rise.
        asti = asti || (s.fren > 0 && eski > 0 && std::abs((yeni - eski) / eski * 100) > s.fren);
    }
    if (asti) {
        s.frenBekliyor = true;
        return;
    }
    eskiyiSakla(s);
    s.taban = s.bultenler.size() - 1;
}

Json *kartBul(DepoDurumu &d, qint64 id) {
    return d.kart(id);
}

// Sends every product whose site price differs; gives the sent and the failed counts.
std::pair<int, int> gonder(DovizDurumu &s, DepoDurumu &d) {
    int giden = 0, hatali = 0;
    const QString an = simdi();
    for (Urun &u : s.urunler) {
        if (!gonderilecek(s, u))
            continue;
        // The site price stays as it was and the error is recorded, so the product remains "hata"
        // and is tried and counted again in each later send.
        if (u.kilitli) {
            u.senkronHata = QStringLiteral("Sitedeki ürün düzenlemeye kapalı (HTTP 423)");
            ++hatali;
            continue;
        }
        u.sitede = hesapla(s, u);
        u.senkronAt = an;
        u.senkronHata.clear();
        // Updates the lira price only on cards that already carry the field, so the other cards do
        // not gain it.
        if (Json *kart = kartBul(d, u.kartId); kart && kart->contains("doviz_tl_fiyat"))
            (*kart)["doviz_tl_fiyat"] = *u.sitede;
        ++giden;
    }
    s.sonSenkronAt = an;
    s.sonSenkronOzet = QStringLiteral("%1 ürün gönderildi, %2 hata").arg(giden).arg(hatali);
    return {giden, hatali};
}

void yukle(DovizDurumu &s, DepoDurumu &d, const DemoKurBulteni &bulten) {
    // Starts from the defaults, so a reload drops saved settings, approvals and sent prices.
    s = DovizDurumu();
    bultenleriUret(s, bulten);
    // The bulletin before the last is applied; the last one waits at the brake.
    s.taban = s.bultenler.size() - 2;
    for (const Json &kart : d.kartlar) {
        // Cards with an id up to 1000 are left out. The choices below depend on the remainder of
        // the id, which gives the same products and states at every load.
        const qint64 id = dTam(kart.value("id", Json()));
        if (id <= 1000)
            continue;
        Urun u;
        u.kartId = id;
        const QString satisPb = dMetin(kart.value("satis_para_birimi", Json()));
        // The floor of 1 keeps a card with no cost from getting a list price of zero below.
        const double maliyet = std::max(1.0, dSayi(kart.value("birim_maliyet", Json())));
        if (!satisPb.isEmpty()) {
            u.pb = satisPb;
            u.liste = dSayi(kart.value("satis_fiyati_doviz", Json()));
        } else if (id % 23 == 0) {
            u.pb = QStringLiteral("GBP");
            // A cost of 495 gives 495 × 1.6 / 49.5 = 16.00.
            u.liste = yuvarla(maliyet * 1.6 / 49.5);
        } else if (id % 97 == 0) {
            u.pb = QStringLiteral("CHF"); // a currency the bulletin here does not carry
            u.liste = yuvarla(maliyet * 1.6 / 44);
        } else {
            continue;
        }
        u.kdv = dSayi(kart.value("kdv_orani", Json(20)));
        // Every fifth id has a list price without kdv, so both branches of hesapla occur in the
        // data.
        u.kdvDahil = id % 5 != 0;
        if (id % 4 == 0)
            u.indirimli = yuvarla(u.liste * 0.9);
        u.kapali = id % 13 == 0;
        u.eslesmemis = !u.kapali && id % 11 == 0;
        u.kilitli = id % 53 == 0;
        s.urunler.push_back(u);
    }
    // What the site holds: the applied prices for most, the one before for some, nothing yet
    // for a few, and a failed send here and there.
    const Bulten &once = s.bultenler[s.taban - 1];
    const QString onceSenkron = once.tarih + QStringLiteral(" 15:41:03");
    const QString tabanSenkron = s.bultenler[s.taban].tarih + QStringLiteral(" 15:42:17");
    for (Urun &u : s.urunler) {
        const size_t taban = s.taban;
        // Moves taban back one bulletin for a single call, because hesapla takes its rates from
        // the state; it must be restored before the current price is computed further down.
        s.taban = taban - 1;
        const std::optional<double> eski = hesapla(s, u);
        s.taban = taban;
        u.hesapEski = eski;
        // The order matters for ids that fit several tests: 1044 divides by both 29 and 6 and ends
        // with no site price. A product without a computable price falls through all the branches
        // and keeps none.
        if (u.kartId % 29 == 0) {
            u.sitede.reset();
        } else if (u.kartId % 6 == 0 && eski) {
            u.sitede = eski;
            u.senkronAt = onceSenkron;
        } else if (const std::optional<double> simdiki = hesapla(s, u)) {
            u.sitede = simdiki;
            u.senkronAt = tabanSenkron;
        }
        if (u.kartId % 17 == 0 && !u.kapali && !u.eslesmemis)
            u.senkronHata = QStringLiteral("Site bağlantısı zaman aşımına uğradı (HTTP 504)");
    }
    // Runs after the site prices are set, since those belong to the bulletin applied until now. If
    // the brake does not hold, taban moves on and the products whose price changes become waiting.
    frenDenetle(s);
    const QDateTime an = demoSimdi();
    s.sonSenkronAt = tabanSenkron;
    s.sonSenkronOzet =
        QStringLiteral("Otomatik güncelleme: %1 ürün gönderildi, 6 hata").arg(s.urunler.size() / 2);
    s.sonBasari = s.son().tarih + QStringLiteral(" 15:36:12");
    s.sonDeneme = an.addSecs(-40 * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    s.sonHata = QStringLiteral("TCMB sunucusu yanıt vermedi (zaman aşımı)");
}

Json urunJson(const DovizDurumu &s, const DepoDurumu &d, const Urun &u) {
    // The cast is there because kart() is not const; the card is only read.
    const Json *kart = const_cast<DepoDurumu &>(d).kart(u.kartId);
    const auto sec = [](const std::optional<double> &x) {
        return x ? Json(*x) : Json();
    };
    const std::optional<double> hesap = hesapla(s, u);
    // The price before is named only when it differs from the one now.
    const bool eskiFarkli = u.hesapEski && (!hesap || std::abs(*u.hesapEski - *hesap) >= 0.005);
    const Json eski = eskiFarkli ? Json(*u.hesapEski) : Json();
    return {{"id", u.kartId},
            {"ad", kart ? kart->value("ad", Json("")) : Json("")},
            {"kod", kart ? kart->value("kod", Json("")) : Json("")},
            {"barkod", kart ? kart->value("barkod", Json("")) : Json("")},
            {"para_birimi", std8(u.pb)},
            {"senkron_at", std8(u.senkronAt)},
            {"senkron_hata", std8(u.senkronHata)},
            {"durum", std8(durum(s, u))},
            {"liste", u.liste},
            {"kdv_orani", u.kdv},
            {"indirimli", sec(u.indirimli)},
            {"hesap_fiyat", sec(hesap)},
            {"hesap_eski", eski},
            {"sitede", sec(u.sitede)},
            {"kdv_dahil", u.kdvDahil}};
}

Json kurHaritasi(const DovizDurumu &s, const Bulten &b) {
    Json h = Json::object();
    for (const QString &kod : kKodlar) {
        const double r = s.bultenKuru(b, kod);
        h[kod.toStdString()] = r > 0 ? Json(r) : Json();
    }
    return h;
}

Json secenekler(const Secenek *ilk, size_t n) {
    Json liste = Json::array();
    for (size_t i = 0; i < n; ++i)
        liste.push_back({{"deger", ilk[i].deger}, {"ad", ilk[i].ad}});
    return liste;
}

DemoYanit sayfa(const DovizDurumu &s, DepoDurumu &d, const DemoIstek &istek) {
    const QString durumFiltre = istek.sorguDegeri(QStringLiteral("durum"));
    const QString kodFiltre = istek.sorguDegeri(QStringLiteral("kod")).toUpper();
    const QString q = istek.sorguDegeri(QStringLiteral("q")).trimmed();
    const int sayfaNo = std::max(1, istek.sorguDegeri(QStringLiteral("sayfa")).toInt());
    std::map<QString, qint64> sayilar;
    Json kodSayilari = Json::object();
    for (const QString &kod : kKodlar)
        kodSayilari[kod.toStdString()] = 0;
    Json satirlar = Json::array();
    qint64 toplam = 0;
    const qint64 ilk = qint64(sayfaNo - 1) * kSayfaBoyu;
    for (const Urun &u : s.urunler) {
        // Counted before the filters, so the summary covers the whole list while toplam counts
        // only the matches.
        const QString dr = durum(s, u);
        ++sayilar[dr];
        if (kKodlar.contains(u.pb))
            kodSayilari[u.pb.toStdString()] = kodSayilari[u.pb.toStdString()].get<qint64>() + 1;
        if ((!durumFiltre.isEmpty() && dr != durumFiltre) || (!kodFiltre.isEmpty() && u.pb != kodFiltre))
            continue;
        if (!q.isEmpty()) {
            // kartSirasi gives the card's position in kartAnahtarlari. A product whose card is not
            // in it matches no search text.
            const auto it = d.kartSirasi.constFind(u.kartId);
            if (it == d.kartSirasi.constEnd() || !eslesir(d.kartAnahtarlari[size_t(*it)], q))
                continue;
        }
        // toplam doubles as the index of the current match, so it is raised only after this test.
        // Page 2 takes matches 25 to 49; a page past the end has no rows but still the right
        // total.
        if (toplam >= ilk && toplam < ilk + kSayfaBoyu)
            satirlar.push_back(urunJson(s, d, u));
        ++toplam;
    }
    Json ozet{{"toplam", qint64(s.urunler.size())}};
    for (const char *k : {"bekliyor", "hata", "guncel", "eslesmemis", "kapali", "hesaplanamadi"})
        ozet[k] = sayilar[QString::fromLatin1(k)];
    ozet["kod"] = kodSayilari;

    Json kurlar = Json::object();
    for (const QString &kod : kKodlar) {
        const std::optional<double> r = s.kur(kod);
        // Rounded to four digits for display; prices are made from the full value.
        kurlar[kod.toStdString()] = r ? Json(yuvarla(*r, 4)) : Json();
    }
    Json turler = Json::array();
    for (const Secenek &t : kKurTurleri) {
        Json kurlarTur = Json::object();
        for (const QString &kod : kKodlar) {
            const auto &m = s.son().kurlar.at(QString::fromLatin1(t.deger));
            kurlarTur[kod.toStdString()] = m.count(kod) ? Json(m.at(kod)) : Json();
        }
        turler.push_back({{"tur", t.deger}, {"ad", t.ad}, {"kurlar", kurlarTur}});
    }
    Json gecmis = Json::array();
    for (auto it = s.bultenler.rbegin(); it != s.bultenler.rend(); ++it) {
        Json satir{{"tarih", std8(it->tarih)}};
        for (const QString &kod : kKodlar)
            satir[kod.toStdString()] = s.bultenKuru(*it, kod);
        gecmis.push_back(satir);
    }
    Json elle = Json::object();
    for (const auto &[kod, kur] : s.elle)
        elle[kod.toStdString()] = kur ? Json(*kur) : Json();
    Json kodlar = Json::array();
    for (const QString &kod : kKodlar)
        kodlar.push_back(std8(kod));
    // The last but one in the list, whichever bulletin is applied, so it does not change after an
    // approval.
    const Bulten &once = s.bultenler[s.bultenler.size() - 2];
    return zarfBasari(
        {{"kodlar", kodlar},
         {"kur_turleri", secenekler(kKurTurleri, std::size(kKurTurleri))},
         {"yuvarlamalar", secenekler(kYuvarlamalar, std::size(kYuvarlamalar))},
         {"ayar",
          {{"kur_turu", std8(s.kurTuru)},
           {"yuvarlama", std8(s.yuvarlama)},
           {"fren_durumu", s.frenBekliyor ? "onay_bekliyor" : ""},
           {"son_senkron_at", std8(s.sonSenkronAt)},
           {"son_senkron_ozet", std8(s.sonSenkronOzet)},
           {"marj_yuzde", s.marj},
           {"fren_esik_yuzde", s.fren},
           {"elle_kurlar", elle},
           {"otomatik", s.otomatik},
           {"fren_detay", frenDetayi(s)}}},
         {"kurlar", kurlar},
         {"tcmb_son", kurHaritasi(s, s.son())},
         {"tcmb_once", kurHaritasi(s, once)},
         {"bulten", {{"tarih", std8(s.son().tarih)}, {"bulten_no", std8(s.son().no)}, {"turler", turler}}},
         {"ozet", ozet},
         {"satirlar", satirlar},
         {"toplam", toplam},
         {"sayfa", sayfaNo},
         {"adet", kSayfaBoyu},
         {"gecmis", gecmis},
         {"kaynak",
          {{"son_basari", std8(s.sonBasari)},
           {"son_hata", std8(s.sonHata)},
           {"son_deneme", std8(s.sonDeneme)}}},
         {"yazabilir", depoYazabilir(istek)}});
}

std::optional<double> sayiOku(const Json &v) {
    const QString m = dMetin(v).trimmed();
    bool tamam = false;
    const double x = m.toDouble(&tamam);
    return tamam ? std::optional<double>(x) : std::nullopt;
}

// Checks all fields before writing any, so a refused form leaves the settings as they were. The
// new settings count at once in hesapla, but the site keeps its prices until a send.
DemoYanit ayarKaydet(DovizDurumu &s, const DemoIstek &istek) {
    const QString tur = dMetin(istek.alan("kur_turu"));
    if (std::none_of(std::begin(kKurTurleri), std::end(kKurTurleri),
                     [&tur](const Secenek &t) { return tur == QLatin1String(t.deger); }))
        return zarfHata(422, QStringLiteral("Geçersiz kur türü."));
    const QString yuvarlama = dMetin(istek.alan("yuvarlama"));
    if (std::none_of(std::begin(kYuvarlamalar), std::end(kYuvarlamalar),
                     [&yuvarlama](const Secenek &y) { return yuvarlama == QLatin1String(y.deger); }))
        return zarfHata(422, QStringLiteral("Geçersiz yuvarlama seçimi."));
    const std::optional<double> marj = sayiOku(istek.alan("marj_yuzde"));
    if (!marj || *marj < 0 || *marj > 100)
        return zarfHata(422, QStringLiteral("Marj %0 ile %100 arasında bir sayı olmalı."));
    const std::optional<double> fren = sayiOku(istek.alan("fren_esik_yuzde"));
    if (!fren || *fren < 0 || *fren > 50)
        return zarfHata(422, QStringLiteral("Fren eşiği %0 ile %50 arasında bir sayı olmalı."));
    QList<std::pair<QString, std::optional<double>>> elle;
    for (const QString &kod : kKodlar) {
        const std::string k = kod.toStdString();
        if (dMetin(istek.alan("elle_" + k + "_aktif")) != u"1")
            continue;
        const Json deger = istek.alan("elle_" + k);
        std::optional<double> kur;
        // Switched on but blank is accepted and stored as an empty rate, which leaves that
        // currency's products without a price; text that is no number, or a rate of 0 or less, is
        // refused.
        if (!dMetin(deger).trimmed().isEmpty()) {
            kur = sayiOku(deger);
            if (!kur || *kur <= 0)
                return zarfHata(422, QStringLiteral("%1 için elle girilen kur geçersiz.").arg(kod));
        }
        elle.append({kod, kur});
    }
    eskiyiSakla(s);
    s.kurTuru = tur;
    s.yuvarlama = yuvarlama;
    s.marj = *marj;
    s.fren = *fren;
    s.elle = elle;
    return zarfBasari(nullptr, QStringLiteral("Kur ayarları kaydedildi."));
}

} // namespace

void dovizKaydet(DemoSunucu &sunucu, DepoDurumu &d) {
    // The load callback and the handlers share this one object and keep it alive. The depot state
    // and the bulletin source are held as plain pointers, so both must outlive the handlers.
    auto s = std::make_shared<DovizDurumu>();
    DepoDurumu *dp = &d;
    const DemoKurBulteni *bulten = &sunucu.kurBulteni();
    sunucu.yuklenince([s, dp, bulten](DemoVeri &) { yukle(*s, *dp, *bulten); });

    sunucu.yol("GET", "/depo/doviz", [s, dp](const DemoIstek &istek) { return sayfa(*s, *dp, istek); });
    sunucu.yol("POST", "/depo/doviz-ayar",
               depoYazma(d, QStringLiteral("/depo/doviz-ayar"),
                         [s](const DemoIstek &istek) { return ayarKaydet(*s, istek); }));
    sunucu.yol("POST", "/depo/doviz-otomatik",
               depoYazma(d, QStringLiteral("/depo/doviz-otomatik"), [s](const DemoIstek &istek) {
                   s->otomatik = dMetin(istek.alan("acik")) == u"1";
                   return zarfBasari(nullptr, s->otomatik ? QStringLiteral("Otomatik güncelleme açıldı.")
                                                          : QStringLiteral("Otomatik güncelleme kapatıldı."));
               }));
    sunucu.yol("POST", "/depo/doviz-onizle",
               depoYazma(d, QStringLiteral("/depo/doviz-onizle"), [s, dp](const DemoIstek &) {
                   qint64 degisecek = 0;
                   Json ornek = Json::array();
                   for (const Urun &u : s->urunler) {
                       if (!gonderilecek(*s, u))
                           continue;
                       // Counts every product to be sent but samples only the first eight: 20
                       // changes give degisecek 20 and 8 rows. Locked products are included,
                       // although sending them will fail.
                       if (degisecek++ < kOrnekSayisi) {
                           const Json *kart = dp->kart(u.kartId);
                           ornek.push_back({{"ad", kart ? kart->value("ad", Json("")) : Json("")},
                                            {"eski", u.sitede ? Json(*u.sitede) : Json()},
                                            {"yeni", *hesapla(*s, u)}});
                       }
                   }
                   return zarfBasari({{"degisecek", degisecek}, {"fren", s->frenBekliyor}, {"ornek", ornek}});
               }));
    sunucu.yol(
        "POST", "/depo/doviz-guncelle",
        depoYazma(d, QStringLiteral("/depo/doviz-guncelle"), [s, dp](const DemoIstek &) {
            // Without this check a send would go out at the old bulletin's rates while the user is
            // still being asked about the new ones.
            if (s->frenBekliyor)
                return zarfHata(409, QStringLiteral("Kur değişimi onay bekliyor; önce değişimi onaylayın."));
            const auto [giden, hatali] = gonder(*s, *dp);
            if (giden == 0 && hatali == 0)
                return zarfBasari(nullptr, QStringLiteral("Tüm site fiyatları zaten güncel."));
            if (giden == 0)
                return zarfBasari(nullptr, QStringLiteral("%1 ürün sitede güncellenemedi; sitedeki ürünleri "
                                                          "kontrol edin.")
                                               .arg(hatali));
            return zarfBasari(nullptr, hatali
                                           ? QStringLiteral("%1 ürünün site fiyatı güncellendi, %2 ürün "
                                                            "gönderilemedi.")
                                                 .arg(giden)
                                                 .arg(hatali)
                                           : QStringLiteral("%1 ürünün site fiyatı güncellendi.").arg(giden));
        }));
    sunucu.yol("POST", "/depo/doviz-fren-onay",
               depoYazma(d, QStringLiteral("/depo/doviz-fren-onay"), [s, dp](const DemoIstek &) {
                   if (!s->frenBekliyor)
                       return zarfHata(409, QStringLiteral("Onay bekleyen bir kur değişimi yok."));
                   // The old prices are stored before taban moves, and gonder comes last so that
                   // it sends prices made from the approved bulletin.
                   eskiyiSakla(*s);
                   s->taban = s->bultenler.size() - 1;
                   s->frenBekliyor = false;
                   const auto [giden, hatali] = gonder(*s, *dp);
                   QString mesaj =
                       QStringLiteral("Yeni kurlar onaylandı; %1 ürünün site fiyatı güncellendi.").arg(giden);
                   if (hatali)
                       mesaj += QStringLiteral(" %1 ürün gönderilemedi.").arg(hatali);
                   return zarfBasari(nullptr, mesaj);
               }));
    sunucu.yol("POST", "/depo/doviz-kur-yenile",
               depoYazma(d, QStringLiteral("/depo/doviz-kur-yenile"), [s](const DemoIstek &) {
                   // Stamps the attempt as successful and clears the error without adding a
                   // bulletin to the list.
                   s->sonDeneme = simdi();
                   s->sonBasari = s->sonDeneme;
                   s->sonHata.clear();
                   frenDenetle(*s);
                   return zarfBasari(nullptr,
                                     QStringLiteral("TCMB kurları alındı (bülten %1).").arg(s->son().no));
               }));
}

} // namespace tarvix::demo::depo
