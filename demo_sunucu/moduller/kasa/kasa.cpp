// The till of the demo company: its start-up payload per user (tills "Merkez Kasa" and "Kasa 2",
// scale prefixes, receipt settings, the user's till rights), the settings reads, the sale
// (POST "/kasa/complete") with the outcome query of every idempotent till write, and GET
// "/_demo/kasa/satislar", the sales recorded so far. Returns, the day-end close, history and the
// back office live in the other files of this folder.
// Every till write and management call checks the user's right first (kasa_yetkisi.h) and
// refuses with 403 "KASA_YETKI", whatever the client showed. A write is recorded once per
// transaction id: the same id again gives the first answer back.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/kasa/kasa_ortak.h"
#include "demo_sunucu/moduller/kasa/kasa_yetkisi.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QDateTime>

#include <cmath>
#include <vector>

namespace tarvix::demo::kasa {

namespace {

// The product's id goes into the answer's data, so the till can tell which line of the cart was
// refused.
DemoYanit kalemHatasi(int durum, const char *kod, const QString &mesaj, const Json &urunId) {
    return zarfHata(durum, mesaj, Json{{"code", kod}, {"data", {{"stok_kart_id", urunId}}}});
}

// The pointer leads into the stored catalogue itself, so writing through it changes the product's
// stock. It holds only while the "urunler" array is not resized. An id that is not an integer
// finds nothing.
Json *urunBul(Json &katalog, const Json &id) {
    if (!katalog.is_object() || !katalog.contains("urunler") || !id.is_number_integer())
        return nullptr;
    for (Json &u : katalog["urunler"])
        if (u.value("id", Json(0)) == id)
            return &u;
    return nullptr;
}

// One sale: priced here from the catalogue, refused when a line cannot be sold or the total the
// till showed differs, recorded once per transaction id.
DemoYanit satisYap(DemoSunucu &s, const DemoIstek &istek) {
    if (std::optional<DemoYanit> red = islemIdReddi(istek))
        return *red;
    const QString id = metin(istek.alan("islem_id"));
    // The body as text, kept with the answer so that a repeated id can be told from the same id
    // used for a different sale.
    const std::string govde = kimliksiz(istek.govdeJson);
    const qint64 simdi = demoSimdiMs();
    // A known id is settled here, before the cart is looked at, so a resend takes no stock and
    // gets no new number. Another kind of record or another body is a conflict, and only an exact
    // repeat gets the first answer.
    if (const Json *kayit = kayitliIslem(s, id)) {
        if (metin(kayit->value("tur", Json())) != u"satis" || kayit->value("govde", Json()) != Json(govde))
            return zarfHata(409, QStringLiteral("Bu işlem numarasıyla başka bir kayıt var."),
                            Json{{"code", "ISLEM_ID_CAKISMA"}});
        // The ready time is the moment of the sale plus the delay of its answer. With a delay of
        // 3000 ms, a resend after 1000 ms is told to wait and one after 3000 ms gets the answer.
        if (simdi < kayit->value("hazir_ms", Json(0)).get<qint64>())
            return zarfHata(409, QStringLiteral("Bu satış hâlâ işleniyor; biraz sonra sorun."),
                            Json{{"code", "ISLEM_SURUYOR"}, {"data", {{"sebep", "devam_ediyor"}}}});
        // This is a copy: the mark is set for this reply only and the stored answer keeps "tekrar"
        // as false.
        Json yanit = kayit->value("yanit", Json());
        yanit["tekrar"] = true;
        return zarfBasari(std::move(yanit), QStringLiteral("Satış daha önce kaydedildi."));
    }

    const Json kalemler = istek.alan("items");
    if (!kalemler.is_array() || kalemler.empty())
        return zarfHata(422, QStringLiteral("Sepet boş."), Json{{"code", "SEPET_BOS"}});
    Json &katalog = s.veri().belge(QStringLiteral("kasa/urunler"));
    Json fisKalemleri = Json::array();
    Json satirlar = Json::array();
    // Deductions are collected first and applied after the last check, so a cart refused at its
    // third line has not taken stock for the first two.
    std::vector<std::pair<Json *, double>> dusulecek;
    double araToplam = 0;
    for (const Json &kalem : kalemler) {
        const Json urunId = kalem.value("product_id", Json());
        const double miktar = sayi(kalem.value("quantity", Json()));
        Json *urun = urunBul(katalog, urunId);
        // A quantity of zero or less gets the same refusal as an unknown product.
        if (!urun || miktar <= 0)
            return kalemHatasi(422, "URUN_YOK", QStringLiteral("Ürün bulunamadı."), urunId);
        const QString ad = metin(urun->value("title", Json()));
        // A product without this flag counts as open for sale, and likewise as priced in the next
        // check.
        if (!urun->value("satisa_acik", true))
            return kalemHatasi(422, "SATISA_KAPALI", ad + QStringLiteral(" satışa kapalı."), urunId);
        if (!urun->value("fiyat_tanimli", true))
            return kalemHatasi(422, "FIYAT_TANIMSIZ", ad + QStringLiteral(" için fiyat tanımlı değil."),
                               urunId);
        // The small allowance absorbs floating-point residue: 1.0 - 0.9 leaves slightly less than
        // 0.1, and a sale of 0.1 must still pass.
        if (sayi(urun->value("stock", Json())) + 1e-9 < miktar)
            return kalemHatasi(422, "STOK_YETERSIZ", ad + QStringLiteral(" için stok yetersiz."), urunId);
        const double fiyat = sayi(urun->value("price", Json()));
        // Each line is rounded before it is added, so the subtotal is the sum of the amounts
        // printed on the receipt. The price comes from the catalogue, not from the request.
        const double tutar = yuvarla(fiyat * miktar);
        araToplam += tutar;
        dusulecek.emplace_back(urun, miktar);
        // Line ids start at 1, because the size is read before the line is added. These rows go
        // into the sale's record and start with nothing returned, while fisKalemleri holds the
        // shorter form for the receipt.
        satirlar.push_back({{"line_id", qint64(satirlar.size()) + 1},
                            {"product_id", urunId},
                            {"name", ad.toStdString()},
                            {"quantity", miktar},
                            {"unit", urun->value("unit", "Adet")},
                            {"taban_birim", urun->value("unit", "Adet")},
                            {"price", fiyat},
                            {"total", tutar},
                            {"iade_edilen", 0}});
        fisKalemleri.push_back({{"ad", ad.toStdString()},
                                {"miktar", miktar},
                                {"birim", urun->value("unit", "Adet")},
                                {"birim_fiyat", fiyat},
                                {"tutar", tutar}});
    }
    const double indirim = yuvarla(sayi(istek.alan("discount")));
    const double toplam = yuvarla(araToplam - indirim);
    const Json beklenen = istek.alan("expected_total");
    // The till's total is compared only when it is a number. Half a hundredth is allowed for
    // rounding, so 100.00 against 100.01 is refused and the new total goes back with the refusal.
    // Nothing has been changed yet at this point.
    if (beklenen.is_number() && std::abs(beklenen.get<double>() - toplam) > 0.005)
        return zarfHata(409, QStringLiteral("Satış tutarı değişti; yeni tutar %1 ₺.").arg(toplam, 0, 'f', 2),
                        Json{{"code", "TUTAR_DEGISTI"}, {"data", {{"toplam", toplam}}}});

    // No check below refuses the sale any more. The stock is read again for each deduction, so two
    // lines of the same product are both taken off.
    for (auto &[urun, miktar] : dusulecek)
        (*urun)["stock"] = sayi(urun->value("stock", Json())) - miktar;
    const qint64 satisId = yeniFisId(s);
    // Padded to six digits: id 42 becomes "S-000042". A longer id is written in full.
    const std::string no = QStringLiteral("S-%1").arg(satisId, 6, 10, QLatin1Char('0')).toStdString();
    const std::string tarih = simdiMetni().toStdString();
    const Json odemeler = istek.alan("payments").is_array() ? istek.alan("payments") : Json::array();
    double odenen = 0;
    // The sum handed over counts before the amount due, because change can arise only from the
    // former.
    for (const Json &o : odemeler)
        odenen += sayi(o.value("received", o.value("amount", Json(0))));
    // For a total of 87.50 and 100 received the change is 12.50. A payment below the total gives
    // 0, not a negative change.
    const double paraUstu = std::max(0.0, yuvarla(odenen - toplam));
    // A single payment gives its own type, or "nakit" if it names none. Several payments, and also
    // an empty list, are recorded as "karma".
    const Json yontem = odemeler.size() == 1 ? odemeler[0].value("type", Json("nakit")) : Json("karma");
    Json yanit{{"sale_id", satisId},
               {"sale_no", no},
               {"total", toplam},
               {"discount", indirim},
               {"change", paraUstu},
               {"payment_method", yontem},
               {"created_at", tarih},
               {"tekrar", false},
               {"fis",
                {{"fis_no", no},
                 {"tarih", tarih},
                 {"kasiyer", istek.kullanici.value("name", "")},
                 {"kalemler", fisKalemleri},
                 {"indirim", indirim},
                 {"toplam", toplam},
                 {"odemeler", odemeler},
                 {"para_ustu", paraUstu}}}};
    // Stored with the body and the ready time that the check at the top reads on a resend.
    islemKaydet(s, id, QStringLiteral("satis"), yanit, govde, simdi + istek.yanitGecikmesiMs);
    fisler(s).push_back({{"id", satisId},
                         {"sale_no", no},
                         {"tip", "satis"},
                         {"islem_id", id.toStdString()},
                         {"kullanici", istek.kullaniciId.value_or(0)},
                         {"kullanici_adi", istek.kullanici.value("name", "")},
                         {"kasa_id", istek.alan("kasa_id")},
                         {"created_at", tarih},
                         {"subtotal", yuvarla(araToplam)},
                         {"discount", indirim},
                         {"tax", 0},
                         {"total", toplam},
                         {"change", paraUstu},
                         {"payment_method", yontem},
                         {"notlar", istek.alan("note").is_string() ? istek.alan("note") : Json("")},
                         {"lines", satirlar},
                         {"payments", odemeler},
                         {"fis", yanit["fis"]}});
    // The answer is moved out only here, since the transaction record and the receipt's "fis"
    // above still read it.
    return zarfBasari(std::move(yanit), QStringLiteral("Satış kaydedildi."));
}

// Tells the till what it may offer. The routes do not rely on this and test the right themselves
// through kasaYetkili.
Json yetkiler(const DemoIstek &istek) {
    return Json{{"sell", kasaHakkiVar(istek, KasaHakki::satis)},
                {"refund", kasaHakkiVar(istek, KasaHakki::iade)},
                {"day_close", kasaHakkiVar(istek, KasaHakki::gunSonu)},
                {"reports", kasaHakkiVar(istek, KasaHakki::rapor)},
                {"manage", kasaHakkiVar(istek, KasaHakki::yonetim)}};
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    DemoSunucu *s = &sunucu;

    sunucu.yol("GET", "/kasa/baslangic", kasaYetkili(KasaHakki::erisim, [s](const DemoIstek &istek) {
                   // A copy of the stored document, so that one user's name and rights do not end
                   // up in the data every till starts from.
                   Json veri = s->veri().belge(QStringLiteral("kasa/baslangic"));
                   if (!veri.is_object())
                       veri = Json::object();
                   // The user's id is read without a check, so this handler counts on a signed-in
                   // user. About the PIN the till learns only whether one is set.
                   veri["kullanici"] =
                       Json{{"id", *istek.kullaniciId},
                            {"ad", istek.kullanici.value("name", "")},
                            {"pin_tanimli", s->veri()
                                                .belge(QStringLiteral("kasa/pinler"))
                                                .contains(std::to_string(*istek.kullaniciId))}};
                   veri["yetkiler"] = yetkiler(istek);
                   return zarfBasari(std::move(veri));
               }));

    sunucu.yol("GET", "/kasa/ayarlar/:tur", kasaYetkili(KasaHakki::erisim, [s](const DemoIstek &istek) {
                   const Json &baslangic = s->veri().belge(QStringLiteral("kasa/baslangic"));
                   const QString tur = istek.parametre(QStringLiteral("tur"));
                   const char *anahtar = tur == u"fis"      ? "fis_ayarlari"
                                         : tur == u"barkod" ? "satis_kurallari"
                                                            : nullptr;
                   // The two known kinds are keys inside the start-up document. A known kind that
                   // is not stored gives an empty object, and an unknown kind gives 404.
                   if (!anahtar)
                       return zarfHata(404, QStringLiteral("Böyle bir kasa ayarı yok."));
                   const Json ayarlar =
                       baslangic.is_object() ? baslangic.value(anahtar, Json::object()) : Json::object();
                   return zarfBasari(Json{{"ayarlar", ayarlar}});
               }));

    sunucu.yol("POST", "/kasa/complete",
               kasaYetkili(KasaHakki::satis, [s](const DemoIstek &istek) { return satisYap(*s, istek); }));

    // The sales made through the API (not the demo history), for the fault tests.
    sunucu.kokYol("GET", "/_demo/kasa/satislar", [s](const DemoIstek &) {
        Json satislar = Json::array();
        // satisYap stores "islem_id" with each sale, and that key is what marks the ones to list.
        for (const Json &f : fisler(*s))
            if (f.value("tip", "") == "satis" && f.contains("islem_id"))
                satislar.push_back({{"islem_id", f["islem_id"]},
                                    {"sale_id", f["id"]},
                                    {"sale_no", f["sale_no"]},
                                    {"total", f["total"]},
                                    {"kullanici", f["kullanici"]},
                                    {"created_at", f["created_at"]}});
        // Counted before the array is moved into the answer, where it would already be empty.
        const auto adet = satislar.size();
        return zarfBasari(Json{{"satislar", std::move(satislar)}, {"adet", adet}});
    });

    sunucu.yol("GET", "/kasa/islem", kasaYetkili(KasaHakki::erisim, [s](const DemoIstek &istek) {
                   const QString id = istek.sorguDegeri(QStringLiteral("islem_id"));
                   if (!islemIdGecerli(id))
                       return zarfHata(422, QStringLiteral("Geçersiz işlem numarası."),
                                       Json{{"code", "ISLEM_ID_GECERSIZ"}});
                   const Json *kayit = kayitliIslem(*s, id);
                   // "yok" tells the till that nothing was recorded under this id, so it can send
                   // the sale again with the same one. An id of the wrong form is refused above,
                   // so it is not mistaken for an unrecorded sale.
                   if (!kayit)
                       return zarfBasari(Json{{"durum", "yok"}});
                   Json veri{{"durum", "tamamlandi"},
                             {"tur", kayit->value("tur", Json())},
                             {"yanit", kayit->value("yanit", Json())}};
                   // A sale's id is repeated at the top level, so the till need not look into the
                   // answer for it.
                   if (veri["tur"] == "satis")
                       veri["satis_id"] = veri["yanit"].value("sale_id", Json(0));
                   return zarfBasari(std::move(veri));
               }));
}

} // namespace tarvix::demo::kasa
