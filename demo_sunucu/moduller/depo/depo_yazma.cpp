// The warehouse's writes. Each one needs the warehouse write right (403 without it) and answers a
// repeated operation id with its first answer, changing nothing (depoYazma).
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/depo/depo_durumu.h"
#include "demo_sunucu/demo_veri.h"

#include <QDateTime>

#include <cmath>
#include <optional>
#include <utility>

namespace tarvix::demo::depo {

namespace {

// The two types that take stock out. hareketKaydet asks this twice, once to require a reason and
// once to choose the sign; the other two types it accepts, "giris" and "iade", add to the balance.
bool cikisTipi(const QString &tip) {
    return tip == u"cikis" || tip == u"fire";
}

// A refusal of one field of the body, named under "errors" as the server names them.
DemoYanit alanReddi(const char *alan, const QString &mesaj) {
    // The message goes out twice, as the envelope's own text and under data.errors with the
    // field's name, so a form can place it beside the right input.
    return zarfHata(422, mesaj, Json{{"data", {{"errors", {{alan, std8(mesaj)}}}}}});
}

// Trimming here means a field holding nothing but blanks fails the isEmpty checks in the same way
// as an empty one.
QString trimMetin(const DemoIstek &istek, const char *alan) {
    return dMetin(istek.alan(alan)).trimmed();
}

// A project or an issue place by name: an existing one of the same name is given back.
DemoYanit adliKayit(Json &liste, qint64 &sonId, const DemoIstek &istek, const QString &bosMesaj) {
    const QString ad = trimMetin(istek, "ad");
    if (ad.isEmpty())
        return zarfHata(422, bosMesaj);
    // Names are compared without regard to case, and a match is a success that returns the stored
    // record with its stored spelling. Posting "SAHA" when "Saha" exists gives back "Saha", and no
    // id is used up.
    for (const Json &o : liste)
        if (dMetin(o.value("ad", Json())).compare(ad, Qt::CaseInsensitive) == 0)
            return zarfBasari(o, QStringLiteral("Zaten kayıtlı."));
    // The counter moves only after both checks, and it belongs to the caller's list, so projects
    // and issue places are numbered apart.
    Json yeni{{"id", ++sonId}, {"ad", std8(ad)}};
    liste.push_back(yeni);
    return zarfBasari(yeni, QStringLiteral("Kaydedildi."));
}

// The demo invoice the barcode station picked: its number and account, none when it is unknown.
std::optional<std::pair<QString, qint64>> eFatura(const DemoVeri *veri, qint64 id) {
    // A caller without demo data passes null, and an id of zero or less stands for no invoice
    // picked; in both cases the movement goes on without one.
    if (!veri || id <= 0)
        return std::nullopt;
    const Json *f = veri->kayit(QStringLiteral("faturalar"), Json(id));
    if (!f)
        return std::nullopt;
    return std::pair{dMetin(f->value("no", Json())), dTam(f->value("cari_id", Json()))};
}

// Every refusal comes before the first change to the card, so a refused movement leaves balance,
// cost and history as they were. Keep new checks above the cost update, which is the first write.
DemoYanit hareketKaydet(DepoDurumu &d, const DemoIstek &istek, const DemoVeri *veri = nullptr) {
    Json *kart = d.kart(dTam(istek.alan("kart_id")));
    if (!kart)
        return alanReddi("kart_id", QStringLiteral("Ürün kartı bulunamadı."));
    const QString tip = trimMetin(istek, "tip");
    if (tip != u"giris" && tip != u"cikis" && tip != u"fire" && tip != u"iade")
        return zarfHata(422, QStringLiteral("Geçersiz hareket tipi."));
    const double miktar = dSayi(istek.alan("miktar"));
    // Written as a negated comparison so that a NaN is refused as well; "miktar <= 0" would let it
    // through, since each comparison with NaN is false.
    if (!(miktar > 0))
        return alanReddi("miktar", QStringLiteral("Miktar sıfırdan büyük olmalı."));
    const QString neden = trimMetin(istek, "neden");
    if (cikisTipi(tip) && neden.isEmpty())
        return alanReddi("neden", QStringLiteral("Çıkış nedeni zorunludur."));
    const Json depoAlani = istek.alan("depo_id");
    // A request that names no warehouse uses the first in the list. With an empty list a null
    // value is converted instead, and the lookup below decides whether that is a warehouse.
    const qint64 depoId = depoAlani.is_null()
                              ? dTam(d.depolar.empty() ? Json() : d.depolar[0].value("id", Json()))
                              : dTam(depoAlani);
    if (!d.depo(depoId))
        return alanReddi("depo_id", QStringLiteral("Depo bulunamadı."));
    const qint64 lokasyonId = dTam(istek.alan("lokasyon_id"));
    const Json *lokasyon = lokasyonId > 0 ? d.lokasyon(lokasyonId) : nullptr;
    // The location is optional, and zero or less means none. One that is given must exist and
    // belong to the chosen warehouse, or the stock would be booked in one place and shelved in
    // another.
    if (lokasyonId > 0 && (!lokasyon || dTam(lokasyon->value("depo_id", Json())) != depoId))
        return alanReddi("lokasyon_id", QStringLiteral("Lokasyon bu depoya ait değil."));
    const double onceki = DepoDurumu::bakiye(*kart, depoId);
    // Rounding to four decimals keeps binary fractions out of the stored balance. Taking 0.1 from
    // 0.3 gives 0.19999999999999998, which is stored as 0.2, so taking 0.2 next ends at exactly
    // zero and is not refused as below zero.
    const double sonraki = std::round((cikisTipi(tip) ? onceki - miktar : onceki + miktar) * 10000) / 10000;
    // The barcode station asks its user before stock goes below zero; other entries are refused.
    const bool istasyon = dMetin(istek.alan("kaynak")) == u"istasyon";
    if (sonraki < 0 && !istasyon)
        return alanReddi("miktar", QStringLiteral("Depoda yeterli stok yok (mevcut: %1).").arg(onceki));
    QString faturaNo = trimMetin(istek, "belge_no");
    qint64 cariId = dTam(istek.alan("cari_id"));
    // What the user typed wins over the invoice. Number and account are filled separately, so a
    // typed number with no account still takes the account from the invoice.
    if (const auto fatura = eFatura(veri, dTam(istek.alan("e_fatura_id")))) {
        if (faturaNo.isEmpty())
            faturaNo = fatura->first;
        if (cariId <= 0)
            cariId = fatura->second;
    }
    // Goods in may make the entered purchase price (net of VAT when it was entered with VAT) the
    // card's cost.
    if (tip == u"giris" && dMetin(istek.alan("maliyet_guncelle")) == u"1" &&
        !istek.alan("birim_maliyet").is_null()) {
        double net = dSayi(istek.alan("birim_maliyet"));
        const double kdv = dSayi(istek.alan("kdv_orani"));
        // The rate is a percentage: 120 entered with 20 percent VAT becomes 120 / 1.2 = 100. A
        // rate of zero leaves the price as it is.
        if (dMetin(istek.alan("kdv_dahil")) == u"1" && kdv > 0)
            net /= 1 + kdv / 100;
        // A price of zero or less is passed over without refusing the movement, so the card keeps
        // its earlier cost. The stored cost has two decimals.
        if (net > 0)
            (*kart)["birim_maliyet"] = std::round(net * 100) / 100;
    }

    // The project is optional too, but an unknown id is not refused: the name just stays empty.
    // The movement stores the name and not the id.
    const qint64 projeId = dTam(istek.alan("proje_id"));
    QString projeAd;
    for (const Json &p : d.projeler)
        if (projeId > 0 && dTam(p.value("id", Json())) == projeId)
            projeAd = dMetin(p.value("ad", Json()));
    d.bakiyeKoy(*kart, depoId, sonraki);
    // The card's own location changes only when the request asks for it and a valid location was
    // given; otherwise the location is recorded on the movement alone.
    if (lokasyon && dMetin(istek.alan("lokasyon_karta")) == u"1")
        (*kart)["lokasyon_id"] = lokasyonId;
    // The balances before and after are stored with the movement, so the history can be shown
    // without adding up earlier entries. Both were computed before the card was changed.
    Json h{{"id", ++d.sonHareketId},
           {"hareket_tipi", std8(tip)},
           {"kart_id", (*kart)["id"]},
           {"depo_id", depoId},
           {"created_at", std8(depoSimdi())},
           {"miktar", miktar},
           {"onceki_miktar", onceki},
           {"sonraki_miktar", sonraki},
           {"kime_verildi", std8(trimMetin(istek, "kime_verildi"))},
           {"teslim_alan", std8(trimMetin(istek, "teslim_alan"))},
           {"verilis_nedeni", std8(neden)},
           {"aciklama", std8(trimMetin(istek, "aciklama"))},
           {"proje_ad", std8(projeAd)},
           {"fatura_no", std8(faturaNo)},
           {"cari_id", cariId > 0 ? Json(cariId) : Json()},
           {"kaynak", istasyon ? "istasyon" : "manuel"},
           {"kaynak_etiketi", istasyon ? "Barkod İstasyonu" : "Elle"},
           {"kaynak_referans", lokasyon ? lokasyon->value("kod", Json("")) : Json("")},
           {"lokasyon_id", lokasyonId},
           {"kullanici", istek.kullanici.is_object() ? istek.kullanici.value("name", Json("")) : Json("")}};
    // The operation the movement came with, so that a client that lost the answer finds it.
    const QByteArray islemId = istek.baslik("X-Istek-Kimligi").trimmed();
    // The key is left out altogether when no id came, because the listing under /_demo picks its
    // movements by whether the key is present.
    if (!islemId.isEmpty())
        h["islem_id"] = islemId.toStdString();
    // Inserted at the front, which keeps the history newest first.
    d.hareketler.insert(d.hareketler.begin(), h);
    // A short form of the movement for the answer. The card is sent whole beside it, with its new
    // balance, so the client need not ask for it again.
    const Json kayitli{{"saat", std8(demoSimdi().time().toString(QStringLiteral("HH:mm")))},
                       {"tip", std8(tip)},
                       {"kart_ad", (*kart)["ad"]},
                       {"miktar", miktar}};
    return zarfBasari({{"hareket", kayitli}, {"kart", *kart}}, QStringLiteral("Hareket kaydedildi."));
}

// Creates a location when the id is zero or less, else overwrites the one named. All checks on the
// texts come before the list is touched, so a refusal leaves no half-filled entry.
DemoYanit lokasyonKaydet(DepoDurumu &d, const DemoIstek &istek) {
    const qint64 id = dTam(istek.alan("id"));
    const qint64 depoId = dTam(istek.alan("depo_id"));
    if (!d.depo(depoId))
        return zarfHata(422, QStringLiteral("Depo bulunamadı."));
    const QString koridor = trimMetin(istek, "koridor");
    const QString raf = trimMetin(istek, "raf");
    const QString goz = trimMetin(istek, "goz");
    QString kod = trimMetin(istek, "kod");
    const QString ad = trimMetin(istek, "ad");
    if (koridor.isEmpty() && raf.isEmpty() && goz.isEmpty() && kod.isEmpty())
        return zarfHata(422, QStringLiteral("Koridor, raf, göz ya da koddan en az biri gerekli."));
    // Without a code of its own the location gets one from the parts that were filled in: aisle
    // "A", shelf "3" and no bin give "A-3".
    if (kod.isEmpty()) {
        QStringList parcalar;
        for (const QString &p : {koridor, raf, goz})
            if (!p.isEmpty())
                parcalar << p;
        kod = parcalar.join(u'-');
    }
    // A code is unique within its warehouse, not across warehouses. The record being edited is
    // skipped by its id, otherwise saving it with its code unchanged would clash with itself.
    for (const Json &l : d.lokasyonlar)
        if (dTam(l.value("depo_id", Json())) == depoId && dTam(l.value("id", Json())) != id &&
            dMetin(l.value("kod", Json())).compare(kod, Qt::CaseInsensitive) == 0)
            return zarfHata(409, QStringLiteral("Bu depoda %1 kodlu bir lokasyon zaten var.").arg(kod));
    Json *lokasyon = nullptr;
    if (id > 0) {
        lokasyon = d.lokasyon(id);
        if (!lokasyon)
            return zarfHata(404, QStringLiteral("Lokasyon bulunamadı."));
    } else {
        d.lokasyonlar.push_back({{"id", ++d.sonLokasyonId}, {"depo_id", depoId}});
        // The pointer into the list is taken after the append, since growing the list can move its
        // elements. Nothing is appended between here and the last use.
        lokasyon = &d.lokasyonlar.back();
    }
    Json &l = *lokasyon;
    l["depo_id"] = depoId;
    l["koridor"] = std8(koridor);
    l["raf"] = std8(raf);
    l["goz"] = std8(goz);
    l["kod"] = std8(kod);
    l["ad"] = std8(ad);
    return zarfBasari({{"lokasyon", l}}, QStringLiteral("Lokasyon kaydedildi."));
}

DemoYanit lokasyonSil(DepoDurumu &d, const DemoIstek &istek) {
    const qint64 id = dTam(istek.alan("id"));
    for (auto it = d.lokasyonlar.begin(); it != d.lokasyonlar.end(); ++it)
        if (dTam(it->value("id", Json())) == id) {
            // Erasing makes the iterator unusable, so the function returns at once and does not go
            // on with the loop.
            d.lokasyonlar.erase(it);
            return zarfBasari(nullptr, QStringLiteral("Lokasyon silindi."));
        }
    return zarfHata(404, QStringLiteral("Lokasyon bulunamadı."));
}

DemoYanit kartAlani(DepoDurumu &d, const DemoIstek &istek) {
    Json *kart = d.kart(dTam(istek.alan("kart_id")));
    if (!kart)
        return zarfHata(404, QStringLiteral("Ürün kartı bulunamadı."));
    // The field name comes from the request, so this check is what keeps the route from writing to
    // other fields of the card.
    if (dMetin(istek.alan("alan")) != u"durum")
        return zarfHata(422, QStringLiteral("Bu alan buradan değiştirilemez."));
    // Only "1" activates; any other value, a missing one included, makes the card passive.
    const bool aktif = dMetin(istek.alan("deger")) == u"1";
    (*kart)["durum"] = aktif ? 1 : 0;
    return zarfBasari(nullptr,
                      aktif ? QStringLiteral("Kart aktif edildi.") : QStringLiteral("Kart pasife alındı."));
}

DemoYanit kartBilgi(DepoDurumu &d, const DemoIstek &istek) {
    const qint64 id = dTam(istek.alan("kart_id"));
    Json *kart = d.kart(id);
    if (!kart)
        return zarfHata(404, QStringLiteral("Ürün kartı bulunamadı."));
    if (trimMetin(istek, "ad").isEmpty())
        return zarfHata(422, QStringLiteral("Ürün adı boş olamaz."));
    // A text field missing from the request keeps its value, while one sent blank is cleared. The
    // name cannot be cleared, as the check above has already refused a blank one.
    for (const char *alan : {"ad", "kod", "barkod", "stok_tipi", "birim", "kategori", "marka", "aciklama"})
        if (!istek.alan(alan).is_null())
            (*kart)[alan] = std8(trimMetin(istek, alan));
    // Measures work differently from the texts: a blank one is stored as null, which keeps "not
    // measured" apart from a real zero.
    for (const char *alan : {"en_cm", "boy_cm", "yukseklik_cm", "agirlik_kg", "desi"}) {
        const QString deger = trimMetin(istek, alan);
        (*kart)[alan] = deger.isEmpty() ? Json() : Json(dSayi(istek.alan(alan)));
    }
    (*kart)["desi_manuel"] = dMetin(istek.alan("desi_manuel")) == u"1";
    // The card's search key is renewed by position, after the new texts are in place; done
    // earlier, it would still reflect the old name and codes.
    d.anahtarYenile(d.kartSirasi.value(id));
    return zarfBasari(nullptr, QStringLiteral("Kart bilgileri kaydedildi."));
}

// Unlike kartBilgi, this writes all its fields on each call, so a client has to send the complete
// set of settings and not just the changed one.
DemoYanit kartAyarlar(DepoDurumu &d, const DemoIstek &istek) {
    Json *kart = d.kart(dTam(istek.alan("kart_id")));
    if (!kart)
        return zarfHata(404, QStringLiteral("Ürün kartı bulunamadı."));
    (*kart)["birim_maliyet"] = dSayi(istek.alan("birim_maliyet"));
    (*kart)["min_stok"] = dSayi(istek.alan("min_stok"));
    (*kart)["kdv_orani"] = dTam(istek.alan("kdv_orani"));
    // Currency codes are stored in capitals, "usd" as "USD", and a blank one falls back to TRY.
    const QString pb = trimMetin(istek, "para_birimi");
    (*kart)["para_birimi"] = std8(pb.isEmpty() ? QStringLiteral("TRY") : pb.toUpper());
    return zarfBasari(nullptr, QStringLiteral("Kart ayarları kaydedildi."));
}

DemoYanit depoKaydet(DepoDurumu &d, const DemoIstek &istek) {
    const qint64 id = dTam(istek.alan("id"));
    const QString ad = trimMetin(istek, "ad");
    if (ad.isEmpty())
        return alanReddi("ad", QStringLiteral("Depo adı boş olamaz."));
    Json *depo = nullptr;
    if (id > 0) {
        depo = d.depo(id);
        if (!depo)
            return zarfHata(404, QStringLiteral("Depo bulunamadı."));
    } else {
        // Appended only after the name was checked, with nothing but an id; the loop below fills
        // in the rest for new and existing warehouses alike.
        d.depolar.push_back({{"id", ++d.sonDepoId}});
        depo = &d.depolar.back();
    }
    for (const char *alan : {"ad", "kod", "sehir", "ilce", "adres", "sorumlu_kisi", "telefon"})
        (*depo)[alan] = std8(trimMetin(istek, alan));
    // A blank capacity becomes null, meaning no limit was stated, whereas a typed "0" stays the
    // number zero.
    const Json kapasite = istek.alan("kapasite_adet");
    (*depo)["kapasite_adet"] = dMetin(kapasite).trimmed().isEmpty() ? Json() : Json(dTam(kapasite));
    (*depo)["aktif"] = dTam(istek.alan("aktif")) == 1 ? 1 : 0;
    return zarfBasari({{"id", (*depo)["id"]}}, QStringLiteral("Depo kaydedildi."));
}

} // namespace

void yazmalariKaydet(DemoSunucu &sunucu, DepoDurumu &d) {
    // The handlers copy this pointer and run long after this function has returned, so the state
    // must outlive the server's routes.
    DepoDurumu *dp = &d;
    // Takes a plain function pointer, so it fits functions and lambdas without captures. The path
    // is used twice, for the route and for depoYazma, and passing it once keeps the two the same.
    const auto yazma = [&sunucu, dp](const char *yol, DemoYanit (*is)(DepoDurumu &, const DemoIstek &)) {
        sunucu.yol("POST", QString::fromLatin1(yol),
                   depoYazma(*dp, QString::fromLatin1(yol),
                             [dp, is](const DemoIstek &istek) { return is(*dp, istek); }));
    };
    // Registered by hand because its handler also needs the server's demo data to look up
    // invoices. The data is fetched on each request, not at registration.
    sunucu.yol("POST", QStringLiteral("/depo/hareket"),
               depoYazma(*dp, QStringLiteral("/depo/hareket"), [dp, &sunucu](const DemoIstek &istek) {
                   return hareketKaydet(*dp, istek, &sunucu.veri());
               }));
    // The movements written under an operation id so far, for the tests that count them.
    sunucu.kokYol("GET", "/_demo/depo/hareketler", [dp](const DemoIstek &) {
        Json liste = Json::array();
        // Keeps the history's order, newest first, and leaves out movements that came without an
        // operation id.
        for (const Json &h : dp->hareketler)
            if (h.contains("islem_id"))
                liste.push_back({{"islem_id", h["islem_id"]},
                                 {"kart_id", h["kart_id"]},
                                 {"miktar", h["miktar"]},
                                 {"aciklama", h.value("aciklama", Json(""))}});
        return zarfBasari({{"hareketler", liste}});
    });
    yazma("/depo/lokasyon-kaydet", lokasyonKaydet);
    yazma("/depo/lokasyon-sil", lokasyonSil);
    yazma("/depo/kart-alan", kartAlani);
    yazma("/depo/kart-bilgi", kartBilgi);
    yazma("/depo/kart-ayarlar", kartAyarlar);
    yazma("/depo/depo-kaydet", depoKaydet);
    // The lambda captures nothing, as yazma's function pointer requires; the list and its counter
    // come from the state passed in.
    yazma("/depo/proje-kaydet", [](DepoDurumu &durum, const DemoIstek &istek) {
        return adliKayit(durum.projeler, durum.sonProjeId, istek, QStringLiteral("Proje adı boş olamaz."));
    });
    yazma("/depo/verilis-yeri-kaydet", [](DepoDurumu &durum, const DemoIstek &istek) {
        return adliKayit(durum.verilisYerleri, durum.sonVerilisId, istek,
                         QStringLiteral("Veriliş yeri adı boş olamaz."));
    });
}

} // namespace tarvix::demo::depo
