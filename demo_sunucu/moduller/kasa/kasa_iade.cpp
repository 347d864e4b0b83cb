// The till's returns: POST "/kasa/refund", recorded once per transaction id like every till write.
// With a receipt, each product comes back at most as far as its lines still allow (their
// "iade_edilen" grows on the receipt in "kasa/fisler"); without one, products are priced from the
// catalogue. Either way the stock comes back and a return receipt (kind "iade") joins the list.
// A manager's approval (the approver's till PIN, "kasa/iade_onay") is required for a return
// without a receipt, for a user without the refund right, and when a share paid otherwise than in
// cash is to come back as cash. GET "/_demo/kasa/iadeler" lists the returns made through the API.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/kasa/kasa_ortak.h"
#include "demo_sunucu/moduller/kasa/kasa_yetkisi.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace tarvix::demo::kasa_iade {

using namespace tarvix::demo::kasa;

namespace {

// Payment types a client may name in "payment_method"; iadeYap refuses a word outside this list
// before it looks at what the sale can still give back.
const char *const kTipler[] = {"nakit", "kart", "yemek_karti", "havale", "cari", "diger"};

// Builds a refusal with a machine-readable "code" beside the message. "data" is added only when
// veri holds something, so a plain refusal carries no empty object.
DemoYanit red(int durum, const char *kod, const QString &mesaj, Json veri = Json::object()) {
    Json ek{{"code", kod}};
    if (!veri.empty())
        ek["data"] = std::move(veri);
    return zarfHata(durum, mesaj, ek);
}

// "kg" or "gr" for a weight unit, empty otherwise.
QString agirlik(const QString &birim) {
    // Case and outer spaces are dropped first, so " KG " and "kilo" both end as "kg". An empty
    // result tells cevir that the unit is not a weight.
    const QString b = birim.trimmed().toLower();
    if (b == u"kg" || b == u"kilogram" || b == u"kilo")
        return QStringLiteral("kg");
    if (b == u"gr" || b == u"g" || b == u"gram")
        return QStringLiteral("gr");
    return {};
}

// Converts between kilograms and grams only: 1.5 from kg to gr gives 1500, 250 from gr to kg gives
// 0.25. When either unit is not a weight, or both are the same, the quantity comes back unchanged.
double cevir(double miktar, const QString &kaynak, const QString &hedef) {
    const QString k = agirlik(kaynak), h = agirlik(hedef);
    if (k.isEmpty() || h.isEmpty() || k == h)
        return miktar;
    return k == u"kg" ? miktar * 1000 : miktar / 1000;
}

// Reads an id strictly: a missing value, a text such as "12" or a fractional number gives 0.
// Callers take 0 as "not given", so real ids must be above zero.
qint64 tamSayi(const Json &v) {
    return v.is_number_integer() ? v.get<qint64>() : 0;
}

// Keeps quantities to three decimals, a gram when the unit is kg, so repeated additions to stock
// and "iade_edilen" don't pile up binary noise: 0.1 + 0.2 is stored as 0.3.
double miktarYuvarla(double x) {
    return std::round(x * 1000.0) / 1000.0;
}

// The unit in which a product line's "iade_edilen" is counted. A line without "taban_birim" counts
// in the unit it was sold in.
QString tabanBirim(const Json &satir) {
    const QString t = metin(satir.value("taban_birim", Json()));
    return t.isEmpty() ? metin(satir.value("unit", Json())) : t;
}

// Returns a pointer into the catalogue document, so writing through it changes the stored stock.
// It is null when the product or the list is absent. Pass an id above zero: a product without an
// id reads as 0 and would match 0.
Json *urunBul(DemoSunucu &s, qint64 id) {
    Json &katalog = s.veri().belge(QStringLiteral("kasa/urunler"));
    if (!katalog.is_object() || !katalog.contains("urunler"))
        return nullptr;
    for (Json &u : katalog["urunler"])
        if (u.value("id", Json(0)) == Json(id))
            return &u;
    return nullptr;
}

// Finds the approver by e-mail or name, ignoring case, among users of the requester's own company;
// the first match wins. Call it with a non-empty name, as onayDenetle does. The pointer leads into
// the user document and must not outlive a change to that list.
const Json *kullaniciBul(DemoSunucu &s, const DemoIstek &istek, const QString &ad) {
    const QString aranan = ad.trimmed().toLower();
    const Json firma = istek.kullanici.value("company_id", Json());
    for (const Json &k : s.veri().belge(QStringLiteral("kullanicilar")))
        if (k.value("company_id", Json()) == firma && (metin(k.value("email", Json())).toLower() == aranan ||
                                                       metin(k.value("name", Json())).toLower() == aranan))
            return &k;
    return nullptr;
}

// One line of what comes back, as it will be booked.
struct Kalem {
    // Null for a manual line and for a product that has left the catalogue; the money is then
    // returned without any stock movement.
    Json *urun = nullptr;                            // the catalogue product, for the stock
    // Stays empty for a return without a receipt. The pointers lead into the sale's "lines", so
    // nothing may be added to or removed from that array between the checks and the booking in
    // iadeYap.
    std::vector<std::pair<Json *, double>> satirlar; // receipt lines and the base quantity each gives back
    QString ad;
    // Counted in birim, which can differ from the unit of stok: 250 gr of a product kept in kg has
    // miktar 250 and stok 0.25.
    double miktar = 0;
    QString birim;
    double tutar = 0;
    double stok = 0; // in the product's unit
};

// Filled by fisliKalemler or fissizKalemler. toplam adds up amounts already rounded per line, so
// the total agrees with the lines printed on the receipt.
struct Iade {
    std::vector<Kalem> kalemler;
    double toplam = 0;
};

// The lines of a return against a receipt, checked against what is still refundable.
std::optional<DemoYanit> fisliKalemler(DemoSunucu &s, Json &fis, const Json &items, Iade &iade) {
    // Held by reference, because the line pointers collected below are written through later. A
    // receipt without lines simply matches nothing and ends in a refusal.
    Json &satirlar = fis["lines"];
    for (const Json &item : items) {
        const qint64 urunId = tamSayi(item.value("product_id", Json()));
        const qint64 satirId = tamSayi(item.value("line_id", Json()));
        const double miktar = sayi(item.value("quantity", Json()));
        // Written as a negated comparison so that NaN is refused together with zero and negative
        // quantities.
        if (!(miktar > 0))
            return red(422, "MIKTAR_GECERSIZ", QStringLiteral("İade miktarı sıfırdan büyük olmalı."));
        Kalem k;
        // A product id takes precedence; "line_id" is looked at only when no usable product id
        // came.
        if (urunId > 0) {
            // One product can stand on several lines of a sale. They are treated as one pool, so
            // the client needn't know which line a piece came from.
            std::vector<Json *> urunSatirlari;
            for (Json &sat : satirlar)
                if (sat.value("product_id", Json(0)) == Json(urunId))
                    urunSatirlari.push_back(&sat);
            if (urunSatirlari.empty())
                return red(422, "URUN_FISTE_YOK", QStringLiteral("Bu ürün fişte yok."));
            // The first line's base unit becomes the common unit for the whole pool; the other
            // lines' quantities are converted to it before they are added.
            const QString taban = tabanBirim(*urunSatirlari.front());
            const QString birim = metin(item.value("unit", Json()));
            // A request without a unit is taken to be in the base unit. With base kg, 500 gr
            // becomes 0.5.
            const double istenen = cevir(miktar, birim.isEmpty() ? taban : birim, taban);
            double kalan = 0, tutar = 0, adet = 0;
            for (Json *sat : urunSatirlari) {
                const double satMiktar =
                    cevir(sayi(sat->value("quantity", Json())), metin(sat->value("unit", Json())), taban);
                // "iade_edilen" is already in the base unit, so only the sold quantity goes
                // through cevir.
                kalan += satMiktar - sayi(sat->value("iade_edilen", Json()));
                // Money and quantity are summed over the full lines, earlier returns included,
                // which keeps the average price the same from one partial return to the next.
                tutar += sayi(sat->value("total", Json()));
                adet += satMiktar;
            }
            k.ad = metin(urunSatirlari.front()->value("name", Json()));
            // The small allowance absorbs floating-point error: 0.3 - 0.2 falls just under 0.1,
            // and returning the last 0.1 would otherwise be refused.
            if (istenen > kalan + 1e-9)
                return red(422, "IADE_MIKTARI_ASILDI",
                           QStringLiteral("%1 için en çok %2 %3 iade edilebilir.")
                               .arg(k.ad)
                               .arg(miktarYuvarla(std::max(0.0, kalan)))
                               .arg(taban));
            // Spreads the quantity over the lines in receipt order. With 2 and 3 left on two
            // lines, a return of 4 takes 2 from the first and 2 from the second.
            double dagit = istenen;
            for (Json *sat : urunSatirlari) {
                const double satKalan =
                    cevir(sayi(sat->value("quantity", Json())), metin(sat->value("unit", Json())), taban) -
                    sayi(sat->value("iade_edilen", Json()));
                // The inner max keeps a line with a negative remainder from yielding a negative
                // share, which would raise what is left to spread.
                const double pay = std::min(dagit, std::max(0.0, satKalan));
                if (pay > 0)
                    k.satirlar.emplace_back(sat, pay);
                dagit -= pay;
            }
            k.urun = urunBul(s, urunId);
            k.miktar = istenen;
            k.birim = taban;
            // Priced at the pool's average: 2 pieces for 20 and 1 for 7 make 27 / 3 = 9 each, so
            // returning 2 gives 18. The condition guards the division.
            k.tutar = adet > 0 ? yuvarla(istenen * tutar / adet) : 0;
            // The stock is kept in the catalogue's unit, which need not be the receipt's base
            // unit, hence a second conversion.
            k.stok = k.urun ? cevir(istenen, taban, metin(k.urun->value("unit", Json()))) : 0;
        } else if (satirId > 0) {
            Json *sat = nullptr;
            // Reaches manual lines only, those whose "product_id" is 0 or absent. A product line
            // named by its "line_id" isn't matched here and ends in SATIR_YOK.
            for (Json &x : satirlar)
                if (x.value("line_id", Json(0)) == Json(satirId) && x.value("product_id", Json(0)) == Json(0))
                    sat = &x;
            if (!sat)
                return red(422, "SATIR_YOK", QStringLiteral("Bu satır fişte yok."));
            const double adet = sayi(sat->value("quantity", Json()));
            // No conversion on this path: the request, the sold quantity and "iade_edilen" are all
            // read in the line's own unit, and a "unit" in the request is ignored.
            const double kalan = adet - sayi(sat->value("iade_edilen", Json()));
            k.ad = metin(sat->value("name", Json()));
            if (miktar > kalan + 1e-9)
                return red(422, "IADE_MIKTARI_ASILDI",
                           QStringLiteral("%1 için en çok %2 iade edilebilir.")
                               .arg(k.ad)
                               .arg(miktarYuvarla(std::max(0.0, kalan))));
            k.satirlar.emplace_back(sat, miktar);
            k.miktar = miktar;
            k.birim = metin(sat->value("unit", Json()));
            // The line's total is shared out by quantity: 1 of 4 pieces sold for 10 gives back
            // 2.5. Using the total rather than a unit price keeps the refund tied to what the line
            // was sold for.
            k.tutar = adet > 0 ? yuvarla(miktar * sayi(sat->value("total", Json())) / adet) : 0;
        } else {
            return red(422, "KALEM_GECERSIZ", QStringLiteral("İade kalemi ürün ya da satır belirtmeli."));
        }
        iade.toplam += k.tutar;
        iade.kalemler.push_back(std::move(k));
    }
    return std::nullopt;
}

// The lines of a return without a receipt, priced from the catalogue.
std::optional<DemoYanit> fissizKalemler(DemoSunucu &s, const Json &items, Iade &iade) {
    for (const Json &item : items) {
        const qint64 urunId = tamSayi(item.value("product_id", Json()));
        const double miktar = sayi(item.value("quantity", Json()));
        // With no receipt there is no line price to go by, so a manual item can't be priced and is
        // refused.
        if (urunId <= 0)
            return red(422, "KALEM_GECERSIZ", QStringLiteral("Fişsiz iadede yalnız ürün iade edilebilir."));
        if (!(miktar > 0))
            return red(422, "MIKTAR_GECERSIZ", QStringLiteral("İade miktarı sıfırdan büyük olmalı."));
        Json *urun = urunBul(s, urunId);
        if (!urun)
            return red(422, "URUN_YOK", QStringLiteral("Ürün bulunamadı."));
        const QString urunBirimi = metin(urun->value("unit", Json()));
        // item["unit"] is read only once value() has shown it to be non-empty; indexing a const
        // object by a missing key is not allowed.
        const QString birim = metin(item.value("unit", Json())).isEmpty() ? urunBirimi : metin(item["unit"]);
        const double stok = cevir(miktar, birim, urunBirimi);
        Kalem k;
        k.urun = urun;
        k.ad = metin(urun->value("title", Json()));
        // The receipt shows the quantity and unit as requested, while stok below holds the
        // converted figure.
        k.miktar = miktar;
        k.birim = birim;
        // The catalogue price is per product unit, so the converted quantity is multiplied: 250 gr
        // at 40 per kg is 0.25 * 40 = 10.
        k.tutar = yuvarla(stok * sayi(urun->value("price", Json())));
        k.stok = stok;
        iade.toplam += k.tutar;
        iade.kalemler.push_back(std::move(k));
    }
    return std::nullopt;
}

// What the sale still has to give back per payment type.
QMap<QString, double> kalanlar(const Json &fis) {
    // Payments of the same type are added together, then earlier refunds from "iade_odemeleri" are
    // taken off: card payments of 30 and 20 with 15 refunded by card leave 35.
    QMap<QString, double> kalan;
    for (const Json &o : fis.value("payments", Json::array()))
        kalan[metin(o.value("type", Json()))] += sayi(o.value("amount", Json()));
    const Json iadeler = fis.value("iade_odemeleri", Json::object());
    for (auto it = iadeler.begin(); it != iadeler.end(); ++it)
        kalan[QString::fromStdString(it.key())] -= sayi(it.value());
    // A type can go below zero when more cash was handed back than was paid in cash; it then
    // counts as nothing left.
    for (auto it = kalan.begin(); it != kalan.end(); ++it)
        it.value() = yuvarla(std::max(0.0, it.value()));
    return kalan;
}

// Turns the remainders into the "kalan" object sent with payment refusals and approval requests.
Json kalanJson(const QMap<QString, double> &kalan) {
    Json j = Json::object();
    for (auto it = kalan.cbegin(); it != kalan.cend(); ++it)
        j[it.key().toStdString()] = it.value();
    return j;
}

// The approval a return needs, checked; none when it passes. onaylayan gets the approver's name.
std::optional<DemoYanit> onayDenetle(DemoSunucu &s, const DemoIstek &istek, const QString &neden,
                                     const QString &pin, const Json &kalan, QString &onaylayan) {
    // neden is one of "fissiz", "yetki" or "nakit_yerine"; the last branch serves the third, so a
    // new reason needs its own branch here.
    const QString mesaj =
        neden == u"fissiz" ? QStringLiteral("Fişsiz iade için iade yetkili yöneticinin PIN'i gerekir.")
        : neden == u"yetki"
            ? QStringLiteral("İade yetkiniz yok: iade yetkili yöneticinin onayı gerekir.")
            : QStringLiteral("Kartla ödenen kısmın nakit iadesi için yönetici PIN'i gerekir.");
    // The reason and the remaining amounts are sent only with ONAY_GEREKLI. kalan arrives as null
    // for a return without a receipt and is then left out.
    Json veri{{"neden", neden.toStdString()}};
    if (!kalan.empty())
        veri["kalan"] = kalan;
    const QString onayAdi = metin(istek.alan("onay_kullanici")).trimmed();
    // For "yetki" an approver must be named, since the requester lacks the right. For the other
    // reasons a PIN alone is enough, and the requester stands as approver.
    if (pin.isEmpty() || (onayAdi.isEmpty() && neden == u"yetki"))
        return red(422, "ONAY_GEREKLI", mesaj, veri);
    // Without a name the requester's own record is checked. A user without the refund right who
    // tries this on a return without a receipt passes here but is stopped below with
    // ONAY_YETKISIZ.
    const Json *onaylayanKaydi = &istek.kullanici;
    if (!onayAdi.isEmpty()) {
        onaylayanKaydi = kullaniciBul(s, istek, onayAdi);
        if (!onaylayanKaydi)
            return red(422, "ONAY_KULLANICI_YOK", QStringLiteral("Onaylayan kullanıcı bulunamadı."));
    }
    // kasaHakkiVar judges the user inside a request, so a blank request is filled with the
    // approver's id and record. Passing istek would test the requester's right instead.
    DemoIstek onayIstegi;
    onayIstegi.kullaniciId = onaylayanKaydi->value("id", Json(0)).get<qint64>();
    onayIstegi.kullanici = *onaylayanKaydi;
    if (!kasaHakkiVar(onayIstegi, KasaHakki::iade))
        return red(422, "ONAY_YETKISIZ", QStringLiteral("Onaylayan kullanıcının iade yetkisi yok."));
    const Json pinler = s.veri().belge(QStringLiteral("kasa/iade_onay")).value("pinler", Json::object());
    // PINs are keyed by the user id written as text, so user 7 is looked up under "7".
    const std::string anahtar = std::to_string(*onayIstegi.kullaniciId);
    if (!pinler.contains(anahtar))
        return red(422, "PIN_YOK", QStringLiteral("Onaylayanın kasa PIN'i tanımlı değil."));
    if (metin(pinler[anahtar]) != pin)
        return red(422, "PIN_HATALI", QStringLiteral("PIN hatalı."));
    // Set only after every check has passed, so a refused approval leaves the caller's name empty.
    onaylayan = metin(onaylayanKaydi->value("name", Json()));
    return std::nullopt;
}

// Works in two stages. Items, payment split and approval are checked first, and each refusal
// returns before any booking; only then are the receipt, stock and new return receipt written.
// Keep new checks ahead of the booking, or a refused request could leave half a return behind.
// kaydet runs this through idempotent and hands the PIN over separately.
DemoYanit iadeYap(DemoSunucu &s, const DemoIstek &istek, const QString &pin) {
    const Json items = istek.alan("items");
    if (!items.is_array() || items.empty())
        return red(422, "IADE_BOS", QStringLiteral("İade edilecek kalem yok."));
    const QString fisNo = metin(istek.alan("fis_no")).trimmed();
    const qint64 satisId = tamSayi(istek.alan("satis_id"));
    // A return counts as having no receipt only when neither a receipt number nor a positive sale
    // id came.
    const bool fissiz = fisNo.isEmpty() && satisId <= 0;

    Json *fis = nullptr;
    if (!fissiz) {
        // Only receipts of kind "satis" qualify, so a return can't itself be returned. A sale id,
        // when given, decides alone and "fis_no" is ignored.
        for (Json &f : fisler(s))
            if (f.value("tip", "") == "satis" && (satisId > 0 ? f.value("id", Json(0)) == Json(satisId)
                                                              : metin(f.value("sale_no", Json())) == fisNo))
                fis = &f;
        if (!fis)
            return red(404, "FIS_YOK", QStringLiteral("Satış fişi bulunamadı."));
    }
    Iade iade;
    // These helpers collect pointers and amounts without booking anything, so one bad item refuses
    // the whole return with quantities and stock as they were.
    if (std::optional<DemoYanit> r =
            fissiz ? fissizKalemler(s, items, iade) : fisliKalemler(s, *fis, items, iade))
        return *r;
    // Adding rounded amounts can still leave binary noise, which is removed before the total is
    // compared and stored.
    iade.toplam = yuvarla(iade.toplam);

    // How the money goes back.
    const QString istenenTip = metin(istek.alan("payment_method"));
    const QMap<QString, double> kalan = fis ? kalanlar(*fis) : QMap<QString, double>();
    bool nakitYerine = false;
    std::vector<std::pair<QString, double>> odemeler;
    if (fissiz) {
        odemeler.emplace_back(QStringLiteral("nakit"), iade.toplam);
    } else if (!istenenTip.isEmpty()) {
        if (std::find(std::begin(kTipler), std::end(kTipler), istenenTip.toStdString()) == std::end(kTipler))
            return red(422, "ODEME_GECERSIZ", QStringLiteral("Bilinmeyen ödeme tipi."),
                       Json{{"kalan", kalanJson(kalan)}});
        // A type the sale was not paid with has 0 left. Cash may exceed its remainder, but then
        // needs approval: with 30 in cash and 70 by card, a cash return of 50 sets nakitYerine.
        // The 0.005 allows for rounding.
        if (iade.toplam > kalan.value(istenenTip) + 0.005) {
            if (istenenTip != u"nakit")
                return red(422, "ODEME_GECERSIZ",
                           QStringLiteral("Bu ödeme tipiyle en çok %1 ₺ iade edilebilir.")
                               .arg(kalan.value(istenenTip), 0, 'f', 2),
                           Json{{"kalan", kalanJson(kalan)}});
            nakitYerine = true;
        }
        odemeler.emplace_back(istenenTip, iade.toplam);
    } else {
        // Without a chosen method the total follows the sale's payments in their order: for 30 in
        // cash then 70 by card, a return of 50 becomes 30 cash and 20 card.
        double kalanTutar = iade.toplam;
        for (const Json &o : fis->value("payments", Json::array())) {
            const QString tip = metin(o.value("type", Json()));
            const double pay = std::min(kalanTutar, kalan.value(tip));
            // kalan already holds the sum per type, so a second payment of the same type is
            // skipped; it would otherwise draw on the same remainder twice. Shares up to 0.004 are
            // treated as rounding residue.
            if (pay > 0.004 && std::none_of(odemeler.begin(), odemeler.end(),
                                            [&](const auto &x) { return x.first == tip; })) {
                odemeler.emplace_back(tip, yuvarla(pay));
                kalanTutar = yuvarla(kalanTutar - pay);
            }
        }
        if (kalanTutar > 0.004)
            odemeler.emplace_back(QStringLiteral("nakit"), kalanTutar);
    }

    const bool yetkili = kasaHakkiVar(istek, KasaHakki::iade);
    QString onaylayan;
    // When several reasons apply, only the first is reported: no receipt, then the missing right,
    // then cash in place of another payment. This is the last check before writing starts.
    if (fissiz || !yetkili || nakitYerine) {
        const QString neden = fissiz     ? QStringLiteral("fissiz")
                              : !yetkili ? QStringLiteral("yetki")
                                         : QStringLiteral("nakit_yerine");
        if (std::optional<DemoYanit> r =
                onayDenetle(s, istek, neden, pin, fis ? kalanJson(kalan) : Json(), onaylayan))
            return *r;
    }

    // Booked: refundable quantities, the sale's refunded money, the stock, the return receipt.
    Json satirlar = Json::array(), fisKalemleri = Json::array();
    // Writes through the pointers gathered during the checks. "iade_edilen" grows in the base unit
    // and "stock" in the product's unit, which is why each Kalem carries both quantities.
    for (const Kalem &k : iade.kalemler) {
        for (const auto &[sat, pay] : k.satirlar)
            (*sat)["iade_edilen"] = miktarYuvarla(sayi(sat->value("iade_edilen", Json())) + pay);
        if (k.urun)
            (*k.urun)["stock"] = miktarYuvarla(sayi(k.urun->value("stock", Json())) + k.stok);
        // Line numbers start at 1. The unit price is worked back from the amount, so 10 for 0.25
        // kg shows 40, and "taban_birim" equals "unit" because miktar is already expressed in it.
        satirlar.push_back({{"line_id", qint64(satirlar.size()) + 1},
                            {"product_id", k.urun ? k.urun->value("id", Json(0)) : Json(0)},
                            {"name", k.ad.toStdString()},
                            {"quantity", miktarYuvarla(k.miktar)},
                            {"unit", k.birim.toStdString()},
                            {"taban_birim", k.birim.toStdString()},
                            {"price", k.miktar > 0 ? yuvarla(k.tutar / k.miktar) : 0.0},
                            {"total", k.tutar},
                            {"iade_edilen", 0}});
        fisKalemleri.push_back({{"ad", k.ad.toStdString()},
                                {"miktar", miktarYuvarla(k.miktar)},
                                {"birim", k.birim.toStdString()},
                                {"birim_fiyat", k.miktar > 0 ? yuvarla(k.tutar / k.miktar) : 0.0},
                                {"tutar", k.tutar}});
    }
    // The same split in three lists: for the reply, for the printable receipt, and for the stored
    // record, whose "type" and "amount" keys are those kalanlar reads on a sale.
    Json odemeJson = Json::array(), fisOdemeleri = Json::array(), kayitOdemeleri = Json::array();
    for (const auto &[tip, tutar] : odemeler) {
        odemeJson.push_back({{"tip", tip.toStdString()}, {"tutar", tutar}});
        fisOdemeleri.push_back({{"tip", tip.toStdString()}, {"tutar", tutar}});
        kayitOdemeleri.push_back({{"type", tip.toStdString()}, {"amount", tutar}});
    }
    if (fis) {
        // Indexing creates a null entry on the first return of this sale, which is then made an
        // object. Later returns add to it, so 20 and then 15 in cash read as 35 when kalanlar next
        // runs.
        Json &iadeOdemeleri = (*fis)["iade_odemeleri"];
        if (!iadeOdemeleri.is_object())
            iadeOdemeleri = Json::object();
        for (const auto &[tip, tutar] : odemeler)
            iadeOdemeleri[tip.toStdString()] =
                yuvarla(sayi(iadeOdemeleri.value(tip.toStdString(), Json(0))) + tutar);
    }

    // The id and number are drawn only now, so a refused request uses up neither.
    const qint64 id = yeniFisId(s);
    // Pads the counter to five digits: 42 gives "I-00042".
    const std::string no =
        QStringLiteral("I-%1").arg(sayacArtir(s, "iade"), 5, 10, QLatin1Char('0')).toStdString();
    const std::string tarih = simdiMetni().toStdString();
    // Names the payment type when there is exactly one, and "karma" otherwise.
    const std::string yontem =
        odemeler.size() == 1 ? odemeler.front().first.toStdString() : std::string("karma");
    // The printable receipt, used twice: in the reply and under "fis" in the stored record.
    Json fisNesnesi{{"tur", "iade"},
                    {"fis_no", no},
                    {"tarih", tarih},
                    {"kasiyer", istek.kullanici.value("name", "")},
                    {"kalemler", fisKalemleri},
                    {"toplam", iade.toplam},
                    {"odemeler", fisOdemeleri},
                    {"alt_satirlar", Json::array({"Mali değeri yoktur."})}};
    // Json::array is spelled out because a bare braced pair starting with a text would be taken
    // for an object entry instead of a two-element row.
    if (fis)
        fisNesnesi["bilgiler"] = Json::array({Json::array({"Asıl fiş", fis->value("sale_no", Json(""))})});
    Json iadeNesnesi{{"id", id},
                     {"satis_no", no},
                     {"toplam", iade.toplam},
                     {"odeme_tipi", yontem},
                     {"odemeler", odemeJson},
                     {"nakit_yerine", nakitYerine}};
    if (!onaylayan.isEmpty())
        iadeNesnesi["onay"] = Json{{"ad", onaylayan.toStdString()}};
    // Adding to the list can move its elements, so fis must not be used after this call; its id is
    // read while the new record is being built. Amounts are stored as positive numbers, and "tip"
    // alone marks them as money going out, as kasa_istatistik.cpp relies on.
    fisler(s).push_back({{"id", id},
                         {"sale_no", no},
                         {"tip", "iade"},
                         {"islem_id", istek.alan("islem_id")},
                         {"asil_satis_id", fis ? fis->value("id", Json(0)) : Json(0)},
                         {"kullanici", istek.kullaniciId.value_or(0)},
                         {"kullanici_adi", istek.kullanici.value("name", "")},
                         {"kasa_id", istek.alan("kasa_id")},
                         {"created_at", tarih},
                         {"subtotal", iade.toplam},
                         {"discount", 0},
                         {"tax", 0},
                         {"total", iade.toplam},
                         {"change", 0},
                         {"payment_method", yontem},
                         {"notlar", istek.alan("note").is_string() ? istek.alan("note") : Json("")},
                         {"lines", satirlar},
                         {"payments", kayitOdemeleri},
                         {"fis", fisNesnesi}});
    // "tekrar" is false here; the route in kaydet turns it to true when the request repeats an
    // earlier return.
    return zarfBasari(
        Json{{"iade", iadeNesnesi}, {"fis", fisNesnesi}, {"iade_tutari", iade.toplam}, {"tekrar", false}},
        QStringLiteral("İade kaydedildi."));
}

} // namespace

// The handlers keep a plain pointer to the server, so the server must outlive them.
void kaydet(DemoSunucu &sunucu) {
    DemoSunucu *s = &sunucu;
    // The PIN travels beside the request, never inside the body the server keeps for the id.
    auto pin = std::make_shared<QString>();
    // The lambda reads the shared PIN when it is called, not when it is registered, so the route
    // must fill it before calling yaz.
    DemoIsleyici yaz = idempotent(sunucu, QStringLiteral("iade"), QStringLiteral("İade kaydedildi."),
                                  [s, pin](const DemoIstek &istek) { return iadeYap(*s, istek, *pin); });
    // Only till access is demanded at the door. The refund right is examined in iadeYap, because a
    // user without it may still make a return with a manager's approval.
    sunucu.yol("POST", "/kasa/refund", kasaYetkili(KasaHakki::erisim, [s, pin, yaz](const DemoIstek &istek) {
                   DemoIstek temiz = istek;
                   *pin = metin(istek.alan("onay_pin")).trimmed();
                   // The PIN is taken out of the parsed body, and the raw body, which still holds
                   // it as text, is emptied below. Removing just one of them would leave a copy in
                   // the request passed on.
                   if (temiz.govdeJson.is_object())
                       temiz.govdeJson.erase("onay_pin");
                   temiz.govde.clear();
                   // Must come before yaz: afterwards a first-time return could be found under its
                   // own id and be reported as a repeat.
                   const Json *onceki = kayitliIslem(*s, metin(istek.alan("islem_id")));
                   const bool tekrar = onceki && metin(onceki->value("tur", Json())) == u"iade";
                   DemoYanit yanit = yaz(temiz);
                   // Cleared straight after the call, so the PIN doesn't linger into the next
                   // request.
                   pin->clear();
                   // Only a successful reply with a data object is marked; a refusal goes out
                   // unchanged.
                   if (tekrar && yanit.durum < 400 && yanit.govde.is_object() &&
                       yanit.govde.value("data", Json()).is_object())
                       yanit.govde["data"]["tekrar"] = true;
                   return yanit;
               }));

    sunucu.kokYol("GET", "/_demo/kasa/iadeler", [s](const DemoIstek &) {
        Json iadeler = Json::array();
        for (const Json &f : fisler(*s))
            if (f.value("tip", "") == "iade" && f.contains("islem_id"))
                iadeler.push_back({{"islem_id", f["islem_id"]},
                                   {"id", f["id"]},
                                   {"sale_no", f["sale_no"]},
                                   {"total", f["total"]},
                                   {"asil_satis_id", f["asil_satis_id"]}});
        // Counted before the list is moved into the reply, since a moved-from array can't be
        // relied on for its size.
        const auto adet = iadeler.size();
        return zarfBasari(Json{{"iadeler", std::move(iadeler)}, {"adet", adet}});
    });
}

} // namespace tarvix::demo::kasa_iade
