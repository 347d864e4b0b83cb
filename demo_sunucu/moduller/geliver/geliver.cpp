// The Geliver endpoints of the server, as the stand-in plays them: the firm's connection (the API
// token is kept as "set" only and never answered or logged), a balance in lira, about 150
// shipments across the seven status groups made from a fixed seed, free drafts with offers from
// four made-up carriers, the paid purchase once per "istek_id" (a repeat answers the first result
// with "tekrar", another body under a used id is refused with 409) with the balance charged once,
// cancellations of drafts, cities with a few cities' districts, and labels served as small PDFs
// by the stand-in itself ("/demo/geliver-etiket/<id>.pdf"). Rights: "cargo.view" or
// "ecommerce.view" to read, "cargo.edit" or "ecommerce.edit" to make drafts and cancel them,
// "cargo.purchase" to buy, "cargo.settings" for the settings (the summary's "yetki" block says
// the same).
//
// POST "/_demo/geliver" {"ret": kod, "kalan": n} makes the next n purchases refuse with one of
// "bakiye" (402), "iptal_edilmis", "bagli_degil", "zaten" (409), "cakisma" (409 without a reason
// the desktop knows), "fiyat" (422 with the current price), "api_hata" (502 of Geliver's API);
// {"bakiye": 250} sets the balance, {"bagli": false} drops the connection. GET
// "/_demo/geliver/satinalmalar" lists the charges with their "islem_id".
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/demo_veri.h"

#include <QRandomGenerator>

#include <cmath>
#include <memory>
#include <vector>

namespace tarvix::demo::geliver {

namespace {

// One carrier's offer for a shipment. The total includes VAT: teklifJson works the net part back
// out of it, and satinAl charges it as it stands.
struct Teklif {
    QString id, saglayici, servis, sure;
    double toplam = 0;
};

// A shipment in one of two phases. As a draft it holds its offers in teklifler, and alinan, firma,
// takipKodu and barkod are empty. Once bought, the chosen offer sits in alinan, teklifler is empty
// and the codes are filled. The fields grup, statusCode and durumAd describe one state and have to
// change together; the decisions in the code are made on grup, while the list's "durum" filter
// reads statusCode.
struct Gonderi {
    QString id, orderNo, siparisRef, statusCode, durumAd, grup, takipDetay, alici, sehir, ilce, adres,
        telefon, eposta, takipKodu, firma, barkod, hataMesaj;
    double tutar = 0;
    bool iade = false;
    QDateTime olusturma, senkron;
    std::vector<Teklif> teklifler;
    std::optional<Teklif> alinan;
    Json urunler = Json::array();
};

// The whole state of the module, one object shared by all its handlers. It lives in memory, so a
// restart brings back the starting balance and the seeded shipments.
struct Durum {
    DemoSunucu *sunucu = nullptr;
    bool hazir = false;
    std::vector<Gonderi> gonderiler;
    double bakiye = 2450.75;
    bool bagli = true;
    bool tokenVar = true;
    QString orgId = QStringLiteral("org-1029");
    QString gondericiAdres = QStringLiteral("adr-merkez");
    QDateTime sonTest, sonSenkron;
    QString sonTestDurumu = QStringLiteral("ok");
    // One entry per charge, appended by satinAl in the same run that lowers the balance.
    Json satinalmalar = Json::array();
    // The forced refusal for the next purchases. The text stays after the countdown has run out,
    // so retKalan alone tells whether it still counts.
    QString ret;
    int retKalan = 0;
    // The running number behind new ids. Drafts and purchases both raise it, so the numbers of
    // drafts may have gaps but don't repeat.
    int sonNo = 0;
};

const TekrarKurali kKural{.belge = QStringLiteral("geliver/istekler"),
                          .alan = "istek_id",
                          .cakismaKodu = QStringLiteral("istek_id_kullanildi"),
                          .cakismaMesaji =
                              QStringLiteral("Bu istek numarası başka bir satın almada kullanıldı."),
                          .govdeyleKarsilastir = true,
                          .tekrarIsaretle = true};

// teklifUret reads exactly four entries by index, so a shorter list would be read past its end.
const char *const kFirmalar[] = {"Anadolu Kargo", "Ege Ekspres", "Marmara Lojistik", "Toros Kargo"};

struct GrupBilgisi {
    const char *kod, *statusCode, *durumAd, *ayrinti;
};
// The order matters twice: hazirla pairs each entry with the weight at the same index, and the
// summary lists the groups in this order. satinAl and the draft and cancel handlers write the same
// codes and names by hand, so a change here has to be made there too.
const GrupBilgisi kGruplar[] = {
    {"teklif", "DRAFT", "Teklif alındı", ""},
    {"kod", "LABEL_CREATED", "Kod alındı", "Kargo firmasına teslim bekleniyor"},
    {"yolda", "IN_TRANSIT", "Yolda", "Transfer merkezinde"},
    {"teslim", "DELIVERED", "Teslim edildi", "Alıcıya teslim edildi"},
    {"iade", "RETURNED", "İade edildi", "Göndericiye iade edildi"},
    {"iptal", "CANCELLED", "İptal edildi", ""},
    {"sorunlu", "EXCEPTION", "Sorunlu", "Adres bulunamadı"},
};

// Turns a JSON value into trimmed text. Numbers are accepted, so an id sent as 42 reads like "42";
// null, booleans, lists and objects give an empty text, which callers treat as "not given".
QString metin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    if (v.is_number())
        return QString::number(v.get<double>());
    return {};
}

// Reads a number or a text holding one, with a decimal comma allowed: "12,50" gives 12.5.
// Everything else gives NaN rather than 0, so a caller can tell a missing amount from a real zero
// and has to be ready for NaN in its comparisons.
double sayi(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    bool tamam = false;
    const double d = metin(v).replace(u',', u'.').toDouble(&tamam);
    return tamam ? d : std::nan("");
}

// An invalid time becomes an empty text, as for sonTest before the first connection test.
std::string zaman(const QDateTime &t) {
    return t.isValid() ? std8(t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : std::string();
}

// Rounds to two decimals, so that sums of money don't carry binary remainders along.
double kurus(double x) {
    return std::round(x * 100.0) / 100.0;
}

// Makes one offer per carrier and takes one draw from r for each, so the same seed and call order
// give the same prices. With desi 1 the bases are 64.00, 76.50, 89.00 and 101.50, and the draw
// adds 0.00 to 8.99. The bases lie more than 8.99 apart, so the first offer is the cheapest;
// callers use front() as the draft's price on that ground.
std::vector<Teklif> teklifUret(QRandomGenerator &r, const QString &gonderiId, double desi) {
    std::vector<Teklif> l;
    for (int i = 0; i < 4; ++i) {
        const double taban = 58.0 + 11.5 * i + desi * (6.0 + i);
        l.push_back({.id = QStringLiteral("tkf-%1-%2").arg(gonderiId).arg(i + 1),
                     .saglayici = QString::fromUtf8(kFirmalar[i]),
                     .servis = i % 2 ? QStringLiteral("Ekonomik") : QStringLiteral("Standart"),
                     .sure = QStringLiteral("%1-%2 iş günü").arg(1 + i % 2).arg(2 + i % 3),
                     .toplam = kurus(taban + r.bounded(900) / 100.0)});
    }
    return l;
}

// Fills the shipments on the first call and returns at once afterwards. Each handler that touches
// gonderiler calls it first, so the times, counted back from demoSimdi(), are relative to the
// first such request and not to the start of the server.
void hazirla(Durum &d) {
    if (d.hazir)
        return;
    d.hazir = true;
    // The one generator serves both the shuffle and the offers. An extra draw anywhere changes the
    // prices of all shipments made after it.
    QRandomGenerator r(1403);
    static const char *const adlar[] = {"Ayşe Yılmaz", "Mehmet Kaya",    "Zeynep Demir", "Ali Çelik",
                                        "Elif Şahin",  "Mustafa Öztürk", "Fatma Arslan", "Emre Doğan",
                                        "Selin Koç",   "Burak Aydın",    "Deniz Kurt",   "Gül Aksoy",
                                        "Hakan Polat", "İrem Güneş",     "Oğuz Yıldız"};
    const Json &sehirler = d.sunucu->veri().belge(QStringLiteral("geliver/sehirler"))["sehirler"];
    // Weights of the groups: most shipments are on their way or delivered.
    static const int agirlik[] = {12, 14, 30, 70, 8, 8, 8};
    // The groups mixed in a fixed order, as a firm's shipments come.
    std::vector<int> sira;
    // Puts each group's index into the list as often as its weight says; the weights add up to
    // 150, the number of seeded shipments.
    for (int g = 0; g < 7; ++g)
        for (int k = 0; k < agirlik[g]; ++k)
            sira.push_back(g);
    // Fisher-Yates shuffle from the end: place i swaps with one of the places 0 to i. It needs a
    // list that isn't empty, as size() - 1 would wrap around otherwise.
    for (size_t i = sira.size() - 1; i > 0; --i)
        std::swap(sira[i], sira[r.bounded(quint32(i + 1))]);
    int n = 0;
    // The inner loop runs once per entry and also moves n on, which all the made-up values below
    // are derived from.
    for (const int g : sira)
        for (int k = 0; k < 1; ++k, ++n) {
            Gonderi s;
            // The ids run from glv-100000 in steps of 37 up to glv-105513, well below the
            // glv-500000 range that new drafts use.
            s.id = QStringLiteral("glv-%1").arg(100000 + n * 37);
            s.orderNo = QStringLiteral("GLV%1").arg(5000 + n);
            // Every third shipment (n = 1, 4, 7 and so on) has no order reference, which leaves
            // some for satinAl to fill from "order_ref".
            if (n % 3 != 1)
                s.siparisRef = QStringLiteral("WEB-%1").arg(20000 + n);
            s.grup = QString::fromUtf8(kGruplar[g].kod);
            s.statusCode = QString::fromUtf8(kGruplar[g].statusCode);
            s.durumAd = QString::fromUtf8(kGruplar[g].durumAd);
            s.takipDetay = QString::fromUtf8(kGruplar[g].ayrinti);
            // 7 and 15 share no factor, so all fifteen names come up before one repeats.
            s.alici = QString::fromUtf8(adlar[(n * 7) % 15]);
            const Json &sehir =
                sehirler.is_array() && !sehirler.empty() ? sehirler[n % sehirler.size()] : Json();
            s.sehir = metin(sehir.value("ad", Json()));
            s.adres = QStringLiteral("%1. Sokak No: %2").arg(1 + n % 40).arg(1 + n % 17);
            s.telefon = QStringLiteral("05%1").arg(320000000 + n * 1231);
            s.eposta = QStringLiteral("alici%1@ornek.com.tr").arg(n);
            s.olusturma = demoSimdi().addSecs(-3600LL * (2 + n * 5));
            s.senkron = demoSimdi().addSecs(-60LL * (1 + n % 50));
            s.urunler = Json::array(
                {{{"ad", "Pamuklu Tişört"}, {"sku", "TS-" + std::to_string(100 + n)}, {"adet", 1 + n % 3}}});
            s.teklifler = teklifUret(r, s.id, 1 + n % 5);
            // Groups past the draft stage get one of the four offers as bought, in turn by n,
            // along with its price and codes.
            if (s.grup != u"teklif" && s.grup != u"iptal") {
                // t refers into teklifler, so everything needed from it has to be copied before
                // the clear() below.
                const Teklif &t = s.teklifler[n % 4];
                s.alinan = t;
                s.firma = t.saglayici;
                s.tutar = t.toplam;
                // These codes start at 7000000 and 8800000, while satinAl starts at 9000000 and
                // 9900000, so a purchase can't repeat the code of a seeded shipment.
                s.takipKodu = QStringLiteral("TK%1").arg(7000000 + n * 13);
                s.barkod = QStringLiteral("BR%1").arg(8800000 + n * 17);
                s.teklifler.clear();
            } else if (s.grup == u"teklif") {
                // A draft has no bought offer yet; its row shows the first offer's price, which is
                // the lowest.
                s.tutar = s.teklifler.front().toplam;
            }
            s.iade = s.grup == u"iade";
            if (s.grup == u"sorunlu")
                s.hataMesaj = QStringLiteral("Alıcı adresinde bulunamadı; kargo şubede bekliyor.");
            d.gonderiler.push_back(std::move(s));
        }
    // After seeding this is 150, so the first draft becomes glv-500151 with order number GLV5151,
    // following the last seeded GLV5149.
    d.sonNo = n;
    // Forty seconds old on purpose of the 60-second limit in "/geliver/senkronize": a sync right
    // after seeding is answered as throttled, and one some 20 seconds later goes through.
    d.sonSenkron = demoSimdi().addSecs(-40);
}

// Linear search by id, nullptr when there is none. The pointer goes into the vector, so it must
// not be kept across a push_back, which may move the shipments.
Gonderi *bul(Durum &d, const QString &id) {
    for (Gonderi &g : d.gonderiler)
        if (g.id == id)
            return &g;
    return nullptr;
}

// No barcode means no label, so the URL stays empty for drafts. The path and the ".pdf" ending
// have to match the label route in kaydet, which takes the id back out of the name.
QString etiketUrl(const Durum &d, const Gonderi &g) {
    if (g.barkod.isEmpty())
        return {};
    return d.sunucu->adres().toString() + QStringLiteral("/demo/geliver-etiket/") + g.id +
           QStringLiteral(".pdf");
}

Json teklifJson(const Teklif &t, double bakiye) {
    const double haric = kurus(t.toplam / 1.2);
    return {{"id", std8(t.id)},
            {"saglayici", std8(t.saglayici)},
            {"servis", std8(t.servis)},
            {"para", "TRY"},
            {"sure", std8(t.sure)},
            {"tutar_kdv_haric", haric},
            {"kdv", kurus(t.toplam - haric)},
            {"toplam", t.toplam},
            {"bakiye_yeterli", t.toplam <= bakiye + 0.004}};
}

// Id of the lowest total; on a tie the earlier offer wins, and without offers the result is empty.
QString enUcuz(const Gonderi &g) {
    const Teklif *e = nullptr;
    for (const Teklif &t : g.teklifler)
        if (!e || t.toplam < e->toplam)
            e = &t;
    return e ? e->id : QString();
}

// Only drafts qualify. Both the flag in the rows and the cancel endpoint ask here, so the desktop
// isn't offered a cancel that the endpoint would refuse.
bool iptalEdilebilir(const Gonderi &g) {
    return g.grup == u"teklif";
}

// The row of the list, and also the base that detayJson extends, so a field added here shows up in
// both answers.
Json satirJson(const Durum &d, const Gonderi &g) {
    return {{"provider_id", std8(g.id)},
            {"order_no", std8(g.orderNo)},
            {"siparis_ref", std8(g.siparisRef)},
            {"status_code", std8(g.statusCode)},
            {"durum_ad", std8(g.durumAd)},
            {"status_group", std8(g.grup)},
            {"takip_detay", std8(g.takipDetay)},
            {"alici", std8(g.alici)},
            {"sehir", std8(g.sehir)},
            {"takip_kodu", std8(g.takipKodu)},
            {"takip_url",
             g.takipKodu.isEmpty() ? std::string() : "https://kargotakip.example/" + std8(g.takipKodu)},
            {"firma", std8(g.firma)},
            {"etiket_url", std8(etiketUrl(d, g))},
            {"barkod", std8(g.barkod)},
            {"tutar", g.tutar},
            {"iade", g.iade},
            {"hata_mesaj", std8(g.hataMesaj)},
            {"olusturma", zaman(g.olusturma)},
            {"senkron", zaman(g.senkron)},
            {"iptal_edilebilir", iptalEdilebilir(g)}};
}

// Takes the list row and adds address, products, events and offers, all under the key "gonderi".
Json detayJson(const Durum &d, const Gonderi &g) {
    Json j = satirJson(d, g);
    j["adres"] = {{"ad", std8(g.alici)},     {"adres1", std8(g.adres)}, {"ilce", std8(g.ilce)},
                  {"sehir", std8(g.sehir)},  {"posta_kodu", "34000"},   {"telefon", std8(g.telefon)},
                  {"eposta", std8(g.eposta)}};
    j["urunler"] = g.urunler;
    Json olaylar = Json::array();
    // Only groups the carrier has already taken over have events; drafts, cancelled shipments and
    // those with just a code answer an empty list.
    if (g.grup == u"yolda" || g.grup == u"teslim" || g.grup == u"iade" || g.grup == u"sorunlu") {
        olaylar.push_back({{"zaman", zaman(g.senkron)},
                           {"durum", std8(g.durumAd)},
                           {"aciklama", std8(g.takipDetay)},
                           {"konum", std8(g.sehir)}});
        // The handover is placed 7200 seconds, two hours, after the shipment was made.
        olaylar.push_back({{"zaman", zaman(g.olusturma.addSecs(7200))},
                           {"durum", "Kargoya verildi"},
                           {"aciklama", "Gönderi şubeye teslim edildi"},
                           {"konum", "İstanbul"}});
    }
    j["takip_olaylari"] = olaylar;
    j["ham_durum"] = {{"status", std8(g.statusCode)}, {"provider", std8(g.firma)}};
    // The offers are priced against the balance of this moment, so "bakiye_yeterli" can change
    // between two calls without any change to the shipment.
    Json teklifler = Json::array();
    for (const Teklif &t : g.teklifler)
        teklifler.push_back(teklifJson(t, d.bakiye));
    j["teklifler"] = teklifler;
    j["en_ucuz_id"] = std8(enUcuz(g));
    // The key "teklif" is there only for a bought shipment; by then "teklifler" and "en_ucuz_id"
    // are empty.
    if (g.alinan)
        j["teklif"] = teklifJson(*g.alinan, d.bakiye);
    return {{"gonderi", j}};
}

Json bakiyeJson(const Durum &d) {
    return {{"tutar", kurus(d.bakiye)},
            {"borc", 0},
            {"para", "TRY"},
            {"zaman", zaman(demoSimdi().addSecs(-30))},
            {"bayat", false}};
}

bool gorebilir(const DemoIstek &i) {
    return demoYetkili(i, "cargo.view") || demoYetkili(i, "ecommerce.view");
}
bool duzenler(const DemoIstek &i) {
    return demoYetkili(i, "cargo.edit") || demoYetkili(i, "ecommerce.edit");
}

DemoYanit yetkiYok() {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."));
}

// An empty search matches everything. Otherwise the text may stand anywhere in the recipient,
// order number, order reference, tracking code or id, whatever its case; city, phone and barcode
// aren't searched.
bool eslesir(const Gonderi &g, const QString &q) {
    if (q.isEmpty())
        return true;
    for (const QString &t : {g.alici, g.orderNo, g.siparisRef, g.takipKodu, g.id})
        if (t.contains(q, Qt::CaseInsensitive))
            return true;
    return false;
}

// A small PDF of one page with the shipment's codes, enough for a viewer to open.
QByteArray etiketPdf(const Gonderi &g) {
    // The page's drawing commands: text starts at 30, 250 and each further line sits 24 points
    // lower. The values go into PDF strings in round brackets, so they must not hold brackets or
    // backslashes themselves; the carrier names and made-up codes don't. toLatin1 can't carry
    // letters such as "ş" or "ğ".
    const QByteArray yazi = "BT /F1 14 Tf 30 250 Td (" + g.firma.toLatin1() +
                            ") Tj 0 -24 Td (Takip: " + g.takipKodu.toLatin1() +
                            ") Tj 0 -24 Td (Barkod: " + g.barkod.toLatin1() +
                            ") Tj 0 -24 Td (Gonderi: " + g.id.toLatin1() + ") Tj ET";
    // An object's number is its place in this list plus one, and references such as "4 0 R" rely
    // on it, so the order can't change alone. /Length has to be the exact byte count of the
    // stream.
    QList<QByteArray> nesneler = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 288 288] /Contents 4 0 R /Resources << /Font << /F1 5 0 "
        "R "
        ">> >> >>",
        "<< /Length " + QByteArray::number(yazi.size()) + " >>\nstream\n" + yazi + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> yerler;
    for (int i = 0; i < nesneler.size(); ++i) {
        // The offset is taken before the object is appended, so it points at the first byte of its
        // "n 0 obj" line, as the cross-reference table requires.
        yerler << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + nesneler[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The table counts one entry more than there are objects, as entry 0 is the fixed head of the
    // free list. Each entry has to be exactly 20 bytes, hence the ten padded digits and the space
    // before the line break.
    pdf += "xref\n0 " + QByteArray::number(nesneler.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype y : yerler)
        pdf += QByteArray::number(y).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(nesneler.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// The purchase itself, once per id (tekrarsizYaz records only a success).
DemoYanit satinAl(Durum &d, const DemoIstek &istek) {
    // All refusals come before the first change to shipment or balance, and their order decides
    // which reason is answered when several apply.
    Gonderi *g = bul(d, metin(istek.alan("shipment_id")));
    if (!g)
        return zarfHata(404, QStringLiteral("Gönderi bulunamadı."));
    QString ret;
    // The countdown drops for each purchase that has found its shipment, even if it is then
    // refused for another reason. An unknown shipment returns above and uses up nothing.
    if (d.retKalan > 0) {
        --d.retKalan;
        ret = d.ret;
    }
    if (!d.bagli || ret == u"bagli_degil")
        return zarfHata(409, QStringLiteral("Geliver bağlantısı kurulu değil."),
                        Json{{"data", {{"sebep", "bagli_degil"}}}});
    if (g->grup == u"iptal" || ret == u"iptal_edilmis")
        return zarfHata(409, QStringLiteral("Bu taslak gönderi iptal edilmiş."),
                        Json{{"data", {{"sebep", "iptal_edilmis"}}}});
    // Answers the codes the shipment already has, so the caller can go on to its label. When
    // "zaten" is forced on a draft these fields are empty.
    if (g->alinan || ret == u"zaten")
        return zarfHata(409, QStringLiteral("Bu gönderi daha önce satın alınmış."),
                        Json{{"data",
                              {{"sebep", "zaten_satin_alindi"},
                               {"barkod", std8(g->barkod)},
                               {"etiket_url", std8(etiketUrl(d, *g))},
                               {"takip_kodu", std8(g->takipKodu)},
                               {"firma", std8(g->firma)}}}});
    if (ret == u"cakisma")
        return zarfHata(409, QStringLiteral("Bu gönderi için satın alma sürüyor."),
                        Json{{"data", {{"sebep", "islemde"}}}});
    if (ret == u"api_hata")
        return zarfHata(502, QStringLiteral("Geliver teklifi kabul etmedi."),
                        Json{{"data", {{"sebep", "api_hata"}}}});
    // The offer is looked for only among this shipment's own, so another shipment's offer id is
    // refused as no longer valid.
    const QString teklifId = metin(istek.alan("offer_id"));
    const Teklif *t = nullptr;
    for (const Teklif &x : g->teklifler)
        if (x.id == teklifId)
            t = &x;
    if (!t)
        return zarfHata(422, QStringLiteral("Teklif artık geçerli değil."));
    // The total the user confirmed has to match the offer to within half a kuruş: for 64.99 a
    // confirmed 64.99 passes and 65.00 doesn't. The test is written as "not close enough" because
    // a missing or unreadable amount is NaN, for which every comparison is false; turned round to
    // ">= 0.005" it would let NaN through.
    const double onay = sayi(istek.alan("onay_toplam"));
    if (ret == u"fiyat" || !(std::abs(onay - t->toplam) < 0.005))
        return zarfHata(
            422, QStringLiteral("Teklifin tutarı değişti."),
            Json{{"data", {{"sebep", "fiyat_degisti"}, {"guncel_toplam", kurus(t->toplam + 3.4)}}}});
    // The 0.004 allowance keeps a balance equal to the price from failing on a binary remainder,
    // yet is less than one kuruş.
    if (ret == u"bakiye" || t->toplam > d.bakiye + 0.004)
        return zarfHata(402, QStringLiteral("Geliver bakiyeniz bu teklif için yetersiz."),
                        Json{{"data", {{"bakiye_yukle_url", "https://app.geliver.io/balance"}}}});
    // From here on nothing can refuse any more: the charge and the change of the shipment belong
    // together. Rounding after each charge keeps remainders from piling up.
    d.bakiye = kurus(d.bakiye - t->toplam);
    // A copy, because t points into teklifler and would dangle after the clear() two lines down.
    const Teklif alinan = *t;
    g->alinan = alinan;
    g->teklifler.clear();
    g->grup = QStringLiteral("kod");
    g->statusCode = QStringLiteral("LABEL_CREATED");
    g->durumAd = QStringLiteral("Kod alındı");
    g->takipDetay = QStringLiteral("Kargo firmasına teslim bekleniyor");
    g->firma = alinan.saglayici;
    g->tutar = alinan.toplam;
    // The number is raised here and used again for the barcode in the next line, so the order of
    // the two counts. A first purchase with sonNo at 150 gives TK9001963 and BR9902567.
    g->takipKodu = QStringLiteral("TK%1").arg(9000000 + ++d.sonNo * 13);
    g->barkod = QStringLiteral("BR%1").arg(9900000 + d.sonNo * 17);
    g->senkron = demoSimdi();
    const QString id = metin(istek.alan("istek_id"));
    d.satinalmalar.push_back({{"islem_id", std8(id)},
                              {"shipment_id", std8(g->id)},
                              {"offer_id", std8(alinan.id)},
                              {"tutar", alinan.toplam}});
    // The order reference is only filled in when missing; one the shipment already has isn't
    // replaced.
    if (!metin(istek.alan("order_ref")).isEmpty() && g->siparisRef.isEmpty())
        g->siparisRef = metin(istek.alan("order_ref"));
    return zarfBasari(Json{{"barkod", std8(g->barkod)},
                           {"etiket_url", std8(etiketUrl(d, *g))},
                           {"takip_kodu", std8(g->takipKodu)},
                           {"firma", std8(g->firma)},
                           {"odenen", alinan.toplam},
                           {"bakiye_sonra", kurus(d.bakiye)}});
}

// Registers the reading endpoints. Each handler holds its own shared_ptr to the state, which keeps
// it alive after kaydet has returned. The right is checked first, then hazirla runs where
// shipments are needed.
void okumalar(DemoSunucu &sunucu, const std::shared_ptr<Durum> &s) {
    sunucu.yol("GET", "/geliver/ayarlar", [s](const DemoIstek &i) {
        if (!gorebilir(i))
            return yetkiYok();
        Json adresler = Json::array();
        // The sender addresses come from the same stored document as the cities and are given only
        // while a token is set.
        if (s->tokenVar)
            adresler =
                s->sunucu->veri().belge(QStringLiteral("geliver/sehirler")).value("adresler", Json::array());
        return zarfBasari(Json{{"token_var", s->tokenVar},
                               {"org_id", std8(s->orgId)},
                               {"sender_address_id", std8(s->gondericiAdres)},
                               {"status", s->bagli ? 1 : 0},
                               {"last_test_at", zaman(s->sonTest)},
                               {"last_test_status", std8(s->sonTestDurumu)},
                               {"adresler", adresler},
                               {"adres_hata", s->tokenVar ? "" : "API anahtarı kayıtlı değil."},
                               {"token_url", "https://app.geliver.io/apitokens"}});
    });

    sunucu.yol("GET", "/geliver/ozet", [s](const DemoIstek &i) {
        if (!gorebilir(i))
            return yetkiYok();
        hazirla(*s);
        Json sayilar = Json::object();
        // Counts as it goes, so a group without shipments has no key in the answer instead of a
        // zero.
        for (const Gonderi &g : s->gonderiler)
            sayilar[std8(g.grup)] = sayilar.value(std8(g.grup), 0) + 1;
        Json gruplar = Json::array();
        for (const GrupBilgisi &g : kGruplar)
            gruplar.push_back({{"kod", g.kod}, {"ad", ""}});
        // Without a connection the balance is null, not 0, so the caller can tell "unknown" from
        // "empty".
        return zarfBasari(Json{{"kurulu", s->bagli},
                               {"bakiye", s->bagli ? bakiyeJson(*s) : Json()},
                               {"senkron", {{"son", zaman(s->sonSenkron)}, {"durum", "ok"}}},
                               {"grup_sayilari", sayilar},
                               {"gruplar", gruplar},
                               {"yetki",
                                {{"duzenle", duzenler(i)},
                                 {"satin_al", demoYetkili(i, "cargo.purchase")},
                                 {"ayar", demoYetkili(i, "cargo.settings")}}},
                               {"bakiye_yukle_url", "https://app.geliver.io/balance"}});
    });

    sunucu.yol("GET", "/geliver/gonderiler", [s](const DemoIstek &i) {
        if (!gorebilir(i))
            return yetkiYok();
        hazirla(*s);
        const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed();
        const QString grup = i.sorguDegeri(QStringLiteral("grup")).trimmed();
        const QString durum = i.sorguDegeri(QStringLiteral("durum")).trimmed().toUpper();
        // A missing or unreadable page reads as 0 and becomes page 1. A page size outside 1 to 100
        // falls back to 30 rather than to the nearest limit.
        const int sayfa = std::max(1, i.sorguDegeri(QStringLiteral("sayfa")).toInt());
        int adet = i.sorguDegeri(QStringLiteral("adet")).toInt();
        adet = adet > 0 && adet <= 100 ? adet : 30;
        Json satirlar = Json::array();
        Json sayilar = Json::object();
        qint64 toplam = 0, hepsi = 0;
        // Newest first, as the server mirrors them.
        for (auto it = s->gonderiler.rbegin(); it != s->gonderiler.rend(); ++it) {
            const Gonderi &g = *it;
            if (!eslesir(g, q) || (!durum.isEmpty() && g.statusCode != durum))
                continue;
            // Counted after the search and status filters but before the group filter, so the
            // other groups keep their numbers while one of them is picked.
            sayilar[std8(g.grup)] = sayilar.value(std8(g.grup), 0) + 1;
            ++hepsi;
            if (!grup.isEmpty() && g.grup != grup)
                continue;
            // toplam is still the zero-based place of this row here: page 2 with 30 rows takes
            // places 30 to 59. The loop goes on past the page to get the full total, and the
            // 64-bit product keeps a huge page number from overflowing.
            if (toplam >= qint64(sayfa - 1) * adet && toplam < qint64(sayfa) * adet)
                satirlar.push_back(satirJson(*s, g));
            ++toplam;
        }
        sayilar[""] = hepsi;
        return zarfBasari(
            Json{{"satirlar", satirlar}, {"toplam", toplam}, {"adet", adet}, {"grup_sayilari", sayilar}});
    });

    sunucu.yol("GET", "/geliver/gonderi", [s](const DemoIstek &i) {
        if (!gorebilir(i))
            return yetkiYok();
        hazirla(*s);
        Gonderi *g = bul(*s, i.sorguDegeri(QStringLiteral("id")).trimmed());
        if (!g)
            return zarfHata(404, QStringLiteral("Gönderi bulunamadı."));
        // A refresh only stamps the sync time; the state stays as it is. The first tracking event
        // in the detail carries the same time and moves along.
        if (i.sorguDegeri(QStringLiteral("tazele")) == u"true")
            g->senkron = demoSimdi();
        return zarfBasari(detayJson(*s, *g));
    });

    sunucu.yol("GET", "/geliver/sehirler", [s](const DemoIstek &i) {
        if (!gorebilir(i))
            return yetkiYok();
        return zarfBasari(
            Json{{"sehirler",
                  s->sunucu->veri().belge(QStringLiteral("geliver/sehirler")).value("sehirler", Json())}});
    });

    sunucu.yol("GET", "/geliver/ilceler", [s](const DemoIstek &i) {
        if (!gorebilir(i))
            return yetkiYok();
        // A const object, so the key has to be checked with contains before it is read: the const
        // operator[] of the JSON library requires that the key exists.
        const Json ilceler =
            s->sunucu->veri().belge(QStringLiteral("geliver/sehirler")).value("ilceler", Json::object());
        const std::string kod = std8(i.sorguDegeri(QStringLiteral("sehir")).trimmed());
        // A city without its own list gets one district named after its centre.
        Json liste = ilceler.contains(kod) ? ilceler[kod] : Json::array({{{"id", 9000}, {"ad", "Merkez"}}});
        return zarfBasari(Json{{"ilceler", liste}});
    });
}

// Registers the changing endpoints on the same shared state, each with its own right checked
// before anything is read or written.
void yazmalar(DemoSunucu &sunucu, const std::shared_ptr<Durum> &s) {
    sunucu.yol("POST", "/geliver/ayarlar", [s](const DemoIstek &i) {
        if (!demoYetkili(i, "cargo.settings"))
            return yetkiYok();
        // The token is only ever kept as "set": never answered, never logged.
        if (!metin(i.alan("api_token")).isEmpty())
            s->tokenVar = true;
        // Both are replaced by what was sent, so an empty text clears the stored value. An empty
        // token, in contrast, leaves the kept mark alone.
        s->orgId = metin(i.alan("org_id"));
        s->gondericiAdres = metin(i.alan("sender_address_id"));
        // Saving the settings also brings back a connection dropped by "/geliver/ayarlar/pasif",
        // as long as a token is set.
        s->bagli = s->tokenVar;
        return zarfBasari(
            Json{{"baglanti_ok", s->tokenVar},
                 {"mesaj", s->tokenVar ? "Geliver bağlantısı doğrulandı." : "API anahtarı kayıtlı değil."}});
    });

    sunucu.yol("POST", "/geliver/ayarlar/test", [s](const DemoIstek &i) {
        if (!demoYetkili(i, "cargo.settings"))
            return yetkiYok();
        // A test records its time and result only; it doesn't reconnect a dropped connection.
        s->sonTest = demoSimdi();
        s->sonTestDurumu = s->tokenVar ? QStringLiteral("ok") : QStringLiteral("API anahtarı yok");
        return zarfBasari(
            Json{{"baglanti_ok", s->tokenVar}, {"mesaj", s->tokenVar ? "" : "API anahtarı yok."}});
    });

    sunucu.yol("POST", "/geliver/ayarlar/pasif", [s](const DemoIstek &i) {
        if (!demoYetkili(i, "cargo.settings"))
            return yetkiYok();
        // From now on drafts and purchases are refused with "bagli_degil" and the summary leaves
        // out the balance, while lists, details and cancels go on working. The token mark stays.
        s->bagli = false;
        return zarfBasari(Json::object());
    });

    sunucu.yol("POST", "/geliver/senkronize", [s](const DemoIstek &i) {
        if (!gorebilir(i))
            return yetkiYok();
        hazirla(*s);
        // Less than 60 seconds after the last sync the call succeeds but does nothing, and
        // sonSenkron isn't moved, so repeated calls can't push the limit further out.
        if (s->sonSenkron.isValid() && s->sonSenkron.secsTo(demoSimdi()) < 60)
            return zarfBasari(Json{{"kisildi", true}, {"son_senkron", zaman(s->sonSenkron)}});
        s->sonSenkron = demoSimdi();
        // The counts are fixed; a sync changes nothing but its time.
        return zarfBasari(Json{{"aynalanan", 3},
                               {"tazelenen", 12},
                               {"eslesen", 2},
                               {"kisildi", false},
                               {"son_senkron", zaman(s->sonSenkron)}});
    });

    sunucu.yol("POST", "/geliver/taslak", [s](const DemoIstek &i) {
        if (!duzenler(i))
            return yetkiYok();
        if (!s->bagli)
            return zarfHata(409, QStringLiteral("Geliver bağlantısı kurulu değil."),
                            Json{{"data", {{"sebep", "bagli_degil"}}}});
        hazirla(*s);
        if (metin(i.alan("alici_ad")).isEmpty() || metin(i.alan("sehir_kodu")).isEmpty())
            return zarfHata(422, QStringLiteral("Alıcı ve şehir gerekli."));
        Gonderi g;
        // The number is raised first, then shared by the id, the order number and the price seed
        // below.
        g.id = QStringLiteral("glv-%1").arg(500000 + ++s->sonNo);
        g.orderNo = QStringLiteral("GLV%1").arg(5000 + s->sonNo);
        g.siparisRef = metin(i.alan("siparis_no"));
        g.grup = QStringLiteral("teklif");
        g.statusCode = QStringLiteral("DRAFT");
        g.durumAd = QStringLiteral("Teklif alındı");
        g.alici = metin(i.alan("alici_ad"));
        g.sehir = metin(i.alan("sehir_adi"));
        g.ilce = metin(i.alan("ilce_adi"));
        g.adres = metin(i.alan("alici_adres"));
        g.telefon = metin(i.alan("alici_telefon"));
        g.eposta = metin(i.alan("alici_eposta"));
        g.olusturma = g.senkron = demoSimdi();
        // Seeded with the draft's own number, so the same number and weight give the same offers
        // after a restart.
        QRandomGenerator r(quint32(s->sonNo));
        // Keeps the weight within 1 to 30: 0.4 counts as 1 and 45 as 30. An unreadable weight is
        // NaN, and std::max then returns its first argument, so it counts as 1; the order of the
        // arguments matters for this, with the isnan test behind it as a second guard.
        const double desi = std::max(1.0, sayi(i.alan("agirlik")));
        g.teklifler = teklifUret(r, g.id, std::isnan(desi) ? 1.0 : std::min(desi, 30.0));
        g.tutar = g.teklifler.front().toplam;
        Json teklifler = Json::array();
        for (const Teklif &t : g.teklifler)
            teklifler.push_back(teklifJson(t, s->bakiye));
        // Id and cheapest offer are taken out before the move below, after which g can't be relied
        // on.
        const QString enUcuzId = enUcuz(g);
        const QString id = g.id;
        s->gonderiler.push_back(std::move(g));
        return zarfBasari(Json{{"shipment_id", std8(id)},
                               {"teklifler", teklifler},
                               {"en_ucuz_id", std8(enUcuzId)},
                               {"bakiye", bakiyeJson(*s)}});
    });

    sunucu.yol("POST", "/geliver/satin-al", [s](const DemoIstek &i) {
        if (!demoYetkili(i, "cargo.purchase"))
            return yetkiYok();
        hazirla(*s);
        // Only a JSON true counts as consent; the text "true" or the number 1 is refused.
        if (i.alan("onay") != Json(true))
            return zarfHata(422, QStringLiteral("Satın alma onayı eksik."));
        // The id in the body goes first, and the header is asked only when that is empty. Without
        // either the purchase is refused, as a repeat couldn't be recognised.
        QString id = metin(i.alan("istek_id"));
        if (id.isEmpty())
            id = QString::fromUtf8(i.baslik("X-Istek-Kimligi")).trimmed();
        if (id.isEmpty())
            return zarfHata(422, QStringLiteral("İstek numarası eksik."));
        // satinAl's refusals aren't recorded, so the same id can be tried again, for example after
        // the balance was topped up.
        return tekrarsizYaz(s->sunucu->veri(), kKural, QStringLiteral("satin-al"), id, i, QString(),
                            [&] { return satinAl(*s, i); });
    });

    sunucu.yol("POST", "/geliver/iptal", [s](const DemoIstek &i) {
        if (!duzenler(i))
            return yetkiYok();
        hazirla(*s);
        Gonderi *g = bul(*s, metin(i.alan("shipment_id")));
        if (!g)
            return zarfHata(404, QStringLiteral("Gönderi bulunamadı."));
        // This also refuses a second cancel of the same draft, as its group is "iptal" by then.
        if (!iptalEdilebilir(*g))
            return zarfHata(409, QStringLiteral("Satın alınmış gönderi masaüstünden iptal edilemez."));
        // The shipment stays in the list under its new group. With its offers gone and this group
        // set, a later purchase is answered with "iptal_edilmis".
        g->grup = QStringLiteral("iptal");
        g->statusCode = QStringLiteral("CANCELLED");
        g->durumAd = QStringLiteral("İptal edildi");
        g->teklifler.clear();
        return zarfBasari(Json::object());
    });
}

} // namespace

// Makes the state, hands it to all routes and registers them. The server is kept as a plain
// pointer, so it has to outlive the handlers, and it is set before the first route is registered
// because the handlers use it without a check.
void kaydet(DemoSunucu &sunucu) {
    auto s = std::make_shared<Durum>();
    s->sunucu = &sunucu;
    okumalar(sunucu, s);
    yazmalar(sunucu, s);

    sunucu.kokYol("GET", "/demo/geliver-etiket/:ad", [s](const DemoIstek &i) {
        // A label can be the first request after a start. The seeded ids and codes are the same
        // each time, so a stored link to a seeded shipment works again; one to a draft bought
        // earlier doesn't.
        hazirla(*s);
        QString ad = i.parametre(QStringLiteral("ad"));
        // Takes off the ending that etiketUrl adds; a name without it is looked up as it is.
        ad.chop(ad.endsWith(QLatin1String(".pdf")) ? 4 : 0);
        const Gonderi *g = bul(*s, ad);
        if (!g || g->barkod.isEmpty())
            return DemoYanit::ham(QByteArrayLiteral("yok"), QByteArrayLiteral("text/plain"), 404);
        return DemoYanit::ham(etiketPdf(*g), QByteArrayLiteral("application/pdf"));
    });

    sunucu.kokYol("POST", "/_demo/geliver", [s](const DemoIstek &istek) {
        // Each key is handled on its own, so what the body doesn't name stays as it was. The
        // answer shows the state after the change.
        const Json g = jsonOku(istek.govde);
        if (g.contains("ret")) {
            s->ret = metin(g["ret"]);
            // Without "kalan" a single purchase is refused. {"ret": "bakiye", "kalan": 2} refuses
            // the next two, and a "kalan" of 0 ends a refusal that is still running.
            s->retKalan = g.contains("kalan") ? int(sayi(g["kalan"])) : 1;
        }
        if (g.contains("bakiye"))
            s->bakiye = sayi(g["bakiye"]);
        if (g.contains("bagli"))
            s->bagli = g["bagli"] == Json(true);
        return zarfBasari(Json{{"bakiye", s->bakiye}, {"ret", std8(s->ret)}, {"kalan", s->retKalan}});
    });

    // Lets a test check that nothing was charged twice: unless the balance was set by hand, it is
    // 2450.75 less the listed amounts, so two purchases of 64.99 leave 2320.77.
    sunucu.kokYol("GET", "/_demo/geliver/satinalmalar", [s](const DemoIstek &) {
        return zarfBasari(Json{{"satinalmalar", s->satinalmalar}, {"bakiye", s->bakiye}});
    });
}

} // namespace tarvix::demo::geliver
