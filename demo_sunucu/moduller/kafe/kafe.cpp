// The cafe: halls and tables, the menu, open tickets with their lines, the kitchen send (the
// kitchen's own routes in kafe_mutfak.cpp), the QR queue and the register setting (veri/kafe/…),
// under "/kafe/". Every write needs its cafe right (403 otherwise: a waiter adds and moves lines,
// sends to the kitchen, handles QR orders and calls and cancels an empty ticket; a cashier makes
// lines complimentary, discounts and cancels sent lines or a ticket with lines; a manager edits the
// menu, halls, tables and the register; the register's Z close is the cashier's, kafe_z.cpp), carries
// "istek_id" with the same id in "X-Istek-Kimligi", and is carried out once per id (demo_tekrar.h: a repeat
// answers the first data with "tekrar", another body under a used id 409 "ISTEK_ID_CAKISMA"). "rev" changes
// with every write. POST
// "/_demo/kafe" {"eski_sunucu": true} makes every "/kafe/" path answer a server's HTML 404 page, as
// a server without the cafe does.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/moduller/kafe/kafe_ortak.h"
#include "demo_sunucu/moduller/kasa/kasa_gorsel.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace tarvix::demo::kafe {

namespace {

// Registers the reading routes. Each handler works on the one Kafe held by k, so a read shows what
// the writing routes below have left there.
void okumalariKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k) {
    sunucu.yol("GET", "/kafe/salonlar",
               okuma(k, [](Kafe &k, const DemoIstek &) { return zarfBasari(k.salonlarJson()); }));
    // The pictures are this server's files: their paths leave as whole addresses on it.
    sunucu.yol("GET", "/kafe/menu", okuma(k, [&sunucu](Kafe &k, const DemoIstek &) {
                   // A copy: the addresses are written into the answer alone, and the stored menu
                   // keeps its own paths.
                   Json menu = k.menu();
                   for (Json &u : menu["urunler"])
                       u = kasaGidenUrun(u, sunucu.adres());
                   return zarfBasari(menu);
               }));
    // A closed ticket stays readable as "kapali", with the request id of the payment that closed it.
    sunucu.yol("GET", "/kafe/adisyon/:id", okuma(k, [](Kafe &k, const DemoIstek &istek) {
                   const qint64 id = parametre(istek);
                   // Open tickets are looked up first. An id not found there is searched among the
                   // closings, and only when both miss does the route answer that there is no such
                   // ticket.
                   if (const Json *a = k.adisyon(id))
                       return zarfBasari(k.adisyonJson(*a));
                   // A closing is matched by its "adisyon_id". The answer is put together from the
                   // closing's summary fields, with an empty text or 0 where one is missing, and
                   // "kalemler" is an empty list, so a reader must not take the lines of a closed
                   // ticket from here.
                   for (const Json &c : k.adisyonBelgesi().value("kapanislar", Json::array()))
                       if (tam(c.value("adisyon_id", Json())) == id)
                           return zarfBasari(Json{{"id", id},
                                                  {"no", c.value("no", Json(""))},
                                                  {"masa_ad", c.value("masa_ad", Json(""))},
                                                  {"durum", "kapali"},
                                                  {"toplam", c.value("toplam", Json(0))},
                                                  {"odeme_no", c.value("odeme_no", Json(""))},
                                                  {"kapatan_istek_id", c.value("istek_id", Json(""))},
                                                  {"kalemler", Json::array()}});
                   return adisyonYok();
               }));
    sunucu.yol("GET", "/kafe/rev",
               okuma(k, [](Kafe &k, const DemoIstek &) { return zarfBasari(k.revJson()); }));
    // Gathers the dashboard's figures afresh on each request from the open tickets, the halls and
    // the day's report; nothing is kept between calls, so there is no counter to update when a
    // ticket changes.
    sunucu.yol("GET", "/kafe/ozet", okuma(k, [](Kafe &k, const DemoIstek &) {
                   double acikToplam = 0;
                   // The total is taken from adisyonJson, the same view the ticket route sends, so
                   // the sum agrees with what the single tickets show.
                   for (const Json &a : k.adisyonlar())
                       acikToplam += sayi(k.adisyonJson(a)["toplam"]);
                   qint64 dolu = 0, toplamMasa = 0;
                   // A table counts as occupied when it has an open ticket, whatever its stored
                   // "durum" says. With 12 tables and 5 open tickets on them, "dolu_masa" is 5 and
                   // "bos_masa" 12 - 5 = 7.
                   for (const Json &s : k.salonlar())
                       for (const Json &m : s.value("masalar", Json::array())) {
                           ++toplamMasa;
                           if (k.masaninAdisyonu(tam(m.value("id", Json()))))
                               ++dolu;
                       }
                   // The day's takings as the day's report counts them, at this moment.
                   const Json gun = k.gunOzeti ? k.gunOzeti(demoBugun()) : Json::object();
                   // gunOzeti may be unset; gun is then an empty object and these three reads fall
                   // back to a null value.
                   const double ciro = sayi(gun.value("ciro", Json()));
                   const qint64 kapanan = tam(gun.value("adisyon_adedi", Json()));
                   const qint64 misafir = tam(gun.value("misafir", Json()));
                   return zarfBasari(Json{{"acik_adisyon", k.adisyonlar().size()},
                                          {"acik_toplam", yuvarla(acikToplam)},
                                          {"dolu_masa", dolu},
                                          {"bos_masa", toplamMasa - dolu},
                                          {"bugun_ciro", yuvarla(ciro)},
                                          {"bugun_adisyon", kapanan},
                                          {"bugun_misafir", misafir},
                                          {"rev", QString::number(k.rev).toStdString()}});
               }));
    sunucu.yol("GET", "/kafe/ayarlar",
               okuma(k, [](Kafe &k, const DemoIstek &) { return zarfBasari(k.ayarlar()); }));
}

// Registers the writes on tickets and their lines. Handlers change the stored Json through
// pointers and references into the Kafe, so an assignment to *a or *kalem is the update itself,
// and adisyonYaniti comes last to answer with the ticket after the change.
void adisyonYazmalariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k) {
    // Shared by the two routes that add a line, one naming the ticket and one naming the table. It
    // needs a ticket that already exists; finding or opening it is the caller's part.
    const auto kalemEkle = [](Kafe &k, Json &a, const DemoIstek &istek) {
        // Kafe::kalemEkle hands back an error text when it refuses the line, and that text becomes
        // the 422 answer; no value means the line was added. A null "adet" counts as 1.
        if (std::optional<QString> hata = k.kalemEkle(
                a, tam(istek.alan("menu_urun_id")),
                istek.alan("adet").is_null() ? 1.0 : sayi(istek.alan("adet")), tam(istek.alan("varyant_id")),
                istek.alan("opsiyon_ids"), metin(istek.alan("not"))))
            return zarfHata(422, *hata);
        return adisyonYaniti(k, a);
    };
    sunucu.yol(
        "POST", "/kafe/adisyon/:id/kalem",
        yazma(k, QStringLiteral("kalem"), sabit(Hak::garson), [kalemEkle](Kafe &k, const DemoIstek &istek) {
            // The ticket has to be open already; this route never opens one, unlike the table
            // route below.
            Json *a = k.adisyon(parametre(istek));
            return a ? kalemEkle(k, *a, istek) : adisyonYok();
        }));
    sunucu.yol(
        "POST", "/kafe/masa/:id/kalem",
        yazma(k, QStringLiteral("masa-kalem"), sabit(Hak::garson),
              [kalemEkle](Kafe &k, const DemoIstek &istek) {
                  const qint64 masaId = parametre(istek);
                  // The table is checked before a ticket may be opened for it, so an unknown id
                  // cannot leave a ticket on a table that does not exist.
                  if (!k.masa(masaId))
                      return zarfHata(404, QStringLiteral("Masa bulunamadı."), Json{{"code", "MASA_YOK"}});
                  // A table with an open ticket gets the line on that ticket, and a free one has a
                  // ticket opened first. This keeps one open ticket per table.
                  Json *a = k.masaninAdisyonu(masaId);
                  Json &hedef = a ? *a : k.adisyonAc(masaId, istek);
                  return kalemEkle(k, hedef, istek);
              }));
    sunucu.yol("POST", "/kafe/kalem/:id/adet",
               yazma(k, QStringLiteral("adet"), sabit(Hak::garson), [](Kafe &k, const DemoIstek &istek) {
                   Json *a = nullptr;
                   // One lookup gives both the line and, through the second argument, the ticket
                   // it belongs to, which the answer needs.
                   Json *kalem = k.kalem(parametre(istek), &a);
                   if (!kalem)
                       return kalemYok();
                   const double adet = sayi(istek.alan("adet"));
                   // Written as a negation so that NaN is refused along with zero and negative
                   // amounts.
                   if (!(adet > 0))
                       return zarfHata(422, QStringLiteral("Adet sıfırdan büyük olmalı."));
                   // A line the kitchen has may grow but not shrink: from 3, a request for 4 goes
                   // through and one for 2 gets 409, because a reduction has to go by the cancel
                   // route, which tells the kitchen. An accepted amount also renews "tutar" from
                   // the unit price, as 4 at 25 gives 100.
                   if ((*kalem).value("gonderildi", false) && adet < sayi((*kalem)["adet"]))
                       return zarfHata(409,
                                       QStringLiteral("Mutfağa gönderilen kalem azaltılamaz; iptal edin."),
                                       Json{{"code", "KALEM_GONDERILDI"}});
                   (*kalem)["adet"] = adet;
                   (*kalem)["tutar"] = yuvarla(adet * sayi((*kalem)["birim_fiyat"]));
                   return adisyonYaniti(k, *a);
               }));
    // Cancels a line wholly or in part. The first function picks the right the request needs, the
    // second does the work, and both look the line up for themselves.
    sunucu.yol("POST", "/kafe/kalem/:id/iptal",
               yazma(
                   k, QStringLiteral("kalem-iptal"),
                   [](Kafe &k, const DemoIstek &istek) {
                       Json *a = nullptr;
                       const Json *kalem = k.kalem(parametre(istek), &a);
                       // A line already sent needs the cashier and an unsent one the waiter. An
                       // unknown line asks for the waiter's right, and the handler then answers
                       // that it does not exist.
                       return kalem && kalem->value("gonderildi", false) ? Hak::kasiyer : Hak::garson;
                   },
                   [](Kafe &k, const DemoIstek &istek) {
                       Json *a = nullptr;
                       Json *kalem = k.kalem(parametre(istek), &a);
                       if (!kalem)
                           return kalemYok();
                       const double adet = sayi((*kalem)["adet"]);
                       // Without an amount the whole line is cancelled.
                       const double iptal = istek.alan("adet").is_null() ? adet : sayi(istek.alan("adet"));
                       // The cancelled amount must be above 0 and at most what the line holds;
                       // equal to it is a full cancellation.
                       if (!(iptal > 0) || iptal > adet)
                           return zarfHata(422, QStringLiteral("İptal adedi geçersiz."));
                       // A line the kitchen has: a cancellation ticket tells its station to stop.
                       Json iptalEdilen = Json();
                       // Lines that were never sent, or are cancelled already, open no kitchen
                       // ticket; iptalEdilen then stays null.
                       if (kalem->value("gonderildi", false) && !kalem->value("iptal", false)) {
                           // Copied before the line is changed below, with the cancelled amount in
                           // place of the line's. Cancelling 2 of 5 sends the kitchen 2 and leaves
                           // 3 on the ticket.
                           iptalEdilen = *kalem;
                           iptalEdilen["adet"] = iptal;
                           iptalEdilen["iptal_sebep"] = metin(istek.alan("sebep")).toStdString();
                       }
                       // A partial cancellation lowers the amount and reckons "tutar" again, so
                       // the rest stays a live line. A full one keeps the line on the ticket and
                       // marks it, leaving its amount and reason readable; other code has to check
                       // "iptal" before counting a line.
                       if (iptal < adet) {
                           (*kalem)["adet"] = adet - iptal;
                           (*kalem)["tutar"] = yuvarla((adet - iptal) * sayi((*kalem)["birim_fiyat"]));
                       } else {
                           (*kalem)["iptal"] = true;
                           (*kalem)["durum"] = "iptal";
                           (*kalem)["iptal_sebep"] = metin(istek.alan("sebep")).toStdString();
                       }
                       // Opened after the line is updated, from the copy taken above.
                       if (!iptalEdilen.is_null())
                           k.iptalFisiAc(*a, Json::array({iptalEdilen}), firmaId(istek));
                       return adisyonYaniti(k, *a);
                   }));
    // Only the flag is set here; the line keeps its amount and price.
    sunucu.yol("POST", "/kafe/kalem/:id/ikram",
               yazma(k, QStringLiteral("ikram"), sabit(Hak::kasiyer), [](Kafe &k, const DemoIstek &istek) {
                   Json *a = nullptr;
                   Json *kalem = k.kalem(parametre(istek), &a);
                   if (!kalem)
                       return kalemYok();
                   (*kalem)["ikram"] = true;
                   return adisyonYaniti(k, *a);
               }));
    sunucu.yol("POST", "/kafe/adisyon/:id/indirim",
               yazma(k, QStringLiteral("indirim"), sabit(Hak::kasiyer), [](Kafe &k, const DemoIstek &istek) {
                   // The discount is replaced as a whole, so a second request does not add to the
                   // first, and sending zeros for both "tutar" and "oran" overwrites an earlier
                   // one. Both are stored as given; no total is worked out here.
                   Json *a = k.adisyon(parametre(istek));
                   if (!a)
                       return adisyonYok();
                   (*a)["indirim"] = Json{{"tutar", sayi(istek.alan("tutar"))},
                                          {"oran", sayi(istek.alan("oran"))},
                                          {"sebep", metin(istek.alan("sebep")).toStdString()}};
                   return adisyonYaniti(k, *a);
               }));
    sunucu.yol("POST", "/kafe/adisyon/:id/bilgi",
               yazma(k, QStringLiteral("bilgi"), sabit(Hak::garson), [](Kafe &k, const DemoIstek &istek) {
                   // The guest count is forced into 1 to 500 instead of being refused: 0 is stored
                   // as 1, and 900 as 500.
                   Json *a = k.adisyon(parametre(istek));
                   if (!a)
                       return adisyonYok();
                   (*a)["misafir"] = std::clamp<qint64>(tam(istek.alan("misafir")), 1, 500);
                   return adisyonYaniti(k, *a);
               }));
    // Moves a ticket to a free table. All checks come before the first change, so a refused move
    // leaves both tables and the ticket as they were.
    sunucu.yol("POST", "/kafe/adisyon/:id/tasi",
               yazma(k, QStringLiteral("tasi"), sabit(Hak::garson), [](Kafe &k, const DemoIstek &istek) {
                   Json *a = k.adisyon(parametre(istek));
                   if (!a)
                       return adisyonYok();
                   const qint64 hedef = tam(istek.alan("hedef_masa_id"));
                   if (!k.masa(hedef))
                       return zarfHata(404, QStringLiteral("Masa bulunamadı."), Json{{"code", "MASA_YOK"}});
                   // A table holds one open ticket at most. Moving a ticket to the table it is
                   // already on ends here too, since its own ticket is found there.
                   if (k.masaninAdisyonu(hedef))
                       return zarfHata(409, QStringLiteral("Hedef masada açık adisyon var."),
                                       Json{{"code", "MASA_DOLU"}});
                   // The old table is freed while "masa_id" still names it; after the next
                   // assignment it could no longer be found from the ticket. It is skipped if it
                   // is gone. The tables' "durum" must change together with the ticket's
                   // "masa_id".
                   if (Json *eski = k.masa(tam((*a)["masa_id"])))
                       (*eski)["durum"] = "bos";
                   (*a)["masa_id"] = hedef;
                   (*k.masa(hedef))["durum"] = "dolu";
                   return adisyonYaniti(k, *a);
               }));
    // Merges the ticket of a source table into the one in the path: lines and payments move over,
    // and the source ticket is closed.
    sunucu.yol("POST", "/kafe/adisyon/:id/birlestir",
               yazma(k, QStringLiteral("birlestir"), sabit(Hak::garson), [](Kafe &k, const DemoIstek &istek) {
                   Json *a = k.adisyon(parametre(istek));
                   if (!a)
                       return adisyonYok();
                   Json *kaynak = k.masaninAdisyonu(tam(istek.alan("kaynak_masa_id")));
                   // The source must be another ticket. Merging one with itself would append to
                   // the list being walked and then close the only copy.
                   if (!kaynak || kaynak == a)
                       return zarfHata(409, QStringLiteral("Kaynak masada açık adisyon yok."),
                                       Json{{"code", "DURUM_DEGISTI"}});
                   // The lines are copied with their flags, so those already sent or cancelled
                   // keep that state on the target.
                   for (const Json &kalem : (*kaynak)["kalemler"])
                       (*a)["kalemler"].push_back(kalem);
                   // Payments taken on the source go along, so money already received counts on
                   // the merged ticket. A target without "odemeler" gets the list with the first
                   // push.
                   for (const Json &o : kaynak->value("odemeler", Json::array()))
                       (*a)["odemeler"].push_back(o);
                   // Both ids are read before the close. Closing changes the set of open tickets,
                   // so the target is looked up again by id for the answer instead of trusting a
                   // pointer taken earlier.
                   const qint64 kaynakId = tam((*kaynak)["id"]);
                   const qint64 hedefId = tam((*a)["id"]);
                   k.adisyonKapat(kaynakId);
                   return adisyonYaniti(k, *k.adisyon(hedefId));
               }));
    // Cancels a whole ticket. As with a single line, the right depends on what would be lost.
    sunucu.yol("POST", "/kafe/adisyon/:id/iptal",
               yazma(
                   k, QStringLiteral("adisyon-iptal"),
                   [](Kafe &k, const DemoIstek &istek) {
                       const Json *a = k.adisyon(parametre(istek));
                       // One line not yet cancelled is enough to need the cashier. A ticket with
                       // no lines, or with cancelled ones alone, counts as empty and needs the
                       // waiter; an unknown ticket does as well, and the handler then answers for
                       // it.
                       bool kalemli = false;
                       if (a)
                           for (const Json &kalem : a->value("kalemler", Json::array()))
                               kalemli = kalemli || !kalem.value("iptal", false);
                       return kalemli ? Hak::kasiyer : Hak::garson;
                   },
                   [](Kafe &k, const DemoIstek &istek) {
                       Json *a = k.adisyon(parametre(istek));
                       if (!a)
                           return adisyonYok();
                       // What the kitchen has of it is cancelled there too.
                       Json gonderilen = Json::array();
                       // Only lines that were sent and are still live are collected; the kitchen
                       // has nothing to stop for the others. Of three lines, one unsent, one sent
                       // and one sent but cancelled, just the second goes on the cancellation
                       // ticket.
                       for (const Json &kalem : a->value("kalemler", Json::array()))
                           if (kalem.value("gonderildi", false) && !kalem.value("iptal", false)) {
                               // A copy, so the reason is added to what the kitchen gets and not
                               // to the ticket's own line.
                               Json iptalEdilen = kalem;
                               iptalEdilen["iptal_sebep"] = metin(istek.alan("sebep")).toStdString();
                               gonderilen.push_back(iptalEdilen);
                           }
                       // Has to come before the close, as it still reads the ticket through a.
                       // With nothing collected no kitchen ticket is opened.
                       if (!gonderilen.empty())
                           k.iptalFisiAc(*a, gonderilen, firmaId(istek));
                       k.adisyonKapat(parametre(istek));
                       return zarfBasari(Json{{"iptal", true}});
                   }));
    sunucu.yol(
        "POST", "/kafe/adisyon/:id/mutfaga-gonder",
        yazma(k, QStringLiteral("mutfaga-gonder"), sabit(Hak::garson), [](Kafe &k, const DemoIstek &istek) {
            Json *a = k.adisyon(parametre(istek));
            if (!a)
                return adisyonYok();
            // Sending comes before the answer is built, so the ticket goes back in its state after
            // the send, with the result under "fis_ids".
            const Json fisler = k.mutfagaGonder(*a, firmaId(istek));
            return adisyonYaniti(k, *a, Json{{"fis_ids", fisler}});
        }));
}

// Registers the manager's writes: the register setting, the menu's order and products, halls and
// tables. Tables live inside their hall's "masalar", so deleting or moving them means editing that
// list. Loops that erase an element leave at once, because the erase invalidates the iterator they
// run on.
void yonetimYazmalariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k) {
    sunucu.yol("POST", "/kafe/ayarlar",
               yazma(k, QStringLiteral("ayarlar"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
                   Json &a = k.ayarlar();
                   // Two uses of one route: with "kasa_olustur" true a new register is made and
                   // chosen, otherwise the register named by "kasa_id" is chosen.
                   if (istek.alan("kasa_olustur").is_boolean() && istek.alan("kasa_olustur").get<bool>()) {
                       qint64 yeni = 0;
                       // The next id is one above the highest in the list, not its length plus
                       // one, so gaps do no harm: with 1 and 4 present the new register is 5,
                       // named "Kafe Kasası 5" if no name is given.
                       for (const Json &kasa : a["kasalar"])
                           yeni = std::max(yeni, tam(kasa.value("id", Json())));
                       ++yeni;
                       QString ad = metin(istek.alan("kasa_adi"));
                       if (ad.isEmpty())
                           ad = QStringLiteral("Kafe Kasası ") + QString::number(yeni);
                       a["kasalar"].push_back(Json{{"id", yeni}, {"ad", ad.toStdString()}, {"aktif", true}});
                       // "kasa_id" and "etkin_kasa_id" are set to the same value in both branches
                       // and have to stay in step.
                       a["kasa_id"] = yeni;
                       a["etkin_kasa_id"] = yeni;
                   } else {
                       const qint64 id = tam(istek.alan("kasa_id"));
                       // Register 1 is the one shared with the market, so the cafe may not choose
                       // it; the settings are unchanged at this point.
                       if (id == 1)
                           return zarfHata(
                               409, QStringLiteral("Bu kasa Market ile ortak."),
                               Json{{"code", "KASA_PAYLASIMLI"}, {"data", {{"sebep", "market_varsayilan"}}}});
                       // Zero or a negative id clears the choice, stored as null and not as 0.
                       a["kasa_id"] = id > 0 ? Json(id) : Json(nullptr);
                       a["etkin_kasa_id"] = id > 0 ? Json(id) : Json(nullptr);
                   }
                   return zarfBasari(a);
               }));
    // Sets the display order of categories or products from a list of ids. The stored array is not
    // rearranged; only "sira" changes.
    sunucu.yol("POST", "/kafe/menu/sirala",
               yazma(k, QStringLiteral("sirala"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
                   // Anything but "kategori" is taken to mean products.
                   const bool kategori = metin(istek.alan("tur")) == u"kategori";
                   Json &liste = k.menu()[kategori ? "kategoriler" : "urunler"];
                   // Numbers are handed out as entries are found: ids 7, 3 give product 7 "sira" 1
                   // and product 3 "sira" 2. An unknown id uses up no number, and entries left out
                   // of the list keep the one they had.
                   qint64 sira = 1;
                   if (istek.alan("ids").is_array())
                       for (const Json &id : istek.alan("ids"))
                           for (Json &e : liste)
                               if (tam(e.value("id", Json())) == tam(id))
                                   e["sira"] = sira++;
                   return zarfBasari(Json::object());
               }));
    sunucu.yol(
        "POST", "/kafe/menu/kategori/:id/sil",
        yazma(k, QStringLiteral("kategori-sil"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
            const qint64 id = parametre(istek);
            // A category that still has products cannot go, or their "kategori_id" would point at
            // nothing.
            for (const Json &u : k.menu()["urunler"])
                if (tam(u.value("kategori_id", Json())) == id)
                    return zarfHata(422, QStringLiteral("Kategoride ürün var; önce ürünleri taşıyın."));
            Json &liste = k.menu()["kategoriler"];
            for (auto it = liste.begin(); it != liste.end(); ++it)
                if (tam(it->value("id", Json())) == id) {
                    liste.erase(it);
                    return zarfBasari(Json::object());
                }
            return zarfHata(404, QStringLiteral("Kategori bulunamadı."), Json{{"code", "KATEGORI_YOK"}});
        }));
    sunucu.yol(
        "POST", "/kafe/menu/urun/:id/durum",
        yazma(k, QStringLiteral("urun-durum"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
            Json *u = k.urun(parametre(istek));
            if (!u)
                return zarfHata(404, QStringLiteral("Ürün bulunamadı."), Json{{"code", "URUN_YOK"}});
            // Each flag is written only when the request carries a boolean for it, so one can be
            // switched without touching the other.
            if (istek.alan("aktif").is_boolean())
                (*u)["aktif"] = istek.alan("aktif");
            if (istek.alan("qr_goster").is_boolean())
                (*u)["qr_goster"] = istek.alan("qr_goster");
            return zarfBasari(Json::object());
        }));
    sunucu.yol(
        "POST", "/kafe/menu/urun/:id/sil",
        yazma(k, QStringLiteral("urun-sil"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
            Json &liste = k.menu()["urunler"];
            // The product leaves the list itself, unlike the route above, which can merely switch
            // it off.
            for (auto it = liste.begin(); it != liste.end(); ++it)
                if (tam(it->value("id", Json())) == parametre(istek)) {
                    liste.erase(it);
                    return zarfBasari(Json::object());
                }
            return zarfHata(404, QStringLiteral("Ürün bulunamadı."), Json{{"code", "URUN_YOK"}});
        }));

    // Creates a hall when id is empty and edits that hall otherwise. The name is checked first, so
    // a refused request never leaves a half-made hall behind.
    const auto salonKaydet = [](Kafe &k, const DemoIstek &istek, std::optional<qint64> id) {
        const QString ad = metin(istek.alan("ad"));
        if (ad.isEmpty())
            return zarfHata(422, QStringLiteral("Salon adı boş olamaz."));
        Json *s = nullptr;
        if (id) {
            s = k.salon(*id);
            if (!s)
                return zarfHata(404, QStringLiteral("Salon bulunamadı."), Json{{"code", "SALON_YOK"}});
        } else {
            // The highest id in use plus one; the first hall of an empty list gets 1, and its
            // "sira" starts at the same number.
            qint64 yeni = 0;
            for (const Json &e : k.salonlar())
                yeni = std::max(yeni, tam(e.value("id", Json())));
            k.salonlar().push_back(Json{{"id", yeni + 1}, {"masalar", Json::array()}, {"sira", yeni + 1}});
            // Taken after the push, since growing the array may move its elements.
            s = &k.salonlar().back();
        }
        (*s)["ad"] = ad.toStdString();
        (*s)["aciklama"] = metin(istek.alan("aciklama")).toStdString();
        // The order is kept when the request has none, while the name and description are written
        // each time, so an edit has to send both.
        if (!istek.alan("sira").is_null())
            (*s)["sira"] = tam(istek.alan("sira"));
        return zarfBasari(Json{{"salon", *s}});
    };
    sunucu.yol("POST", "/kafe/salon",
               yazma(k, QStringLiteral("salon"), sabit(Hak::yonetici),
                     [salonKaydet](Kafe &k, const DemoIstek &istek) {
                         return salonKaydet(k, istek, std::nullopt);
                     }));
    sunucu.yol("POST", "/kafe/salon/:id",
               yazma(k, QStringLiteral("salon-duzenle"), sabit(Hak::yonetici),
                     [salonKaydet](Kafe &k, const DemoIstek &istek) {
                         return salonKaydet(k, istek, parametre(istek));
                     }));
    sunucu.yol(
        "POST", "/kafe/salon/:id/sil",
        yazma(k, QStringLiteral("salon-sil"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
            Json &liste = k.salonlar();
            for (auto it = liste.begin(); it != liste.end(); ++it)
                if (tam(it->value("id", Json())) == parametre(istek)) {
                    // The hall takes its tables with it when it is erased, so one table with an
                    // open ticket blocks the deletion; the ticket would otherwise name a table
                    // that is gone.
                    for (const Json &m : it->value("masalar", Json::array()))
                        if (k.masaninAdisyonu(tam(m.value("id", Json()))))
                            return zarfHata(409, QStringLiteral("Salonda açık adisyonlu masa var."),
                                            Json{{"code", "ACIK_ADISYON"}});
                    liste.erase(it);
                    return zarfBasari(Json::object());
                }
            return zarfHata(404, QStringLiteral("Salon bulunamadı."), Json{{"code", "SALON_YOK"}});
        }));

    // Creates or edits a table. An edit takes the table out of its present hall and appends it to
    // the one in "salon_id", so the same path serves both a change of details and a move between
    // halls.
    const auto masaKaydet = [](Kafe &k, const DemoIstek &istek, std::optional<qint64> id) {
        // The target hall is settled before anything is erased; failing later would lose the
        // table.
        Json *salon = k.salon(tam(istek.alan("salon_id")));
        if (!salon)
            return zarfHata(422, QStringLiteral("Salon bulunamadı."));
        Json m = Json::object();
        if (id) {
            Json *eskiSalon = nullptr;
            // Also yields the hall the table is in now, which may differ from the target.
            Json *eski = k.masa(*id, &eskiSalon);
            if (!eski)
                return zarfHata(404, QStringLiteral("Masa bulunamadı."), Json{{"code", "MASA_YOK"}});
            // eski points into the list the element is about to be erased from, so the table is
            // copied out first. The copy keeps fields the request does not mention, such as
            // "durum" and "sira".
            m = *eski;
            Json &liste = (*eskiSalon)["masalar"];
            for (auto it = liste.begin(); it != liste.end(); ++it)
                if (tam(it->value("id", Json())) == *id) {
                    liste.erase(it);
                    break;
                }
        } else {
            // Ids are counted across all halls, because a table is looked up by its id alone. With
            // tables 1 to 4 in one hall and 5 to 9 in another, the next is 10 in either.
            qint64 yeni = 0;
            for (const Json &s : k.salonlar())
                for (const Json &e : s.value("masalar", Json::array()))
                    yeni = std::max(yeni, tam(e.value("id", Json())));
            // A new table starts free, last in its hall and with room for 4, unless the request
            // gives a capacity.
            m = Json{{"id", yeni + 1},
                     {"durum", "bos"},
                     {"sira", (*salon)["masalar"].size() + 1},
                     {"kapasite", 4}};
        }
        const QString ad = metin(istek.alan("ad"));
        // An empty name becomes "Masa" and the id, as "Masa 10". This holds for an edit too, so
        // leaving the name out renames the table.
        m["ad"] = (ad.isEmpty() ? QStringLiteral("Masa ") + QString::number(tam(m["id"])) : ad).toStdString();
        if (!istek.alan("kod").is_null())
            m["kod"] = metin(istek.alan("kod")).toStdString();
        // Zero, negative or absent capacities leave the present value alone.
        if (tam(istek.alan("kapasite")) > 0)
            m["kapasite"] = tam(istek.alan("kapasite"));
        // Kept equal to the hall that holds the table; the two must change together on a move.
        m["salon_id"] = (*salon)["id"];
        (*salon)["masalar"].push_back(m);
        return zarfBasari(Json{{"masa", m}});
    };
    sunucu.yol(
        "POST", "/kafe/masa",
        yazma(k, QStringLiteral("masa"), sabit(Hak::yonetici),
              [masaKaydet](Kafe &k, const DemoIstek &istek) { return masaKaydet(k, istek, std::nullopt); }));
    // Adds a run of tables to one hall in a single write, with consecutive ids and numbered names.
    sunucu.yol(
        "POST", "/kafe/masa/toplu",
        yazma(k, QStringLiteral("masa-toplu"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
            Json *salon = k.salon(tam(istek.alan("salon_id")));
            const qint64 adet = tam(istek.alan("adet"));
            if (!salon)
                return zarfHata(422, QStringLiteral("Salon bulunamadı."));
            // Checked before the loop, so a refused request adds no table at all.
            if (adet < 1 || adet > 100)
                return zarfHata(422, QStringLiteral("Adet 1 ile 100 arasında olmalı."));
            // As with a single table, the highest id over all halls; the loop raises it before
            // each use.
            qint64 yeni = 0;
            for (const Json &s : k.salonlar())
                for (const Json &e : s.value("masalar", Json::array()))
                    yeni = std::max(yeni, tam(e.value("id", Json())));
            const QString onek = metin(istek.alan("onek"));
            const qint64 bas = tam(istek.alan("baslangic"));
            Json yeniler = Json::array();
            for (qint64 i = 0; i < adet; ++i) {
                // With "onek" "Bahçe", "baslangic" 5 and "adet" 3 the names are "Bahçe 5", "Bahçe
                // 6" and "Bahçe 7". The names count from "baslangic" and the ids from the highest
                // one, so the two need not match. "sira" follows the hall's growing list, as each
                // table is pushed before the next is built.
                Json m{{"id", ++yeni},
                       {"ad", (onek + QLatin1Char(' ') + QString::number(bas + i)).toStdString()},
                       {"kod", ""},
                       {"kapasite", tam(istek.alan("kapasite"))},
                       {"sira", (*salon)["masalar"].size() + 1},
                       {"durum", "bos"},
                       {"salon_id", (*salon)["id"]}};
                (*salon)["masalar"].push_back(m);
                yeniler.push_back(m);
            }
            return zarfBasari(Json{{"masalar", yeniler}});
        }));
    sunucu.yol("POST", "/kafe/masa/:id",
               yazma(k, QStringLiteral("masa-duzenle"), sabit(Hak::yonetici),
                     [masaKaydet](Kafe &k, const DemoIstek &istek) {
                         return masaKaydet(k, istek, parametre(istek));
                     }));
    sunucu.yol(
        "POST", "/kafe/masa/:id/sil",
        yazma(k, QStringLiteral("masa-sil"), sabit(Hak::yonetici), [](Kafe &k, const DemoIstek &istek) {
            Json *salon = nullptr;
            // The lookup also fills salon, which is needed below to erase the table from its
            // hall's list.
            if (!k.masa(parametre(istek), &salon))
                return zarfHata(404, QStringLiteral("Masa bulunamadı."), Json{{"code", "MASA_YOK"}});
            // An open ticket refers to its table by id, so the table has to stay until the ticket
            // is closed or moved.
            if (k.masaninAdisyonu(parametre(istek)))
                return zarfHata(409, QStringLiteral("Masada açık adisyon var."),
                                Json{{"code", "ACIK_ADISYON"}});
            Json &liste = (*salon)["masalar"];
            for (auto it = liste.begin(); it != liste.end(); ++it)
                if (tam(it->value("id", Json())) == parametre(istek)) {
                    liste.erase(it);
                    break;
                }
            return zarfBasari(Json::object());
        }));
}

// Registers the staff's handling of what guests send by QR: calls are marked seen or closed, and
// orders are rejected or turned into ticket lines.
void qrYazmalariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k) {
    // Both call routes differ only in the state they write, which is passed in as durum.
    const auto cagri = [](Kafe &k, const DemoIstek &istek, const char *durum) {
        for (Json &c : k.qr()["cagrilar"])
            if (tam(c.value("id", Json())) == parametre(istek)) {
                c["durum"] = durum;
                return zarfBasari(Json::object());
            }
        return zarfHata(404, QStringLiteral("Çağrı bulunamadı."), Json{{"code", "CAGRI_YOK"}});
    };
    sunucu.yol("POST", "/kafe/qr-cagri/:id/kapat",
               yazma(k, QStringLiteral("cagri-kapat"), sabit(Hak::servis),
                     [cagri](Kafe &k, const DemoIstek &istek) { return cagri(k, istek, "kapali"); }));
    sunucu.yol("POST", "/kafe/qr-cagri/:id/gordum",
               yazma(k, QStringLiteral("cagri-gordum"), sabit(Hak::servis),
                     [cagri](Kafe &k, const DemoIstek &istek) { return cagri(k, istek, "goruldu"); }));
    // A waiting QR order decided by karar: unknown 404, decided already 409.
    const auto bekleyen = [](Kafe &k, const DemoIstek &istek, const std::function<DemoYanit(Json &)> &karar) {
        // Finds the order and hands it to karar by reference, so what karar sets is stored in the
        // queue itself.
        for (Json &s : k.qr()["siparisler"])
            if (tam(s.value("id", Json())) == parametre(istek)) {
                // Only a waiting order may be decided. If two waiters approve the same one under
                // different request ids, the second gets 409 and its lines are not added twice.
                if (s.value("durum", "") != "bekliyor")
                    return zarfHata(409, QStringLiteral("Sipariş zaten sonuçlandı."),
                                    Json{{"code", "DURUM_DEGISTI"}});
                return karar(s);
            }
        return zarfHata(404, QStringLiteral("QR siparişi bulunamadı."), Json{{"code", "SIPARIS_YOK"}});
    };
    sunucu.yol("POST", "/kafe/qr-siparis/:id/reddet",
               yazma(k, QStringLiteral("qr-reddet"), sabit(Hak::servis),
                     [bekleyen](Kafe &k, const DemoIstek &istek) {
                         return bekleyen(k, istek, [&](Json &s) {
                             // A rejected order stays in the queue with its new state and reason;
                             // no ticket is touched.
                             s["durum"] = "reddedildi";
                             s["sebep"] = metin(istek.alan("sebep")).toStdString();
                             return zarfBasari(Json::object());
                         });
                     }));
    sunucu.yol("POST", "/kafe/qr-siparis/:id/onayla",
               yazma(k, QStringLiteral("qr-onayla"), sabit(Hak::servis),
                     [bekleyen](Kafe &k, const DemoIstek &istek) {
                         return bekleyen(k, istek, [&](Json &siparis) {
                             Json *s = &siparis;
                             const qint64 masaId = tam((*s)["masa_id"]);
                             // The order joins the table's open ticket, or opens one if the table
                             // has none, just as adding a line by table does.
                             Json *a = k.masaninAdisyonu(masaId);
                             Json &hedef = a ? *a : k.adisyonAc(masaId, istek);
                             // The lines go through the same Kafe::kalemEkle as a waiter's, with 0
                             // for the variant and no options. The order has one note, which is
                             // passed along with each of its lines; a line without an amount
                             // counts as 1.
                             for (const Json &kalem : s->value("kalemler", Json::array()))
                                 k.kalemEkle(hedef, tam(kalem.value("menu_urun_id", Json())),
                                             sayi(kalem.value("adet", Json(1))), 0, Json::array(),
                                             metin(s->value("not", Json())));
                             (*s)["durum"] = "onaylandi";
                             // Approval sends to the kitchen only on an explicit true; otherwise
                             // the lines wait on the ticket for a later send, and "fis_ids" is an
                             // empty list.
                             const bool mutfaga =
                                 istek.alan("mutfaga").is_boolean() && istek.alan("mutfaga").get<bool>();
                             // Runs after all lines are on the ticket, so one send covers the
                             // whole order. It takes the ticket and not the order.
                             const Json fisler =
                                 mutfaga ? k.mutfagaGonder(hedef, firmaId(istek)) : Json::array();
                             return adisyonYaniti(k, hedef, Json{{"fis_ids", fisler}});
                         });
                     }));
}

} // namespace

// Sets the cafe up on a server: makes its state, arranges the seeding and registers the routes of
// every part.
void kaydet(DemoSunucu &sunucu) {
    // One Kafe for all route groups. The handlers hold it by shared_ptr, so it lives on after this
    // function returns, and a ticket opened through one group is seen by the others.
    auto k = std::make_shared<Kafe>();
    k->sunucu = &sunucu;
    // Seeding waits for the server's load callback instead of running here.
    sunucu.yuklenince([k](DemoVeri &) { k->tohumla(); });

    okumalariKaydet(sunucu, k);
    adisyonYazmalariniKaydet(sunucu, k);
    mutfakYollariniKaydet(sunucu, k);
    yonetimYazmalariniKaydet(sunucu, k);
    qrYazmalariniKaydet(sunucu, k);
    rezervasyonYollariniKaydet(sunucu, k);
    odemeYollariniKaydet(sunucu, k);
    menuYonetimYollariniKaydet(sunucu, k);
    qrAyarYollariniKaydet(sunucu, k);
    zYollariniKaydet(sunucu, k);
    raporYollariniKaydet(sunucu, k);
    qrKuyrukYollariniKaydet(sunucu, k);

    // The old-server switch and a look at one ticket, for tests and trials.
    sunucu.kokYol("POST", "/_demo/kafe", [k](const DemoIstek &istek) {
        // A root route gets its body unread.
        const Json govde = jsonOku(istek.govde);
        // The object test comes first, as value() throws on anything else. Only a boolean moves
        // the switch; another body, such as an empty object, just reads the present state and
        // "rev".
        if (govde.is_object() && govde.value("eski_sunucu", Json()).is_boolean())
            k->eskiSunucu = govde["eski_sunucu"].get<bool>();
        return zarfBasari(Json{{"eski_sunucu", k->eskiSunucu}, {"rev", k->rev}});
    });
}

} // namespace tarvix::demo::kafe
