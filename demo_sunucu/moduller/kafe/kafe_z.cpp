// The cafe register's cash session and its Z closings: GET "kasa-oturumu" (the period since the
// last Z over the cafe's sales, as its day reports count them), POST "kasa-oturumu/kapat" (the Z close, once
// per "istek_id"; a repeat answers the first closing with "tekrar"), GET "kasa-oturumu/kapanislar" (30 a
// page, newest first), GET "kasa-oturumu/:id" and POST "kasa-oturumu/:id/finans" (posting to the
// cash-and-bank ledger). Forty earlier closings are seeded, one a day, in every finance state. The register
// must be the cafe's own: the retail till's default one answers "KASA_PAYLASIMLI", an inactive one
// "KASA_PASIF" and none "KASA_YOK".
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/moduller/kafe/kafe_ortak.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace tarvix::demo::kafe {

// Named, not anonymous: the unity build joins this file with others.
namespace zgunsonu {

// The state shared by all the routes below, through one shared_ptr that each handler captures. It
// lives in memory and is filled on first use.
struct ZDurumu {
    Json kapanislar = Json::array(); // newest last
    // The number of the last closing; it is both the id and the source of the printed Z number.
    qint64 sonId = 0;
    // Number of the running session, kept one above the last closing's id.
    qint64 oturumNo = 0;
    bool tohumlandi = false;
};

// Fixes the order of the payment rows. A new payment method has to be added here, or its amounts
// count in the gross without getting a row of their own.
const char *const kYontemler[] = {"nakit", "kart", "yemek_karti", "havale", "cari", "diger"};

// An unknown method gets the label of cash.
QString yontemEtiketi(const std::string &y) {
    if (y == "kart")
        return QStringLiteral("Kart");
    if (y == "yemek_karti")
        return QStringLiteral("Yemek Kartı");
    if (y == "havale")
        return QStringLiteral("Havale/EFT");
    if (y == "cari")
        return QStringLiteral("Veresiye");
    if (y == "diger")
        return QStringLiteral("Diğer");
    return QStringLiteral("Nakit");
}

// Finds the register whose id the settings name as the active one; null when there is no register
// list or no match. The pointer leads into the settings, so it is fetched anew in each request and
// not kept.
const Json *kasa(Kafe &k) {
    const Json &a = k.ayarlar();
    const qint64 id = tam(a.value("etkin_kasa_id", Json()));
    // The document's own entries: a pointer into a copy would not outlive this call.
    const auto kasalar = a.find("kasalar");
    if (kasalar == a.end() || !kasalar->is_array())
        return nullptr;
    for (const Json &s : *kasalar)
        if (tam(s.value("id", Json())) == id)
            return &s;
    return nullptr;
}

// Why the cafe may not close on its register now; none when it may.
std::optional<DemoYanit> kasaSorunu(Kafe &k) {
    // The order matters for the answer: a register that is both inactive and the market's default
    // is reported as inactive.
    const Json *s = kasa(k);
    if (!s)
        return zarfHata(409, QStringLiteral("Kafe kasası seçilmemiş."), Json{{"code", "KASA_YOK"}});
    // A register without the flag counts as active, and below, one without "varsayilan" counts as
    // not being the market's default.
    if (!s->value("aktif", true))
        return zarfHata(409, QStringLiteral("Kafe kasası pasif."), Json{{"code", "KASA_PASIF"}});
    if (s->value("varsayilan", false))
        return zarfHata(409, QStringLiteral("Kafe kasası Market (Kasa Satış) ile ortak."),
                        Json{{"code", "KASA_PAYLASIMLI"}, {"data", {{"sebep", "market_varsayilan"}}}});
    return std::nullopt;
}

// Reads back the text form in which sales and closings keep their moments; the closing times
// written into the rows must stay in this form, as the next period starts from them. Unreadable
// text gives an invalid time, which callers have to test.
QDateTime zaman(const Json &v) {
    return QDateTime::fromString(metin(v), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The figures of the period (bas, bit]: the cafe's sales of those moments, as its day reports count
// them (the tickets generated for the demo's days and those paid on the register alike).
Json donem(Kafe &k, const QDateTime &bas, const QDateTime &bit) {
    // The sums stay unrounded until the answer is built, so rounding errors do not add up over
    // many tickets. The tax map is ordered by rate, which gives the breakdown its ascending order.
    std::map<std::string, double> yontem;
    std::map<std::string, double> kullanici;
    std::map<double, std::pair<double, double>> kdvler;
    double brut = 0;
    qint64 adisyon = 0, nakitHareket = 0;
    // Sales are fetched by whole days, including the first and last day of the period, and then
    // cut to the exact moments. Without a source of sales the loop does not run and the figures
    // are all zero.
    for (QDate gun = bas.date(); k.gununSatislari && gun <= bit.date(); gun = gun.addDays(1))
        for (const Json &c : k.gununSatislari(gun)) {
            const QDateTime z = zaman(c.value("tarih", Json()));
            // The start is excluded and the end included, so a sale at exactly 23:45:00 belongs to
            // the closing that ends then and not also to the next one.
            if (!z.isValid() || z <= bas || z > bit)
                continue;
            const double toplam = sayi(c.value("toplam", Json()));
            brut += toplam;
            ++adisyon;
            for (const Json &o : c.value("odemeler", Json::array())) {
                const std::string y = metin(o.value("yontem", Json("nakit"))).toStdString();
                yontem[y] += sayi(o.value("tutar", Json()));
                // Adds one for each cash payment, not for each ticket: a bill split into two cash
                // payments counts as two.
                nakitHareket += y == "nakit";
            }
            for (const Json &v : c.value("kdv", Json::array())) {
                // For each rate, first gathers the tax base and second the tax.
                kdvler[sayi(v.value("oran", Json()))].first += sayi(v.value("matrah", Json()));
                kdvler[sayi(v.value("oran", Json()))].second += sayi(v.value("kdv", Json()));
            }
            const QString garson = metin(c.value("garson", Json()));
            // The whole ticket is credited to its waiter, however it was paid; tickets without a
            // waiter go to the default cashier.
            kullanici[(garson.isEmpty() ? QStringLiteral("Can Kasiyer") : garson).toStdString()] += toplam;
        }
    Json kirilim = Json::array();
    // Going through the fixed list gives a steady row order instead of the map's alphabetical one.
    // The count test keeps methods without payments out of the answer.
    for (const char *y : kYontemler)
        if (yontem.count(y))
            kirilim.push_back(Json{{"tip", y},
                                   {"etiket", yontemEtiketi(y).toStdString()},
                                   {"satis", yuvarla(yontem[y])},
                                   {"iade", 0.0},
                                   {"net", yuvarla(yontem[y])}});
    Json kullanicilar = Json::array();
    for (const auto &[ad, tutar] : kullanici)
        kullanicilar.push_back(Json{
            {"kullanici_adi", ad}, {"tahsilat", yuvarla(tutar)}, {"iade", 0.0}, {"net", yuvarla(tutar)}});
    // No refunds are counted here, so the gross and net sales are the same figure.
    const double net = yuvarla(brut);
    double kdv = 0;
    Json dokum = Json::array();
    for (const auto &[oran, t] : kdvler) {
        // The unrounded tax is summed and rounded once after the loop, not added up from the
        // rounded rows.
        kdv += t.second;
        dokum.push_back(Json{{"oran", oran},
                             {"matrah", yuvarla(t.first)},
                             {"kdv", yuvarla(t.second)},
                             {"toplam", yuvarla(t.first + t.second)}});
    }
    kdv = yuvarla(kdv);
    // Sales totals include the tax, so the subtotal is the net less the tax: 110 with 10 tax gives
    // 100.
    return Json{{"adisyon_adedi", adisyon},
                {"iade_adedi", 0},
                {"brut_satis", net},
                {"iade_toplam", 0.0},
                {"net_satis", net},
                {"ara_toplam", yuvarla(net - kdv)},
                {"indirim", 0.0},
                {"kdv", kdv},
                {"kdv_dokum", dokum},
                {"odeme_kirilimi", kirilim},
                {"kullanicilar", kullanicilar},
                {"beklenen_nakit", yuvarla(yontem.count("nakit") ? yontem["nakit"] : 0.0)},
                {"hareket_sayisi", nakitHareket}};
}

// Turns the payment breakdown of a closing and its cash difference into ledger lines, each with a
// state that follows from the overall one.
Json finansKayitlari(const Json &ozet, const QString &durum, double fark) {
    Json kayitlar = Json::array();
    for (const Json &y : ozet.value("odeme_kirilimi", Json::array())) {
        const std::string tip = metin(y.value("tip", Json())).toStdString();
        // Only these four methods get a ledger line; sales on account ("cari") and "diger" are
        // left out.
        if (tip != "nakit" && tip != "kart" && tip != "yemek_karti" && tip != "havale")
            continue;
        // In the partial state cash is posted, while the other methods are shown as lacking an
        // account.
        const bool islendi = durum == u"islendi" || (durum == u"kismi" && tip == "nakit");
        kayitlar.push_back(Json{{"kalem", tip},
                                {"tutar", y.value("net", Json(0))},
                                {"yon", "giris"},
                                {"durum", islendi ? "islendi" : (durum == u"hata" ? "hata" : "eslesme_yok")},
                                {"mesaj", islendi ? ""
                                                  : (durum == u"hata" ? "Hesap hareketi yazılamadı."
                                                                      : "Kasa & Banka hesabı eşlenmemiş.")}});
    }
    // Half a cent is the threshold, so a leftover of floating-point arithmetic makes no line. The
    // amount is sent without sign and the direction carries it: -12.5 becomes 12.5 "cikis", 20
    // becomes 20 "giris".
    if (std::abs(fark) >= 0.005)
        kayitlar.push_back(Json{{"kalem", "fark"},
                                {"tutar", std::abs(fark)},
                                {"yon", fark < 0 ? "cikis" : "giris"},
                                {"durum", durum == u"islendi" ? "islendi" : "eslesme_yok"},
                                {"mesaj", ""}});
    return kayitlar;
}

// Posted closings and those without a finance state get an empty text, which means there is
// nothing to warn about.
QString finansUyarisi(const QString &durum) {
    if (durum == u"eslesme_yok")
        return QStringLiteral("Kafe kasasının Kasa & Banka eşlemesi yok; Z özeti aktarılmadı.");
    if (durum == u"hata")
        return QStringLiteral("Kasa & Banka'ya yazılırken hata oluştu; yeniden işleyin.");
    if (durum == u"kismi")
        return QStringLiteral("Kart tahsilatının hesabı eşlenmemiş; yalnız nakit işlendi.");
    return {};
}

// One closing: the list row, the stored payload and the finance state.
Json kapanisKaydi(ZDurumu &d, const QString &kasaAdi, qint64 kasaId, const QDateTime &bas,
                  const QDateTime &bit, const Json &ozet, double sayilan, const QString &not_,
                  const QString &kapatan, const QString &finans, bool yuklu) {
    // Takes the next number at once, so each call uses one up: the caller has to append the
    // record, or the Z numbers get a gap.
    const qint64 id = ++d.sonId;
    // Padded to four digits: 7 gives "Z-0007".
    const QString zNo = QStringLiteral("Z-%1").arg(id, 4, 10, QLatin1Char('0'));
    const double beklenen = sayi(ozet["beklenen_nakit"]);
    // Negative when cash is missing: 487.5 counted against 500 expected gives -12.5.
    const double fark = yuvarla(sayilan - beklenen);
    Json satir{{"id", id},
               {"kasa_id", kasaId},
               {"z_no", zNo.toStdString()},
               {"acilis", zamanMetni(bas).toStdString()},
               {"kapanis", zamanMetni(bit).toStdString()},
               {"adisyon_adedi", ozet["adisyon_adedi"]},
               {"iade_adedi", ozet["iade_adedi"]},
               {"brut_satis", ozet["brut_satis"]},
               {"iade_toplam", ozet["iade_toplam"]},
               {"beklenen_nakit", beklenen},
               {"counted_balance", sayilan},
               {"difference_balance", fark},
               {"finans_durum", finans.toStdString()},
               {"kapatan", kapatan.toStdString()},
               {"note", not_.toStdString()}};
    // Adds one column per method that had payments, such as "nakit_net" or "kart_net"; a method
    // without payments has no key in the row.
    for (const Json &y : ozet["odeme_kirilimi"])
        satir[metin(y["tip"]).toStdString() + "_net"] = y["net"];
    // Stays an empty object when no payload is kept. The row and the finance lines are still built
    // from the figures, so such a closing lists normally and only lacks its detail.
    Json yuk = Json::object();
    if (yuklu) {
        // The figures are copied into the record, so a closing shows what was true when it was
        // made, whatever is sold later.
        yuk = ozet;
        yuk["z_no"] = zNo.toStdString();
        yuk["firma"] = "Tarvix Kafe";
        yuk["kasa_adi"] = kasaAdi.toStdString();
        yuk["tarih"] = zamanMetni(bit).toStdString();
        yuk["donem"] =
            Json{{"baslangic", zamanMetni(bas).toStdString()}, {"bitis", zamanMetni(bit).toStdString()}};
        yuk["sayilan_nakit"] = sayilan;
        yuk["fark"] = fark;
        yuk["kapatan"] = kapatan.toStdString();
        yuk["not"] = not_.toStdString();
    }
    return Json{
        {"satir", satir},
        {"z", yuk},
        {"finans", Json{{"durum", finans.toStdString()},
                        {"kayitlar", finans.isEmpty() ? Json::array() : finansKayitlari(ozet, finans, fark)},
                        {"uyari", finansUyarisi(finans).toStdString()}}}};
}

// The seeded closings: one at a quarter to midnight of each of the forty days before today, each over
// the sales since the one before it, so that every sale of those days is in exactly one of them.
void tohumla(Kafe &k, ZDurumu &d) {
    // Each route and the zKapanislari callback call this first, so whichever request comes first
    // does the filling and the later ones return here.
    if (d.tohumlandi)
        return;
    // Set before the work, so a call that came back in during the filling would not seed a second
    // time.
    d.tohumlandi = true;
    // Indexed by the age of the closing, repeating every ten days; the empty entry stands for a
    // closing without any finance state.
    static const char *const kFinans[] = {"islendi", "islendi", "kismi",   "islendi", "eslesme_yok",
                                          "islendi", "hata",    "islendi", "",        "islendi"};
    static const char *const kKapatan[] = {"Can Kasiyer", "Ayşe Yılmaz", "Kafe Sorumlusu"};
    const int adet = 40;
    const QDate bugun = demoBugun();
    // Runs from the oldest day to yesterday, because numbers are given in order of creation and
    // the list must end with the newest: i = 39 becomes Z-0001, i = 0 becomes Z-0040.
    for (int i = adet - 1; i >= 0; --i) {
        // For i = 0 the period runs from 23:45 two days ago to 23:45 yesterday. The start for i is
        // the end for i + 1, so the periods join without gap or overlap.
        const QDateTime bit = demoYerelAn(bugun.addDays(-1 - i), QTime(23, 45));
        const QDateTime bas = demoYerelAn(bugun.addDays(-2 - i), QTime(23, 45));
        const Json ozet = donem(k, bas, bit);
        // The counted cash starts from this expected amount. The remainder by 5 is tested first,
        // so i = 17, which meets both conditions, is 12.5 short and not 20 over.
        const double nakit = sayi(ozet["beklenen_nakit"]);
        // Counted cash: mostly exact, some short or over.
        const double sayilan = yuvarla(nakit + (i % 5 == 2 ? -12.5 : i % 7 == 3 ? 20.0 : 0.0));
        // The oldest closings were stored before the payload was kept.
        d.kapanislar.push_back(kapanisKaydi(d, QStringLiteral("Kafe Kasası"), 7, bas, bit, ozet, sayilan,
                                            i % 6 == 1 ? QStringLiteral("Akşam vardiyası devri") : QString(),
                                            QString::fromUtf8(kKapatan[i % 3]),
                                            QString::fromUtf8(kFinans[i % 10]), i < 36));
    }
    // After the forty seeded closings the running session is number 41.
    d.oturumNo = d.sonId + 1;
}

// A period begins where the last closing ended, which leaves no time between two closings. If
// there is no closing yet, it begins one day before k.acilis.
QDateTime donemBasi(Kafe &k, ZDurumu &d) {
    if (d.kapanislar.empty())
        return k.acilis.addDays(-1);
    return zaman(d.kapanislar.back()["satir"]["kapanis"]);
}

// Computes the running period afresh up to this moment and stores nothing, so the figures grow
// with each sale until the register is closed.
Json oturumJson(Kafe &k, ZDurumu &d) {
    const QDateTime bas = donemBasi(k, d);
    const Json ozet = donem(k, bas, demoSimdi());
    const Json *s = kasa(k);
    Json veri{{"oturum", Json{{"id", d.oturumNo},
                              {"no", QStringLiteral("S-%1").arg(d.oturumNo).toStdString()},
                              {"acilis", zamanMetni(bas).toStdString()},
                              {"acan", "Can Kasiyer"}}},
              {"kasa", s ? Json{{"id", (*s)["id"]}, {"ad", s->value("ad", Json(""))}} : Json(nullptr)},
              {"donem", Json{{"baslangic", zamanMetni(bas).toStdString()}}},
              {"ozet", ozet},
              {"acik_adisyon_sayisi", k.adisyonlar().size()},
              {"kapatabilir", !kasaSorunu(k).has_value()}};
    // Without a closing there is no last element to read, so "son_z" is then left out.
    if (!d.kapanislar.empty()) {
        const Json &son = d.kapanislar.back()["satir"];
        veri["son_z"] = Json{{"z_no", son["z_no"]}, {"tarih", son["kapanis"]}};
    }
    // Sent only for a register shared with the market, so the client can show why closing is not
    // possible.
    if (s && s->value("varsayilan", false))
        veri["paylasim"] = Json{{"sebep", "market_varsayilan"}};
    return veri;
}

// Points into the stored list, which lets the finance route change the closing in place; null for
// an unknown id. An append may move the entries, so it must not be kept.
Json *kapanis(ZDurumu &d, qint64 id) {
    for (Json &c : d.kapanislar)
        if (tam(c["satir"]["id"]) == id)
            return &c;
    return nullptr;
}

} // namespace zgunsonu

using namespace zgunsonu;

// Creates the one state object and registers the routes around it; each handler holds a share of
// it, so it lives as long as they do.
void zYollariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k) {
    auto d = std::make_shared<ZDurumu>();
    // The cafe is captured as a plain pointer because the callback is stored in the cafe itself; a
    // shared_ptr would make it keep itself alive. The written return type matters too: without it
    // the lambda would return a copy, not the stored list.
    k->zKapanislari = [d, kafe = k.get()]() -> const Json & {
        tohumla(*kafe, *d);
        return d->kapanislar;
    };
    sunucu.yol("GET", "/kafe/kasa-oturumu", okuma(k, [d](Kafe &k, const DemoIstek &) {
                   tohumla(k, *d);
                   // Only a missing register refuses here. An inactive or shared one still shows
                   // its period, with "kapatabilir" false, and is refused when the close is tried.
                   if (const std::optional<DemoYanit> sorun = kasaSorunu(k); sorun && !kasa(k))
                       return *sorun;
                   return zarfBasari(oturumJson(k, *d));
               }));
    sunucu.yol(
        "POST", "/kafe/kasa-oturumu/kapat",
        yazma(k, QStringLiteral("kasa-kapat"), sabit(Hak::kasiyer), [d](Kafe &k, const DemoIstek &istek) {
            // Seeding has to come before the period start is looked up, or the first close would
            // not continue from yesterday's closing.
            tohumla(k, *d);
            if (std::optional<DemoYanit> sorun = kasaSorunu(k))
                return *sorun;
            // The count must arrive as a JSON number, so "500" in quotes is refused. Zero is
            // valid: an empty drawer can be closed.
            const Json sayilanAlani = istek.alan("sayilan_nakit");
            if (!sayilanAlani.is_number() || sayi(sayilanAlani) < 0)
                return zarfHata(422, QStringLiteral("Sayılan nakit geçersiz."));
            const QDateTime bas = donemBasi(k, *d);
            // Read once, so the figures and the recorded end of the period belong to the same
            // moment; a second reading could let a sale slip in between.
            const QDateTime simdi = demoSimdi();
            const Json ozet = donem(k, bas, simdi);
            // Cannot be null here, as the register check above already refused that case.
            const Json *s = kasa(k);
            // A register without a ledger account does not stop the close; the closing is stored
            // as unmatched and can be posted later through the finance route.
            const QString finans = tam(s->value("finans_hesap_id", Json(0))) > 0
                                       ? QStringLiteral("islendi")
                                       : QStringLiteral("eslesme_yok");
            const QString kapatan =
                istek.kullanici.is_object() ? metin(istek.kullanici.value("name", Json(""))) : QString();
            d->kapanislar.push_back(kapanisKaydi(*d, metin(s->value("ad", Json(""))), tam((*s)["id"]), bas,
                                                 simdi, ozet, yuvarla(sayi(sayilanAlani)),
                                                 metin(istek.alan("not")).left(255), kapatan, finans, true));
            // The close opens the next session at once; there is no separate opening step.
            d->oturumNo = d->sonId + 1;
            // Taken after the append, so the reference points to the entry where it now lies.
            const Json &c = d->kapanislar.back();
            const Json &satir = c["satir"];
            return zarfBasari(Json{{"kapanis", Json{{"id", satir["id"]},
                                                    {"z_no", satir["z_no"]},
                                                    {"beklenen_nakit", satir["beklenen_nakit"]},
                                                    {"counted_cash", satir["counted_balance"]},
                                                    {"difference", satir["difference_balance"]}}},
                                   {"acik_adisyon_sayisi", k.adisyonlar().size()},
                                   {"finans", c["finans"]},
                                   {"z", c["z"]}});
        }));
    sunucu.yol("GET", "/kafe/kasa-oturumu/kapanislar", okuma(k, [d](Kafe &k, const DemoIstek &istek) {
                   tohumla(k, *d);
                   // A missing, unreadable or negative page becomes page 1.
                   const qint64 sayfa =
                       std::max<qint64>(1, istek.sorguDegeri(QStringLiteral("sayfa")).toLongLong());
                   qint64 adet = istek.sorguDegeri(QStringLiteral("adet")).toLongLong();
                   // A missing or non-positive size means 30, and larger wishes are held to 100.
                   adet = adet < 1 ? 30 : std::min<qint64>(adet, 100);
                   Json items = Json::array();
                   const qint64 toplam = qint64(d->kapanislar.size());
                   // Counts from the newest while the list is stored oldest first: with 40
                   // closings, page 2 of 30 runs i from 30 to 39 and reads the indexes 9 down to
                   // 0. A page past the end gives no items but still the total.
                   for (qint64 i = (sayfa - 1) * adet; i < std::min(toplam, sayfa * adet); ++i)
                       items.push_back(d->kapanislar[size_t(toplam - 1 - i)]["satir"]);
                   return zarfBasari(Json{{"items", items}, {"sayfa", sayfa}, {"toplam", toplam}});
               }));
    sunucu.yol(
        "GET", "/kafe/kasa-oturumu/:id", okuma(k, [d](Kafe &k, const DemoIstek &istek) {
            tohumla(k, *d);
            const Json *c = kapanis(*d, parametre(istek));
            if (!c)
                return zarfHata(404, QStringLiteral("Z kapanışı bulunamadı."), Json{{"code", "KAPANIS_YOK"}});
            // For closings stored without a payload "z" is an empty object, which the client has
            // to expect.
            return zarfBasari(Json{{"kapanis", (*c)["satir"]}, {"z", (*c)["z"]}, {"finans", (*c)["finans"]}});
        }));
    sunucu.yol("POST", "/kafe/kasa-oturumu/:id/finans",
               yazma(k, QStringLiteral("kasa-finans"), sabit(Hak::kasiyerVeyaYonetici),
                     [d](Kafe &k, const DemoIstek &istek) {
                         tohumla(k, *d);
                         Json *c = kapanis(*d, parametre(istek));
                         if (!c)
                             return zarfHata(404, QStringLiteral("Z kapanışı bulunamadı."),
                                             Json{{"code", "KAPANIS_YOK"}});
                         const Json *s = kasa(k);
                         // The register is not checked for problems here, so it may be missing;
                         // that counts as having no account.
                         const bool eslesme = s && tam(s->value("finans_hesap_id", Json(0))) > 0;
                         const QString durum =
                             eslesme ? QStringLiteral("islendi") : QStringLiteral("eslesme_yok");
                         // Read from the row, which every closing has, and not from the payload,
                         // which the oldest ones lack.
                         const double fark = sayi((*c)["satir"]["difference_balance"]);
                         // Without a payload there is no payment breakdown, so the only line that
                         // can come out is the cash difference.
                         const Json ozet = (*c)["z"].empty() ? Json::object() : (*c)["z"];
                         // Only the lines not posted yet are written; a posted line stays as it is.
                         (*c)["finans"] = Json{{"durum", durum.toStdString()},
                                               {"kayitlar", finansKayitlari(ozet, durum, fark)},
                                               {"uyari", finansUyarisi(durum).toStdString()}};
                         (*c)["satir"]["finans_durum"] = durum.toStdString();
                         // The finance state is kept twice, in the row for the list and in the
                         // finance block for the detail; both are set before this answer so the
                         // two views agree.
                         return zarfBasari(Json{{"finans", (*c)["finans"]}});
                     }));
}

} // namespace tarvix::demo::kafe
