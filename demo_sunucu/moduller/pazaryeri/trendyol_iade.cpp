// The Trendyol return claims as the server answers them ("/kanal-trendyol/iadeler" and the
// "/kanal-trendyol/iade/…" routes): claims in every state group, made with a fixed seed around
// the stand-in's day on first use and anew after every load, five of them rejected by Trendyol
// with a package to send back (deadlines from yesterday to next week, one already marked sent),
// one rejected without a send-back; the sync, the mark as sent back (once per "X-Istek-Kimligi"
// through tekrarsizYaz), the send-back label's data over the firm's default label template of
// veri/kargo_etiket/ and the print report. Writes need orders.edit, reads orders.view.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/pazaryeri/idefix_iade_ortak.h"
#include "demo_sunucu/moduller/pazaryeri/trendyol_iade.h"

#include <memory>
#include <vector>

namespace tarvix::demo::pazaryeri {

namespace {

using namespace idf_iade;

// Shared by the three POST routes through yazma, each with its own tur. Designated initializers
// must keep the order in which TekrarKurali declares its fields.
const TekrarKurali kTyIstekleri{.belge = QStringLiteral("pazaryeri/trendyol_iade_istekler"),
                                .alan = "",
                                .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                                .cakismaMesaji =
                                    QStringLiteral("Bu istek başka bir içerikle zaten gönderilmiş."),
                                .govdeyleKarsilastir = true};

// One returned item. The filter, the summary counts and the label shown to the user all go by
// grup; durum is filled with the same value.
struct Kalem {
    QString grup, durum, baslik, barkod, sku, musteriSebep, tySebep, musteriNot, tyNot;
    double tutar = 0;
};

// The package of a rejected claim. gonderimZaman and gonderen are filled only while gonderildi is
// true; geriGonder is false when the rejection asks for no send-back. sonGun is an ISO date
// without a time.
struct RedPaket {
    bool geriGonder = true, gonderildi = false;
    QString sonGun, gonderimZaman, gonderen, takipNo, etiketZaman;
};

// One return claim with its items. red is empty unless the claim has a rejected package, so test
// it before reading. bekleyen follows the group of the first item only.
struct Talep {
    QString claim, siparis, musteri, tarih, firma, takipNo, adres, mahalle, ilceIl, telefon;
    bool bekleyen = false;
    std::vector<Kalem> kalemler;
    std::optional<RedPaket> red;
};

// A default-built value means nothing has been generated yet, which is how a reload resets the
// claims. The order data has a Durum and a Kalem of its own in the enclosing namespace; including
// that header here would make these names ambiguous.
struct Durum {
    bool hazir = false;
    std::vector<Talep> talepler;
    QString sonSenkron;
};

using D = std::shared_ptr<Durum>;

// Any group not named above the last line, such as kapali, gets the cancelled label.
QString durumEtiketi(const QString &grup) {
    if (grup == u"bekleyen")
        return QStringLiteral("Onayınızı bekliyor");
    if (grup == u"yolda")
        return QStringLiteral("Size geliyor");
    if (grup == u"itiraz")
        return QStringLiteral("İtiraz edildi");
    if (grup == u"onaylanan")
        return QStringLiteral("Onaylandı");
    if (grup == u"reddedilen")
        return QStringLiteral("Trendyol reddetti");
    return QStringLiteral("İptal edildi");
}

// Every route calls this before it touches the claims; after the first call it returns at once.
// All values are worked out from the index n without random draws, so each run gives the same
// claims and only the dates follow the demo clock.
void hazirla(Durum &d) {
    if (d.hazir)
        return;
    d.hazir = true;
    const QDateTime simdi = demoSimdi();
    const QDate bugun = demoBugun();
    static const char *musteriler[] = {"Derya Aksoy", "Okan Yıldız", "Merve Tunç", "Emre Kılıç",
                                       "Gizem Avcı",  "Serkan Uçar", "Nazlı Eren", "Hakan Bulut",
                                       "Pelin Sarı",  "Tolga Er"};
    static const char *urunler[] = {"Pamuklu Tişört Beyaz M", "Kot Pantolon 32/32", "Spor Ayakkabı 42",
                                    "Deri Cüzdan Kahve",      "Termos 500 ml",      "Yün Atkı Gri"};
    // Group of each claim's first item; the five rejected ones have a package to send back,
    // deadlines −1, 0, +1, +3 and +7 days from the stand-in's day (the +3 one already marked sent).
    static const char *gruplar[] = {"reddedilen", "reddedilen", "reddedilen", "reddedilen",
                                    "reddedilen", "bekleyen",   "yolda",      "itiraz",
                                    "onaylanan",  "kapali",     "reddedilen", "bekleyen"};
    // Read with n for the first five claims only, so those must stay at the front of gruplar.
    static const int sonGunler[] = {-1, 0, 1, 3, 7};
    for (int n = 0; n < 12; ++n) {
        Talep t;
        t.claim = QStringLiteral("TYC-%1").arg(731200 + n * 13);
        t.siparis = QStringLiteral("%1").arg(10934400 + n * 97);
        t.musteri = QString::fromUtf8(musteriler[n % 10]);
        // Goes back 4 to 9 days plus half an hour per claim, so the times differ too: n = 7 is 5
        // days and 3.5 hours ago.
        t.tarih = zaman(simdi.addDays(-(n % 6) - 4).addSecs(-n * 1800));
        t.firma = n % 2 ? QStringLiteral("Aras Kargo") : QStringLiteral("Trendyol Express");
        t.takipNo = QStringLiteral("%1").arg(7260031200LL + n * 41);
        t.adres = QStringLiteral("Çiçek Sk. No: %1 D: %2").arg(3 + n).arg(1 + n % 7);
        t.mahalle = QStringLiteral("Bahçelievler Mah.");
        t.ilceIl = n % 2 ? QStringLiteral("Çankaya / Ankara") : QStringLiteral("Kadıköy / İstanbul");
        t.telefon = QStringLiteral("0532 410 %1").arg(1000 + n * 7);
        const QString grup = QString::fromLatin1(gruplar[n]);
        t.bekleyen = grup == u"bekleyen";
        // Claims 2, 6 and 10 have two items. The second one is always approved, which gives claims
        // with mixed groups: claim 2 is found under both reddedilen and onaylanan.
        const int adet = n % 4 == 2 ? 2 : 1;
        for (int k = 0; k < adet; ++k) {
            Kalem i;
            i.grup = k == 0 ? grup : QStringLiteral("onaylanan");
            i.durum = i.grup;
            i.baslik = QString::fromUtf8(urunler[(n + k) % 6]);
            i.barkod = QStringLiteral("86912%1").arg(40000 + n * 11 + k);
            // Every third item by n + k has no stock code, so clients also meet an empty sku.
            i.sku = (n + k) % 3 ? QStringLiteral("TY-%1").arg(300 + n * 2 + k) : QString();
            // For n = 2 and k = 1 this is 189.9 + 85 + 15 = 289.9.
            i.tutar = 189.9 + n * 42.5 + k * 15;
            i.musteriSebep = n % 3 ? QStringLiteral("Beden uymadı") : QStringLiteral("Ürün hasarlı geldi");
            if (i.grup == u"reddedilen" || i.grup == u"itiraz")
                i.tySebep = QStringLiteral("Ürün kullanılmış olarak geldi");
            if (n % 4 == 1)
                i.musteriNot = QStringLiteral("Paketi açtım, denedim ama olmadı.");
            if (i.grup == u"reddedilen")
                i.tyNot = QStringLiteral("Ürün etiketi sökülmüş.\nKullanım izi var; iade kabul edilmedi.");
            t.kalemler.push_back(i);
        }
        // The rejected claims are the first five and number 10. Number 10 is the one without a
        // send-back; its deadline is two days ahead but it never counts as waiting to be sent.
        if (n < 5 || n == 10) {
            RedPaket r;
            r.geriGonder = n != 10;
            r.sonGun = bugun.addDays(n < 5 ? sonGunler[n] : 2).toString(Qt::ISODate);
            r.takipNo = QStringLiteral("%1").arg(7330058800LL + n * 17);
            // The claim already sent back: its label was printed four hours ago and the package
            // marked an hour later.
            if (n == 3) {
                r.gonderildi = true;
                r.gonderimZaman = zaman(simdi.addSecs(-3 * 3600));
                r.gonderen = QStringLiteral("Demo Kullanıcı");
                r.etiketZaman = zaman(simdi.addSecs(-4 * 3600));
            }
            t.red = r;
        }
        d.talepler.push_back(t);
    }
    d.sonSenkron = zaman(simdi.addSecs(-3600));
}

// True only while a package has to go back and has not been marked as sent. The filter and the
// summary both use this test, so their numbers agree.
bool gonderilecek(const Talep &t) {
    return t.red && t.red->geriGonder && !t.red->gonderildi;
}

// An empty filter lets every claim through. gonderilecek is a state of the whole claim and not an
// item group, so it is handled first; any other word passes a claim when at least one item is in
// that group, and an unknown word matches nothing.
bool filtreden(const Talep &t, const QString &f) {
    if (f.isEmpty())
        return true;
    if (f == u"gonderilecek")
        return gonderilecek(t);
    for (const Kalem &k : t.kalemler)
        if (k.grup == f)
            return true;
    return false;
}

// Looks in the order number and the buyer's name regardless of case, then in the items' barcodes.
// Product titles and claim ids are not searched.
bool aramadan(const Talep &t, const QString &q) {
    if (q.isEmpty() || t.siparis.contains(q, Qt::CaseInsensitive) ||
        t.musteri.contains(q, Qt::CaseInsensitive))
        return true;
    for (const Kalem &k : t.kalemler)
        if (k.barkod.contains(q))
            return true;
    return false;
}

// Builds the claim as the list route sends it. The total is summed here from the items and the
// status label is derived from the group, so neither can drift from the stored data.
Json talepJson(const Talep &t) {
    Json kalemler = Json::array();
    double toplam = 0;
    for (const Kalem &k : t.kalemler) {
        toplam += k.tutar;
        kalemler.push_back({{"grup", j(k.grup)},
                            {"durum_etiket", j(durumEtiketi(k.grup))},
                            {"durum", j(k.durum)},
                            {"baslik", j(k.baslik)},
                            {"barkod", j(k.barkod)},
                            {"sku", j(k.sku)},
                            {"tutar", k.tutar},
                            {"gorsel_url", ""},
                            {"musteri_sebep", j(k.musteriSebep)},
                            {"ty_sebep", j(k.tySebep)},
                            {"musteri_not", j(k.musteriNot)},
                            {"ty_not", j(k.tyNot)}});
    }
    Json r{{"claim_id", j(t.claim)},         {"siparis_no", j(t.siparis)},
           {"musteri_ad", j(t.musteri)},     {"claim_tarihi", j(t.tarih)},
           {"bekleyen", t.bekleyen},         {"kargo_firma", j(t.firma)},
           {"kargo_takip_no", j(t.takipNo)}, {"toplam", toplam},
           {"red_paket", nullptr},           {"kalemler", kalemler}};
    // Without a package red_paket stays null, so the key is always present. kalem_sayisi counts
    // all items of the claim, approved ones included: 2 for claim 2.
    if (t.red)
        r["red_paket"] =
            Json{{"geri_gonder", t.red->geriGonder},     {"gonderildi", t.red->gonderildi},
                 {"son_gun", j(t.red->sonGun)},          {"gonderim_zaman", j(t.red->gonderimZaman)},
                 {"gonderen", j(t.red->gonderen)},       {"kargo_firma", "Trendyol Express"},
                 {"takip_no", j(t.red->takipNo)},        {"kalem_sayisi", qint64(t.kalemler.size())},
                 {"etiket_zaman", j(t.red->etiketZaman)}};
    return r;
}

// The summary is counted over all claims, before filter and search are applied, so its numbers
// stay the same while the user narrows the list.
Json liste(const Durum &d, const DemoIstek &i) {
    const QString f = i.sorguDegeri(QStringLiteral("filtre")).trimmed();
    const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed();
    Json ozet{{"gonderilecek", 0}, {"bekleyen", 0}, {"yolda", 0}, {"onaylanan", 0}, {"itiraz", 0}};
    Json talepler = Json::array();
    for (const Talep &t : d.talepler) {
        // This number counts claims, whereas the loop below counts items. Fresh data gives 4 here,
        // for claims 0, 1, 2 and 4.
        if (gonderilecek(t))
            ozet["gonderilecek"] = ozet["gonderilecek"].get<int>() + 1;
        // Only groups with a preset key are counted; reddedilen and kapali have none and are
        // passed over. Fresh data gives 4 for onaylanan: claim 8 and the second items of claims 2,
        // 6 and 10.
        for (const Kalem &k : t.kalemler)
            if (ozet.contains(j(k.grup)))
                ozet[j(k.grup)] = ozet[j(k.grup)].get<int>() + 1;
        if (filtreden(t, f) && aramadan(t, q))
            talepler.push_back(talepJson(t));
    }
    // yazabilir tells the client whether this user may write; yazma checks the same right again on
    // each write.
    return Json{{"ozet", ozet},
                {"yazabilir", yetkili(i, "orders.edit")},
                {"iadeler", talepler},
                {"son_senkron", j(d.sonSenkron)}};
}

// An empty id finds nothing, so a request without claim_id ends in the callers' 404. The pointer
// leads into d.talepler and is good only until the claims are replaced by a reload.
Talep *bul(Durum &d, const QString &claim) {
    for (Talep &t : d.talepler)
        if (!claim.isEmpty() && t.claim == claim)
            return &t;
    return nullptr;
}

// Falls back to a general word when the request has no user object or the name is empty, so a sent
// package always shows a sender.
QString kullaniciAdi(const DemoIstek &i) {
    const QString ad = i.kullanici.is_object() ? metin(i.kullanici.value("name", Json())) : QString();
    return ad.isEmpty() ? QStringLiteral("Kullanıcı") : ad;
}

// The firm's default label template, as the label renderer reads it.
Json varsayilanSablon(const DemoVeri &veri) {
    // A data folder without this document is treated as one with no templates.
    const QString yol = QStringLiteral("kargo_etiket/sablonlar");
    const Json s = veri.belgeVar(yol) ? veri.belge(yol) : Json::object();
    const Json v = s.value("varsayilan_id", Json());
    for (const Json &t : s.value("sablonlar", Json::array()))
        if (t.is_object() && t.value("id", Json()) == v) {
            // Works on a copy, so dropping logo_yol from the answer leaves the stored template as
            // it is.
            Json h = t;
            h.erase("logo_yol");
            return h;
        }
    // With no matching template the caller still gets an object, an empty one, and not null.
    return Json::object();
}

using Isleyici = std::function<DemoYanit(Durum &, const DemoIstek &)>;

// Wraps a write handler with the steps common to all of them: generate the claims, check the
// right, then guard against repeats. A user without orders.edit is turned away before the request
// id is looked at. The returned handler holds its own share of d, which keeps the state alive as
// long as the route exists.
DemoIsleyici yazma(D d, DemoSunucu *s, const QString &tur, Isleyici is) {
    return [d, s, tur, is](const DemoIstek &i) {
        hazirla(*d);
        if (!yetkili(i, "orders.edit"))
            return yetkisiz();
        const QString id = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        // Without an id there is nothing to recognise a repeat by, so the handler runs each time.
        if (id.isEmpty())
            return is(*d, i);
        // The inner lambda refers to id, i and the captured d by reference, so it must run before
        // this call returns and must not be stored.
        return tekrarsizYaz(s->veri(), kTyIstekleri, tur, id, i,
                            QStringLiteral("Bu istek daha önce işlendi."), [&] { return is(*d, i); });
    };
}

} // namespace

// All routes share one state object through d. The server is held as a plain pointer and must
// outlive the handlers registered here.
void trendyolIadeKaydet(DemoSunucu &sunucu) {
    auto d = std::make_shared<Durum>();
    DemoSunucu *s = &sunucu;
    // Assigns into the existing object instead of making a new one, since the routes hold pointers
    // to it. The next request then generates the claims again, and marks made before the reload
    // are gone.
    sunucu.yuklenince([d](DemoVeri &) { *d = Durum{}; });

    sunucu.yol("GET", "/kanal-trendyol/iadeler", [d](const DemoIstek &i) {
        hazirla(*d);
        if (!yetkili(i, "orders.view"))
            return yetkisiz();
        return zarfBasari(liste(*d, i));
    });
    sunucu.yol("POST", "/kanal-trendyol/iade/senkron",
               yazma(d, s, QStringLiteral("senkron"), [](Durum &d, const DemoIstek &) {
                   // Only the time changes; the claims stay as they are, and the answer reports
                   // how many there are.
                   d.sonSenkron = zaman(demoSimdi());
                   return zarfBasari(Json{{"guncellenen", qint64(d.talepler.size())}},
                                     QStringLiteral("İadeler Trendyol'dan çekildi."));
               }));
    sunucu.yol("POST", "/kanal-trendyol/iade/red-gonderildi",
               yazma(d, s, QStringLiteral("red-gonderildi"), [](Durum &d, const DemoIstek &i) {
                   // An unknown claim and a claim without a rejected package get the same 404.
                   // This comes before the value check, so a wrong claim with a wrong value is
                   // reported as not found.
                   Talep *t = bul(d, metin(i.alan("claim_id")));
                   if (!t || !t->red)
                       return zarfHata(404, QStringLiteral("Reddedilen iade paketi bulunamadı."));
                   const QString g = metin(i.alan("gonderildi"));
                   if (g != u"1" && g != u"0")
                       return zarfHata(422, QStringLiteral("Gönderildi bilgisi 1 ya da 0 olmalı."));
                   // Of the generated claims only TYC-731330 (n = 10) ends here. Neither marking
                   // nor unmarking is accepted for it.
                   if (!t->red->geriGonder)
                       return zarfHata(422, QStringLiteral("Bu paket için geri gönderim istenmiyor."));
                   // The next two lines read the flag just set, so it must come first. Taking the
                   // mark back clears the time and the sender with it; marking again replaces
                   // both.
                   t->red->gonderildi = g == u"1";
                   t->red->gonderimZaman = t->red->gonderildi ? zaman(demoSimdi()) : QString();
                   t->red->gonderen = t->red->gonderildi ? kullaniciAdi(i) : QString();
                   return zarfBasari(Json{{"claim_id", j(t->claim)}, {"gonderildi", t->red->gonderildi}},
                                     t->red->gonderildi
                                         ? QStringLiteral("Paket müşteriye gönderildi olarak işaretlendi.")
                                         : QStringLiteral("Gönderildi işareti kaldırıldı."));
               }));
    // Only hands out the data for the label and changes nothing, so the right to view is enough.
    // The time of printing is recorded by the separate red-etiket-basildi route.
    sunucu.yol("GET", "/kanal-trendyol/iade/red-etiket-veri", [d, s](const DemoIstek &i) {
        hazirla(*d);
        if (!yetkili(i, "orders.view"))
            return yetkisiz();
        const Talep *t = bul(*d, i.sorguDegeri(QStringLiteral("claim_id")).trimmed());
        if (!t || !t->red)
            return zarfHata(404, QStringLiteral("Reddedilen iade paketi bulunamadı."));
        Json uyarilar = Json::array();
        // A package already marked as sent can still be printed; the answer just carries a
        // warning. Otherwise uyarilar is an empty array.
        if (t->red->gonderildi)
            uyarilar.push_back("Paket gönderildi olarak işaretli; etiketi yeniden basıyorsunuz.");
        const Json etiket{{"siparis_no", j(t->siparis)},
                          {"takip_no", j(t->red->takipNo)},
                          {"kargo_firma", "Trendyol Express"},
                          {"ad_soyad", j(t->musteri)},
                          {"adres", j(t->adres)},
                          {"mahalle", j(t->mahalle)},
                          {"ilce_il", j(t->ilceIl)},
                          {"telefon", j(t->telefon)},
                          {"pazaryeri_adi", "Trendyol"},
                          {"firma_adi", "Tarvix Demo Ticaret"}};
        // etiketler is an array even though this route always gives one label.
        return zarfBasari(Json{{"etiketler", Json::array({etiket})},
                               {"sablon", varsayilanSablon(std::as_const(s->veri()))},
                               {"uyarilar", uyarilar}});
    });
    sunucu.yol(
        "POST", "/kanal-trendyol/iade/red-etiket-basildi",
        yazma(d, s, QStringLiteral("red-etiket-basildi"), [](Durum &d, const DemoIstek &i) {
            Talep *t = bul(d, metin(i.alan("claim_id")));
            if (!t || !t->red)
                return zarfHata(404, QStringLiteral("Reddedilen iade paketi bulunamadı."));
            // Each report overwrites the time, so only the latest print is kept. It does not touch
            // the sent mark and is accepted for packages without a send-back too.
            t->red->etiketZaman = zaman(demoSimdi());
            return zarfBasari(Json{{"claim_id", j(t->claim)}}, QStringLiteral("Etiket basımı kaydedildi."));
        }));
}

} // namespace tarvix::demo::pazaryeri
