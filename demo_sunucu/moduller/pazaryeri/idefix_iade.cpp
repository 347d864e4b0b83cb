// The idefix returns as the server answers them: claims in every state with their rows, reasons
// and notes, made with a fixed seed around the stand-in's day on first use and anew after every
// load; the writes that move a row ("teslim-alindi", "onayla", "red-talebi", "depoya-al", which
// adds one piece to the matched stock card through DemoStok), the full sync, the rejection and
// request reasons, and the creation of a return for a shipment that came back without a code.
// Every write runs once per "X-Istek-Kimligi" (tekrarsizYaz) and needs orders.edit; reading
// needs orders.view.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/pazaryeri/idefix_iade.h"
#include "demo_sunucu/moduller/pazaryeri/idefix_iade_ortak.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <functional>

#include <memory>
#include <vector>

namespace tarvix::demo::pazaryeri {

namespace {

using namespace idf_iade;

// Keeps a small set of returns and shipments in memory and moves their rows through the states the
// client asks for. hazirla builds the data on the first request that needs it, and each later
// write changes it in place, so reads show earlier writes until a load empties the state. Writes
// pass through yazma, which prepares the data, checks the permission and applies this repeat rule
// before the action runs. Most row actions share durumDegistir, which refuses a row in the wrong
// state. A new return is made from a shipment's lines, and from then on is listed and moved like
// the seeded ones.
const TekrarKurali kIadeIstekleri{.belge = QStringLiteral("pazaryeri/idefix_iade_istekler"),
                                  .alan = "",
                                  .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                                  .cakismaMesaji =
                                      QStringLiteral("Bu istek başka bir içerikle zaten gönderilmiş."),
                                  .govdeyleKarsilastir = true};

// One returned item. The state lives on the row and not on the return, so rows of one return can
// stand at different points. Each field has a default, which lets "olustur" name just the ones it
// knows.
struct Satir {
    QString id{}, durum{}, baslik{}, barkod{}, musteriSebep{}, saticiSebep{}, platformSebep{}, musteriNot{},
        redNot{};
    double tutar = 0;
    bool tartismali = false;
    // The time the piece went into the warehouse, as text. Empty means not yet, and "depoya-al"
    // uses it to refuse a second entry.
    QString stogaEklendi{};
    // The matched stock card, with 0 for none; stok_esli in the answer is derived from it.
    qint64 kart = 0;
};

// A seeded return has either a tracking number with its address or a return code in kod, and the
// other stays empty.
struct Iade {
    QString siparis{}, claim{}, musteri{}, tarih{}, firma{}, takipNo{}, takipUrl{}, kod{};
    std::vector<Satir> satirlar{};
};

// A shipment that came back without a return code.
struct Sevkiyat {
    QString no, siparis, musteri;
    struct Kalem {
        QString id{}, baslik{}, barkod{}, sku{}, ozellik{};
        double fiyat = 0;
        // True once the line belongs to a return, which keeps it from being returned twice.
        bool iadede = false;
    };
    std::vector<Kalem> kalemler;
};

// A load replaces the whole object, which also clears hazir, so the next request builds the data
// again around the current day.
struct IadeDurumu {
    bool hazir = false;
    std::vector<Iade> iadeler;
    std::vector<Sevkiyat> sevkiyatlar;
    QString sonSenkron;
    // Counted up before use, so the first return created by a client is CLM-9001.
    int sonClaim = 9000;
};

using D = std::shared_ptr<IadeDurumu>;

QString etiket(const QString &durum) {
    static const QHash<QString, QString> k{
        {QStringLiteral("ready"), QStringLiteral("Kargoya verilecek")},
        {QStringLiteral("in_cargo"), QStringLiteral("Kargoda")},
        {QStringLiteral("waiting_vendor_approve"), QStringLiteral("Onayınızı bekliyor")},
        {QStringLiteral("approved"), QStringLiteral("Onaylandı")},
        {QStringLiteral("decline"), QStringLiteral("Reddedildi")},
        {QStringLiteral("vendor_decline_request"), QStringLiteral("Red talebi")}};
    // An unknown state is shown as it is.
    return k.value(durum, durum);
}

// Does its work once per load and returns at once after that, so each handler that touches returns
// or shipments calls it first.
void hazirla(IadeDurumu &d, DemoStok *stok) {
    if (d.hazir)
        return;
    // Set even when there is no stock module: the rows then carry placeholder titles and no card,
    // and stay that way until the next load.
    d.hazir = true;
    const QList<Json> kartlar = stok ? stok->kartlar() : QList<Json>{};
    const QDateTime simdi = demoSimdi();
    static const char *musteriler[] = {"Ayşe Yılmaz", "Mehmet Demir", "Zeynep Kaya",  "Ali Çelik",
                                       "Elif Şahin",  "Can Öztürk",   "Selin Arslan", "Burak Koç"};
    static const char *durumlar[] = {
        "ready",    "in_cargo", "waiting_vendor_approve", "waiting_vendor_approve", "approved",
        "approved", "decline",  "vendor_decline_request"};
    static const char *sebepler[] = {"Ürün hasarlı geldi", "Vazgeçtim", "Yanlış ürün gönderildi",
                                     "Beden uymadı"};
    // Raised before use, so rows are numbered 501 to 510 in the order they are made.
    int satirNo = 500;
    for (int n = 0; n < 8; ++n) {
        Iade i;
        i.siparis = QStringLiteral("IDF-%1").arg(260100 + n * 7);
        i.claim = QStringLiteral("CLM-%1").arg(88100 + n);
        i.musteri = QString::fromUtf8(musteriler[n]);
        // Return n lies n + 1 days back, which makes the list newest first without sorting.
        i.tarih = zaman(simdi.addDays(-n - 1));
        i.firma = n % 2 ? QStringLiteral("Aras Kargo") : QStringLiteral("Yurtiçi Kargo");
        // Returns 2 and 5 get a code, the others a tracking number.
        if (n % 3 != 2) {
            i.takipNo = QStringLiteral("%1").arg(7300400100LL + n * 31);
            i.takipUrl = QStringLiteral("https://kargotakip.example.com/sorgu?no=") + i.takipNo;
        } else {
            i.kod = QStringLiteral("IK%1").arg(4400 + n);
        }
        // Returns 1 and 5 have two rows, which gives ten rows in eight returns.
        const int adet = n % 4 == 1 ? 2 : 1;
        for (int k = 0; k < adet; ++k) {
            Satir s;
            s.id = QString::number(++satirNo);
            // The second row takes the next state: return 5 holds an approved row (507) and a
            // declined one (508).
            s.durum = QString::fromLatin1(durumlar[(n + k) % 8]);
            // Two places are reserved per return, so no card is used for two rows. A place beyond
            // the end of the card list gives an empty object, and the fallbacks below fill title
            // and barcode.
            const int ki = n * 2 + k;
            const Json kart = ki < kartlar.size() ? kartlar[ki] : Json::object();
            // Rows 504 and 510 (places 4 and 14) are left without a card although the stock may
            // have one. Row 504 can be approved, and "depoya-al" then answers that the barcode has
            // no match.
            s.kart = ki % 5 == 4 ? 0 : kart.value("id", qint64(0));
            const QString ad = QString::fromStdString(kart.value("ad", std::string()));
            s.baslik = ad.isEmpty() ? QStringLiteral("İade ürünü %1").arg(ki + 1) : ad;
            const QString barkod = QString::fromStdString(kart.value("barkod", std::string()));
            s.barkod = barkod.isEmpty() ? QStringLiteral("86990%1").arg(10000 + ki) : barkod;
            s.tutar = 149.9 + ki * 37.5;
            s.musteriSebep = QString::fromUtf8(sebepler[ki % 4]);
            if (s.durum == u"decline")
                s.platformSebep = QStringLiteral("Kullanım izi tespit edildi");
            if (ki % 3 == 0)
                s.musteriNot = QStringLiteral("Kutusu açılmadan gönderildi.");
            if (s.durum == u"vendor_decline_request")
                s.redNot = QStringLiteral("Ürün kullanılmış, etiketi yok.");
            // Of the two declined rows, 509 in return 6 is disputed and 508 in return 5 is not.
            s.tartismali = s.durum == u"decline" && n % 2 == 0;
            // Of the two approved rows, 507 is already in the warehouse and 506 still waits for
            // it, so both answers of "depoya-al" can be had from the start.
            if (s.durum == u"approved" && n % 2 == 1)
                s.stogaEklendi = zaman(simdi.addDays(-1));
            i.satirlar.push_back(s);
        }
        d.iadeler.push_back(i);
    }
    for (int n = 0; n < 3; ++n) {
        Sevkiyat s;
        s.no = QStringLiteral("%1").arg(550100 + n);
        s.siparis = QStringLiteral("IDF-%1").arg(261000 + n);
        s.musteri = QString::fromUtf8(musteriler[(n + 3) % 8]);
        for (int k = 0; k < 3; ++k) {
            // Starts at card 20, past the highest place used by the returns (14), so shipments and
            // returns do not share cards.
            const int ki = 20 + n * 3 + k;
            const Json kart = ki < kartlar.size() ? kartlar[ki] : Json::object();
            const QString ad = QString::fromStdString(kart.value("ad", std::string()));
            s.kalemler.push_back({.id = QString::number(7000 + ki),
                                  .baslik = ad.isEmpty() ? QStringLiteral("Ürün %1").arg(ki) : ad,
                                  .barkod = k == 2 ? QString() : QStringLiteral("86991%1").arg(10000 + ki),
                                  .sku = QStringLiteral("SKU-%1").arg(ki),
                                  .ozellik = k == 1 ? QStringLiteral("Renk: Siyah") : QString(),
                                  .fiyat = 99.0 + ki,
                                  .iadede = k == 1 && n == 1});
        }
        // Keeps at least one line open in each shipment, so a return can be opened for any of them
        // after a load.
        s.kalemler.front().iadede = false;
        d.sevkiyatlar.push_back(s);
    }
    d.sonSenkron = zaman(simdi.addSecs(-2 * 3600));
}

// Serves both the list filter and the counters in liste, so a changed group moves in both
// together. "kargoda" includes rows not yet handed to the carrier, and "reddedilen" includes
// rejection requests still pending. An unknown filter lets every row pass.
bool filtreden(const Satir &s, const QString &f) {
    if (f.isEmpty())
        return true;
    if (f == u"bekleyen")
        return s.durum == u"waiting_vendor_approve";
    if (f == u"kargoda")
        return s.durum == u"ready" || s.durum == u"in_cargo";
    if (f == u"onaylanan")
        return s.durum == u"approved";
    if (f == u"reddedilen")
        return s.durum == u"decline" || s.durum == u"vendor_decline_request";
    return true;
}

Json satirJson(const Satir &s) {
    Json r{{"satir_id", j(s.id)},
           {"durum", j(s.durum)},
           {"durum_etiket", j(etiket(s.durum))},
           {"baslik", j(s.baslik)},
           {"barkod", j(s.barkod)},
           {"tutar", s.tutar},
           {"musteri_sebep", j(s.musteriSebep)},
           {"satici_sebep", ""},
           {"platform_sebep", j(s.platformSebep)},
           {"musteri_not", j(s.musteriNot)},
           {"red_talep_not", j(s.redNot)},
           {"tartismali", s.tartismali},
           {"stoga_eklendi_at", j(s.stogaEklendi)},
           {"stok_esli", s.kart > 0}};
    // Only a row waiting for the seller has a deadline. It is counted from demoSimdi() at each
    // read and is not stored.
    if (s.durum == u"waiting_vendor_approve")
        r["otomatik_onay_tarih"] = j(zaman(demoSimdi().addDays(2)));
    return r;
}

Json liste(IadeDurumu &d, const DemoIstek &i) {
    const QString f = i.sorguDegeri(QStringLiteral("filtre"));
    const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed();
    // Counted over all rows before filter and search apply, so the figures stay the same while the
    // user switches tabs. The seeded data gives 3, 2, 2 and 3, which adds up to the ten rows.
    Json ozet{{"bekleyen", 0}, {"yolda", 0}, {"onaylanan", 0}, {"reddedilen", 0}};
    Json iadeler = Json::array();
    for (const Iade &a : d.iadeler) {
        Json kalemler = Json::array();
        for (const Satir &s : a.satirlar) {
            // Pairs the counter's key with the filter's name, as they differ in one case: "yolda"
            // counts what "kargoda" filters.
            for (const auto &[anahtar, filtre] :
                 {std::pair{"bekleyen", "bekleyen"}, std::pair{"yolda", "kargoda"},
                  std::pair{"onaylanan", "onaylanan"}, std::pair{"reddedilen", "reddedilen"}})
                if (filtreden(s, QString::fromLatin1(filtre)))
                    ozet[anahtar] = ozet[anahtar].get<int>() + 1;
            // Order number and customer belong to the return, so a match there brings all its rows
            // that pass the filter; a barcode match brings just its own row.
            const bool uyar = q.isEmpty() || a.siparis.contains(q, Qt::CaseInsensitive) ||
                              a.musteri.contains(q, Qt::CaseInsensitive) || s.barkod.contains(q);
            if (filtreden(s, f) && uyar)
                kalemler.push_back(satirJson(s));
        }
        // A return whose rows were all filtered out is dropped; its rows are in the counters
        // already.
        if (kalemler.empty())
            continue;
        iadeler.push_back({{"order_number", j(a.siparis)},
                           {"claim_id", j(a.claim)},
                           {"musteri_ad", j(a.musteri)},
                           {"iade_tarih", j(a.tarih)},
                           {"kargo_firma", j(a.firma)},
                           {"kargo_takip_no", j(a.takipNo)},
                           {"kargo_takip_url", j(a.takipUrl)},
                           {"kargo_key", j(a.kod)},
                           {"kalemler", kalemler}});
    }
    // yazabilir asks for the same permission that yazma enforces, so the client can hide actions
    // that would end in a 403.
    return Json{{"ozet", ozet},
                {"yazabilir", yetkili(i, "orders.edit")},
                {"iadeler", iadeler},
                {"son_senkron", j(d.sonSenkron)}};
}

// The pointer leads into the vectors of d and is lost when a return is inserted, so use it within
// the same action. An empty id finds nothing.
Satir *satirBul(IadeDurumu &d, const QString &id) {
    for (Iade &a : d.iadeler)
        for (Satir &s : a.satirlar)
            if (!id.isEmpty() && s.id == id)
                return &s;
    return nullptr;
}

using Isleyici = std::function<DemoYanit(IadeDurumu &, DemoStok *, const DemoIstek &)>;

// Wraps an action into a handler, so that an action deals only with its own fields and states. The
// data is prepared before the permission check, and the request id is looked at last, so a user
// without the permission gets the 403 in either case.
DemoIsleyici yazma(D d, DemoSunucu *s, const QString &tur, Isleyici is) {
    return [d, s, tur, is](const DemoIstek &i) {
        hazirla(*d, s->stok());
        if (!yetkili(i, "orders.edit"))
            return yetkisiz();
        const QString id = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        // Without an id the action runs each time, and only its own state checks stop a repeat.
        if (id.isEmpty())
            return is(*d, s->stok(), i);
        // The inner lambda refers to the request of this call and so has to run before the handler
        // returns. tur separates the kinds of write that share this rule.
        return tekrarsizYaz(s->veri(), kIadeIstekleri, tur, id, i,
                            QStringLiteral("Bu istek daha önce işlendi."),
                            [&] { return is(*d, s->stok(), i); });
    };
}

// A row write: the row must be in one of the states the action starts from.
DemoYanit durumDegistir(IadeDurumu &d, const DemoIstek &i, const QStringList &baslangic, const QString &yeni,
                        const QString &mesaj) {
    // Despite the plural field name, the value is compared as one row id, so a list of ids would
    // find nothing.
    Satir *s = satirBul(d, metin(i.alan("satirlar")));
    if (!s)
        return zarfHata(404, QStringLiteral("İade satırı bulunamadı."));
    // Since the row leaves its starting state below, a second approval under a new request id
    // lands here: row 504 answers 422 once it is approved.
    if (!baslangic.contains(s->durum))
        return zarfHata(
            422, QStringLiteral("İade satırı bu işlem için uygun durumda değil (%1).").arg(etiket(s->durum)));
    s->durum = yeni;
    return zarfBasari(Json{{"satir_id", j(s->id)}, {"durum", j(yeni)}}, mesaj);
}

// Without tip the entries carry no such key, as for the rejection reasons. With it, odd ids are
// marked "customer" and even ones get the given text: 21 and 23 become customer, 22 vendor.
Json sebepJson(const QList<std::pair<int, const char *>> &l, const char *tip = nullptr) {
    Json a = Json::array();
    for (const auto &[id, ad] : l) {
        Json r{{"id", id}, {"ad", ad}};
        if (tip)
            r["tip"] = id % 2 ? "customer" : tip;
        a.push_back(r);
    }
    return a;
}

} // namespace

void idefixIadeKaydet(DemoSunucu &sunucu) {
    idefixSoruKaydet(sunucu);
    auto d = std::make_shared<IadeDurumu>();
    DemoSunucu *s = &sunucu;
    // Only clears the state; the new data is made by the next request, when hazirla asks the
    // server for its stock module.
    sunucu.yuklenince([d](DemoVeri &) { *d = IadeDurumu{}; });

    sunucu.yol("GET", "/kanal-idefix/iadeler", [d, s](const DemoIstek &i) {
        hazirla(*d, s->stok());
        if (!yetkili(i, "orders.view"))
            return yetkisiz();
        return zarfBasari(liste(*d, i));
    });
    sunucu.yol("POST", "/kanal-idefix/iade/teslim-alindi",
               yazma(d, s, QStringLiteral("teslim"), [](IadeDurumu &d, DemoStok *, const DemoIstek &i) {
                   // Both states before delivery are accepted, so a row need not pass through
                   // "in_cargo" first.
                   return durumDegistir(d, i, {QStringLiteral("ready"), QStringLiteral("in_cargo")},
                                        QStringLiteral("waiting_vendor_approve"),
                                        QStringLiteral("Teslim alındı bildirimi idefix'e gönderildi."));
               }));
    sunucu.yol("POST", "/kanal-idefix/iade/onayla",
               yazma(d, s, QStringLiteral("onay"), [](IadeDurumu &d, DemoStok *, const DemoIstek &i) {
                   return durumDegistir(d, i, {QStringLiteral("waiting_vendor_approve")},
                                        QStringLiteral("approved"), QStringLiteral("İade onaylandı."));
               }));
    sunucu.yol("POST", "/kanal-idefix/iade/red-talebi",
               yazma(d, s, QStringLiteral("red"), [](IadeDurumu &d, DemoStok *, const DemoIstek &i) {
                   // Reason and explanation are checked before the state changes, so a refused
                   // request leaves the row where it was.
                   if (metin(i.alan("sebep_id")).toInt() <= 0)
                       return zarfHata(422, QStringLiteral("Red sebebi seçin."));
                   const QString aciklama = metin(i.alan("aciklama"));
                   if (aciklama.size() < 5)
                       return zarfHata(422, QStringLiteral("Açıklama en az 5 karakter olmalı."));
                   DemoYanit y = durumDegistir(d, i, {QStringLiteral("waiting_vendor_approve")},
                                               QStringLiteral("vendor_decline_request"),
                                               QStringLiteral("Red talebi idefix'e iletildi."));
                   // durumDegistir returns just the answer, so the row is looked up again to
                   // attach the note. The state check skips a row that was refused because it
                   // stands elsewhere, for example one already approved.
                   if (Satir *r = satirBul(d, metin(i.alan("satirlar")));
                       r && r->durum == u"vendor_decline_request")
                       r->redNot = aciklama;
                   return y;
               }));
    sunucu.yol("POST", "/kanal-idefix/iade/depoya-al",
               yazma(d, s, QStringLiteral("depo"), [](IadeDurumu &d, DemoStok *stok, const DemoIstek &i) {
                   // This action names its row in "satir_id", unlike the state changes, which read
                   // "satirlar".
                   Satir *r = satirBul(d, metin(i.alan("satir_id")));
                   if (!r)
                       return zarfHata(404, QStringLiteral("İade satırı bulunamadı."));
                   if (r->durum != u"approved")
                       return zarfHata(422, QStringLiteral("Yalnız onaylanan iade depoya alınabilir."));
                   // The state stays "approved" after the piece is taken in, so this time stamp is
                   // what stops a second piece when the client comes with a new request id.
                   if (!r->stogaEklendi.isEmpty())
                       return zarfHata(409, QStringLiteral("Bu iade satırı zaten depoya alındı."));
                   // Checked last, so a row without a card is told so only when it is approved and
                   // not yet taken in.
                   if (r->kart <= 0 || !stok)
                       return zarfHata(422, QStringLiteral("Barkod stok kartına eşli değil."));
                   // The piece goes to the first warehouse in the list; if there is none, the
                   // movement is written with 0.
                   const Json depolar = stok->depolar();
                   qint64 depo = 0;
                   if (depolar.is_array() && !depolar.empty() && depolar.front().is_object())
                       depo = depolar.front().value("id", qint64(0));
                   stok->hareketYaz({.kartId = r->kart,
                                     .depoId = depo,
                                     .miktar = 1,
                                     .giris = true,
                                     .aciklama = QStringLiteral("idefix iadesi ") + r->barkod});
                   // Written after the stock movement, and from then on the row is refused above.
                   r->stogaEklendi = zaman(demoSimdi());
                   return zarfBasari(Json{{"satir_id", j(r->id)}}, QStringLiteral("1 adet depoya eklendi."));
               }));
    sunucu.yol("POST", "/kanal-idefix/iade/senkron",
               yazma(d, s, QStringLiteral("senkron"), [](IadeDurumu &d, DemoStok *, const DemoIstek &) {
                   // Moves rows from "ready" to "in_cargo" and leaves the other states alone, so
                   // after a load row 501 is the one that changes. The count in the answer is the
                   // number of returns held, not of rows moved.
                   d.sonSenkron = zaman(demoSimdi());
                   for (Iade &a : d.iadeler)
                       for (Satir &r : a.satirlar)
                           if (r.durum == u"ready")
                               r.durum = QStringLiteral("in_cargo");
                   return zarfBasari(Json{{"guncellenen", qint64(d.iadeler.size())}},
                                     QStringLiteral("İadeler idefix ile senkronlandı."));
               }));
    sunucu.yol("GET", "/kanal-idefix/iade/red-sebepleri", [](const DemoIstek &i) {
        if (!yetkili(i, "orders.view"))
            return yetkisiz();
        // The ids serve the client's choice; "red-talebi" asks for a positive number and does not
        // look it up here.
        return zarfBasari({{"sebepler", sebepJson({{11, "Ürün kullanılmış"},
                                                   {12, "Ürün hasarlı/eksik gönderildi"},
                                                   {13, "İade süresi geçmiş"},
                                                   {14, "Farklı ürün gönderilmiş"}})}});
    });
    sunucu.yol("GET", "/kanal-idefix/iade/talep-sebepleri", [](const DemoIstek &i) {
        if (!yetkili(i, "orders.view"))
            return yetkisiz();
        return zarfBasari(
            {{"sebepler",
              sebepJson({{21, "Vazgeçtim"}, {22, "Ürün hasarlı"}, {23, "Yanlış ürün"}}, "vendor")}});
    });
    sunucu.yol("GET", "/kanal-idefix/iade/olustur-bilgi", [d, s](const DemoIstek &i) {
        hazirla(*d, s->stok());
        if (!yetkili(i, "orders.view"))
            return yetkisiz();
        // This is the shipment number, such as 550100, and not the order number, which the answer
        // returns separately.
        const QString no = i.sorguDegeri(QStringLiteral("siparis_no")).trimmed();
        for (const Sevkiyat &v : d->sevkiyatlar) {
            if (v.no != no)
                continue;
            Json kalemler = Json::array();
            for (const Sevkiyat::Kalem &k : v.kalemler)
                kalemler.push_back({{"id", j(k.id)},
                                    {"baslik", j(k.baslik)},
                                    {"barkod", j(k.barkod)},
                                    {"sku", j(k.sku)},
                                    {"ozellik", j(k.ozellik)},
                                    {"durum", "Teslim edildi"},
                                    {"fiyat", k.fiyat},
                                    {"iadede", k.iadede}});
            // One line outside a return is enough to open a new one; lines already in a return are
            // still sent, marked by iadede.
            const bool acik = std::any_of(v.kalemler.begin(), v.kalemler.end(),
                                          [](const Sevkiyat::Kalem &k) { return !k.iadede; });
            // The preset profile 3 must be one of the listed profiles. "olustur" itself only asks
            // for a positive profile id.
            return zarfBasari(
                {{"acilabilir", acik},
                 {"neden", acik ? "" : "Sevkiyatın tüm kalemleri zaten iade talebinde."},
                 {"order_number", j(v.siparis)},
                 {"siparis_no", j(v.no)},
                 {"musteri", j(v.musteri)},
                 {"durum", "Teslim edildi"},
                 {"kalemler", kalemler},
                 {"profiller",
                  Json::array(
                      {{{"id", 3}, {"ad", "Standart"}, {"firma_ad", "Aras Kargo"}, {"iade", true}},
                       {{"id", 4}, {"ad", "Yurtiçi Kargo"}, {"firma_ad", "Yurtiçi Kargo"}, {"iade", true}},
                       {{"id", 5}, {"ad", "Gönderim"}, {"firma_ad", "MNG"}, {"iade", false}}})},
                 {"kargo_profil_id", 3}});
        }
        return zarfHata(404, QStringLiteral("Sevkiyat bulunamadı ya da iade kodu ile gelmiş."));
    });
    sunucu.yol(
        "POST", "/kanal-idefix/iade/olustur",
        yazma(d, s, QStringLiteral("olustur"), [](IadeDurumu &d, DemoStok *, const DemoIstek &i) {
            const QString no = metin(i.alan("siparis_no"));
            // Item ids separated by commas, as sent out by "olustur-bilgi".
            const QStringList ids = metin(i.alan("kalemler")).split(u',', Qt::SkipEmptyParts);
            if (metin(i.alan("sebep_id")).toInt() <= 0 || metin(i.alan("profil_id")).toInt() <= 0)
                return zarfHata(422, QStringLiteral("İade sebebi ve kargo profili gerekli."));
            for (Sevkiyat &v : d.sevkiyatlar) {
                if (v.no != no)
                    continue;
                // The number is taken before the lines are checked, so a request refused below
                // leaves a gap in the numbering.
                Iade a{.siparis = v.siparis,
                       .claim = QStringLiteral("CLM-%1").arg(++d.sonClaim),
                       .musteri = v.musteri,
                       .tarih = zaman(demoSimdi()),
                       .firma = QStringLiteral("Aras Kargo")};
                // Uses the claim's own number, so CLM-9001 goes with IK9001.
                a.kod = QStringLiteral("IK%1").arg(d.sonClaim);
                // Ids that belong to another shipment or to a line already in a return are skipped
                // without an error; the request fails only if nothing remains.
                for (Sevkiyat::Kalem &k : v.kalemler)
                    if (ids.contains(k.id) && !k.iadede) {
                        // Set in the same step as the row is added, so a marked line has its row
                        // in the new return.
                        k.iadede = true;
                        a.satirlar.push_back({.id = QStringLiteral("y") + k.id,
                                              .durum = QStringLiteral("ready"),
                                              .baslik = k.baslik,
                                              .barkod = k.barkod,
                                              .saticiSebep = QStringLiteral("İade kodu olmadan geldi"),
                                              .tutar = k.fiyat});
                    }
                // Stops before the insertion, so the list never receives a return without rows
                // from here.
                if (a.satirlar.empty())
                    return zarfHata(422, QStringLiteral("Seçilen kalemler iade edilemez."));
                // Placed at the front to keep the list newest first. The insertion moves the other
                // returns in memory, so row pointers taken earlier no longer hold.
                d.iadeler.insert(d.iadeler.begin(), a);
                return zarfBasari(Json{{"claim_id", j(a.claim)}}, QStringLiteral("İade talebi açıldı."));
            }
            return zarfHata(404, QStringLiteral("Sevkiyat bulunamadı."));
        }));
}

} // namespace tarvix::demo::pazaryeri
