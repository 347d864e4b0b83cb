// The product card: GET "/depo/kart" (the card, its stock per warehouse, its latest 50 movements
// with their meaning, the total, its sales with their invoice state and the options of the card
// form), the cover picture (POST "/depo/urun-gorsel", pictures served under GET
// "/depo/kart-gorseli/:anahtar"), and the per-channel status GET "/urun-kanal/durum". At load a
// few cards get pictures, a price in a foreign currency and, the first one, a busy month of
// movements. The sales come from the demo invoices whose lines name the card, and from orders
// made from the card's id that wait for their invoice.
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/depo/depo_durumu.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvix::demo::depo {

namespace {

// Caps only the rows sent with the card: kartOku goes on counting past it, so 70 movements give 50
// rows and a total of 70.
constexpr int kSonHareket = 50;
// Caps the rows that come from invoices. Waiting orders are added after the cut, at most three of
// them, so a card can show up to 33 sales.
constexpr int kSatisSiniri = 30;
// 8,388,608 bytes. The test is "greater than", so a picture of exactly this size is still
// accepted.
constexpr qsizetype kGorselEnFazla = 8 * 1024 * 1024;
// gorselKoy puts this in front of the key, and kapakGorseli looks for it to tell a picture held
// here from any other address. Its tail has to match the path of the picture route in kartKaydet,
// or stored addresses stop resolving.
const QString kGorselYolu = QStringLiteral("/api/mobile/depo/kart-gorseli/");

// One stored picture: tur is the content type sent back with the bytes in veri. An upload whose
// type can't be told from its bytes is refused before it gets here.
struct Gorsel {
    QByteArray tur;
    QByteArray veri;
};

// Picture store shared by the load step, the upload and the picture route. sonGorsel only grows,
// so a key isn't used again after its picture is removed, and a replaced cover gets a new address.
struct KartDurumu {
    QHash<QString, Gorsel> gorseller;
    qint64 sonGorsel = 0;
};

// Rounds to two decimals, halves away from zero: 34.209 becomes 34.21. Amounts are rounded one by
// one before they are added up, so the parts shown agree with the net figure.
double yuvarla2(double x) {
    return std::round(x * 100) / 100;
}

// What a movement means for the card, as the server labels it.
Json anlam(const Json &h) {
    // The source is tested before the type, so a "fire" movement that came from a count is
    // labelled as a count. A manual "cikis" matches nothing and gets an empty object.
    const QString kaynak = dMetin(h.value("kaynak", Json()));
    const QString tip = dMetin(h.value("hareket_tipi", Json()));
    if (kaynak == u"fatura")
        return {{"etiket", "Alış faturası"}, {"ton", "birincil"}};
    if (kaynak == u"siparis")
        return {{"etiket", "Satış siparişi"}, {"ton", "bilgi"}};
    if (kaynak == u"sayim")
        return {{"etiket", "Sayım düzeltmesi"}, {"ton", "koyu"}};
    if (kaynak == u"istasyon")
        return {{"etiket", "Barkod istasyonu"}, {"ton", "basari"}};
    if (tip == u"fire")
        return {{"etiket", "Zayi"}, {"ton", "uyari"}};
    return Json::object();
}

// Works on a copy, so the names and the label are added to the answer only and the stored movement
// stays as it is. The card's name, code and unit are thus the current ones, not those at the time
// of the movement.
Json kartHareketi(DepoDurumu &d, const Json &kart, const Json &h) {
    Json satir = h;
    satir["kart_ad"] = kart.value("ad", Json(""));
    satir["kart_kod"] = kart.value("kod", Json(""));
    satir["birim"] = kart.value("birim", Json(""));
    satir["depo_ad"] = std8(d.depoAdi(dTam(h.value("depo_id", Json()))));
    satir["anlam"] = anlam(h);
    return satir;
}

// The marketplace name wins over the document type, so a marketplace sale sent as "EARCHIVE" still
// shows the marketplace. Any other type without a marketplace counts as a shop sale.
QString faturaKanali(const Json &f) {
    const QString pazaryeri = dMetin(f.value("pazaryeri", Json()));
    if (!pazaryeri.isEmpty())
        return pazaryeri;
    const QString tip = dMetin(f.value("belge_tipi", Json()));
    if (tip == u"EINVOICE")
        return QStringLiteral("e-Fatura");
    if (tip == u"EARCHIVE")
        return QStringLiteral("e-Arşiv");
    return QStringLiteral("Mağaza");
}

// The card's sales: its lines on the demo's sales invoices, then orders that wait for one.
Json satislar(const DemoVeri &veri, const Json &kart) {
    const qint64 id = dTam(kart.value("id", Json()));
    Json liste = Json::array();
    const Json &faturalar = veri.belge(QStringLiteral("fatura/faturalar"));
    if (faturalar.is_array())
        for (const Json &f : faturalar) {
            if (dMetin(f.value("tur", Json())) != u"satis")
                continue;
            // Several lines of one invoice can name the same card; their amounts are summed so
            // that the invoice gives one row. Lines of 2 and 3 show as 5, and an invoice without
            // the card stays at 0 and is skipped.
            double adet = 0;
            for (const Json &s : f.value("satirlar", Json::array()))
                if (dTam(s.value("stok_kart_id", Json())) == id)
                    adet += dSayi(s.value("miktar", Json()));
            if (adet <= 0)
                continue;
            const qint64 faturaId = dTam(f.value("id", Json()));
            // Both flags can hold at once; the choice of "durum" below tests iptal first, so a
            // cancelled invoice that was also rejected shows as "iptal".
            const bool iptal = dMetin(f.value("durum_kodu", Json())) == u"305";
            const bool red = dMetin(f.value("yanit", Json())) == u"REJECTED";
            const bool pazaryeri = !dMetin(f.value("pazaryeri", Json())).isEmpty();
            // Order number and order state are filled for marketplace sales only; invoice 12 gets
            // "TY7000012". Among those, an even invoice id marks the match as "tahmini", so both
            // kinds of match turn up in the demo.
            liste.push_back(
                {{"fatura_id", faturaId},
                 {"tarih", f.value("olusturma", Json(""))},
                 {"fatura_no", f.value("no", Json(""))},
                 {"musteri", f.value("karsi", Json::object()).value("unvan", Json(""))},
                 {"kanal", std8(faturaKanali(f))},
                 {"siparis_no", pazaryeri ? std8(QStringLiteral("TY%1").arg(7000000 + faturaId)) : ""},
                 {"siparis_durum", pazaryeri ? "Teslim edildi" : ""},
                 {"durum", iptal ? "iptal"
                           : red ? "red"
                                 : "gecerli"},
                 {"esleme", pazaryeri && faturaId % 2 == 0 ? "tahmini" : "kesin"},
                 {"adet", adet}});
        }
    // Newest first, by comparing the dates as text. That equals time order only while the dates
    // share one layout that starts with the year. It must come before the cut below, which drops
    // the tail.
    std::sort(liste.begin(), liste.end(), [](const Json &a, const Json &b) {
        return dMetin(a.value("tarih", Json())) > dMetin(b.value("tarih", Json()));
    });
    if (liste.size() > kSatisSiniri)
        liste.erase(liste.begin() + kSatisSiniri, liste.end());
    // Marketplace orders of the last days that have no invoice yet, made from the card's id.
    if (id % 4 == 0 || !liste.empty()) {
        static const char *const kMusteriler[] = {"Ayşe Yıldız", "Mehmet Öztürk", "Zeynep Arslan",
                                                  "Emre Koç"};
        static const char *const kKanallar[] = {"Trendyol", "Hepsiburada", "n11"};
        // Seeded from the id, so reading the card again gives the same customers and amounts; only
        // the times move with the clock. Each value depends on how many draws came before it, so a
        // new draw in the loop changes the later ones.
        QRandomGenerator r(quint32(id * 31 + 7));
        // One to three orders: id 101 leaves 2 when divided by 3 and gets three.
        const int adet = 1 + int(id % 3);
        for (int i = 0; i < adet; ++i) {
            // Only the third order is delivered yet without an invoice ("kesilmedi"); the first
            // two are still under way ("bekliyor"). Cards with fewer than three orders don't show
            // this case.
            const bool bulunamadi = i == 2;
            // The orders are 6 to 15, 26 to 35 and 46 to 55 hours old. The ranges don't overlap,
            // so this part of the list is newest first without a sort.
            const QDateTime an = demoSimdi().addSecs(-qint64(3600 * (6 + 20 * i + r.bounded(10))));
            liste.push_back({{"fatura_id", 0},
                             {"tarih", std8(an.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
                             {"fatura_no", ""},
                             {"musteri", kMusteriler[r.bounded(4)]},
                             {"kanal", kKanallar[(id + i) % 3]},
                             {"siparis_no", std8(QString::number(10450000000LL + id * 100 + i))},
                             {"siparis_durum", bulunamadi ? "Teslim edildi"
                                               : i == 0   ? "Hazırlanıyor"
                                                          : "Kargoda"},
                             {"durum", bulunamadi ? "kesilmedi" : "bekliyor"},
                             {"esleme", ""},
                             {"adet", 1 + r.bounded(3)}});
        }
    }
    return liste;
}

// A picture of a product: a soft gradient with a round mark, in the card's own colour.
QByteArray demoGorseli(qint64 id) {
    // The pixels start out undefined; the gradient fill below covers the whole area before
    // anything else is drawn.
    QImage resim(360, 360, QImage::Format_RGB32);
    // Hue in degrees, fixed by the id: 101 * 47 = 4747, which leaves 67. The remainder keeps it,
    // and the shifted hues below, within the 0 to 359 that fromHsl takes.
    const int ton = int((id * 47) % 360);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gecis(0, 0, 360, 360);
    gecis.setColorAt(0, QColor::fromHsl(ton, 150, 225));
    gecis.setColorAt(1, QColor::fromHsl((ton + 40) % 360, 170, 170));
    p.fillRect(resim.rect(), gecis);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsl(ton, 120, 250));
    p.drawEllipse(QPointF(180, 180), 110, 110);
    p.setBrush(QColor::fromHsl((ton + 180) % 360, 140, 120));
    p.drawRoundedRect(QRectF(130, 110, 100, 140), 18, 18);
    // Painting has to be finished before the image is read for saving.
    p.end();
    QByteArray veri;
    // The buffer writes straight into veri, so the array holds the PNG once save returns.
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return veri;
}

// Takes over the bytes and returns the full address to put on the card, not the bare key. The
// first picture of card 101 gets the key "101-1" when the counter starts at zero.
QString gorselKoy(KartDurumu &k, qint64 kartId, QByteArray tur, QByteArray veri) {
    const QString anahtar = QStringLiteral("%1-%2").arg(kartId).arg(++k.sonGorsel);
    k.gorseller.insert(anahtar, {std::move(tur), std::move(veri)});
    return kGorselYolu + anahtar;
}

// A month of busy trade for the first demo card, after its own history, so that its card holds
// more movements than it shows.
void yogunGecmis(DepoDurumu &d, qint64 kartId) {
    Json *kart = d.kart(kartId);
    // Without a warehouse there is no balance to move, so the card is left without the extra
    // history.
    if (!kart || !(*kart)["depolar"].is_array() || (*kart)["depolar"].empty())
        return;
    const qint64 depoId = dTam((*kart)["depolar"][0].value("depo_id", Json()));
    // The new movements start 25 days back, or at the card's own latest movement if that is later,
    // so they don't mix with its history. The loop stops at the first match, which is the latest
    // one only because the list is newest first.
    QDateTime son = demoSimdi().addDays(-25);
    for (const Json &h : d.hareketler)
        if (dTam(h.value("kart_id", Json())) == kartId) {
            son = std::max(son, QDateTime::fromString(dMetin(h.value("created_at", Json())),
                                                      QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            break;
        }
    QRandomGenerator r(20260418);
    const int adet = 64;
    // Spreads the 64 movements evenly up to an hour ago: from 25 days back the step is 2,156,400 /
    // 64 = 33,693 seconds, a little over nine hours. The floor of 60 keeps the step positive when
    // the last movement is recent.
    const qint64 adim = std::max<qint64>(60, son.secsTo(demoSimdi().addSecs(-3600)) / adet);
    double bakiye = DepoDurumu::bakiye(*kart, depoId);
    for (int i = 0; i < adet; ++i) {
        const QDateTime an = son.addSecs(adim * (i + 1));
        // An outgoing movement takes at most 5, so forcing an incoming one below 6 keeps the
        // balance at 1 or more after each outgoing one. Incoming amounts run from 10 to 30 in
        // steps of 5.
        const bool giris = i % 3 == 0 || bakiye < 6;
        const double miktar = giris ? 5.0 * (2 + r.bounded(5)) : double(1 + r.bounded(5));
        const double sonraki = giris ? bakiye + miktar : bakiye - miktar;
        // Each movement's "onceki_miktar" is the "sonraki_miktar" of the one before, because
        // bakiye is carried through the loop. Of the outgoing ones, those with i divisible by 7
        // become "fire" and are labelled as loss by anlam, since "manuel" isn't a source it knows.
        Json h{{"id", ++d.sonHareketId},
               {"hareket_tipi", giris ? "giris" : (i % 7 == 0 ? "fire" : "cikis")},
               {"kart_id", kartId},
               {"depo_id", depoId},
               {"created_at", std8(an.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
               {"miktar", miktar},
               {"onceki_miktar", bakiye},
               {"sonraki_miktar", sonraki},
               {"verilis_nedeni", giris ? "" : (i % 7 == 0 ? "Kırık / hasarlı" : "Mağaza sevkiyatı")},
               {"kaynak", giris ? "fatura" : "manuel"},
               {"kaynak_etiketi", giris ? "Alış Faturası" : "Elle"},
               {"kaynak_referans", ""},
               {"fatura_no", giris ? std8(QStringLiteral("ALS2026%1").arg(4000 + i)) : ""},
               {"kullanici", "Demo Kullanıcı"}};
        bakiye = sonraki;
        // The list stays newest first.
        const std::string tarih = h["created_at"].get<std::string>();
        // Finds the first strictly older entry, so a movement with an equal time stays ahead of
        // the new one. Both kartOku and the search for the latest movement above depend on this
        // order.
        auto yer = std::find_if(d.hareketler.begin(), d.hareketler.end(), [&tarih](const Json &x) {
            return x.value("created_at", std::string()) < tarih;
        });
        d.hareketler.insert(yer, std::move(h));
    }
    // The card's stock is set once, to the balance after the last movement, so that stock and
    // history agree.
    d.bakiyeKoy(*kart, depoId, bakiye);
}

// Runs at load, once the cards are there to be changed. Ids that have no card are passed over.
void yukle(DepoDurumu &d, KartDurumu &k) {
    for (qint64 id = 101; id <= 105; ++id)
        if (Json *kart = d.kart(id)) {
            const QString adres = gorselKoy(k, id, QByteArrayLiteral("image/png"), demoGorseli(id));
            (*kart)["gorsel"] = std8(adres);
            (*kart)["gorseller"] = Json::array({std8(adres)});
        }
    // Some generated cards are sold in a foreign currency on the web store.
    for (Json &kart : d.kartlar) {
        const qint64 id = dTam(kart.value("id", Json()));
        // Leaves out ids up to 1000, then takes each ninth id: 1008 is even and priced in EUR,
        // 1017 is odd and priced in USD.
        if (id <= 1000 || id % 9 != 0)
            continue;
        const bool euro = id % 2 == 0;
        const double kur = euro ? 37.2104 : 34.5679;
        // The lira price below is worked out from this rounded price, so the two agree. A cost of
        // 100 in EUR gives 160 / 37.2104 = 4.30, and back 160.00. The rates are repeated in
        // kanalDurumu and should change together.
        const double fiyat = yuvarla2(dSayi(kart.value("birim_maliyet", Json())) * 1.6 / kur);
        kart["satis_para_birimi"] = euro ? "EUR" : "USD";
        kart["satis_fiyati_doviz"] = fiyat;
        kart["doviz_tl_fiyat"] = yuvarla2(fiyat * kur);
    }
    yogunGecmis(d, 101);
}

DemoYanit kartOku(DepoDurumu &d, const DemoSunucu &sunucu, const DemoIstek &istek) {
    // A missing or unreadable id becomes 0, and the lookup below then decides.
    const qint64 id = istek.sorguDegeri(QStringLiteral("id")).toLongLong();
    const Json *kart = d.kart(id);
    if (!kart)
        return zarfHata(404, QStringLiteral("Ürün kartı bulunamadı."));
    Json hareketler = Json::array();
    qint64 toplam = 0;
    // The counter is raised only for this card's movements, because the id test comes first, and
    // it goes on after the 50th row. The rows are the latest ones since the list is newest first.
    for (const Json &h : d.hareketler)
        if (dTam(h.value("kart_id", Json())) == id && toplam++ < kSonHareket)
            hareketler.push_back(kartHareketi(d, *kart, h));
    Json kategoriler = Json::array();
    Json markalar = Json::array();
    // One set serves both lists, so the field name is put in front of the value. Without it a
    // brand spelled like a category would be missing from the brands. The options keep the order
    // in which the cards first name them.
    QSet<QString> gorulen;
    for (const Json &k : d.kartlar)
        for (auto [alan, liste] : {std::pair{"kategori", &kategoriler}, std::pair{"marka", &markalar}}) {
            const QString deger = dMetin(k.value(alan, Json()));
            if (!deger.isEmpty() && !gorulen.contains(QLatin1String(alan) + deger)) {
                gorulen.insert(QLatin1String(alan) + deger);
                liste->push_back(std8(deger));
            }
        }
    Json depolar = Json::array();
    for (const Json &b : kart->value("depolar", Json::array()))
        depolar.push_back({{"depo_id", b.value("depo_id", Json())},
                           {"depo_ad", std8(d.depoAdi(dTam(b.value("depo_id", Json()))))},
                           {"miktar", b.value("miktar", Json())}});
    return zarfBasari({{"kart", *kart},
                       {"depolar", depolar},
                       {"hareketler", hareketler},
                       {"hareket_toplam", toplam},
                       {"satis_faturalari", satislar(sunucu.veri(), *kart)},
                       {"yazabilir", depoYazabilir(istek)},
                       {"secenekler", {{"kategoriler", kategoriler}, {"markalar", markalar}}}});
}

// All checks come before the store or the card is changed, so a refused request leaves both as
// they were. A good one keeps the rule that "gorsel" equals the first entry of "gorseller", or is
// empty text when there is none.
DemoYanit kapakGorseli(DepoDurumu &d, KartDurumu &k, const DemoIstek &istek) {
    const std::optional<QList<DemoParca>> parcalar = cokParca(istek);
    if (!parcalar)
        return zarfHata(400, QStringLiteral("Form okunamadı."));
    qint64 kartId = 0;
    bool sil = false;
    std::optional<DemoParca> dosya;
    // The parts may come in any order, and a repeated one replaces the earlier. A "gorsel" part
    // without a file name is ignored and ends in the "not chosen" answer, unless a removal was
    // asked for.
    for (const DemoParca &p : *parcalar) {
        if (p.dosyaAdi && p.ad == u"gorsel")
            dosya = p;
        else if (p.ad == u"kart_id")
            kartId = QString::fromUtf8(p.veri).trimmed().toLongLong();
        else if (p.ad == u"sil")
            sil = QString::fromUtf8(p.veri).trimmed() == u"1";
    }
    Json *kart = d.kart(kartId);
    if (!kart)
        return zarfHata(404, QStringLiteral("Ürün kartı bulunamadı."));
    Json gorseller = kart->value("gorseller", Json::array());
    if (!gorseller.is_array())
        gorseller = Json::array();
    // A card may carry a cover but no list. Putting the cover into the list first lets removal
    // find it, and keeps it as the second picture when a new one is added.
    const std::string mevcut = kart->value("gorsel", std::string());
    if (gorseller.empty() && !mevcut.empty())
        gorseller.push_back(mevcut);
    // Removal wins over a file sent in the same form. The next picture in the list, if there is
    // one, becomes the cover.
    if (sil) {
        if (gorseller.empty())
            return zarfHata(422, QStringLiteral("Bu ürünün kapak görseli yok."));
        const QString adres = dMetin(gorseller[0]);
        // Only a picture held here has bytes to drop; any other address just leaves the list.
        if (adres.startsWith(kGorselYolu))
            k.gorseller.remove(adres.mid(kGorselYolu.size()));
        gorseller.erase(gorseller.begin());
    } else {
        if (!dosya)
            return zarfHata(422, QStringLiteral("Görsel seçilmedi."));
        // The type is taken from the bytes, not from the file name or what the form says.
        const QByteArray tur = resimTuru(dosya->veri);
        if (dosya->veri.size() > kGorselEnFazla || tur.isEmpty())
            return zarfHata(422, QStringLiteral("Görsel okunamadı: %1").arg(*dosya->dosyaAdi));
        // The new cover goes to the front and the old one stays behind it, with its bytes still
        // stored, so its address goes on working.
        gorseller.insert(gorseller.begin(), std8(gorselKoy(k, kartId, tur, dosya->veri)));
    }
    (*kart)["gorseller"] = gorseller;
    (*kart)["gorsel"] = gorseller.empty() ? Json("") : gorseller[0];
    return zarfBasari(nullptr, sil ? QStringLiteral("Kapak görseli kaldırıldı.")
                                   : QStringLiteral("Kapak görseli güncellendi."));
}

// The user may see the estimated profit: the owner, a super administrator or "pazaryeri.finans".
bool karIzni(const DemoIstek &istek) {
    // A user without an "access" object isn't turned away here; the named permission below then
    // decides alone.
    const Json erisim =
        istek.kullanici.is_object() ? istek.kullanici.value("access", Json::object()) : Json();
    if (erisim.is_object() &&
        (erisim.value("is_owner", false) == true || erisim.value("is_super_admin", false) == true))
        return true;
    return demoYetkili(istek, "pazaryeri.finans");
}

// One channel of the status answer. kod is also the key under "durum", "aktif" and "kanallar";
// komisyon is a share of the price, kargo a fixed amount taken off it.
struct KanalTanimi {
    const char *kod;
    const char *alanOneki; // the status keys' prefix of a channel without keys of its own
    double komisyon;
    double kargo;
};

// The position counts as much as the content: it goes into kanaldaMi and the listing formulas as
// sira. Moving an entry changes which cards are on the channel, and the first three have rules of
// their own.
constexpr KanalTanimi kKanallar[] = {{"ty", "ty", 0.21, 42.5},
                                     {"hb", "hb", 0.19, 39.9},
                                     {"n11", "n11", 0.17, 44.9},
                                     {"pttavm", "pttavm", 0.12, 37.5},
                                     {"trendruum", "trendruum", 0.18, 45},
                                     {"pazarama", "pazarama", 0.14, 41},
                                     {"shopier", "shopier", 0.09, 0},
                                     {"idefix", "idefix", 0.2, 42.5}};

// Whether the card is on the channel at all; the first three follow the product list's matrix.
bool kanaldaMi(qint64 id, int sira) {
    // Each of the first three channels leaves out another fifth of the ids (those ending in 1 or
    // 6, 2 or 7, 3 or 8), so a card misses at most one of them. Later channels take one id in sira
    // + 2: the fourth entry, with sira 3, takes ids divisible by 5.
    switch (sira) {
    case 0:
        return (id * 7 + 3) % 5 != 0;
    case 1:
        return (id * 7 + 6) % 5 != 0;
    case 2:
        return (id * 7 + 9) % 5 != 0;
    default:
        return (id + sira * 5) % (sira + 2) == 0;
    }
}

Json kanalDurumu(const Json &kart, const DemoIstek &istek) {
    const qint64 id = dTam(kart.value("id", Json()));
    const double maliyet = dSayi(kart.value("birim_maliyet", Json()));
    const QString pb = dMetin(kart.value("para_birimi", Json())).isEmpty()
                           ? QStringLiteral("TRY")
                           : dMetin(kart.value("para_birimi", Json()));
    // Turns the cost into lira. A currency other than these two counts at 1, as lira does.
    const double kur = pb == u"USD" ? 34.5679 : pb == u"EUR" ? 37.2104 : 1;
    const double stok = std::max(0.0, std::round(dSayi(kart.value("mevcut_miktar", Json()))));
    // Seeded by the id, so the same card shows the same prices at each call as long as its cost
    // stays the same. Channels skipped below draw nothing, while a listed one draws for its price
    // and then for its stock.
    QRandomGenerator r(quint32(id * 7919 + 11));
    Json durum = Json::object();
    Json aktif = Json::object();
    Json kanallar = Json::object();
    for (int sira = 0; sira < int(std::size(kKanallar)); ++sira) {
        const KanalTanimi &t = kKanallar[sira];
        if (!kanaldaMi(id, sira))
            continue;
        const std::string kod = t.kod;
        // Being on the channel, being listed and being on sale are three steps, and on sale
        // requires listed. Card 101 on "hb" (sira 1): 103 % 6 = 1, so listed; 102 % 4 = 2, so on
        // sale.
        const bool listede = (id + sira + 1) % 6 != 0;
        const bool satista = listede && (id + sira) % 4 != 0;
        // At least 5 lira is taken as cost, so the price is positive even for a card without one,
        // and the margin can be divided by it. A cost of 100 with a draw of 0.5 gives 100 * 1.53 +
        // 9.9 = 162.90.
        const double fiyat = yuvarla2(std::max(maliyet * kur, 5.0) * (1.18 + r.generateDouble() * 0.7) + 9.9);
        // A listed channel shows up to 3 fewer than the card's stock, but not below 0, so the two
        // can differ as if the channel lagged behind.
        const double kanalStok = listede ? std::max(0.0, stok - double(r.bounded(4))) : 0;
        Json d = Json::object();
        const std::string urunKodu = std::to_string(900000 + id);
        if (kod == "ty") {
            d = {{"ty_approved", listede},
                 {"ty_on_sale", satista},
                 {"ty_rejected", listede && id % 11 == 0},
                 {"ty_sale_price", fiyat},
                 {"ty_link", listede ? "https://www.trendyol.com/tarvix/urun-p-" + urunKodu : ""},
                 {"mp_stok", kanalStok}};
        } else if (kod == "hb") {
            d = {{"hb_erp", listede},
                 {"hb_erp_sku", listede ? "HBV" + urunKodu : ""},
                 {"hb_durumu", satista ? "aktif" : "pasif"},
                 // The server sends some amounts as text.
                 {"hb_fiyat", std8(QString::number(fiyat, 'f', 2))},
                 {"hb_link", listede ? "https://www.hepsiburada.com/tarvix-p-HBV" + urunKodu : ""},
                 {"mp_stok", kanalStok}};
        } else {
            // Channels without a branch of their own share the "mp_" keys, apart from n11, which
            // has its own price and stock keys. The product id uses the first three letters: card
            // 1001 on "trendruum" gets "tre-901001".
            const std::string onek = t.alanOneki;
            d[onek + "_id"] = listede ? onek.substr(0, 3) + "-" + urunKodu : "";
            d["satista"] = satista ? 1 : 0;
            d[kod == "n11" ? "n11_fiyat" : "mp_fiyat"] = fiyat;
            d[kod == "n11" ? "n11_stok" : "mp_stok"] = kanalStok;
            d["link"] = listede && kod != "shopier" ? "https://" + kod + ".com.tr/urun/" + urunKodu : "";
        }
        durum[kod] = d;
        // "aktif" is set apart from the listing: idefix is off for each card on it, pazarama for
        // even ids. Channels the card isn't on have no key here at all.
        if (kod == "idefix" || (kod == "pazarama" && id % 2 == 0))
            aktif[kod] = false;
        else
            aktif[kod] = true;
        // Profit needs a real cost, so a card without one has prices but no entry in "kanallar".
        if (listede && maliyet > 0) {
            const double tlMaliyet = yuvarla2(maliyet * kur);
            const double komisyon = yuvarla2(fiyat * t.komisyon);
            const double hizmet = kod == "shopier" ? 0 : 8.99;
            // x - x / 1.2 is the part of a total that a 20 percent addition makes up; the part in
            // the cost is set against the part in the price. For 162.90 and 100 it is 27.15 -
            // 16.67 = 10.48.
            const double kdvFarki = yuvarla2((fiyat - fiyat / 1.2) - (tlMaliyet - tlMaliyet / 1.2));
            const double stopaj = yuvarla2(fiyat * 0.01);
            // May be negative. On "ty", 162.90 less 100, 34.21, 42.50, 8.99, 10.48 and 1.63 leaves
            // -34.91, a margin of -21.4 percent.
            const double net = yuvarla2(fiyat - tlMaliyet - komisyon - t.kargo - hizmet - kdvFarki - stopaj);
            kanallar[kod] = {{"fiyat", fiyat},
                             {"sonuc",
                              {{"satis", fiyat},
                               {"maliyet", tlMaliyet},
                               {"komisyon", komisyon},
                               {"kargo", t.kargo},
                               {"hizmet", hizmet},
                               {"kdv_farki", kdvFarki},
                               {"stopaj", stopaj},
                               {"net_kar", net},
                               {"kar_marji", std::round(net / fiyat * 1000) / 10}}},
                             {"param", {{"ayar_var", kod != "trendruum" && kod != "pazarama"}}}};
        }
    }
    // Without the right "kanallar" goes out empty, and "kar_izin" lets the reader tell that from a
    // card that simply has no profit figures.
    const bool izin = karIzni(istek);
    Json kar{{"maliyet", maliyet > 0 ? Json(maliyet) : Json()},
             {"para_birimi", std8(pb)},
             {"kur", pb == u"TRY" ? Json() : Json(kur)},
             {"kanallar", izin ? kanallar : Json::object()}};
    return {{"durum", durum}, {"aktif", aktif}, {"kar", kar}, {"kar_izin", izin}};
}

} // namespace

// The handlers keep a pointer to d and a reference to the server, so both must outlive the routes.
// The picture store has no owner outside: the handlers hold it together through the shared
// pointer.
void kartKaydet(DemoSunucu &sunucu, DepoDurumu &d) {
    DepoDurumu *dp = &d;
    auto k = std::make_shared<KartDurumu>();
    sunucu.yuklenince([dp, k](DemoVeri &) { yukle(*dp, *k); });
    sunucu.yol("GET", QStringLiteral("/depo/kart"),
               [dp, &sunucu](const DemoIstek &istek) { return kartOku(*dp, sunucu, istek); });
    sunucu.yol("POST", QStringLiteral("/depo/urun-gorsel"),
               depoYazma(d, QStringLiteral("/depo/urun-gorsel"),
                         [dp, k](const DemoIstek &istek) { return kapakGorseli(*dp, *k, istek); }));
    // Product pictures are public, as a web store's are: the program fetches them without the token.
    sunucu.yol(
        "GET", QStringLiteral("/depo/kart-gorseli/:anahtar"),
        [k](const DemoIstek &istek) {
            // The key must be exactly what gorselKoy made. After a cover is removed its old
            // address ends in the 404 below.
            const auto bulunan = k->gorseller.constFind(istek.parametre(QStringLiteral("anahtar")));
            if (bulunan == k->gorseller.constEnd())
                return zarfHata(404, QStringLiteral("Görsel bulunamadı."));
            // The bytes go out as they are with their own type, not in the envelope the other
            // answers use.
            return DemoYanit::ham(bulunan->veri, bulunan->tur);
        },
        Yetki::Acik);
    sunucu.yol("GET", QStringLiteral("/urun-kanal/durum"), [dp](const DemoIstek &istek) {
        const Json *kart = dp->kart(istek.sorguDegeri(QStringLiteral("stok_kart_id")).toLongLong());
        if (!kart)
            return zarfHata(404, QStringLiteral("Ürün kartı bulunamadı."));
        return zarfBasari(kanalDurumu(*kart, istek));
    });
}

} // namespace tarvix::demo::depo
