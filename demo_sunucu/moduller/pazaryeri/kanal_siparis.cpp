// The channels the server integrates one by one: the month's orders of idefix and Shopier with
// their status groups, sums and pages, the manual fetch, the idefix shipment detail with its eight
// operations moving the shipment's state, the supply-failure reasons and cargo profiles, the
// automatic-fetch settings of both channels, the idefix badge reads and home summary, and the
// Shopier detail and categories. Made on first use with a fixed seed around the stand-in's day;
// writes under "X-Istek-Kimligi" are carried out once per id (tekrarsizYaz). Rights as a server
// checks them: orders.view reads, orders.edit runs operations and fetches, marketplace.edit
// changes settings and categories.
#include "demo_sunucu/moduller/pazaryeri/kanal_siparis.h"

#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/pazaryeri/idefix_finans.h"
#include "demo_sunucu/moduller/pazaryeri/pazaryeri_durumu.h"

#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvix::demo::pazaryeri {

namespace {

// The one rule behind all write routes registered through yazma. Routes are told apart by the
// scope string yazma passes with the request id, so a new write route needs its own kind text
// there, not a second rule here.
const TekrarKurali kKanalIstekleri{.belge = QStringLiteral("pazaryeri/kanal_istekler"),
                                   .alan = "",
                                   .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                                   .cakismaMesaji =
                                       QStringLiteral("Bu istek başka bir içerikle zaten gönderilmiş."),
                                   .govdeyleKarsilastir = true};

// Orders on one page of the list. The client gets the same number as "sayfa_boyutu", so paging on
// both sides follows a change made here.
constexpr int kSayfaBoyutu = 20;

// toStdString gives UTF-8, the encoding the JSON texts have to be in; Turkish letters would break
// with a Latin-1 conversion.
std::string s8(const QString &s) {
    return s.toStdString();
}

double yuvarla(double v) {
    return std::round(v * 100) / 100;
}

// Lenient readers of a request's values: a text as it stands, a number's text, else empty.
QString azS(const Json &v) {
    // fromStdString reads UTF-8 back, the reverse of s8.
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    // Must come before the general number test, which is true for whole numbers too: as a double,
    // 1234567 would print with six significant digits as "1.23457e+06" and no longer match an id.
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    if (v.is_number())
        return QString::number(v.get<double>());
    // Null, booleans, arrays and objects end here as an empty text. A switch therefore has to
    // arrive as 1 or "1"; a JSON true reads as empty.
    return {};
}

// Takes an id as a number or as text. A number loses its fraction (12.9 gives 12), and a text that
// is not a whole number gives 0, which the callers' range and id checks then refuse.
qint64 azI(const Json &v) {
    if (v.is_number())
        return qint64(v.get<double>());
    return azS(v).trimmed().toLongLong();
}

// The shipment's own data beside the hub's order record.
struct Sevkiyat {
    QString siparisNo; // the marketplace's order number
    // The profile starts as "Standart" for generated orders and changes when an alternative
    // delivery is reported.
    QString takipUrl, profil;
    // Set by the "alternatif-kargo" operation. Together with status kargoda it is what lets
    // "teslim-edildi" through, see aksiyonlar.
    bool alternatif = false;
    // Kept as the text the user typed, decimal comma included. An empty desi means nothing was
    // entered yet, and idefixDetay then leaves both keys out of its answer.
    QString desi, koli;
    // Oldest entry first. Starting as an array keeps an empty history as [] in the answer instead
    // of null.
    Json gecmis = Json::array();
};

// The whole state of both channels. One object is shared by the route handlers, which hold it
// through D; hazirla fills it and a data load resets it in place.
struct KanalDurumu {
    // False until hazirla has run; going back to false is what makes the next request generate the
    // orders afresh.
    bool hazir = false;
    Durum hub; // orders as the hub's records, so the hub's home summary reads them
    // Keyed "channel:number", for instance "idefix:740000207". Whoever adds an order must add its
    // record under the same key, or the detail would show an empty shipment.
    QHash<QString, Sevkiyat> sevkiyat;
    // Counter behind the numbers of orders that appear later. siparisCek and the "bol" operation
    // share it over both channels and put different prefixes before it, so their numbers cannot
    // meet.
    int sonNo = 0;
    Json idefixAyar = Json::object();
    Json shopierAyar = Json::object();
    // The category rows in the form they are sent out; kategoriAc changes them in place.
    Json kategoriler = Json::array();
    QString sonSenkron;
    void hazirla();
};

using D = std::shared_ptr<KanalDurumu>;

// An order's musteri is an index into this list, and into the recipients made from it in the same
// order. Name i gets province and district i % 5.
const char *const kAdlar[] = {"Ayşe Yılmaz",  "Mehmet Kaya",    "Zeynep Demir", "Ali Çelik",
                              "Elif Şahin",   "Mustafa Arslan", "Fatma Koç",    "Emre Aydın",
                              "Selin Öztürk", "Burak Yıldız"};
// Runs parallel to kIlceler: the same index names a province and a district in it, so the two
// lists must keep the same order and length.
const char *const kIller[] = {"İstanbul", "Ankara", "İzmir", "Bursa", "Antalya"};
const char *const kIlceler[] = {"Kadıköy", "Çankaya", "Karşıyaka", "Nilüfer", "Muratpaşa"};
// The index also makes the barcode and stock code: product 3 gets "86900100021" and "STK-103".
// Reordering the list gives products other codes.
const char *const kUrunler[] = {"Defter A5 Çizgili", "Kurşun Kalem 12'li", "Sırt Çantası Lacivert",
                                "Masa Lambası LED",  "Termos 500 ml",      "Kupa Bardak Seramik",
                                "Roman: Sessiz Ev",  "Boyama Seti 24 Renk"};
// The order counts: uretKanal picks statuses by index, directly and through its two age tables,
// where 0 is yeni, 2 kargoda, 3 teslim_edildi, 4 iade and 5 iptal.
const char *const kDurumlar[] = {"yeni", "hazirlaniyor", "kargoda", "teslim_edildi", "iade", "iptal"};

// A linear congruential generator; the unsigned product wraps at 32 bits by definition. The low
// eight bits repeat after short periods, so they are dropped, and the result lies between 0 and
// 16777215. The same seed gives the same row of values, so one draw added or removed changes
// everything drawn after it.
quint32 sonraki(quint32 &t) {
    t = t * 1103515245u + 12345u;
    return (t >> 8) & 0xFFFFFF;
}

// Fills one channel with its recipients and 150 orders, then sorts them by date. It appends to
// what is there, so it must run once per channel on an empty state, which hazirla sees to.
void uretKanal(KanalDurumu &d, const QString &kanal, quint32 tohum) {
    // Read once, so that all orders of the run are measured against the same moment.
    const QDateTime simdi = demoSimdi();
    const QDate bugun = demoBugun();
    // Both references are used to the end of the function, which adds no further key to either map
    // while it holds them.
    std::vector<Siparis> &liste = d.hub.siparisler[kanal];
    std::vector<Alici> &alicilar = d.hub.alicilar[kanal];
    for (int a = 0; a < int(std::size(kAdlar)); ++a)
        alicilar.push_back({QString::fromUtf8(kAdlar[a]), QString::fromUtf8(kIller[a % 5]),
                            QString::fromUtf8(kIlceler[a % 5])});
    // The seed starts the generator here and also goes, by its last three digits, into the order
    // numbers below.
    quint32 t = tohum;
    const int adet = 150;
    for (int n = 0; n < adet; ++n) {
        Siparis s;
        s.kanal = kanal;
        // The first twelve fall on the stand-in's day, two of every status, so the current
        // month always has every group whatever the day.
        const int gun = n < 12 ? 0 : int(sonraki(t) % 90);
        // Hours from 8 to 19 with any minute, so orders fall between 08:00 and 19:59.
        const QTime saat(8 + int(sonraki(t) % 12), int(sonraki(t) % 60));
        s.tarih = QDateTime(bugun.addDays(-gun), saat);
        // An order of the current day can lie ahead of the clock. It is moved to n + 1 minutes
        // before now, so n = 0 lands one minute back and n = 4 five minutes; no generated order is
        // dated in the future and the moved ones do not coincide.
        if (s.tarih > simdi)
            s.tarih = simdi.addSecs(-60 * (n + 1));
        // The rest by their age, as orders move on: only the last two days' still wait for their
        // shipment.
        static constexpr int kYolda[] = {2, 2, 2, 3, 3, 5}, kBiten[] = {3, 3, 3, 3, 4, 5};
        // Drawn for the first twelve as well, although they do not use it; skipping the draw there
        // would shift the values of everything that follows.
        const int zar = int(sonraki(t) % 6);
        // A draw of 3 on an order 5 days old reads kYolda[3] = 3, teslim_edildi; a draw of 4 on
        // one 40 days old reads kBiten[4] = 4, iade. For orders up to a day old the draw is the
        // status itself, so any of the six can come up.
        const int durum = n < 12 ? n % 6 : gun < 2 ? zar : gun < 8 ? kYolda[zar] : kBiten[zar];
        s.durum = QString::fromLatin1(kDurumlar[durum]);
        // Stays below the number of recipients added above, which the later at(s.musteri) lookups
        // rely on.
        s.musteri = int(sonraki(t) % std::size(kAdlar));
        // The step of 37 keeps numbers apart within a channel and the prefix keeps the channels
        // apart: the first idefix order is "740000207", the first Shopier order "SH40000301".
        s.no = (kanal == u"idefix" ? QStringLiteral("7") : QStringLiteral("SH")) +
               QString::number(40000000 + n * 37 + int(tohum % 1000));
        s.kargo = kanal == u"idefix" ? QStringLiteral("Yurtiçi Kargo") : QStringLiteral("yurtici");
        // An order not yet shipped has no tracking number. Other code reads the empty text as that
        // sign, for instance to leave out the tracking address and cargo key.
        if (s.durum != u"yeni" && s.durum != u"hazirlaniyor")
            s.takip = QString::number(900000000 + n * 13);
        // A delivered order waits for its invoice; the others carry an empty invoice state.
        s.fatura = s.durum == u"teslim_edildi" ? QStringLiteral("bekliyor") : QString();
        const int kalemSayisi = 1 + int(sonraki(t) % 3);
        for (int k = 0; k < kalemSayisi; ++k) {
            Kalem ka;
            // The counter belongs to the hub and runs on through both channels, so an item id is
            // unique over all of them. The detail pages also vary their sample fields by this id.
            ka.id = ++d.hub.sonKalemId;
            const int u = int(sonraki(t) % std::size(kUrunler));
            ka.baslik = QString::fromUtf8(kUrunler[u]);
            ka.barkod = QStringLiteral("86900%1").arg(100000 + u * 7);
            ka.sku = QStringLiteral("STK-%1").arg(100 + u);
            ka.adet = 1 + int(sonraki(t) % 2);
            // Prices run from 49.9 to 448.9 in whole steps.
            ka.fiyat = 49.9 + double(sonraki(t) % 400);
            // A fraction of the sale, 0.17 being 17 percent. The Shopier settings hold their rate
            // in percent instead, so the two must not be mixed.
            ka.komisyonOran = kanal == u"idefix" ? 0.17 : 0.049;
            ka.birimMaliyet = yuvarla(ka.fiyat * 0.55);
            ka.kargo = 34.9;
            s.kalemler.push_back(ka);
        }
        Sevkiyat sv;
        sv.siparisNo = QStringLiteral("ID") + QString::number(88000000 + n * 11);
        if (!s.takip.isEmpty())
            sv.takipUrl = QStringLiteral("https://kargotakip.example.com/?no=") + s.takip;
        sv.profil = QStringLiteral("Standart");
        // The generated history holds the opening entry and, for later statuses, the current one
        // an hour after it; steps in between are not made up.
        sv.gecmis.push_back(
            Json{{"tarih", s8(s.tarih.toString(QStringLiteral("yyyy-MM-dd HH:mm")))}, {"durum", "Yeni"}});
        if (s.durum != u"yeni")
            sv.gecmis.push_back(
                Json{{"tarih", s8(s.tarih.addSecs(3600).toString(QStringLiteral("yyyy-MM-dd HH:mm")))},
                     {"durum", s8(durumEtiketi(s.durum))}});
        // Has to come before the move below, which leaves s.no without its text.
        d.sevkiyat.insert(kanal + u':' + s.no, sv);
        liste.push_back(std::move(s));
    }
    // Oldest first, which the rest relies on: listeSayfasi walks the list backwards to show new
    // orders first, and siparisCek appends its new order at the end. Equal times keep the order
    // they were made in.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Siparis &a, const Siparis &b) { return a.tarih < b.tarih; });
}

// An opened category gets a Shopier id, 103 becoming "5103", and its own name as title. An
// unopened one gets empty texts instead of missing keys, and kategoriAc recognises it by the empty
// id.
Json kategoriSatiri(int id, const char *ad, const char *yol, const char *kendi, bool acik) {
    return Json{{"zelpa_id", id},
                {"ad", ad},
                {"yol", yol},
                {"kategoriler", Json::array({kendi})},
                {"shopier_id", acik ? Json(std::to_string(5000 + id)) : Json("")},
                {"shopier_baslik", acik ? Json(ad) : Json("")}};
}

// Fills the state on the first call and returns at once on later ones. The route wrappers and the
// callbacks given to other modules call it before touching the state, so nobody has to care who
// comes first.
void KanalDurumu::hazirla() {
    if (hazir)
        return;
    hazir = true;
    // The automatic fetch brought the orders in as they were made.
    hub.uretimAni = demoSimdi();
    // idefix goes first because the item ids run on from one channel to the next; swapping the two
    // calls would give the items of both channels other ids.
    uretKanal(*this, QStringLiteral("idefix"), 1207);
    uretKanal(*this, QStringLiteral("shopier"), 3301);
    idefixAyar = Json{{"otomatik_siparis_cek", true}, {"siparis_cek_aralik", 30}, {"kayit_var", true}};
    // The commission here is in percent, 4.99, in the 0 to 100 range that the settings route
    // accepts.
    shopierAyar = Json{{"otomatik_siparis_cek", false},
                       {"siparis_cek_aralik", 60},
                       {"varsayilan_komisyon_oran", 4.99},
                       {"varsayilan_kargo_tutari", 39.9}};
    // Per row: the category's name, its full path and the shop's own category that belongs to it.
    static const char *const kKat[][3] = {{"Defter", "Kırtasiye > Defter", "Defterler"},
                                          {"Kalem", "Kırtasiye > Yazı Gereçleri > Kalem", "Kalemler"},
                                          {"Sırt Çantası", "Çanta > Sırt Çantası", "Çantalar"},
                                          {"Masa Lambası", "Ev > Aydınlatma > Masa Lambası", "Lambalar"},
                                          {"Termos", "Mutfak > Termos", "Mutfak"},
                                          {"Kupa", "Mutfak > Bardak > Kupa", "Mutfak"},
                                          {"Roman", "Kitap > Edebiyat > Roman", "Kitaplar"},
                                          {"Boyama Seti", "Hobi > Boyama Seti", "Hobi"},
                                          {"Dosya", "Kırtasiye > Dosyalama > Dosya", "Ofis"},
                                          {"Silgi", "Kırtasiye > Yazı Gereçleri > Silgi", "Kalemler"},
                                          {"Ajanda", "Kırtasiye > Ajanda", "Defterler"},
                                          {"Kalemlik", "Kırtasiye > Masa Düzeni > Kalemlik", "Ofis"},
                                          {"Puzzle", "Oyuncak > Puzzle", "Hobi"},
                                          {"Masal", "Kitap > Çocuk > Masal", "Kitaplar"}};
    // Ids run from 100 to 113 and every third row starts opened: 100, 103, 106, 109 and 112. The
    // last one, 113, starts unopened and is the one kategoriAc refuses.
    for (int i = 0; i < int(std::size(kKat)); ++i)
        kategoriler.push_back(kategoriSatiri(100 + i, kKat[i][0], kKat[i][1], kKat[i][2], i % 3 == 0));
    sonSenkron = demoSimdi().addDays(-2).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The caller's access record, or an empty object if the user or the record is missing or not an
// object, so that value() can be called on the result without a check. The reference points into
// the request or to the static object and must not outlive the request.
const Json &erisim(const DemoIstek &i) {
    static const Json kBos = Json::object();
    if (!i.kullanici.is_object())
        return kBos;
    const auto it = i.kullanici.find("access");
    return it != i.kullanici.end() && it->is_object() ? *it : kBos;
}

// An owner or super admin passes whatever the key; for everybody else demoYetkili decides.
bool yetkili(const DemoIstek &i, const char *anahtar) {
    const Json &e = erisim(i);
    return e.value("is_owner", false) || e.value("is_super_admin", false) || demoYetkili(i, anahtar);
}

// Whether profit may be shown, a right apart from orders.view: owner, super admin, or a permission
// list naming marketplace.finance.
bool karGor(const DemoIstek &i) {
    const Json &e = erisim(i);
    if (e.value("is_owner", false) || e.value("is_super_admin", false))
        return true;
    // The permission list counts for access records of version 2; a record without a version reads
    // as 0 and hides the profit.
    if (e.value("version", 0) != 2)
        return false;
    const Json izinler = e.value("permissions", Json::array());
    return std::find(izinler.begin(), izinler.end(), Json("marketplace.finance")) != izinler.end();
}

DemoYanit yetkiYok() {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."));
}

// The channel comes from the query string, for writes too: a POST that names it in its body alone
// has an empty channel here.
QString kanalOku(const DemoIstek &i) {
    return i.sorguDegeri(QStringLiteral("kanal"));
}

// An exact, case-sensitive match. Handlers check it before using the name as a map key, so an
// unknown channel adds no empty entry to the state.
bool kanalGecerli(const QString &k) {
    return k == u"idefix" || k == u"shopier";
}

using Isleyici = std::function<DemoYanit(KanalDurumu &, const DemoIstek &)>;

// Wraps a read: the state is filled, then the right is checked, then the handler runs. The shared
// pointer is captured by value, so the state lives as long as the route, and *d is read per
// request, so a reset in between is seen.
DemoIsleyici okuma(D d, const char *yetki, Isleyici is) {
    return [d, yetki, is](const DemoIstek &i) {
        d->hazirla();
        if (!yetkili(i, yetki))
            return yetkiYok();
        return is(*d, i);
    };
}

// A write: its right, then once per "X-Istek-Kimligi" (a write without one is carried out each
// time, as a server that does not know the header would).
DemoIsleyici yazma(D d, DemoSunucu *s, const char *yetki, const QString &tur, Isleyici is) {
    // The right is checked before the request id is looked at, so a repeated id cannot bring an
    // answer to a caller who lacks the right.
    return [d, s, yetki, tur, is](const DemoIstek &i) {
        d->hazirla();
        if (!yetkili(i, yetki))
            return yetkiYok();
        // A header of blanks counts as no header after trimming.
        const QString id = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        if (id.isEmpty())
            return is(*d, i);
        // The scope joins kind, path and channel, for instance "cek:/kanal-siparis/cek:idefix".
        // The channel has to be in it because the path of the fetch is the same for both. The
        // lambda borrows the request by reference, so it has to run within this call.
        return tekrarsizYaz(s->veri(), kKanalIstekleri, tur + u':' + i.yol + u':' + kanalOku(i), id, i,
                            QStringLiteral("Bu istek daha önce işlendi."), [&] { return is(*d, i); });
    };
}

// Finds an order by its exact number, or gives null. The pointer leads into the channel's vector,
// so it must not be used after an order has been appended to that channel.
Siparis *bul(KanalDurumu &d, const QString &kanal, const QString &no) {
    // find instead of [], so that looking for an unknown channel does not create it.
    auto it = d.hub.siparisler.find(kanal);
    if (it == d.hub.siparisler.end())
        return nullptr;
    for (Siparis &s : *it)
        if (s.no == no)
            return &s;
    return nullptr;
}

// Sale minus cost, commission, half the item's cargo and a share worked out from the sale. One
// piece sold for 120 that cost 60, at rate 0.17 and cargo 34.9: 120 - 60 - 20.4 - 17.45 - 6 =
// 16.15. List and detail pages both use it, so their profits agree.
double kalemKari(const Kalem &k) {
    const double satis = k.tutar();
    return yuvarla(satis - k.birimMaliyet * k.adet - satis * k.komisyonOran - k.kargo / 2 -
                   satis * 0.2 / 1.2 * 0.3);
}

// Adds the already rounded item profits, so the order's figure equals the sum of the lines on the
// detail page; the last rounding removes what binary addition leaves behind.
double siparisKari(const Siparis &s) {
    double t = 0;
    for (const Kalem &k : s.kalemler)
        t += kalemKari(k);
    return yuvarla(t);
}

// Cancelled and returned orders stay in the list and in the group counts but add nothing to its
// revenue and profit sums.
bool karDisi(const Siparis &s) {
    return s.durum == u"iptal" || s.durum == u"iade";
}

// Takes a group key, not a status: delivered orders are "teslim" here and teslim_edildi in the
// record. Any key not named falls through to the cancelled label, so a new group needs its own
// branch.
const char *grupAdi(const QString &g) {
    if (g == u"yeni")
        return "Yeni";
    if (g == u"hazirlaniyor")
        return "Hazırlanıyor";
    if (g == u"kargoda")
        return "Kargoda";
    if (g == u"teslim")
        return "Teslim edildi";
    if (g == u"iade")
        return "İade";
    return "İptal";
}

// One pass over the month's orders gives the group counts, the filtered selection and its sums;
// the requested page is then cut from the selection. Sums and total thus cover the whole
// selection, not just the page shown.
Json listeSayfasi(const KanalDurumu &d, const DemoIstek &i) {
    const QString kanal = kanalOku(i);
    // A missing or unreadable month or year becomes 0, which no date matches, so the answer is an
    // empty list and not an error.
    const int ay = i.sorguDegeri(QStringLiteral("ay")).toInt(),
              yil = i.sorguDegeri(QStringLiteral("yil")).toInt();
    const QString arama = i.sorguDegeri(QStringLiteral("arama")).trimmed().toLower();
    const QString durum = i.sorguDegeri(QStringLiteral("durum"));
    // A missing, unreadable or negative page becomes page 1, which also keeps the start index
    // below from going under zero.
    const int sayfa = std::max(1, i.sorguDegeri(QStringLiteral("sayfa")).toInt());
    const bool kar = karGor(i);
    static const char *const kGruplar[] = {"yeni", "hazirlaniyor", "kargoda", "teslim", "iade", "iptal"};
    QHash<QString, int> sayim;
    // Pointers into the channel's list, not copies; they hold because nothing in this function
    // changes the list.
    std::vector<const Siparis *> secilen;
    double ciro = 0, net = 0;
    const std::vector<Siparis> &liste = d.hub.kanalSiparisleri(kanal);
    // Backwards, because the list is kept oldest first and the page shows the newest on top.
    for (auto it = liste.rbegin(); it != liste.rend(); ++it) {
        const Siparis &s = *it;
        if (s.tarih.date().month() != ay || s.tarih.date().year() != yil)
            continue;
        const QString g = durumGrubu(s.durum);
        // An empty search matches everything. Otherwise the order number, the customer's name, the
        // tracking number or one of the item titles has to contain the text.
        if (!arama.isEmpty()) {
            bool uyar = s.no.toLower().contains(arama) ||
                        d.hub.alicilar.value(kanal).at(s.musteri).ad.toLower().contains(arama) ||
                        s.takip.contains(arama);
            for (const Kalem &k : s.kalemler)
                uyar = uyar || k.baslik.toLower().contains(arama);
            if (!uyar)
                continue;
        }
        // Counted after the month and search filters but before the status filter, so the other
        // groups keep their numbers while one group is selected.
        ++sayim[g];
        // The filter is compared with the group, so the client sends "teslim" and not
        // "teslim_edildi".
        if (!durum.isEmpty() && g != durum)
            continue;
        secilen.push_back(&s);
        if (!karDisi(s)) {
            ciro += s.tutar();
            net += siparisKari(s);
        }
    }
    // Built from the fixed list and not from the counts, so a group without orders is still there
    // with 0.
    Json gruplar = Json::object();
    for (const char *g : kGruplar)
        gruplar[g] =
            Json{{"ad", grupAdi(QString::fromLatin1(g))}, {"adet", sayim.value(QString::fromLatin1(g))}};
    Json satirlar = Json::array();
    // Page 3 starts at index 40. A page past the end gives no rows, while the counts and sums stay
    // as they are.
    const size_t bas = size_t(sayfa - 1) * kSayfaBoyutu;
    // Taken once before the loop, since value() returns a copy of the whole vector.
    const std::vector<Alici> alicilar = d.hub.alicilar.value(kanal);
    for (size_t k = bas; k < secilen.size() && k < bas + kSayfaBoyutu; ++k) {
        const Siparis &s = *secilen[k];
        // Without the finance right an order's profit is null and it is flagged as outside the
        // profit, so the client cannot mistake the hidden value for a zero.
        satirlar.push_back(Json{{"siparis_no", s8(s.no)},
                                {"musteri", s8(alicilar.at(s.musteri).ad)},
                                {"tarih", s8(s.tarih.toString(QStringLiteral("yyyy-MM-dd HH:mm")))},
                                {"toplam", yuvarla(s.tutar())},
                                {"net_kar", kar ? Json(siparisKari(s)) : Json(nullptr)},
                                {"kar_disi", karDisi(s) || !kar},
                                {"durum", s8(durumGrubu(s.durum))}});
    }
    // "toplam" is the number of selected orders here, while in a row it is the order's amount. The
    // summed profit stays a number, 0.0 when hidden, unlike the null in the rows.
    return Json{{"gruplar", gruplar},
                {"siparisler", satirlar},
                {"sayfa_boyutu", kSayfaBoyutu},
                {"toplam", secilen.size()},
                {"ciro", yuvarla(ciro)},
                {"net_kar", kar ? yuvarla(net) : 0.0},
                {"yazabilir", yetkili(i, "orders.edit")}};
}

// The fetch brings one new order of the channel in status yeni.
QString siparisCek(KanalDurumu &d, const QString &kanal) {
    // Used by the hub's own fetch and by "/kanal-siparis/cek". The new order is a copy of the last
    // one in the list, so the list must not be empty; generation puts 150 in it and nothing here
    // takes an order out.
    std::vector<Siparis> &liste = d.hub.siparisler[kanal];
    Siparis s = liste.back();
    // The first fetch gives "791000001" for idefix or "SH91000001" for Shopier. The counter is
    // raised here and read again for the marketplace number below, so this line has to stay first.
    s.no = (kanal == u"idefix" ? QStringLiteral("79") : QStringLiteral("SH9")) +
           QString::number(1000000 + ++d.sonNo);
    s.tarih = demoSimdi();
    s.durum = QStringLiteral("yeni");
    // The copied order may already have been shipped or delivered; its tracking number and invoice
    // state must not pass to a new one.
    s.takip.clear();
    s.fatura.clear();
    // New ids, because the copied ones still belong to the items of the order they came from.
    for (Kalem &k : s.kalemler)
        k.id = ++d.hub.sonKalemId;
    Sevkiyat sv;
    sv.siparisNo = QStringLiteral("ID9") + QString::number(d.sonNo);
    sv.gecmis.push_back(
        Json{{"tarih", s8(s.tarih.toString(QStringLiteral("yyyy-MM-dd HH:mm")))}, {"durum", "Yeni"}});
    // Key and fetch time are both read from s, so these two steps have to come before the move.
    d.sevkiyat.insert(kanal + u':' + s.no, sv);
    d.hub.sonCekim[kanal] = s.tarih;
    liste.push_back(std::move(s));
    return QStringLiteral("1 yeni sipariş çekildi.");
}

// --- idefix -----------------------------------------------------------------------------------

bool acikDurum(const Siparis &s) {
    return s.durum == u"yeni" || s.durum == u"hazirlaniyor";
}

// The one place that says which operation a status allows. The detail page sends these flags to
// the client and idefixIslem checks the same ones, so what is offered and what is accepted cannot
// drift apart. Splitting needs two items, so that one can stay and one can go; reporting a
// delivery by hand needs an alternative shipment.
Json aksiyonlar(const Siparis &s, const Sevkiyat &sv) {
    return Json{{"isleme_al", s.durum == u"yeni"},
                {"kargo", s.durum == u"hazirlaniyor"},
                {"alt_kargo", s.durum == u"hazirlaniyor"},
                {"teslim", s.durum == u"kargoda" && sv.alternatif},
                {"desi", acikDurum(s)},
                {"bol", acikDurum(s) && s.kalemler.size() >= 2},
                {"tedarik", acikDurum(s)},
                {"iade_olustur", s.durum == u"teslim_edildi"},
                {"etiket", s.durum == u"hazirlaniyor" || s.durum == u"kargoda"},
                {"fatura", s.durum == u"kargoda" || s.durum == u"teslim_edildi"}};
}

// Builds the idefix detail page from the hub's order, its shipment record and the recipient.
// Values the order does not hold, such as a company invoice or an item note, are derived from the
// customer index or item id, so the same order looks the same on each read.
Json idefixDetay(KanalDurumu &d, const Siparis &s, const DemoIstek &i) {
    // operator[] adds an empty record if there is none, which is why the state is not const here.
    const Sevkiyat &sv = d.sevkiyat[QStringLiteral("idefix:") + s.no];
    // A copy: value() hands back a temporary vector.
    const Alici a = d.hub.alicilar.value(QStringLiteral("idefix")).at(s.musteri);
    const bool kar = karGor(i);
    // Customers 0, 4 and 8 get a company invoice with tax number and office; the others get the
    // masked personal number.
    const bool kurumsal = s.musteri % 4 == 0;
    Json satirlar = Json::array(), kalemler = Json::array();
    double satis = 0, kom = 0, net = 0;
    for (const Kalem &k : s.kalemler) {
        // Rounded per line before adding, so that the totals equal the sum of the lines the user
        // sees.
        const double ks = yuvarla(k.tutar()), kk = yuvarla(k.tutar() * k.komisyonOran);
        satis += ks;
        kom += kk;
        net += kalemKari(k);
        // The id picks the variants: item 15 is odd and gets a colour, divides by 5 and gets a
        // note, and divides by 3, so its commission is not marked as coming from the API. The
        // payout stays null until the order is delivered.
        satirlar.push_back(
            Json{{"baslik", s8(k.baslik)},
                 {"ozellik", k.id % 2 ? "Renk: Lacivert" : ""},
                 {"not", k.id % 5 == 0 ? "Ad: Deniz" : ""},
                 {"barkod", s8(k.barkod)},
                 {"sku", s8(k.sku)},
                 {"durum", s8(durumEtiketi(s.durum))},
                 {"adet", k.adet},
                 {"satis", ks},
                 {"komisyon", kk},
                 {"komisyon_api", k.id % 3 != 0},
                 {"hakedis", s.durum == u"teslim_edildi" ? Json(yuvarla(ks - kk)) : Json(nullptr)},
                 {"net_kar", kar ? Json(kalemKari(k)) : Json(nullptr)}});
        kalemler.push_back(Json{{"id", k.id},
                                {"baslik", s8(k.baslik)},
                                {"barkod", s8(k.barkod)},
                                {"sku", s8(k.sku)},
                                {"fiyat", k.fiyat},
                                {"ozellik", k.id % 2 ? "Renk: Lacivert" : ""},
                                {"durum", s8(durumEtiketi(s.durum))}});
    }
    Json iadeler = Json::array();
    // A returned order shows one claim, for its first item; item 12 gets claim 3112. The empty
    // test protects front(), which has no meaning on an empty list.
    if (s.durum == u"iade" && !s.kalemler.empty())
        iadeler.push_back(Json{{"claim_id", 3100 + s.kalemler.front().id},
                               {"kalem_id", s.kalemler.front().id},
                               {"durum_etiket", "Onaylandı"},
                               {"tutar", yuvarla(s.kalemler.front().tutar())}});
    const QString tarih = s.tarih.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // Two numbers travel together: "order_number" is the marketplace's order, "siparis_no" the
    // shipment. The operations look for the second.
    Json siparis{{"order_number", s8(sv.siparisNo)},
                 {"siparis_no", s8(s.no)},
                 {"durum_tarih", s8(tarih)},
                 {"siparis_tarih", s8(tarih)},
                 {"musteri_isim", s8(a.ad)},
                 {"teslimat_adres", "Atatürk Cad. No: 12 D: 4"},
                 {"teslimat_ilce", s8(a.ilce)},
                 {"teslimat_il", s8(a.il)},
                 {"kargo_adi", s8(s.kargo)},
                 {"kargo_profil_ad", s8(sv.profil)},
                 {"kargo_takip_no", s8(s.takip)},
                 {"kargo_takip_url", s8(sv.takipUrl)},
                 {"kargo_key", s.takip.isEmpty() ? "" : "YK-" + s8(s.no.right(5))},
                 {"tahmini_teslim", s8(s.tarih.date().addDays(3).toString(Qt::ISODate))},
                 {"fatura_kurumsal", kurumsal ? 1 : 0},
                 {"fatura_firma", kurumsal ? "Deniz Kırtasiye Ltd. Şti." : ""},
                 {"fatura_ad", s8(a.ad)},
                 {"vergi_no", kurumsal ? "1234567890" : ""},
                 {"vergi_dairesi", kurumsal ? "Kadıköy" : ""},
                 {"tc_kimlik_no", kurumsal ? "" : "1**********"},
                 {"fatura_adres", "Atatürk Cad. No: 12 D: 4"},
                 {"fatura_ilce", s8(a.ilce)},
                 {"fatura_il", s8(a.il)}};
    // Both keys are missing, not empty, until the "desi-koli" operation has stored a value.
    if (!sv.desi.isEmpty())
        siparis["desi"] = s8(sv.desi), siparis["koli"] = s8(sv.koli);
    // "kar_disi" is true for a cancelled or returned order and also when the caller may not see
    // profit, so it does not by itself tell which of the two applies.
    Json veri{{"siparis", siparis},
              {"aksiyon", aksiyonlar(s, sv)},
              {"yetki", {{"islem", yetkili(i, "orders.edit")}}},
              {"durum", s8(durumEtiketi(s.durum))},
              {"grup", s8(durumGrubu(s.durum))},
              {"iadeler", iadeler},
              {"ozet",
               {{"satis", yuvarla(satis)},
                {"komisyon", yuvarla(kom)},
                {"hakedis", s.durum == u"teslim_edildi" ? Json(yuvarla(satis - kom)) : Json(nullptr)},
                {"net_kar", kar ? yuvarla(net) : 0.0},
                {"kar_disi", karDisi(s) || !kar},
                {"kargo", 34.9}}},
              {"satirlar", satirlar},
              {"kalemler", kalemler},
              {"gecmis", sv.gecmis}};
    // Delivered orders of customers with an even index have an invoice. It is marked as sent for
    // 0, 4 and 8 and has an empty state for 2 and 6; for other orders the key is missing.
    if (s.durum == u"teslim_edildi" && s.musteri % 2 == 0)
        veri["fatura_ozet"] = Json{{"fatura_no", "TRV2026" + s8(s.no.right(6))},
                                   {"ettn", ""},
                                   {"gonderim", s.musteri % 4 == 0 ? "gonderildi" : ""},
                                   {"kaynak", "e-Arşiv"}};
    return veri;
}

// Appends at the end with the current time, in the same format as the generated entries.
void gecmisEkle(Sevkiyat &sv, const QString &durum) {
    sv.gecmis.push_back(
        Json{{"tarih", s8(demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm")))}, {"durum", s8(durum)}});
}

QString metin(const DemoIstek &i, const char *ad) {
    return azS(i.alan(ad)).trimmed();
}

// The item ids as texts, so that 12 and "12" select the same item. Anything other than an array
// gives an empty list, which the operations using it refuse as no selection.
QStringList kalemListesi(const DemoIstek &i) {
    QStringList l;
    const Json k = i.alan("kalemler");
    if (k.is_array())
        for (const Json &e : k)
            l << azS(e);
    return l;
}

// The answer when the status forbids an operation, 409; wrong input gets 422 instead, so a client
// can tell a stale page from a bad form.
DemoYanit uygunDegil() {
    return zarfHata(409, QStringLiteral("Sevkiyatın durumu bu işleme uygun değil."));
}

// One operation on a shipment: its preconditions, then the change.
DemoYanit idefixIslem(KanalDurumu &d, const QString &islem, const DemoIstek &i) {
    // s and sv point into the state itself, so the changes below are lasting. The checks of a
    // branch come before its first change, so a refused request leaves the shipment as it was.
    const QString no = metin(i, "siparis_no");
    Siparis *s = bul(d, QStringLiteral("idefix"), no);
    if (!s)
        return zarfHata(404, QStringLiteral("Sevkiyat bulunamadı."));
    Sevkiyat &sv = d.sevkiyat[QStringLiteral("idefix:") + no];
    const Json a = aksiyonlar(*s, sv);
    // Allowed in any status and changes nothing; it stands before the status checks for that
    // reason.
    if (islem == u"yenile")
        return zarfBasari(Json::object(), QStringLiteral("Sevkiyat idefix'ten güncellendi."));
    if (islem == u"isleme-al") {
        if (!a.value("isleme_al", false))
            return uygunDegil();
        s->durum = QStringLiteral("hazirlaniyor");
        gecmisEkle(sv, QStringLiteral("Hazırlanıyor"));
        return zarfBasari(Json::object(), QStringLiteral("Sipariş idefix'te işleme alındı."));
    }
    if (islem == u"kargo-bildir") {
        if (!a.value("kargo", false))
            return uygunDegil();
        // The address has to begin with "http" in any letter case, which lets "https" through as
        // well; nothing more of it is checked.
        const QString takip = metin(i, "takip_no"), url = metin(i, "takip_url");
        if (takip.isEmpty() || !url.startsWith(QStringLiteral("http"), Qt::CaseInsensitive))
            return zarfHata(422, QStringLiteral("Takip numarası ve takip adresi gerekli."));
        s->durum = QStringLiteral("kargoda");
        s->takip = takip;
        sv.takipUrl = url;
        gecmisEkle(sv, QStringLiteral("Kargoda"));
        return zarfBasari(Json::object(), QStringLiteral("Kargo takibi idefix'e bildirildi."));
    }
    if (islem == u"alternatif-kargo") {
        if (!a.value("alt_kargo", false))
            return uygunDegil();
        // An unreadable profile id becomes 0 and is refused with the unknown ones.
        const qint64 profil = azI(i.alan("profil_id"));
        if (profil != 11 && profil != 12 && profil != 13)
            return zarfHata(422, QStringLiteral("Kargo profili bulunamadı."));
        // One of the two is enough: a telephone number alone passes without an address, and the
        // tracking fields stored below may then be empty.
        if (metin(i, "telefon").isEmpty() &&
            !metin(i, "takip_url").startsWith(QStringLiteral("http"), Qt::CaseInsensitive))
            return zarfHata(422, QStringLiteral("Telefon ya da takip adresi gerekli."));
        s->durum = QStringLiteral("kargoda");
        s->takip = metin(i, "takip_no");
        sv.takipUrl = metin(i, "takip_url");
        // Without this mark the shipment could not be reported as delivered later, since
        // aksiyonlar asks for it.
        sv.alternatif = true;
        sv.profil = profil == 12 ? QStringLiteral("Kendi Aracım") : QStringLiteral("Alternatif Kargo");
        gecmisEkle(sv, QStringLiteral("Kargoda (alternatif teslimat)"));
        return zarfBasari(Json::object(), QStringLiteral("Alternatif teslimat idefix'e bildirildi."));
    }
    if (islem == u"teslim-edildi") {
        if (!a.value("teslim", false))
            return uygunDegil();
        s->durum = QStringLiteral("teslim_edildi");
        // The same waiting state that generated delivered orders start with.
        s->fatura = QStringLiteral("bekliyor");
        gecmisEkle(sv, QStringLiteral("Teslim Edildi"));
        return zarfBasari(Json::object(), QStringLiteral("Teslim edildi idefix'e bildirildi."));
    }
    if (islem == u"desi-koli") {
        if (!a.value("desi", false))
            return uygunDegil();
        const int koli = metin(i, "koli").toInt();
        bool tamam = false;
        const double desi = metin(i, "desi").replace(u',', u'.').toDouble(&tamam);
        if (koli < 1 || koli > 99 || !tamam || desi <= 0 || desi > 1000)
            return zarfHata(422, QStringLiteral("Koli 1-99, desi 0-1000 arasında olmalı."));
        // The typed text is stored, not the parsed number, so "2,5" is shown again as it was
        // entered.
        sv.koli = metin(i, "koli");
        sv.desi = metin(i, "desi");
        gecmisEkle(sv, QStringLiteral("Desi/koli: ") + sv.koli + QStringLiteral(" koli, ") + sv.desi +
                           QStringLiteral(" desi"));
        return zarfBasari(Json::object(), QStringLiteral("Desi ve koli idefix'e yazıldı."));
    }
    // From here on come the two operations that work on chosen items, so the selection is worked
    // out once for both.
    const QStringList secilen = kalemListesi(i);
    const auto secildi = [&](const Kalem &k) {
        return secilen.contains(QString::number(k.id));
    };
    // Counts the order's own items, not the ids sent: with items 5 and 6, a request for 5, 5 and
    // 99 counts as 1. Comparing this with the number of items is therefore a valid test for "all
    // chosen".
    const qsizetype secilenSayisi = std::count_if(s->kalemler.begin(), s->kalemler.end(), secildi);
    if (islem == u"bol") {
        if (!a.value("bol", false))
            return uygunDegil();
        // Both shipments need at least one item, so choosing none or all of them is refused.
        if (secilenSayisi == 0 || secilenSayisi == qsizetype(s->kalemler.size()))
            return zarfHata(422, QStringLiteral("Bölmek için pakette kalacak kalemlerden bazılarını seçin."));
        // A full copy, so the new shipment keeps status, customer and date; number and items are
        // then changed.
        Siparis yeni = *s;
        yeni.no = QStringLiteral("78") + QString::number(1000000 + ++d.sonNo);
        // The chosen items stay and the rest moves to the new shipment: from 5, 6 and 7 with 5
        // chosen, the original keeps 5 and the new one gets 6 and 7.
        std::erase_if(yeni.kalemler, secildi);
        std::erase_if(s->kalemler, [&](const Kalem &k) { return !secildi(k); });
        // Takes over the marketplace's order number, the profile and the desi of the original, but
        // starts a history of its own.
        Sevkiyat ysv = sv;
        ysv.gecmis = Json::array();
        gecmisEkle(ysv, QStringLiteral("Bölünen sevkiyattan oluştu"));
        // Written before the insert below, which may move the hash's entries and leave sv pointing
        // nowhere.
        gecmisEkle(sv, QStringLiteral("Bölündü: ") + yeni.no);
        d.sevkiyat.insert(QStringLiteral("idefix:") + yeni.no, ysv);
        // Comes last because appending may move the channel's vector, after which s must not be
        // used.
        d.hub.siparisler[QStringLiteral("idefix")].push_back(std::move(yeni));
        return zarfBasari(Json::object(), QStringLiteral("Sevkiyat bölündü."));
    }
    if (islem == u"tedarik-edilemedi") {
        if (!a.value("tedarik", false))
            return uygunDegil();
        // The range matches the ids 1 to 3 handed out by the "tedarik-sebepleri" route; a new
        // reason there needs the limit here raised.
        const qint64 sebep = azI(i.alan("sebep_id"));
        if (secilenSayisi == 0 || sebep < 1 || sebep > 3)
            return zarfHata(422, QStringLiteral("Kalem ve sebep seçin."));
        // If nothing can be supplied, the order is cancelled and keeps its items, so list and
        // detail still have something to show. Otherwise the missing items are taken out and the
        // status stays.
        if (secilenSayisi == qsizetype(s->kalemler.size())) {
            s->durum = QStringLiteral("iptal");
            gecmisEkle(sv, QStringLiteral("Tedarik edilemedi: iptal"));
        } else {
            std::erase_if(s->kalemler, secildi);
            gecmisEkle(sv, QStringLiteral("Tedarik edilemeyen kalemler iptal edildi"));
        }
        return zarfBasari(Json::object(), QStringLiteral("Tedarik edilemedi idefix'e bildirildi."));
    }
    // Reached by a name that no branch above handles, so a new operation needs a branch here as
    // well as its name in the route loop.
    return zarfHata(404, QStringLiteral("İşlem bulunamadı."));
}

// --- Shopier ----------------------------------------------------------------------------------

Json shopierDetay(KanalDurumu &d, const Siparis &s, const DemoIstek &i) {
    // A copy: value() hands back a temporary vector.
    const Alici a = d.hub.alicilar.value(QStringLiteral("shopier")).at(s.musteri);
    const bool kar = karGor(i);
    // The customer index modulo 3 picks one of three sample orders: 0 has contracted cargo and API
    // figures, 1 a debit card and a customer note, 2 instalments and a company invoice. The fields
    // below follow it together, so one order stays consistent.
    const int tur = s.musteri % 3;
    Json satirlar = Json::array();
    double satis = 0, kom = 0, mal = 0, net = 0;
    for (const Kalem &k : s.kalemler) {
        // Rounded per line before adding, as in idefixDetay, here with the cost as a further
        // column.
        const double ks = yuvarla(k.tutar()), kk = yuvarla(k.tutar() * k.komisyonOran),
                     km = yuvarla(k.birimMaliyet * k.adet);
        satis += ks, kom += kk, mal += km, net += kalemKari(k);
        satirlar.push_back(Json{{"baslik", s8(k.baslik)},
                                {"secim", k.id % 2 ? "Lacivert" : ""},
                                {"secenekler", ""},
                                {"urun_id", std::to_string(200000 + k.id)},
                                {"eslesme_var", k.id % 4 != 0},
                                {"adet", k.adet},
                                {"satis", ks},
                                {"komisyon", kk},
                                {"maliyet", km},
                                {"net_kar", kar ? Json(kalemKari(k)) : Json(nullptr)},
                                {"komisyon_api", tur == 0},
                                {"maliyet_var", k.id % 4 != 0}});
    }
    // The deductions below are worked out from this sum. For 200: service fee 9.8, tax on it 1.96,
    // withholding 2 and cargo 34.9, which leaves a net payout of 200 - 11.76 - 34.9 - 2 = 151.34.
    const double brut = yuvarla(satis);
    Json siparis{
        {"siparis_no", s8(s.no)},
        {"siparis_tarih", s8(s.tarih.toString(QStringLiteral("yyyy-MM-dd HH:mm")))},
        {"siparis_durum", s8(durumEtiketi(s.durum))},
        {"odeme_yontemi", tur == 1 ? "debitCard" : "creditCard"},
        {"taksitli", tur == 2 ? 1 : 0},
        {"para_birimi", "TRY"},
        {"iade_tipi", s.durum == u"iade" ? "partial" : ""},
        {"iade_toplam", s.durum == u"iade" ? yuvarla(brut / 2) : 0.0},
        {"musteri_isim", s8(a.ad)},
        {"teslimat_adres", "Cumhuriyet Mah. Lale Sok. No: 3"},
        {"teslimat_ilce", s8(a.ilce)},
        {"teslimat_il", s8(a.il)},
        {"kargo_firma", s8(s.kargo)},
        {"kargo_yontemi", tur == 0 ? "contracted" : "seller"},
        {"kargo_kodu", s.takip.isEmpty() ? "" : "KK" + s8(s.no.right(4))},
        {"kargo_takip_no", s8(s.takip)},
        {"kargo_takip_url", s.takip.isEmpty() ? "" : "https://kargotakip.example.com/?no=" + s8(s.takip)},
        {"musteri_notu", tur == 1 ? "Kapıya bırakabilirsiniz." : ""},
        {"fatura_kurumsal", tur == 2 ? 1 : 0},
        {"fatura_firma", tur == 2 ? "Lale Tasarım A.Ş." : ""},
        {"fatura_ad", s8(a.ad)},
        {"vergi_no", tur == 2 ? "9876543210" : ""},
        {"vergi_dairesi", tur == 2 ? "Çankaya" : ""},
        {"tc_kimlik_no", ""},
        {"fatura_adres", "Cumhuriyet Mah. Lale Sok. No: 3"},
        {"fatura_ilce", s8(a.ilce)},
        {"fatura_il", s8(a.il)},
        {"fin_durum", tur == 0 ? "tamam" : (tur == 1 ? "yok" : "")},
        {"brut_hakedis", brut},
        {"hizmet_bedeli", yuvarla(brut * 0.049)},
        {"kargo_kesinti", 34.9},
        {"kdv_kesinti", yuvarla(brut * 0.049 * 0.2)},
        {"stopaj_kesinti", yuvarla(brut * 0.01)},
        {"taksit_faiz_satici", tur == 2 ? 1 : 0},
        {"taksit_faiz", tur == 2 ? yuvarla(brut * 0.03) : 0.0},
        {"net_hakedis", yuvarla(brut - brut * 0.049 * 1.2 - 34.9 - brut * 0.01)}};
    // As for idefix, [] adds an empty record if the key is missing, so the state is passed without
    // const.
    const Sevkiyat &sv = d.sevkiyat[QStringLiteral("shopier:") + s.no];
    return Json{{"siparis", siparis},
                {"ozet",
                 {{"satis", yuvarla(satis)},
                  {"komisyon", yuvarla(kom)},
                  {"maliyet", yuvarla(mal)},
                  {"net_kar", kar ? yuvarla(net) : 0.0},
                  {"kar_disi", karDisi(s) || !kar},
                  {"kargo", 34.9},
                  {"kargo_api", tur == 0},
                  {"diger", tur == 2 ? yuvarla(brut * 0.03) : 0.0}}},
                {"satirlar", satirlar},
                {"durum", s8(durumEtiketi(s.durum))},
                {"fatura", s.durum == u"iade" ? "kesilemez" : ""},
                {"fatura_var", s.durum == u"teslim_edildi" && tur != 1},
                {"gecmis", sv.gecmis}};
}

// The full content of the category page. Reading, opening and synchronising all send it, so after
// a write the client can replace its view without asking again.
Json kategoriVerisi(const KanalDurumu &d, const DemoIstek &i) {
    return Json{{"aktif", true},
                {"yazabilir", yetkili(i, "marketplace.edit")},
                {"son_senkron", s8(d.sonSenkron)},
                {"satirlar", d.kategoriler},
                {"diger", Json::array({Json{{"baslik", "Kampanya"}}, Json{{"baslik", "Yeni Gelenler"}}})},
                {"kullanilmayan", Json::array({Json{{"baslik", "Eski Sezon"}}})},
                {"site", ""},
                {"atlanan", 2}};
}

// Opens one category, or every missing one; a category whose name is too long for Shopier
// fails on its own.
DemoYanit kategoriAc(KanalDurumu &d, const DemoIstek &i) {
    // A null id asks for all unopened categories, any other value for one.
    const Json id = i.alan("zelpa_id");
    Json hatalar = Json::array();
    int acilan = 0;
    // Starts true when no id was given, so that a run over all categories cannot end in the 404
    // below.
    bool bulundu = id.is_null();
    for (Json &r : d.kategoriler) {
        // Both sides go through azI, so the id may come as 113 or as "113".
        if (!id.is_null() && azI(r["zelpa_id"]) != azI(id))
            continue;
        bulundu = true;
        // An opened category is passed over but still counts as found: asking for it again
        // succeeds with 0 opened.
        if (!azS(r["shopier_id"]).isEmpty())
            continue;
        // The refusal is noted and the loop goes on. On the starting data nine categories are
        // unopened, so a run over all of them opens eight and reports this one.
        if (azI(r["zelpa_id"]) == 113) {
            hatalar.push_back(azS(r["ad"]).toStdString() + ": Shopier kategori adını kabul etmedi.");
            continue;
        }
        r["shopier_id"] = std::to_string(5000 + azI(r["zelpa_id"]));
        r["shopier_baslik"] = r["ad"];
        ++acilan;
    }
    if (!bulundu)
        return zarfHata(404, QStringLiteral("Kategori bulunamadı."));
    // The page is built after the loop and so already shows the new ids. Refused categories come
    // in "hatalar" beside a success answer, which the client has to look at.
    return zarfBasari(Json{{"veri", kategoriVerisi(d, i)}, {"hatalar", hatalar}},
                      QString::number(acilan) + QStringLiteral(" kategori Shopier'de açıldı."));
}

QString ayarMetni(const DemoIstek &i, const char *ad) {
    return azS(i.alan(ad)).trimmed();
}

} // namespace

// Registers the routes of both channels and links the state to the hub's sales code and the idefix
// finance code. The handlers share the one state object made here.
void kanalKaydet(DemoSunucu &sunucu) {
    auto d = std::make_shared<KanalDurumu>();
    DemoSunucu *s = &sunucu;
    // The contents are replaced, not the pointer, because the registered handlers hold copies of
    // that pointer. The fresh state has hazir false, so the next use generates the orders again.
    sunucu.yuklenince([d](DemoVeri &) { *d = KanalDurumu{}; });
    // The hub reads and fetches through these callbacks. The raw pointer holds because the lambda
    // keeps the shared state alive, and hazirla runs first since the hub's routes do not pass
    // through okuma or yazma.
    sunucu.satislarEkle(satislar(
        [d]() -> Durum * {
            d->hazirla();
            return &d->hub;
        },
        {QStringLiteral("idefix"), QStringLiteral("shopier")}, true, QStringLiteral("/kanal-siparis"),
        [d](Durum &, const QString &kanal) { return siparisCek(*d, kanal); }));
    // Looked up on each call instead of being stored, so that after a reset the orders are filled
    // again before the pointer is handed out.
    idefixFinansKaydet(sunucu, [d] {
        d->hazirla();
        return &d->hub.siparisler[QStringLiteral("idefix")];
    });

    sunucu.yol("GET", "/kanal-siparis", okuma(d, "orders.view", [](KanalDurumu &d, const DemoIstek &i) {
                   if (!kanalGecerli(kanalOku(i)))
                       return zarfHata(422, QStringLiteral("Geçersiz kanal."));
                   return zarfBasari(listeSayfasi(d, i));
               }));
    sunucu.yol("POST", "/kanal-siparis/cek",
               yazma(d, s, "orders.edit", QStringLiteral("cek"), [](KanalDurumu &d, const DemoIstek &i) {
                   const QString kanal = kanalOku(i);
                   if (!kanalGecerli(kanal))
                       return zarfHata(422, QStringLiteral("Geçersiz kanal."));
                   // Both dates are optional and are checked for their form alone; the fetch
                   // brings one order dated now whatever range was sent.
                   const QString bas = azS(i.alan("baslangic")), bit = azS(i.alan("bitis"));
                   if ((!bas.isEmpty() && !QDate::fromString(bas, Qt::ISODate).isValid()) ||
                       (!bit.isEmpty() && !QDate::fromString(bit, Qt::ISODate).isValid()))
                       return zarfHata(422, QStringLiteral("Tarih geçersiz."));
                   return zarfBasari(Json::object(), siparisCek(d, kanal));
               }));

    // idefix
    sunucu.yol(
        "GET", "/kanal-idefix/siparis/detay", okuma(d, "orders.view", [](KanalDurumu &d, const DemoIstek &i) {
            const Siparis *sp = bul(d, QStringLiteral("idefix"), i.sorguDegeri(QStringLiteral("siparis_no")));
            if (!sp)
                return zarfHata(404, QStringLiteral("Sevkiyat bulunamadı."));
            return zarfBasari(idefixDetay(d, *sp, i));
        }));
    for (const char *islem : {"yenile", "isleme-al", "kargo-bildir", "alternatif-kargo", "teslim-edildi",
                              "desi-koli", "bol", "tedarik-edilemedi"}) {
        // One name serves as the end of the path, as the kind in the request scope and as the
        // operation's key in idefixIslem. The handler captures it by value, since the loop
        // variable is gone when a request arrives.
        const QString ad = QString::fromLatin1(islem);
        sunucu.yol("POST", QStringLiteral("/kanal-idefix/siparis/") + ad,
                   yazma(d, s, "orders.edit", ad,
                         [ad](KanalDurumu &d, const DemoIstek &i) { return idefixIslem(d, ad, i); }));
    }
    sunucu.yol("GET", "/kanal-idefix/siparis/tedarik-sebepleri",
               okuma(d, "orders.view", [](KanalDurumu &, const DemoIstek &) {
                   return zarfBasari(Json{{"sebepler",
                                           {{{"id", 1}, {"ad", "Stokta yok"}},
                                            {{"id", 2}, {"ad", "Ürün hasarlı"}},
                                            {{"id", 3}, {"ad", "Tedarikçiden gelmedi"}}}}});
               }));
    sunucu.yol("GET", "/kanal-idefix/siparis/kargo-profilleri",
               okuma(d, "orders.view", [](KanalDurumu &, const DemoIstek &) {
                   return zarfBasari(
                       Json{{"profiller",
                             {{{"id", 10},
                               {"ad", "Yurtiçi Standart"},
                               {"firma_ad", "Yurtiçi Kargo"},
                               {"alternatif", false}},
                              {{"id", 12}, {"ad", "Kendi Aracım"}, {"firma_ad", ""}, {"alternatif", true}},
                              {{"id", 13},
                               {"ad", "Alternatif Kargo"},
                               {"firma_ad", "Yerel Kurye"},
                               {"alternatif", true}}}}});
               }));
    sunucu.yol("GET", "/kanal-idefix/siparis/ayar",
               okuma(d, "marketplace.view", [](KanalDurumu &d, const DemoIstek &i) {
                   // A copy, so the caller's right to write is added to the answer and does not
                   // end up in the stored settings.
                   Json v = d.idefixAyar;
                   v["yazabilir"] = yetkili(i, "marketplace.edit");
                   return zarfBasari(v);
               }));
    sunucu.yol("POST", "/kanal-idefix/siparis/ayar",
               yazma(d, s, "marketplace.edit", QStringLiteral("idefix-ayar"),
                     [](KanalDurumu &d, const DemoIstek &i) {
                         // A missing or unreadable interval becomes 0 and is refused by the lower
                         // limit.
                         const int aralik = ayarMetni(i, "siparis_cek_aralik").toInt();
                         if (aralik < 5 || aralik > 1440)
                             return zarfHata(422, QStringLiteral("Aralık 5-1440 dakika olmalı."));
                         // Replaces the whole record, so a switch that was not sent is stored as
                         // off; it is on for 1 or "1" alone.
                         d.idefixAyar =
                             Json{{"otomatik_siparis_cek", ayarMetni(i, "otomatik_siparis_cek") == u"1"},
                                  {"siparis_cek_aralik", aralik},
                                  {"kayit_var", true}};
                         Json v = d.idefixAyar;
                         // No need to ask again: yazma has already checked marketplace.edit for
                         // this request.
                         v["yazabilir"] = true;
                         return zarfBasari(v, QStringLiteral("Sipariş çekim ayarı kaydedildi."));
                     }));
    sunucu.yol("GET", "/pazaryeri/idefix/ana-sayfa-ozeti",
               okuma(d, "orders.view", [](KanalDurumu &d, const DemoIstek &i) {
                   return zarfBasari(anaSayfaOzeti(d.hub, QStringLiteral("idefix"),
                                                   i.sorguDegeri(QStringLiteral("ay")), karGor(i)));
               }));

    // Shopier
    sunucu.yol("GET", "/kanal-shopier/siparis/detay",
               okuma(d, "orders.view", [](KanalDurumu &d, const DemoIstek &i) {
                   const Siparis *sp =
                       bul(d, QStringLiteral("shopier"), i.sorguDegeri(QStringLiteral("siparis_no")));
                   if (!sp)
                       return zarfHata(404, QStringLiteral("Sipariş bulunamadı."));
                   return zarfBasari(shopierDetay(d, *sp, i));
               }));
    sunucu.yol("GET", "/kanal-shopier/siparis/ayar",
               okuma(d, "marketplace.view", [](KanalDurumu &d, const DemoIstek &i) {
                   Json v = d.shopierAyar;
                   v["yazabilir"] = yetkili(i, "marketplace.edit");
                   return zarfBasari(v);
               }));
    sunucu.yol("POST", "/kanal-shopier/siparis/ayar",
               yazma(d, s, "marketplace.edit", QStringLiteral("shopier-ayar"),
                     [](KanalDurumu &d, const DemoIstek &i) {
                         const int aralik = ayarMetni(i, "siparis_cek_aralik").toInt();
                         bool k1 = false, k2 = false;
                         const double kom = ayarMetni(i, "varsayilan_komisyon_oran").toDouble(&k1);
                         const double kargo = ayarMetni(i, "varsayilan_kargo_tutari").toDouble(&k2);
                         if (aralik < 5 || aralik > 1440 || !k1 || !k2 || kom < 0 || kom > 100 || kargo < 0)
                             return zarfHata(422, QStringLiteral("Girilen bilgileri kontrol edin."));
                         // Stored after all checks and as one record, so a refused request leaves
                         // the former settings complete.
                         d.shopierAyar =
                             Json{{"otomatik_siparis_cek", ayarMetni(i, "otomatik_siparis_cek") == u"1"},
                                  {"siparis_cek_aralik", aralik},
                                  {"varsayilan_komisyon_oran", kom},
                                  {"varsayilan_kargo_tutari", kargo}};
                         return zarfBasari(Json::object(), QStringLiteral("Shopier ayarları kaydedildi."));
                     }));
    sunucu.yol("GET", "/kanal-shopier/kategoriler",
               okuma(d, "marketplace.view",
                     [](KanalDurumu &d, const DemoIstek &i) { return zarfBasari(kategoriVerisi(d, i)); }));
    sunucu.yol("POST", "/kanal-shopier/kategori/olustur",
               yazma(d, s, "marketplace.edit", QStringLiteral("kategori-ac"),
                     [](KanalDurumu &d, const DemoIstek &i) { return kategoriAc(d, i); }));
    sunucu.yol("POST", "/kanal-shopier/kategori/senkron",
               yazma(d, s, "marketplace.edit", QStringLiteral("kategori-senkron"),
                     [](KanalDurumu &d, const DemoIstek &i) {
                         // Synchronising moves the time and leaves the category rows alone; the
                         // count in the message is the number of rows, opened or not.
                         d.sonSenkron = demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
                         return zarfBasari(Json{{"veri", kategoriVerisi(d, i)}},
                                           QString::number(d.kategoriler.size()) +
                                               QStringLiteral(" Shopier kategorisi alındı."));
                     }));
}

} // namespace tarvix::demo::pazaryeri
