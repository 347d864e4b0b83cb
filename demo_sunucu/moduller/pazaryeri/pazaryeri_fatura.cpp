// An order's invoice in the stand-in's marketplace hub: the invoice state of the order detail, the
// preview GET "/orders/<kanal>/<no>/fatura-onizleme" and the issue POST "/orders/<kanal>/<no>/fatura",
// carried out once per request id (the hub's tekrarsizYaz). The issue puts the invoice in the
// invoice module's list through its DemoFaturalar, so it lists among the outgoing invoices, and
// forwards it to the marketplace where the channel takes invoices; "/_demo/pazaryeri-fatura"
// {"iletim_hatasi": true} makes the forwarding fail (the invoice stays issued, then can be
// forwarded by the same request later). Issuing needs invoices.create.
#include "demo_sunucu/demo_faturalar.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/pazaryeri/pazaryeri_durumu.h"

#include <cmath>

namespace tarvix::demo::pazaryeri {

namespace {

std::string s8(const QString &s) {
    return s.toStdString();
}

// Rounds to the kuruş: 83.3333 becomes 83.33. Each amount of the preview and of the issued lines
// passes through it.
double kurus(double v) {
    return std::round(v * 100) / 100;
}

// n11 and trendruum are the two channels whose invoices are loaded by hand in their web panel. For
// them ilet is not called, so a second issue request ends in 409 "fatura_var".
bool iletilir(const Siparis &s) {
    return s.kanal != u"n11" && s.kanal != u"trendruum";
}

// The key of iletilmeyenFaturalar, such as "n11:123". The channel is part of it because an order
// number alone need not be unique across channels. Insert, remove and lookup must all build it
// here, or a waiting invoice would not be found again.
QString anahtar(const Siparis &s) {
    return s.kanal + u':' + s.no;
}

// A stable 11-digit identity number of the order's buyer (the stand-in keeps none).
QString tckn(const Siparis &s, const Alici &a) {
    // Derived only from the buyer's name and the channel, so the preview and the later issue show
    // the same number without storing it. The unsigned multiplication wraps on overflow, which is
    // well defined.
    quint64 h = 1469598103934665603ull;
    for (const QChar c : a.ad + s.kanal)
        h = (h ^ c.unicode()) * 1099511628211ull;
    // The leading 1 plus ten zero-padded digits gives 11 characters whatever the remainder: 42
    // becomes "10000000042".
    return QStringLiteral("1%1").arg(h % 10000000000ull, 10, 10, QChar(u'0'));
}

QString adres(const Alici &a) {
    return QStringLiteral("Cumhuriyet Mah. Atatürk Cad. No: 12 D: 4, %1 / %2").arg(a.ilce, a.il);
}

// One line's figures: the price holds 20 % VAT.
struct Satir {
    double matrah = 0, kdv = 0, toplam = 0, birim = 0;
};

// Splits a line's VAT-inclusive amount, after its discount. For 3 pieces at 100 without discount,
// toplam is 300, matrah 250, kdv 50 and birim 83.33. birim is thus a rounded price without VAT,
// and birim times the quantity can miss matrah by a kuruş or so.
Satir satir(const Kalem &k) {
    Satir s;
    s.toplam = kurus(k.tutar());
    s.matrah = kurus(s.toplam / 1.2);
    // Taken as the difference and not as 20 % of matrah, so that matrah and kdv add up to toplam:
    // 100 splits into 83.33 and 16.67.
    s.kdv = kurus(s.toplam - s.matrah);
    // A quantity of zero would divide by zero; the whole base then stands as the unit price.
    s.birim = k.adet > 0 ? kurus(s.matrah / k.adet) : s.matrah;
    return s;
}

Json adim(const char *ad, const QString &mesaj, const QString &kanit, bool basarili) {
    return Json{{"adim", ad}, {"message", s8(mesaj)}, {"kanit", s8(kanit)}, {"success", basarili}};
}

// Changes nothing in the state, so it can be asked for repeatedly. An order already invoiced is
// still previewed, with a warning in "uyarilar" instead of a refusal.
Json onizleme(const Durum &d, const Siparis &sp) {
    const Alici &a = d.alici(sp);
    Json kalemler = Json::array();
    double matrah = 0, kdv = 0, genel = 0;
    for (const Kalem &k : sp.kalemler) {
        const Satir s = satir(k);
        // The totals add the rounded line figures, so they agree with the lines shown; the
        // rounding at the end only removes floating-point residue.
        matrah += s.matrah;
        kdv += s.kdv;
        genel += s.toplam;
        kalemler.push_back(Json{{"ad", s8(k.baslik)},
                                {"adet", k.adet},
                                {"kdv_orani", 20},
                                {"birim_fiyat", s.birim},
                                {"matrah", s.matrah},
                                {"kdv", s.kdv},
                                {"toplam", s.toplam}});
    }
    Json uyarilar = Json::array();
    if (sp.fatura == u"kesildi")
        uyarilar.push_back("Bu siparişin faturası zaten kesilmiş.");
    return Json{{"tip", "e_arsiv"},
                {"tip_etiket", "e-Arşiv Fatura"},
                {"belge_onek", "TRX"},
                {"ortam", "test"},
                {"alici",
                 {{"unvan", s8(a.ad)},
                  {"vergi_no", s8(tckn(sp, a))},
                  {"vergi_no_tipi", "TCKN"},
                  {"adres", s8(adres(a))},
                  {"il", s8(a.il)},
                  {"ilce", s8(a.ilce)}}},
                {"kalemler", kalemler},
                {"toplam", {{"matrah", kurus(matrah)}, {"kdv", kurus(kdv)}, {"genel", kurus(genel)}}},
                {"uyarilar", uyarilar},
                {"bilgiler", Json::array({"Fatura alıcının e-posta adresine de gönderilir."})},
                {"upload_supported", iletilir(sp)},
                {"upload_hint", iletilir(sp) ? "" : "Bu pazaryerine fatura web panelinden yüklenir."}};
}

// The invoice goes into the invoice module's list; without that module it only gets a number.
QString kes(Durum &d, Siparis &sp) {
    // Uses the same tckn, adres and satir as the preview, so buyer and unit prices of the issued
    // invoice match what was previewed. The caller must check first that the order may be
    // invoiced, since each call takes a new number.
    DemoFaturalar::SatisFaturasi f;
    const Alici &a = d.alici(sp);
    f.vkn = tckn(sp, a);
    f.unvan = a.ad;
    f.il = a.il;
    f.ilce = a.ilce;
    f.adres = adres(a);
    f.kaynak = sp.kanal;
    f.siparisNo = sp.no;
    for (const Kalem &k : sp.kalemler)
        f.kalemler.append({k.baslik, double(k.adet), satir(k).birim, 20});
    if (DemoFaturalar *faturalar = d.sunucu->faturalar())
        if (const auto kesilen = faturalar->satisFaturasiKes(f)) {
            // The module's record id is kept on the order and becomes "invoice_id" in faturaJson.
            // On the fallback below it is left as it was, 0 by default.
            sp.faturaId = kesilen->id;
            return kesilen->no;
        }
    // Reached without an invoice module or when it gives no invoice. The number is "TRX", the year
    // and nine digits: with the counter at 0 in 2024 it is TRX2024000100001. cekimSayaci is raised
    // here too, so consecutive fallback numbers differ.
    return QStringLiteral("TRX%1%2")
        .arg(demoBugun().year())
        .arg(++d.cekimSayaci + 100000, 9, 10, QChar(u'0'));
}

DemoYanit kodlu(int durum, const QString &mesaj, const char *kod) {
    return zarfHata(durum, mesaj, Json{{"data", {{"kod", kod}}}});
}

// Forwards the issued invoice; the step it took.
Json ilet(Durum &d, const Siparis &sp) {
    // Only the switch decides the outcome. A failure puts the order in iletilmeyenFaturalar, which
    // is what lets a later request retry; a success takes it out, and removing a key that is not
    // there does nothing.
    if (d.faturaIletimHatasi) {
        d.iletilmeyenFaturalar.insert(anahtar(sp));
        return adim("yukleme", QStringLiteral("Pazaryeri faturayı şu an kabul etmiyor."),
                    QStringLiteral("HTTP 503"), false);
    }
    d.iletilmeyenFaturalar.remove(anahtar(sp));
    return adim("yukleme", QStringLiteral("Fatura pazaryerine iletildi."), QString(), true);
}

// One request serves two cases: a waiting order is issued and then forwarded where the channel
// allows it, while an issued order is only forwarded again. The refusals come before any change,
// so a 404 or 409 leaves the order as it was.
DemoYanit faturaYaz(Durum &d, const DemoIstek &i, bool kesebilir) {
    Siparis *sp = d.bul(i.parametre(QStringLiteral("kanal")), i.parametre(QStringLiteral("no")));
    if (!sp)
        return zarfHata(404, QStringLiteral("Sipariş bulunamadı."));
    if (sp->fatura.isEmpty())
        return kodlu(409, QStringLiteral("İptal edilen siparişe fatura kesilmez."), "fatura_kesilemez");
    Json adimlar = Json::array();
    if (sp->fatura == u"kesildi") {
        // Only the forwarding of an issued invoice is left to do.
        if (!iletilir(*sp) || !d.iletilmeyenFaturalar.contains(anahtar(*sp)))
            return kodlu(409, QStringLiteral("Bu siparişin faturası zaten kesilmiş (%1).").arg(sp->faturaNo),
                         "fatura_var");
        adimlar.push_back(ilet(d, *sp));
        const bool tamam = adimlar.back().value("success", false);
        Json veri{{"invoice", faturaJson(d, *sp, kesebilir)}, {"steps", adimlar}};
        // A failed retry answers with status 200 but in the error envelope, carrying the same
        // invoice and steps as a success, so the screen can still show the state.
        return tamam ? zarfBasari(veri, QStringLiteral("Fatura pazaryerine iletildi."))
                     : zarfHata(200, QStringLiteral("Fatura pazaryerine iletilemedi."), Json{{"data", veri}});
    }
    // The number must be on the order before the steps, the message and faturaJson read it.
    sp->faturaNo = kes(d, *sp);
    sp->fatura = QStringLiteral("kesildi");
    adimlar.push_back(adim("taslak", QStringLiteral("Fatura taslağı hazırlandı."), QString(), true));
    adimlar.push_back(adim("gib", QStringLiteral("Fatura GİB'e gönderildi."), sp->faturaNo, true));
    bool iletildi = true;
    if (iletilir(*sp)) {
        adimlar.push_back(ilet(d, *sp));
        iletildi = adimlar.back().value("success", false);
    }
    const QString mesaj =
        iletildi ? QStringLiteral("Fatura kesildi: %1.").arg(sp->faturaNo)
                 : QStringLiteral("Fatura kesildi: %1; pazaryerine iletilemedi.").arg(sp->faturaNo);
    // A failed forwarding does not undo the issue, so the answer is still a success and only the
    // message and the last step tell of it. faturaJson runs after ilet so that it sees the new
    // forwarding state.
    return zarfBasari(Json{{"invoice", faturaJson(d, *sp, kesebilir)}, {"steps", adimlar}}, mesaj);
}

} // namespace

// Derives the flags from the order's fatura text and its presence in iletilmeyenFaturalar. A
// "bekliyor" order can be issued; a "kesildi" one is either uploaded or, while it waits, can be
// uploaded. On n11 an issued invoice is neither, as the channel takes none.
Json faturaJson(const Durum &d, const Siparis &s, bool kesebilir) {
    const bool var = s.fatura == u"kesildi";
    const bool bekleyen = d.iletilmeyenFaturalar.contains(anahtar(s));
    // Stays empty when the reader can still act on a waiting order, and also for an issued invoice
    // whose forwarding failed.
    QString ipucu;
    if (s.fatura.isEmpty())
        ipucu = QStringLiteral("İptal edilen siparişe fatura kesilmez.");
    else if (s.fatura == u"bekliyor" && !kesebilir)
        ipucu = QStringLiteral("Fatura kesme yetkiniz yok (Faturalar › Oluştur).");
    else if (var && !bekleyen)
        ipucu = QStringLiteral("Fatura kesildi: %1.").arg(s.faturaNo);
    return Json{{"has_invoice", var},
                {"uploaded", var && iletilir(s) && !bekleyen},
                {"upload_supported", iletilir(s)},
                {"can_issue", s.fatura == u"bekliyor" && kesebilir},
                {"can_upload", var && iletilir(s) && bekleyen && kesebilir},
                {"invoice_number", s8(s.faturaNo)},
                {"invoice_id", var ? s.faturaId : 0},
                {"pdf_url", ""},
                {"upload_hint", iletilir(s) ? "" : "Bu pazaryerine fatura web panelinden yüklenir."},
                {"hint", s8(ipucu)}};
}

void faturaKaydet(DemoSunucu &s, const std::shared_ptr<Durum> &d, const HubYetkili &sar, const HubYazici &yaz,
                  const KarYetkisi &kesebilir) {
    s.yol("GET", "/orders/:kanal/:no/fatura-onizleme", sar("orders.view", [](Durum &d, const DemoIstek &i) {
              const Siparis *sp =
                  d.bul(i.parametre(QStringLiteral("kanal")), i.parametre(QStringLiteral("no")));
              return sp ? zarfBasari(onizleme(d, *sp)) : zarfHata(404, QStringLiteral("Sipariş bulunamadı."));
          }));
    s.yol("POST", "/orders/:kanal/:no/fatura",
          yaz("invoices.create", QStringLiteral("fatura"),
              [kesebilir](Durum &d, const DemoIstek &i) { return faturaYaz(d, i, kesebilir(i)); }));
    s.yol("POST", "/_demo/pazaryeri-fatura", [d](const DemoIstek &i) {
        // A body without a boolean leaves the switch alone and just reads it back. Turning it off
        // forwards nothing by itself; waiting invoices go out with their next issue request.
        if (i.alan("iletim_hatasi").is_boolean())
            d->faturaIletimHatasi = i.alan("iletim_hatasi") == Json(true);
        return zarfBasari({{"iletim_hatasi", d->faturaIletimHatasi}});
    });
}

} // namespace tarvix::demo::pazaryeri
