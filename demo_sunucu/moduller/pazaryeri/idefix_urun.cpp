// The idefix products as the server keeps them: about 400 listings tied to the warehouse's cards
// (read through DemoStok only), in the inventory and in the pool, with the latest operations.
// Matching, the match decision, sale on and off, a price, the stock-sending switch and the
// catalogue sync change the rows; every write runs once per "X-Istek-Kimligi" (tekrarsizYaz)
// and needs marketplace.edit. Made on first use with a fixed seed, anew after every load.
#include "demo_sunucu/moduller/pazaryeri/idefix_urun.h"

#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace tarvix::demo::pazaryeri {

namespace {

// Keeps a made-up marketplace catalogue in memory and serves its list and write routes. The routes
// and the Havuz object given to the submission routes share one UrunDurumu, which hazirla must
// fill before any row is read. Writes pass through yazma, which prepares the state, checks the
// right and guards against repeats before the route's own function runs. Those functions find a
// row by barcode or card id, refuse bad input before changing anything, and some record an
// operation with islemEkle. Card data comes from DemoStok, which may be null, so each use tests
// it.
const TekrarKurali kUrunIstekleri{.belge = QStringLiteral("pazaryeri/idefix_urun_istekler"),
                                  .alan = "",
                                  .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                                  .cakismaMesaji =
                                      QStringLiteral("Bu istek başka bir içerikle zaten gönderilmiş."),
                                  .govdeyleKarsilastir = true};

constexpr int kListeSayisi = 400;

// One idefix listing. kart is 0 while no stock card is linked, and a card should be linked to one
// listing at most. The optionals tell unknown from zero: a pool row has no price or stock yet,
// while a closed row has a stock of 0. havuzDurum is the state in the pool, sonDurum the result of
// the last send; they change separately.
struct Listeleme {
    QString barkod, baslik, stokKodu, gorsel;
    qint64 kart = 0;
    QString esleme;
    bool envanterde = false, satisKapali = false;
    std::optional<double> fiyat;
    // Zero means that there is no list price.
    double listeFiyat = 0;
    // Set once a price is sent through the price route; until then the row's JSON has no
    // son_fiyat.
    std::optional<double> sonFiyat;
    std::optional<qint64> stok;
    QString havuzDurum, havuzHata, sonDurum, sonHata;
};

// An entry in the operation log, which is kept newest first. bitis stays empty while the operation
// is open, and kart is 0 when it belongs to no single card.
struct Islem {
    QString tur, batch, durum, baslangic, bitis;
    qint64 kart = 0;
    int kalem = 1, hata = 0;
};

struct UrunDurumu {
    bool hazir = false;
    // Read by hazirla when it builds the rows, so a new value must be set while hazir is still
    // false.
    int sayi = kListeSayisi;
    std::vector<Listeleme> urunler;
    std::vector<Islem> islemler;
    bool stokGonder = true;
    QString sonKatalog;
    int sonBatch = 0;
};

using D = std::shared_ptr<UrunDurumu>;

// A linear congruential step that advances the caller's state. Unsigned overflow wraps by
// definition, so the sequence is the same on every platform. The low 8 bits are dropped because
// they repeat with short periods; the result is 0 to 16777215.
quint32 sonraki(quint32 &t) {
    t = t * 1103515245u + 12345u;
    return (t >> 8) & 0xFFFFFF;
}

// Rounds to two decimals, halves away from zero, so products such as 40.80 * 1.25 do not carry
// binary noise into the JSON.
double yuvarla(double v) {
    return std::round(v * 100) / 100;
}

QString zaman(const QDateTime &t) {
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Lets clients send ids and flags as text or as integers: 1 and "1" read the same. Other types,
// decimals such as 12.5 included, give an empty string, which the routes then refuse or fail to
// find.
QString metin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    return {};
}

const char *const kHavuz[] = {"approved", "waiting_vendor_approve", "decline", "missing_info", "in_review"};

// Fills the state once; later calls return at the flag. Each row's traits follow from its index n,
// and prices and stock come from a fixed seed, so the same cards give the same catalogue every
// time. Rows beyond the last card get made-up names and codes.
void hazirla(UrunDurumu &d, DemoStok *stok) {
    if (d.hazir)
        return;
    d.hazir = true;
    const QList<Json> kartlar = stok ? stok->kartlar() : QList<Json>{};
    quint32 t = 20260101u;
    for (int n = 0; n < d.sayi; ++n) {
        Listeleme u;
        // Rows 3, 10, 17 and so on keep their card's name and barcode but stay unlinked, which
        // leaves the catalogue sync something to match.
        const bool kartli = n < kartlar.size() && n % 7 != 3;
        const Json kart = n < kartlar.size() ? kartlar[n] : Json::object();
        const QString ad = QString::fromStdString(kart.value("ad", std::string()));
        u.baslik = ad.isEmpty() ? QStringLiteral("idefix ürünü %1").arg(n + 1) : ad;
        const QString barkod = QString::fromStdString(kart.value("barkod", std::string()));
        // The number is padded to ten digits, so the barcode has 13: n = 1 gives 8690007000013.
        // The step of 13 keeps these barcodes distinct.
        u.barkod = barkod.isEmpty() ? QStringLiteral("869%1").arg(7000000 + n * 13, 10, 10, QLatin1Char('0'))
                                    : barkod;
        u.stokKodu = QString::fromStdString(kart.value("kod", std::string()));
        if (u.stokKodu.isEmpty())
            u.stokKodu = QStringLiteral("IDF-%1").arg(n + 1, 4, 10, QLatin1Char('0'));
        if (kartli) {
            u.kart = kart.value("id", qint64(0));
            u.esleme = n % 3 == 0 ? QStringLiteral("elle") : QStringLiteral("otomatik");
        }
        // Most are listed; the rest wait in the pool, some refused or waiting for a decision.
        u.envanterde = n % 5 != 4;
        if (u.envanterde) {
            u.havuzDurum = QStringLiteral("approved");
            u.satisKapali = n % 11 == 0;
            // The draw adds 0 to 899, so prices run from 40.80 to 939.80 and always end in .80.
            // Draws must keep their order: an extra one here would change every later price and
            // stock.
            u.fiyat = yuvarla(39.9 + double(sonraki(t) % 900) + 0.9);
            u.listeFiyat = n % 4 == 0 ? yuvarla(*u.fiyat * 1.25) : 0;
            // A closed row shows 0 and takes no draw; an open one gets 0 to 59.
            u.stok = u.satisKapali ? 0 : qint64(sonraki(t) % 60);
            // Unlinked rows have nothing sent, so their result stays empty.
            u.sonDurum =
                u.kart ? (n % 13 == 0 ? QStringLiteral("hata") : QStringLiteral("tamam")) : QString();
            if (u.sonDurum == u"hata")
                u.sonHata = QStringLiteral("idefix stok güncellemesini reddetti: ürün pasif.");
        } else {
            // Index 0, approved, is skipped. Pool rows cycle through the other four: n = 4 waits
            // for approval, 9 is declined, 14 lacks information, 19 is in review and 24 waits
            // again.
            u.havuzDurum = QString::fromLatin1(kHavuz[1 + (n / 5) % 4]);
            if (u.havuzDurum == u"decline")
                u.havuzHata = QStringLiteral("Görsel çözünürlüğü yetersiz.");
            if (u.havuzDurum == u"missing_info")
                u.havuzHata = QStringLiteral("Zorunlu özellik eksik: Renk.");
        }
        if (n % 9 == 0)
            u.gorsel = QStringLiteral("https://cdn.idefix.example/urun/%1.jpg").arg(u.barkod);
        d.urunler.push_back(u);
    }
    const QDateTime simdi = demoSimdi();
    const char *const kTurler[] = {"inventory", "fast_listing", "create", "inventory"};
    const char *const kDurumlar[] = {"tamam", "running", "hata", "created", "zaman_asimi", "tamam"};
    // Six operations, one hour apart and newest first. Those at i = 1 and 3 are running and
    // created, so a fresh list reports two open operations.
    for (int i = 0; i < 6; ++i) {
        Islem is{.tur = QString::fromLatin1(kTurler[i % 4]),
                 .batch = QStringLiteral("b-%1").arg(880000 + i * 17),
                 .durum = QString::fromLatin1(kDurumlar[i]),
                 .baslangic = zaman(simdi.addSecs(-3600 * (i + 1))),
                 .kart = i % 2 ? d.urunler[size_t(i)].kart : 0,
                 .kalem = 1 + i * 3,
                 .hata = i == 2 ? 2 : 0};
        // Finished operations end 240 seconds after their start; open ones keep an empty end.
        if (is.durum != u"running" && is.durum != u"created")
            is.bitis = zaman(simdi.addSecs(-3600 * (i + 1) + 240));
        d.islemler.push_back(is);
    }
    // Starts above the batch numbers used in the loop, which end at b-880085, so the first new
    // operation is b-900001 and cannot collide.
    d.sonBatch = 900000;
    d.sonKatalog = zaman(simdi.addSecs(-5 * 3600));
}

// A row is a problem if either side failed: the pool entry or the last send. A match the vendor
// declined is not counted here.
bool sorunlu(const Listeleme &u) {
    return !u.havuzHata.isEmpty() || u.havuzDurum == u"decline" || u.havuzDurum == u"missing_info" ||
           u.sonDurum == u"hata" || u.sonDurum == u"red";
}

// Serves both the list filter and the summary counts, so the two agree. An empty or unknown filter
// lets every row through. A row may pass several filters: a linked row on sale can also have a
// failed send.
bool filtreden(const Listeleme &u, const QString &f) {
    if (f == u"satista")
        return u.envanterde && !u.satisKapali;
    if (f == u"esli")
        return u.kart > 0;
    if (f == u"eslesiz")
        return u.kart <= 0;
    if (f == u"onay")
        return u.havuzDurum == u"waiting_vendor_approve";
    if (f == u"hata")
        return sorunlu(u);
    return true;
}

Json satirJson(const Listeleme &u, DemoStok *stok) {
    Json j{{"barkod", u.barkod.toStdString()},
           {"stok_kart_id", u.kart},
           {"envanterde", u.envanterde},
           {"satis_kapali", u.satisKapali},
           {"baslik", u.baslik.toStdString()},
           {"gorsel_url", u.gorsel.toStdString()},
           {"stok_kodu", u.stokKodu.toStdString()},
           {"liste_fiyat", u.listeFiyat},
           {"havuz_durum", u.havuzDurum.toStdString()},
           {"havuz_hata", u.havuzHata.toStdString()},
           {"esleme_kaynak", u.esleme.toStdString()},
           {"son_durum", u.sonDurum.toStdString()},
           {"son_hata", u.sonHata.toStdString()}};
    static const QHash<QString, const char *> kEtiket{
        {QStringLiteral("approved"), "Onaylandı"},
        {QStringLiteral("waiting_vendor_approve"), "Eşleşme onayınızı bekliyor"},
        {QStringLiteral("decline"), "Reddedildi"},
        {QStringLiteral("missing_info"), "Eksik bilgi"},
        {QStringLiteral("in_review"), "İncelemede"},
        {QStringLiteral("vendor_declined"), "Eşleşme reddedildi"}};
    // A state without a label gives an empty text rather than leaving the field out.
    j["havuz_etiket"] = kEtiket.value(u.havuzDurum, "");
    // null tells the client that the price is not known, which 0 would not.
    j["fiyat"] = u.fiyat ? Json(*u.fiyat) : Json(nullptr);
    if (u.sonFiyat)
        j["son_fiyat"] = *u.sonFiyat;
    j["stok"] = u.stok ? Json(*u.stok) : Json(nullptr);
    // The card is read anew for each answer, so name, code and quantity follow the warehouse.
    // Without a link, a stock module or the card itself, the three fields are left out.
    if (u.kart > 0 && stok)
        if (const std::optional<Json> k = stok->kart(u.kart)) {
            j["kart_ad"] = k->value("ad", std::string());
            j["kart_kod"] = k->value("kod", std::string());
            // Cut down to whole units: 7.9 on hand shows as 7.
            j["depo"] = qint64(std::floor(k->value("mevcut", 0.0)));
        }
    return j;
}

bool yetkili(const DemoIstek &i, const char *anahtar) {
    const Json &e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
    return (e.is_object() && (e.value("is_owner", false) || e.value("is_super_admin", false))) ||
           demoYetkili(i, anahtar);
}

// Builds the whole answer of the list route: summary, one page of rows, the operation log and the
// settings. Two totals differ on purpose: ozet.toplam counts all listings, the outer toplam those
// left after filter and search.
Json liste(UrunDurumu &d, DemoStok *stok, const DemoIstek &i) {
    const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed();
    const QString f = i.sorguDegeri(QStringLiteral("filtre"));
    int adet = i.sorguDegeri(QStringLiteral("adet")).toInt();
    // toInt gives 0 for missing or unreadable text, so such a request gets 50 rows; 500 is cut to
    // 200. The page below starts at 1 in the same way.
    adet = adet > 0 ? std::min(adet, 200) : 50;
    const int sayfa = std::max(1, i.sorguDegeri(QStringLiteral("sayfa")).toInt());
    // Holds pointers into d.urunler, so rows must not be added or removed until the page is built.
    std::vector<const Listeleme *> uyan;
    Json ozet{{"toplam", 0}, {"satista", 0}, {"esli", 0}, {"onay", 0}, {"hata", 0}, {"acik_islem", 0}};
    for (const Listeleme &u : d.urunler) {
        ozet["toplam"] = ozet["toplam"].get<int>() + 1;
        // Counted before filter and search, so the numbers do not move when the client picks a
        // filter.
        for (const char *k : {"satista", "esli", "onay", "hata"})
            if (filtreden(u, QString::fromLatin1(k)))
                ozet[k] = ozet[k].get<int>() + 1;
        if (!filtreden(u, f))
            continue;
        if (!q.isEmpty() && !u.barkod.contains(q, Qt::CaseInsensitive) &&
            !u.baslik.contains(q, Qt::CaseInsensitive) && !u.stokKodu.contains(q, Qt::CaseInsensitive))
            continue;
        uyan.push_back(&u);
    }
    Json islemler = Json::array();
    for (const Islem &is : d.islemler) {
        if (is.durum == u"running" || is.durum == u"created")
            ozet["acik_islem"] = ozet["acik_islem"].get<int>() + 1;
        islemler.push_back({{"tur", is.tur.toStdString()},
                            {"stok_kart_id", is.kart},
                            {"batch_id", is.batch.toStdString()},
                            {"durum", is.durum.toStdString()},
                            {"kalem_sayisi", is.kalem},
                            {"hata_sayisi", is.hata},
                            {"created_at", is.baslangic.toStdString()},
                            {"tamamlandi_at", is.bitis.toStdString()}});
    }
    Json satirlar = Json::array();
    // Page 3 with 50 rows starts at index 100. A page past the end gives an empty list, not an
    // error.
    for (size_t k = size_t(sayfa - 1) * size_t(adet); k < uyan.size() && satirlar.size() < size_t(adet); ++k)
        satirlar.push_back(satirJson(*uyan[k], stok));
    return Json{{"ozet", ozet},
                {"yazabilir", yetkili(i, "marketplace.edit")},
                {"satirlar", satirlar},
                {"islemler", islemler},
                {"ortam", "prod"},
                {"son_katalog", d.sonKatalog.toStdString()},
                {"stok_gonder", d.stokGonder},
                {"toplam", qint64(uyan.size())},
                {"adet", adet},
                {"sayfa", sayfa}};
}

// An empty barcode finds nothing, even if a row has none. The pointer leads into the vector and is
// lost when a row is inserted.
Listeleme *bulBarkod(UrunDurumu &d, const QString &barkod) {
    for (Listeleme &u : d.urunler)
        if (!barkod.isEmpty() && u.barkod == barkod)
            return &u;
    return nullptr;
}

// Refuses 0 and below, because every unlinked row carries 0 and the first of them would otherwise
// match. Bad ids in a request also become 0 and end here as not found. The first row wins, which
// is why the match routes keep a card on one row.
Listeleme *bulKart(UrunDurumu &d, qint64 kart) {
    for (Listeleme &u : d.urunler)
        if (kart > 0 && u.kart == kart)
            return &u;
    return nullptr;
}

// Records an operation that has already succeeded: start and end are the same moment. New entries
// go to the front, where liste shows them first and havuzaEkle finds its own.
void islemEkle(UrunDurumu &d, const char *tur, qint64 kart) {
    const QString simdi = zaman(demoSimdi());
    d.islemler.insert(d.islemler.begin(), Islem{.tur = QString::fromLatin1(tur),
                                                .batch = QStringLiteral("b-%1").arg(++d.sonBatch),
                                                .durum = QStringLiteral("tamam"),
                                                .baslangic = simdi,
                                                .bitis = simdi,
                                                .kart = kart});
    // Entries come one at a time, so dropping the oldest is enough to stay at ten.
    if (d.islemler.size() > 10)
        d.islemler.pop_back();
}

// A price as the screens send it: digits with at most two decimals after a point.
std::optional<double> fiyatOku(const QString &s) {
    // Accepts 12, 12.5 and 12.50; refuses 12,50, 12.345, a sign and an empty text. At most nine
    // digits may stand before the point.
    static const QRegularExpression kDesen(QStringLiteral("^\\d{1,9}(\\.\\d{1,2})?$"));
    if (!kDesen.match(s).hasMatch())
        return std::nullopt;
    return s.toDouble();
}

using Isleyici = std::function<DemoYanit(UrunDurumu &, DemoStok *, const DemoIstek &)>;

// Wraps a write so that its function can count on filled rows and a user with marketplace.edit.
// The stock module is asked for on each request, as it may be null.
DemoIsleyici yazma(D d, DemoSunucu *s, const QString &tur, Isleyici is) {
    return [d, s, tur, is](const DemoIstek &i) {
        hazirla(*d, s->stok());
        if (!yetkili(i, "marketplace.edit"))
            return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."));
        const QString id = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        // Without an id there is no repeat guard, and the same request sent twice runs twice.
        if (id.isEmpty())
            return is(*d, s->stok(), i);
        // The name given here joins the kind of write and the path, for example
        // esle:/kanal-idefix/urun/esle, so it differs from route to route.
        return tekrarsizYaz(s->veri(), kUrunIstekleri, tur + u':' + i.yol, id, i,
                            QStringLiteral("Bu istek daha önce işlendi."),
                            [&] { return is(*d, s->stok(), i); });
    };
}

// The pool as the submission routes see it.
class Havuz final : public IdfUrunHavuzu {
public:
    // Shares the state with the routes, so a submitted product shows up in the next list. The
    // server is a plain pointer and must outlive this object.
    Havuz(D d, DemoSunucu *s) : d_(std::move(d)), s_(s) {}
    // An empty result means that no listing is linked to the card, which differs from a listing
    // that exists but is not in the inventory.
    std::optional<Mevcut> mevcut(qint64 kart) override {
        hazirla(*d_, s_->stok());
        const Listeleme *u = bulKart(*d_, kart);
        if (!u)
            return std::nullopt;
        return Mevcut{u->havuzDurum, u->envanterde};
    }
    // Puts a card's listing into review, reusing the linked row or making one from the card. If
    // the card cannot be found either, nothing changes and no operation is recorded.
    void havuzaEkle(qint64 kart, const QString &gorsel) override {
        hazirla(*d_, s_->stok());
        Listeleme *u = bulKart(*d_, kart);
        if (!u) {
            const std::optional<Json> k = s_->stok() ? s_->stok()->kart(kart) : std::nullopt;
            if (!k)
                return;
            // Left outside the inventory with no price or stock, so the sale and price routes
            // answer 404 for it.
            Listeleme yeni;
            yeni.kart = kart;
            yeni.baslik = QString::fromStdString(k->value("ad", std::string()));
            yeni.barkod = QString::fromStdString(k->value("barkod", std::string()));
            yeni.stokKodu = QString::fromStdString(k->value("kod", std::string()));
            yeni.esleme = QStringLiteral("gonderim");
            d_->urunler.insert(d_->urunler.begin(), yeni);
            // The insert may move every row, so the pointer must be taken again from the front,
            // where the new row now is.
            u = &d_->urunler.front();
        }
        // A new submission wipes the old refusal, so a declined row leaves the problem filter
        // unless its last send failed too.
        u->havuzDurum = QStringLiteral("in_review");
        u->havuzHata.clear();
        if (!gorsel.isEmpty())
            u->gorsel = gorsel;
        islemEkle(*d_, "create", kart);
        // islemEkle writes a finished operation at the front. It is reopened here, which is right
        // only while no other operation is added in between.
        d_->islemler.front().durum = QStringLiteral("running");
        d_->islemler.front().bitis.clear();
    }

private:
    D d_;
    DemoSunucu *s_;
};

} // namespace

void idefixUrunKaydet(DemoSunucu &sunucu) {
    auto d = std::make_shared<UrunDurumu>();
    DemoSunucu *s = &sunucu;
    // Emptying the object in place reaches every handler and the Havuz, since all hold the same
    // pointer. The row count also goes back to 400.
    sunucu.yuklenince([d](DemoVeri &) { *d = UrunDurumu{}; });
    idefixGonderKaydet(sunucu, std::make_shared<Havuz>(d, s));

    // POST "/_demo/kanal-idefix/urunler" {"sayi": n}: the listings are made anew, n of them (the
    // benchmark's 2,000).
    sunucu.yol(
        "POST", "/_demo/kanal-idefix/urunler",
        [d](const DemoIstek &i) {
            if (i.alan("sayi").is_number_integer()) {
                *d = UrunDurumu{};
                d->sayi = std::clamp(i.alan("sayi").get<int>(), 1, 20000);
            }
            return zarfBasari({{"sayi", d->sayi}});
        },
        Yetki::Acik);
    sunucu.yol("GET", "/kanal-idefix/urunler", [d, s](const DemoIstek &i) {
        hazirla(*d, s->stok());
        if (!yetkili(i, "marketplace.view"))
            return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."));
        return zarfBasari(liste(*d, s->stok(), i));
    });
    sunucu.yol("POST", "/kanal-idefix/urun/esle",
               yazma(d, s, QStringLiteral("esle"), [](UrunDurumu &d, DemoStok *stok, const DemoIstek &i) {
                   Listeleme *u = bulBarkod(d, metin(i.alan("barkod")));
                   const QString ara = metin(i.alan("stok_ara"));
                   if (!u)
                       return zarfHata(404, QStringLiteral("idefix ürünü bulunamadı."));
                   if (ara.isEmpty())
                       return zarfHata(422, QStringLiteral("Stok kodu ya da barkod yazın."));
                   qint64 kart = 0;
                   // The search may return near hits, so just a card whose code or barcode equals
                   // the text counts. The comparison is case-sensitive, and the last equal hit is
                   // taken.
                   if (stok)
                       for (const Json &k : stok->kartAra(ara, 20))
                           if (QString::fromStdString(k.value("kod", std::string())) == ara ||
                               QString::fromStdString(k.value("barkod", std::string())) == ara)
                               kart = k.value("id", qint64(0));
                   if (kart <= 0)
                       return zarfHata(404, QStringLiteral("Bu kod ya da barkodla stok kartı bulunamadı."));
                   // Keeps one card on one listing; a second one could not be reached by bulKart.
                   // Matching a row again to its own card is allowed.
                   if (Listeleme *baska = bulKart(d, kart); baska && baska != u)
                       return zarfHata(409, QStringLiteral("Stok kartı başka bir idefix ürününe eşli: ") +
                                                baska->barkod);
                   u->kart = kart;
                   u->esleme = QStringLiteral("elle");
                   // The last result belonged to the former link, so a failed send no longer marks
                   // the row as a problem.
                   u->sonDurum.clear();
                   return zarfBasari(Json::object(), QStringLiteral("Ürün stok kartına eşlendi."));
               }));
    sunucu.yol("POST", "/kanal-idefix/urun/esleme-kaldir",
               yazma(d, s, QStringLiteral("kaldir"), [](UrunDurumu &d, DemoStok *, const DemoIstek &i) {
                   // Text that is not a number becomes 0, which bulKart never finds, so it ends as
                   // 404.
                   Listeleme *u = bulKart(d, metin(i.alan("stok_kart_id")).toLongLong());
                   if (!u)
                       return zarfHata(404, QStringLiteral("Eşleme bulunamadı."));
                   u->kart = 0;
                   u->esleme.clear();
                   u->sonDurum.clear();
                   u->sonHata.clear();
                   return zarfBasari(Json::object(), QStringLiteral("Eşleme kaldırıldı."));
               }));
    sunucu.yol(
        "POST", "/kanal-idefix/urun/eslesme-karari",
        yazma(d, s, QStringLiteral("karar"), [](UrunDurumu &d, DemoStok *, const DemoIstek &i) {
            Listeleme *u = bulBarkod(d, metin(i.alan("barkod")));
            const QString karar = metin(i.alan("karar"));
            // Just a waiting match can be decided, so a second decision on the same row gets 404.
            // Approval changes the pool state alone; the row does not enter the inventory here.
            if (!u || u->havuzDurum != u"waiting_vendor_approve")
                return zarfHata(404, QStringLiteral("Onay bekleyen eşleşme bulunamadı."));
            if (karar != u"onay" && karar != u"red")
                return zarfHata(422, QStringLiteral("Karar geçersiz."));
            u->havuzDurum = karar == u"onay" ? QStringLiteral("approved") : QStringLiteral("vendor_declined");
            return zarfBasari(Json::object(), karar == u"onay" ? QStringLiteral("Eşleşme onaylandı.")
                                                               : QStringLiteral("Eşleşme reddedildi."));
        }));
    sunucu.yol("POST", "/kanal-idefix/urun/satis",
               yazma(d, s, QStringLiteral("satis"), [](UrunDurumu &d, DemoStok *stok, const DemoIstek &i) {
                   const qint64 kart = metin(i.alan("stok_kart_id")).toLongLong();
                   Listeleme *u = bulKart(d, kart);
                   const QString durum = metin(i.alan("durum"));
                   if (!u || !u->envanterde)
                       return zarfHata(404, QStringLiteral("idefix envanterinde eşli ürün bulunamadı."));
                   if (durum != u"1" && durum != u"0")
                       return zarfHata(422, QStringLiteral("Durum geçersiz."));
                   u->satisKapali = durum == u"0";
                   const std::optional<Json> k = stok ? stok->kart(kart) : std::nullopt;
                   // Opening takes the card's present quantity in whole units, 12.7 becoming 12,
                   // or 0 if the card cannot be read. Closing always shows 0.
                   u->stok = u->satisKapali ? 0 : qint64(k ? std::floor(k->value("mevcut", 0.0)) : 0);
                   u->sonDurum = QStringLiteral("gonderildi");
                   islemEkle(d, "inventory", kart);
                   return zarfBasari(Json::object(), u->satisKapali ? QStringLiteral("Ürün satışa kapatıldı.")
                                                                    : QStringLiteral("Ürün satışa açıldı."));
               }));
    sunucu.yol("POST", "/kanal-idefix/urun/fiyat",
               yazma(d, s, QStringLiteral("fiyat"), [](UrunDurumu &d, DemoStok *, const DemoIstek &i) {
                   const qint64 kart = metin(i.alan("stok_kart_id")).toLongLong();
                   Listeleme *u = bulKart(d, kart);
                   if (!u || !u->envanterde)
                       return zarfHata(404, QStringLiteral("idefix envanterinde eşli ürün bulunamadı."));
                   // Both prices are read before the row is touched, so a bad list price cannot
                   // leave a new sale price behind. A decimal must come as text: "12.5" passes,
                   // the JSON number 12.5 does not.
                   const std::optional<double> satis = fiyatOku(metin(i.alan("satis_fiyat")));
                   if (!satis || *satis <= 0)
                       return zarfHata(422, QStringLiteral("Satış fiyatı geçersiz."));
                   std::optional<double> listeF;
                   // Null keeps the old list price, subject to the check below. Sending 0 removes
                   // it, since 0 is below any accepted sale price.
                   if (!i.alan("liste_fiyat").is_null()) {
                       listeF = fiyatOku(metin(i.alan("liste_fiyat")));
                       if (!listeF)
                           return zarfHata(422, QStringLiteral("Liste fiyatı geçersiz."));
                   }
                   u->fiyat = *satis;
                   u->sonFiyat = *satis;
                   if (listeF)
                       u->listeFiyat = *listeF;
                   // A list price below the new sale price is dropped.
                   if (u->listeFiyat < *satis)
                       u->listeFiyat = 0;
                   u->sonDurum = QStringLiteral("gonderildi");
                   islemEkle(d, "inventory", kart);
                   return zarfBasari(Json::object(), QStringLiteral("Fiyat idefix'e gönderildi."));
               }));
    sunucu.yol("POST", "/kanal-idefix/stok/ayar",
               yazma(d, s, QStringLiteral("stok-ayar"), [](UrunDurumu &d, DemoStok *, const DemoIstek &i) {
                   const QString v = metin(i.alan("stok_gonder"));
                   if (v != u"1" && v != u"0")
                       return zarfHata(422, QStringLiteral("Değer geçersiz."));
                   // Changes the setting alone; the rows keep their stock, and the list hands the
                   // value out as stok_gonder.
                   d.stokGonder = v == u"1";
                   return zarfBasari(Json::object(), d.stokGonder
                                                         ? QStringLiteral("Stok gönderimi açıldı.")
                                                         : QStringLiteral("Stok gönderimi durduruldu."));
               }));
    sunucu.yol(
        "POST", "/kanal-idefix/urun/senkron",
        yazma(d, s, QStringLiteral("senkron"), [](UrunDurumu &d, DemoStok *stok, const DemoIstek &) {
            int eslenen = 0;
            // A barcode that matches exactly one card is matched by itself.
            if (stok)
                for (Listeleme &u : d.urunler) {
                    if (u.kart > 0)
                        continue;
                    // Two hits are enough to see that a barcode is not unique, so no more are
                    // asked for.
                    const QList<Json> bulunan = stok->kartAra(u.barkod, 2);
                    if (bulunan.size() != 1 ||
                        QString::fromStdString(bulunan.front().value("barkod", std::string())) != u.barkod)
                        continue;
                    const qint64 kart = bulunan.front().value("id", qint64(0));
                    // A card already linked elsewhere is left alone, also when that link was made
                    // earlier in this same loop.
                    if (kart > 0 && !bulKart(d, kart)) {
                        u.kart = kart;
                        u.esleme = QStringLiteral("otomatik");
                        ++eslenen;
                    }
                }
            // Stamped even when nothing was matched or there is no stock module. The message then
            // gives the number of all listings, not of those checked.
            d.sonKatalog = zaman(demoSimdi());
            return zarfBasari(Json::object(), QStringLiteral("Senkron tamamlandı: %1 ürün, %2 yeni eşleme.")
                                                  .arg(d.urunler.size())
                                                  .arg(eslenen));
        }));
}

} // namespace tarvix::demo::pazaryeri
