// The order-check station's server. "ara" finds a scanned label, tracking or order number among
// the packing stand-in's orders (DemoPaketSiparisleri, with what its station packed) and this
// module's own "siparis_kontrol/siparisler" (shipped, delivered, cancelled after packing, an
// unknown state, one label on two orders) and reports the order's state in the server's codes.
// "iptaller" lists the last days' cancellations: the cancelled and returned orders of that set,
// and generated ones (fixed rule, dated from demoBugun) over five channels, of which Trendyol is
// cut at the ceiling of 40 rows and "pttavm" has no state map (out of scope). "rafa-dondu" marks
// an order's parcel back on the shelf once per order: a repeat answers "tekrar" true and changes
// nothing; the same "X-Istek-Kimligi" gets its first answer again. It needs "orders.edit".
#include "demo_sunucu/demo_paket_siparisleri.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"

#include <QSet>

#include <algorithm>
#include <memory>

namespace tarvix::demo::siparis_kontrol {

namespace {

// Rows one channel may bring to a list answer. iptalListesi counts per channel in the order
// iptaller gives, so the twentieth row of a channel stays and the twenty-first is dropped.
constexpr int kTavan = 20;

// State shared by the three routes. kaydet makes one instance and each handler holds it by
// shared_ptr; sunucu is a plain pointer that owns nothing, so the server must outlive the
// handlers.
struct Durum {
    DemoSunucu *sunucu = nullptr;
    // A key is pazaryeri, a bar and siparis_no. anahtar, satir and the rafa-dondu route each build
    // it themselves, so a change of its form must be made in all three or marks stop being found.
    QSet<QString> rafada; // order keys marked back on the shelf
};

const TekrarKurali kKural{.belge = QStringLiteral("siparis_kontrol/istekler"),
                          .alan = "",
                          .cakismaKodu = QStringLiteral("istek_kimligi_kullanildi"),
                          .cakismaMesaji = QStringLiteral("Bu istek kimliği başka bir işlemde kullanıldı."),
                          .govdeyleKarsilastir = true};

// Brings a field to comparable text: the number 1042 and the string " 1042 " both give "1042", so
// stored and sent numbers match whatever their JSON type.
QString metin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    // Null, booleans, fractions, arrays and objects end here as empty text. Callers rely on it:
    // they pass a null default for a missing key and then test for empty once.
    return {};
}

// An order of marketplace "n11" with the integer number 42 gives "n11|42". The order has to be a
// JSON object, because value() throws on other types.
QString anahtar(const Json &s) {
    return metin(s.value("pazaryeri", Json())) + QLatin1Char('|') + metin(s.value("siparis_no", Json()));
}

QList<Json> siparisler(const Durum &d) {
    QList<Json> liste;
    if (const DemoPaketSiparisleri *p = d.sunucu->paketSiparisleri())
        liste = p->siparisler();
    else if (const Json &b = d.sunucu->veri().belge(QStringLiteral("paketleme/siparisler")); b.is_array())
        liste = QList<Json>(b.begin(), b.end());
    // This module's orders are appended without looking for duplicates. Two orders with one label
    // therefore both stay, which is what lets "ara" answer "coklu".
    if (const Json &b = d.sunucu->veri().belge(QStringLiteral("siparis_kontrol/siparisler")); b.is_array())
        for (const Json &s : b)
            liste << s;
    return liste;
}

// The packing stand-in's own state words in the server's normalised codes.
QString ortakKod(const Json &durum) {
    // A missing or null word becomes empty text here and falls through the table to "unknown" at
    // the end.
    const QString o = metin(durum.value("ortak", Json()));
    static const QList<std::pair<QString, QString>> harita{
        {QStringLiteral("yeni"), QStringLiteral("new")},
        {QStringLiteral("hazirlaniyor"), QStringLiteral("preparing")},
        {QStringLiteral("iptal"), QStringLiteral("cancelled")},
        {QStringLiteral("iade"), QStringLiteral("returned")},
        {QStringLiteral("kargoda"), QStringLiteral("shipped")},
        {QStringLiteral("teslim"), QStringLiteral("delivered")},
        {QStringLiteral("odeme"), QStringLiteral("awaiting_payment")}};
    for (const auto &[tr, en] : harita)
        if (o == tr)
            return en;
    // A word outside the table passes through unchanged, so an order already stored with
    // "cancelled" keeps that code and is still recognised by iptaller and bulunanVeri.
    return o.isEmpty() ? QStringLiteral("unknown") : o;
}

// The items' pictures: the till stand-in's few product pictures ("/kasa-gorsel/"), one chosen by the
// item's barcode, so the decision panel has real pictures to load; an item's own stays.
Json gorselli(const Durum &d, Json kalemler) {
    // The position in this array is what the barcode's hash selects, so adding, removing or
    // reordering names changes the picture of existing items.
    static const char *const kResimler[] = {"cay.png", "domates.png", "ekmek.png",
                                            "muz.png", "sut.png",     "yumurta.png"};
    if (!kalemler.is_array())
        return kalemler;
    for (Json &k : kalemler) {
        // Entries that are not objects are left as they are, since value() would throw on them.
        if (!k.is_object() || !metin(k.value("gorsel", Json())).isEmpty())
            continue;
        const QByteArray barkod = metin(k.value("barkod", Json())).toUtf8();
        // A hash in base 31 over the UTF-8 bytes, so a barcode gets the same picture on each
        // request. For "12" it is 49 * 31 + 50 = 1569, and 1569 % 6 = 3 picks "muz.png"; an empty
        // barcode stays 0 and picks "cay.png".
        size_t sira = 0;
        // The cast to unsigned char keeps bytes above 127 positive on platforms where char is
        // signed; a long barcode wraps the unsigned sum, which is well defined.
        for (const char c : barkod)
            sira = sira * 31 + static_cast<unsigned char>(c);
        sira %= std::size(kResimler);
        // Writes into the by-value copy of the items, so the stored order keeps its empty picture.
        // The server's own address goes in front to make the URL absolute.
        k["gorsel"] = std8(d.sunucu->adres().toString() + QStringLiteral("/kasa-gorsel/") +
                           QString::fromLatin1(kResimler[sira]));
    }
    return kalemler;
}

// Tells whether the order was packed to the end. The contains test has to come first: on a const
// Json, operator[] with a missing key is undefined behaviour.
bool paketli(const Json &s) {
    return s.contains("onceki") && metin(s["onceki"].value("durum", Json())) == u"tamamlandi";
}

Json bulunanVeri(const Durum &d, const Json &s, const QString &istekNo) {
    // Without a "durum" an empty object stands in, so the texts below come out empty, the flags
    // false and the normalised code "unknown".
    const Json durum = s.value("durum", Json::object());
    const QString ortak = ortakKod(durum);
    Json v{{"sonuc", "bulundu"},
           {"pazaryeri", s.value("pazaryeri", "")},
           {"siparis_no", s.value("siparis_no", "")},
           {"alici", s.value("alici", "")},
           {"kargo_takip", s.value("kargo_takip", "")},
           {"kargo_firma", s.value("kargo_firma", "")},
           {"siparis_tarih", s.value("siparis_tarih", "")},
           {"hediye_paketi", s.value("hediye_paketi", false)},
           {"kalemler", gorselli(d, s.value("kalemler", Json::array()))},
           {"durum",
            {{"ham", durum.value("ham", "")},
             {"ortak", std8(ortak)},
             {"etiket", durum.value("etiket", "")},
             {"uyari", durum.value("uyari", "")},
             {"iptal", durum.value("iptal", false)},
             {"iade", durum.value("iade", false)}}}};
    // The earlier packing record is passed on whole, and the key is left out when the order has
    // none.
    if (s.contains("onceki"))
        v["onceki"] = s["onceki"];
    const bool rafada = d.rafada.contains(anahtar(s));
    // A shelf mark overrides the packing: "paketlendi" turns false, while "paket_bitis" still
    // tells when the parcel had been packed.
    v["paket"] = {{"paketlendi", paketli(s) && !rafada},
                  {"rafa_dondu", rafada},
                  {"paket_bitis", paketli(s) ? s["onceki"].value("bitis", "") : ""}};
    // The decision follows the normalised code, not the "iptal" and "iade" flags sent in "durum".
    // Orders in other states get no "karar" key at all.
    if (ortak == u"cancelled")
        v["karar"] = "iptal";
    else if (ortak == u"returned")
        v["karar"] = "iade";
    // The caller's request number is echoed as text, so 7 comes back as "7"; a caller that sent
    // none sees no key.
    if (!istekNo.isEmpty())
        v["istek_no"] = std8(istekNo);
    return v;
}

// One cancellation row as the list sends it.
struct Iptal {
    // pazaryeri and siparisNo together identify the row: satir joins them for the shelf lookup and
    // rafa-dondu compares both exactly.
    QString pazaryeri, siparisNo, alici, kargoTakip, etiket, ham;
    // Decides whether the row lies in the asked period and where it sorts among rows with the same
    // packed state.
    QDateTime tarih;
    bool paketli = false;
    QString paketBitis;
    // "tamamlandi", "iptal" or empty; satir shows "rafa_dondu" instead once the parcel is marked.
    QString paketDurum;
};

// The generated cancellations: a fixed rule, dated back from today, so every day shows the same.
QList<Iptal> uretilmis() {
    static const QStringList kanallar{QStringLiteral("trendyol"), QStringLiteral("hepsiburada"),
                                      QStringLiteral("n11"), QStringLiteral("website"),
                                      QStringLiteral("pttavm")};
    static const QStringList adlar{QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Mehmet Öztürk"),
                                   QStringLiteral("Fatma Çelik"), QStringLiteral("Hasan Arslan"),
                                   QStringLiteral("Emine Doğan"), QStringLiteral("Mustafa Kılıç")};
    QList<Iptal> liste;
    // Read once before the loop, so the rows' offsets all count from the same instant.
    const QDateTime simdi = demoSimdi();
    // Of the 120 rows the 60 even ones go to Trendyol, and the 60 odd ones are dealt in turn to
    // the other four channels, 15 each. For i = 7, 1 + 3 % 4 = 4 gives "pttavm".
    for (int i = 0; i < 120; ++i) {
        // Half of them on Trendyol, so that channel reaches the ceiling.
        const QString kanal = i % 2 == 0 ? kanallar[0] : kanallar[1 + (i / 2) % 4];
        Iptal r;
        r.pazaryeri = kanal;
        // The step of 37 gives each row its own number. For i = 3 the channel is "n11", so the
        // number is "N1-880111".
        r.siparisNo = QStringLiteral("%1-%2").arg(kanal.left(2).toUpper()).arg(880000 + i * 37);
        r.alici = adlar[i % adlar.size()];
        r.kargoTakip = QStringLiteral("KT%1").arg(5500000 + i * 91);
        // Rows 3, 10, 17 and so on are returns. The label and the raw state below use the same
        // test and have to change together, or a row would contradict itself.
        r.etiket = i % 7 == 3 ? QStringLiteral("İade Edildi") : QStringLiteral("İptal Edildi");
        r.ham = i % 7 == 3 ? QStringLiteral("Returned") : QStringLiteral("Cancelled");
        // Goes back 0 to 74 days and up to 8 hours: i = 11 gives 77 % 75 = 2 days and 2 hours. As
        // 7 and 75 share no factor, the first 75 rows fall on 75 different days, and the 90-day
        // period takes in the whole set.
        r.tarih = simdi.addDays(-((i * 7) % 75)).addSecs(-3600 * (i % 9));
        r.paketli = i % 5 == 0;
        if (r.paketli) {
            r.paketBitis = r.tarih.addSecs(5400).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            r.paketDurum = QStringLiteral("tamamlandi");
        } else if (i % 3 == 0) {
            // Reached by rows that were not packed: i = 3 gets "iptal", while i = 1 keeps an empty
            // packing state.
            r.paketDurum = QStringLiteral("iptal");
        }
        liste << r;
    }
    return liste;
}

// Joins the orders' own cancellations and the generated ones. The orders come first, and since the
// ceiling counts in this order, they take a channel's places before generated rows do.
QList<Iptal> iptaller(const Durum &d) {
    QList<Iptal> liste;
    // The orders' own cancellations count as recent: they are the day's orders of the stations.
    for (const Json &s : siparisler(d)) {
        const QString ortak = ortakKod(s.value("durum", Json::object()));
        if (ortak != u"cancelled" && ortak != u"returned")
            continue;
        Iptal r;
        r.pazaryeri = metin(s.value("pazaryeri", Json()));
        r.siparisNo = metin(s.value("siparis_no", Json()));
        r.alici = metin(s.value("alici", Json()));
        r.kargoTakip = metin(s.value("kargo_takip", Json()));
        // operator[] is sound here, because a code of "cancelled" or "returned" can come only from
        // a "durum" that exists.
        r.etiket = metin(s["durum"].value("etiket", Json()));
        r.ham = metin(s["durum"].value("ham", Json()));
        // Two hours back lies inside even the shortest period of 7 days, so the choice of days
        // does not hide these rows.
        r.tarih = demoSimdi().addSecs(-7200);
        r.paketli = paketli(s);
        if (r.paketli) {
            r.paketBitis = metin(s["onceki"].value("bitis", Json()));
            r.paketDurum = QStringLiteral("tamamlandi");
        }
        liste << r;
    }
    liste << uretilmis();
    return liste;
}

Json satir(const Durum &d, const Iptal &r) {
    // Must give the same text as anahtar. It does, because iptaller took both parts through metin
    // as anahtar does.
    const bool rafada = d.rafada.contains(r.pazaryeri + QLatin1Char('|') + r.siparisNo);
    return Json{{"pazaryeri", std8(r.pazaryeri)},
                {"siparis_no", std8(r.siparisNo)},
                {"alici", std8(r.alici)},
                {"kargo_takip", std8(r.kargoTakip)},
                {"durum_etiket", std8(r.etiket)},
                {"durum_ham", std8(r.ham)},
                {"tarih", std8(r.tarih.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
                {"paketlendi", r.paketli && !rafada},
                {"paket_durum", std8(rafada ? QStringLiteral("rafa_dondu") : r.paketDurum)},
                {"paket_bitis", std8(r.paketBitis)},
                {"rafa_dondu", rafada}};
}

bool yetkili(const DemoIstek &istek, const char *yetki) {
    // A request without a user object leaves this null, so the owner test is skipped and
    // demoYetkili decides alone.
    const Json erisim =
        istek.kullanici.is_object() ? istek.kullanici.value("access", Json::object()) : Json();
    if (erisim.is_object() &&
        (erisim.value("is_owner", false) == true || erisim.value("is_super_admin", false) == true))
        return true;
    return demoYetkili(istek, yetki);
}

DemoYanit iptalListesi(const Durum &d, const DemoIstek &istek) {
    static const QList<int> gunler{7, 15, 30, 60, 90};
    // toInt gives 0 for a missing or unreadable value, and a number outside the list, such as 10,
    // is replaced by 30 too.
    int gun = istek.sorguDegeri(QStringLiteral("gun")).toInt();
    if (!gunler.contains(gun))
        gun = 30;
    const QString pazaryeri = istek.sorguDegeri(QStringLiteral("pazaryeri")).trimmed();
    const bool sadecePaketli = istek.sorguDegeri(QStringLiteral("sadece_paketli")) == u"1";
    // A missing "adet" is 0 and so becomes 1, a page of one row; callers that want more have to
    // send it.
    const int adet = std::clamp(istek.sorguDegeri(QStringLiteral("adet")).toInt(), 1, 500);
    const int sayfa = std::max(1, istek.sorguDegeri(QStringLiteral("sayfa")).toInt());
    const QDateTime sinir = demoSimdi().addDays(-gun);

    QList<Json> donemde;
    QHash<QString, int> kanalda;
    Json kanalSayilari = Json::object();
    bool kesildi = false;
    for (const Iptal &r : iptaller(d)) {
        // Out-of-scope rows are skipped before the count, so they neither use up the ceiling nor
        // show in the totals.
        if (r.tarih < sinir || r.pazaryeri == u"pttavm")
            continue;
        // The counter runs on past the ceiling, but kanalSayilari is written for kept rows only
        // and so stops at 20. Over 90 days the generated rows alone bring 60 for Trendyol, and at
        // least 40 rows are dropped.
        if (++kanalda[r.pazaryeri] > kTavan) {
            kesildi = true;
            continue;
        }
        donemde << satir(d, r);
        kanalSayilari[std8(r.pazaryeri)] = kanalda[r.pazaryeri];
    }
    // Packed rows come first, as their parcels still have to go back, and newer rows before older
    // ones. The dates compare correctly as text because they run from year to second with fixed
    // widths.
    std::stable_sort(donemde.begin(), donemde.end(), [](const Json &a, const Json &b) {
        if (a["paketlendi"] != b["paketlendi"])
            return a["paketlendi"] == true;
        return a["tarih"].get<std::string>() > b["tarih"].get<std::string>();
    });
    // Counted before the channel and packed filters, so "ozet" describes the whole period and
    // stays the same while the user filters; "filtre_toplam" follows the filters.
    const qint64 paketlenmis = std::count_if(donemde.cbegin(), donemde.cend(),
                                             [](const Json &r) { return r["paketlendi"] == true; });
    QList<Json> uyan;
    for (const Json &r : donemde)
        if ((pazaryeri.isEmpty() || r["pazaryeri"] == std8(pazaryeri)) &&
            (!sadecePaketli || r["paketlendi"] == true))
            uyan << r;
    // Rounds up: 41 rows at 20 a page give (41 + 19) / 20 = 3 pages. An empty result still counts
    // as one page.
    const int sayfaSayisi = std::max<int>(1, int((uyan.size() + adet - 1) / adet));
    Json satirlar = Json::array();
    // mid() returns an empty list for a start beyond the end, so a page after the last answers
    // with no rows, not an error.
    for (const Json &r : uyan.mid((sayfa - 1) * adet, adet))
        satirlar.push_back(r);
    Json veri{{"gun", gun},
              {"sunucu_zamani", std8(demoSimdi().toString(Qt::ISODate))},
              {"ozet",
               {{"toplam", donemde.size()}, {"paketlenmis", paketlenmis}, {"kanal_sayilari", kanalSayilari}}},
              {"iptaller", std::move(satirlar)},
              {"gun_secenekleri", Json::array({7, 15, 30, 60, 90})},
              {"kapsam_disi", Json::array({{{"kod", "pttavm"}, {"ad", "PTT AVM"}}})},
              {"sayfa", sayfa},
              {"sayfa_sayisi", sayfaSayisi},
              {"adet", adet},
              {"filtre_toplam", uyan.size()},
              {"kesildi", kesildi},
              {"kesilen_kanallar", kesildi ? Json::array({"trendyol"}) : Json::array()},
              {"tavan", kTavan}};
    return zarfBasari(std::move(veri));
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    auto s = std::make_shared<Durum>();
    s->sunucu = &sunucu;

    sunucu.yol("POST", "/siparis-kontrol/ara", [s](const DemoIstek &istek) {
        // Both sides are put in upper case, so a scan matches whatever its letter case.
        const QString kod = metin(istek.alan("barkod")).toUpper();
        if (kod.isEmpty())
            return zarfHata(422, QStringLiteral("Barkod boş olamaz."));
        QList<Json> bulunan;
        for (const Json &o : siparisler(*s))
            for (const char *alan : {"etiket", "kargo_takip", "siparis_no"})
                if (metin(o.value(alan, Json())).toUpper() == kod) {
                    // Stops at the first matching field, so an order whose tracking and order
                    // numbers are equal counts once and is not reported as "coklu".
                    bulunan << o;
                    break;
                }
        // Finding nothing is a successful answer with "yok"; the caller must read "sonuc", not the
        // HTTP status.
        if (bulunan.isEmpty())
            return zarfBasari(Json{{"sonuc", "yok"}}, QStringLiteral("Bu barkodla eşleşen sipariş yok."));
        if (bulunan.size() > 1)
            return zarfBasari(Json{{"sonuc", "coklu"}, {"adet", bulunan.size()}},
                              QStringLiteral("Bu barkod %1 siparişle eşleşti.").arg(bulunan.size()));
        return zarfBasari(bulunanVeri(*s, bulunan.front(), metin(istek.alan("istek_no"))));
    });

    sunucu.yol("GET", "/siparis-kontrol/iptaller",
               [s](const DemoIstek &istek) { return iptalListesi(*s, istek); });

    sunucu.yol("POST", "/siparis-kontrol/rafa-dondu", [s](const DemoIstek &istek) {
        if (!yetkili(istek, "orders.edit"))
            return zarfHata(403, QStringLiteral("Siparişi rafa döndü olarak işaretleme yetkiniz yok."));
        const QString pazaryeri = metin(istek.alan("pazaryeri")), no = metin(istek.alan("siparis_no"));
        if (pazaryeri.isEmpty() || no.isEmpty())
            return zarfHata(422, QStringLiteral("Pazaryeri ve sipariş numarası gerekli."));
        const QString k = pazaryeri + QLatin1Char('|') + no;
        bool var = false;
        // Searches the full set, before period, ceiling and scope are applied, so a row that the
        // list has cut can still be marked. Unlike "ara", the comparison is case-sensitive.
        for (const Iptal &r : iptaller(*s))
            var = var || (r.pazaryeri == pazaryeri && r.siparisNo == no);
        if (!var)
            return zarfHata(404, QStringLiteral("Bu sipariş iptal listesinde yok."));
        const auto isaretle = [s, k] {
            // Read before the insert, since afterwards the key would be found in any case and a
            // first mark would look like a repeat.
            const bool tekrar = s->rafada.contains(k);
            s->rafada.insert(k);
            return zarfBasari(Json{{"tekrar", tekrar},
                                   {"durum", "rafa_dondu"},
                                   {"islem_zamani", std8(demoSimdi().toString(Qt::ISODate))}});
        };
        const QString id = QString::fromUtf8(istek.baslik("X-Istek-Kimligi")).trimmed();
        // Without a request id the write runs directly, and a repeat shows only through "tekrar".
        if (id.isEmpty())
            return isaretle();
        return tekrarsizYaz(s->sunucu->veri(), kKural, QStringLiteral("rafa-dondu"), id, istek, QString(),
                            isaretle);
    });
}

} // namespace tarvix::demo::siparis_kontrol
