// The packing station's server: the summary, the orders of "paketleme/siparisler" found by label,
// tracking or order number, the workflow writes (each once per "X-Istek-Kimligi": the same id
// answers the first outcome again and changes nothing), the packing records, and the video upload
// in chunks at real offsets. A repeated opening under a known client reference ("istemci_ref")
// answers the video the server already has with "tekrar" true and its current size; a chunk at
// another offset is refused with the offset expected; the close checks size and SHA-256. Videos are
// held in memory for the run. POST "/_demo/paketleme" {"hata": kod, "kalan": n, "yol": "video-parca"}
// makes the next n video calls (of that path, when given) fail with one of the codes "tablo_yok",
// "kamera_kapali", "bolum_siniri", "tavan", "kota", "parca_buyuk"; {"kota_bayt": n} sets the
// company's video quota. GET "/_demo/paketleme/videolar" lists the stored videos with their sizes
// and checksums. "/paketleme/paketlenecekler" lists the orders still to pack and
// "/paketleme/musteri-gecmisi" a buyer's earlier orders, from "paketleme/paketlenecek".
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_paket_siparisleri.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/paketleme/paketleme_oynatma.h"

#include <optional>
#include <QCryptographicHash>

#include <algorithm>
#include <map>
#include <memory>

namespace tarvix::demo::paketleme {

namespace {

// 1.5 MiB, the largest chunk accepted. It is also sent to the client as "parca_bayt", so both
// sides work with the same limit.
constexpr qint64 kEnBuyukParca = 1572864;
// 2 GiB for one video. This is one more than a signed 32-bit number can hold, so sizes and offsets
// are kept in qint64.
constexpr qint64 kTavan = 2147483648LL;

// One uploaded part of a packing record. It starts as "yukleniyor", and the close turns it into
// "tamam" or "hata".
struct Video {
    qint64 id = 0;
    qint64 kayitId = 0;
    QString ref{};
    // The bytes received so far. Their count is the only offset the next chunk may have, so
    // nothing else needs to track progress.
    QByteArray veri{};
    QString durum = QStringLiteral("yukleniyor");
    qint64 sureSn = 0;
    QString cozunurluk{};
    QString kamera{};
    qint64 sira = 1;
    bool koru = false;
};

// One packing run of one order. It starts as "devam" and ends as "tamamlandi" or "sorunlu"; an
// order can have several runs.
struct Kayit {
    qint64 id = 0;
    // A copy of the order taken at the start, so scans and lists work from the order as it was
    // then.
    Json siparis{};
    QString barkod{};
    QString durum = QStringLiteral("devam");
    // Scanned quantity by product key: the barcode of the order line, or its SKU when it has no
    // barcode.
    Json sayac = Json::object();
    QString kullanici{};
    QString sorunNedeni{};
    QDateTime baslangic{};
    // Invalid while the packing is open; kayitJson gives a duration only once it is set.
    QDateTime bitis{};
};

// A finished part of the demo archive, its bytes one of the build's demo videos.
struct DemoVideo {
    qint64 id = 0;
    qint64 kayitId = 0;
    QString dosya{};
    qint64 sureSn = 0;
    qint64 sira = 1;
    bool koru = false;
};

// The whole state of the station. The route handlers share one instance through a shared_ptr, so a
// change made by one request is seen by the next.
struct Durum {
    DemoSunucu *sunucu = nullptr;
    std::vector<DemoVideo> demoVideolari;
    std::map<qint64, QString> eskiVideolar; // record → the demo video of its one older recording
    // Ordered by id, and new ids only grow, so walking the map goes from older to newer runs.
    // sonKayit and the record list depend on that order.
    std::map<qint64, Kayit> kayitlar;
    std::map<qint64, Video> videolar;
    QHash<QString, qint64> refler; // client reference → video
    // Raised before use, so the first new record is 1001, above the archive's 901 to 903, and
    // sorts as newer than those.
    qint64 sonKayit = 1000;
    qint64 sonVideo = 5000;
    // These keys are also the list of settings that can be written: the settings route ignores a
    // key that is not here.
    Json ayarlar{{"urun_dogrulama", true}, {"kamera_kayit", true}, {"video_saklama_gun", 30},
                 {"oto_isleme_al", true},  {"kota_gb", 50},        {"tekrar_musteri", true}};
    Json rafa = Json::array();
    QString hata;
    QString hataYolu;
    int hataKalan = 0;
    // 50 GiB in bytes. The chunk route checks uploads against this number, and the demo route can
    // lower it to bring on the quota refusal.
    qint64 kotaBayt = 50LL * 1073741824LL;
};

// Shared by all workflow writes through birKez, with the code and message for a request id already
// used for another operation.
const TekrarKurali kKural{.belge = QStringLiteral("paketleme/istekler"),
                          .alan = "",
                          .cakismaKodu = QStringLiteral("istek_kimligi_kullanildi"),
                          .cakismaMesaji = QStringLiteral("Bu istek kimliği başka bir işlemde kullanıldı."),
                          .govdeyleKarsilastir = true};

// Accepts ids and codes sent as text or as whole numbers: " 42 " and 42 both give "42". Null,
// objects, arrays, booleans and fractions give an empty text.
QString metin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    return {};
}

// Text that is not a number, or a missing value, gives 0. No record or video has that id, so such
// a request ends in the not found answer.
qint64 tam(const Json &v) {
    if (v.is_number())
        return v.get<qint64>();
    return metin(v).toLongLong();
}

// A date that is not set becomes an empty text, which is how an open record shows its end.
std::string zaman(const QDateTime &t) {
    return t.isValid() ? std8(t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : std::string();
}

// SHA-256 as lower-case hex. The close compares it as text, so a checksum in capitals would not
// match.
QString ozet(const QByteArray &veri) {
    return QString::fromLatin1(QCryptographicHash::hash(veri, QCryptographicHash::Sha256).toHex());
}

// Returns the server's own document, not a copy. The pointers bul collects lead into it, so they
// are meant for use within the same request.
const Json &siparisler(const Durum &d) {
    return d.sunucu->veri().belge(QStringLiteral("paketleme/siparisler"));
}

// The order a code names by its label, tracking or order number, letter case ignored.
QList<const Json *> bul(const Durum &d, const QString &kod) {
    QList<const Json *> sonuc;
    const QString k = kod.trimmed().toUpper();
    // An empty code must stop here, because it would otherwise match every order that lacks one of
    // the three fields.
    if (k.isEmpty() || !siparisler(d).is_array())
        return sonuc;
    for (const Json &s : siparisler(d))
        for (const char *alan : {"etiket", "kargo_takip", "siparis_no"})
            if (metin(s.value(alan, Json())).toUpper() == k) {
                sonuc << &s;
                // One matching field is enough. Without the break an order whose label and
                // tracking number are equal would be listed twice.
                break;
            }
    return sonuc;
}

// The newest run of an order, or null. Later matches overwrite earlier ones as the map is walked
// by rising id. An empty state matches any: with run 1001 "sorunlu" and run 1004 "devam" the
// answer is 1004.
const Kayit *sonKayit(const Durum &d, const QString &siparisNo, const QString &durum) {
    const Kayit *sonuc = nullptr;
    for (const auto &[id, k] : d.kayitlar)
        if (metin(k.siparis.value("siparis_no", Json())) == siparisNo &&
            (durum.isEmpty() || k.durum == durum))
            sonuc = &k;
    return sonuc;
}

// Works on a copy, so the order document keeps its label field. The label moves into the list of
// codes that identify the parcel, next to the tracking and order numbers.
Json siparisVerisi(const Durum &d, const Json &s) {
    Json v = s;
    v.erase("etiket");
    v["tanimlayicilar"] =
        Json::array({s.value("etiket", ""), s.value("kargo_takip", ""), s.value("siparis_no", "")});
    // Tells the packer that this order was already finished, and when; the field is absent
    // otherwise.
    if (const Kayit *k = sonKayit(d, metin(s.value("siparis_no", Json())), QStringLiteral("tamamlandi")))
        v["onceki"] = {{"durum", "tamamlandi"}, {"bitis", zaman(k->bitis)}};
    return v;
}

Json videoJson(const Video &v) {
    return {{"id", v.id},      {"sira", v.sira},         {"boyut", v.veri.size()}, {"sure_sn", v.sureSn},
            {"uzanti", "mp4"}, {"durum", std8(v.durum)}, {"koru", v.koru}};
}

// Builds the full view of a record. Uploaded parts and archive parts go into one list with the
// same fields, so a reader need not know where a part comes from.
Json kayitJson(const Durum &d, const Kayit &k) {
    Json videolar = Json::array();
    for (const auto &[id, v] : d.videolar)
        if (v.kayitId == k.id)
            videolar.push_back(videoJson(v));
    for (const DemoVideo &v : d.demoVideolari)
        if (v.kayitId == k.id)
            videolar.push_back({{"id", v.id},
                                {"sira", v.sira},
                                {"boyut", demoVideosu(v.dosya).size()},
                                {"sure_sn", v.sureSn},
                                {"uzanti", "mp4"},
                                {"durum", "tamam"},
                                {"koru", v.koru}});
    // Braced values are evaluated from left to right, so the count is read before the list is
    // moved out. Swapping the last two entries would report zero.
    Json j{{"id", k.id},
           {"pazaryeri", k.siparis.value("pazaryeri", "")},
           {"siparis_no", k.siparis.value("siparis_no", "")},
           {"alici", k.siparis.value("alici", "")},
           {"barkod", std8(k.barkod)},
           {"kargo_firma", k.siparis.value("kargo_firma", "")},
           {"durum", std8(k.durum)},
           {"sorun_nedeni", std8(k.sorunNedeni)},
           {"created_at", zaman(k.baslangic)},
           {"bitis", zaman(k.bitis)},
           {"kullanici", {{"ad", std8(k.kullanici)}}},
           {"sayac", k.sayac},
           {"video_sayisi", videolar.size()},
           {"videolar", std::move(videolar)}};
    if (k.bitis.isValid())
        j["sure_sn"] = k.baslangic.secsTo(k.bitis);
    // A recording from before parts is not in the list but has its own path and size. It is added
    // to the count, so record 903 with an empty list still reports one video.
    if (const auto e = d.eskiVideolar.find(k.id); e != d.eskiVideolar.end()) {
        j["video_path"] = "paketleme/" + std8(e->second);
        j["eski_video_boyut"] = demoVideosu(e->second).size();
        j["video_sayisi"] = j["videolar"].size() + 1;
    }
    return j;
}

// Counts every uploaded byte, including those of unfinished and failed videos. Archive videos are
// not part of it.
qint64 kullanim(const Durum &d) {
    qint64 n = 0;
    for (const auto &[id, v] : d.videolar)
        n += v.veri.size();
    return n;
}

// The fault a test asked for, when it applies to this video call.
std::optional<QString> hataVar(Durum &d, const QString &yol) {
    // A fault set for one path leaves calls on the others alone and does not count them. With
    // "yol" set to "video-parca" and two left, an opening passes and the next two chunks fail.
    if (d.hataKalan <= 0 || (!d.hataYolu.isEmpty() && d.hataYolu != yol))
        return std::nullopt;
    --d.hataKalan;
    return d.hata;
}

// A negative offset means there is none to report, and the field is left out. Otherwise the client
// learns where to continue.
DemoYanit hataYaniti(const QString &kod, qint64 beklenen) {
    Json veri{{"kod", std8(kod)}};
    if (beklenen >= 0)
        veri["beklenen_offset"] = beklenen;
    if (kod == u"tablo_yok")
        return zarfHata(500, QStringLiteral("Video tablosu kurulu değil."), Json{{"data", veri}});
    if (kod == u"kamera_kapali")
        return zarfHata(403, QStringLiteral("Firma kamera kaydını kapattı."), Json{{"data", veri}});
    if (kod == u"bolum_siniri")
        return zarfHata(422, QStringLiteral("Bu paketin video bölümü sınırı doldu."), Json{{"data", veri}});
    if (kod == u"parca_buyuk")
        return zarfHata(413, QStringLiteral("Parça çok büyük."), Json{{"data", veri}});
    if (kod == u"kota")
        return zarfHata(413, QStringLiteral("Video kotası dolu."), Json{{"data", veri}});
    // Reached for "tavan" and for any code not named above, so an unknown code set through the
    // demo route also answers as the size limit.
    return zarfHata(413, QStringLiteral("Video boyut sınırına ulaşıldı."), Json{{"data", veri}});
}

// A workflow write, once per request id.
DemoYanit birKez(Durum &d, const QString &tur, const DemoIstek &istek,
                 const std::function<DemoYanit()> &uret) {
    const QString id = QString::fromUtf8(istek.baslik("X-Istek-Kimligi")).trimmed();
    // Without an id there is nothing to recognise a repeat by, so the action runs on every call.
    if (id.isEmpty())
        return uret();
    return tekrarsizYaz(d.sunucu->veri(), kKural, tur, id, istek, QString(), uret);
}

// Rights fail closed: the owner and a super administrator hold all three, anyone else only those
// granted; a request without its right is refused before anything changes.
bool hakVar(const DemoIstek &istek, const char *yetki) {
    // A request without a user object yields null here, which skips the owner check and leaves the
    // decision to demoYetkili.
    const Json erisim =
        istek.kullanici.is_object() ? istek.kullanici.value("access", Json::object()) : Json();
    if (erisim.is_object() &&
        (erisim.value("is_owner", false) == true || erisim.value("is_super_admin", false) == true))
        return true;
    return demoYetkili(istek, yetki);
}

// Gives the finished refusal, or nothing when the right is held. Handlers call it first, so a
// refused request neither changes state nor uses up a requested fault.
std::optional<DemoYanit> reddet(const DemoIstek &istek, const char *yetki) {
    if (hakVar(istek, yetki))
        return std::nullopt;
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."));
}

// Registers the packing steps. Each handler holds its own copy of the shared pointer, so the state
// lives at least as long as the routes.
void isAkisi(DemoSunucu &sunucu, const std::shared_ptr<Durum> &s) {
    sunucu.yol("GET", "/paketleme/ozet", [s](const DemoIstek &istek) {
        const bool paketle = hakVar(istek, "packing.pack"), ayarYaz = hakVar(istek, "packing.settings"),
                   videoIzle = hakVar(istek, "packing.video");
        // Any one of the three rights opens the summary. The answer lists them one by one so the
        // client can tell what this user may do.
        if (!paketle && !ayarYaz && !videoIzle)
            return zarfHata(403, QStringLiteral("Kargo paketleme için yetkiniz yok."));
        qint64 bugun = 0, sorunlu = 0, sure = 0;
        for (const auto &[id, k] : s->kayitlar) {
            // Counted by the day the packing began: a package started yesterday and finished today
            // is not in today's figures.
            if (k.baslangic.date() != demoBugun())
                continue;
            if (k.durum == u"tamamlandi") {
                ++bugun;
                sure += k.baslangic.secsTo(k.bitis);
            } else if (k.durum == u"sorunlu") {
                ++sorunlu;
            }
        }
        // The average is whole seconds, rounded down: 95 and 100 give 97. With nothing finished it
        // is 0, which also avoids a division by zero.
        return zarfBasari(Json{
            {"ayarlar", s->ayarlar},
            {"istatistik", {{"bugun", bugun}, {"ort_sure", bugun ? sure / bugun : 0}, {"sorunlu", sorunlu}}},
            {"video",
             {{"tavan_bayt", kTavan},
              {"parca_bayt", kEnBuyukParca},
              {"azami_sn", 900},
              {"kullanim_bayt", kullanim(*s)},
              {"kota_bayt", s->kotaBayt},
              {"hazir", true}}},
            {"yetki", {{"paketle", paketle}, {"ayar_yaz", ayarYaz}, {"video_izle", videoIzle}}}});
    });

    // Changes nothing, so it needs no request id and does not go through birKez.
    sunucu.yol("POST", "/paketleme/siparis-bul", [s](const DemoIstek &istek) {
        if (auto red = reddet(istek, "packing.pack"))
            return *red;
        const QList<const Json *> bulunan = bul(*s, metin(istek.alan("barkod")));
        // An unknown code is an ordinary result of a scan, so the failure envelope comes with
        // status 200 instead of 404.
        if (bulunan.isEmpty())
            return zarfHata(200, QStringLiteral("Bu barkodla eşleşen sipariş bulunamadı."));
        return zarfBasari(siparisVerisi(*s, *bulunan.front()));
    });

    sunucu.yol("POST", "/paketleme/baslat", [s](const DemoIstek &istek) {
        if (auto red = reddet(istek, "packing.pack"))
            return *red;
        return birKez(*s, QStringLiteral("baslat"), istek, [&] {
            const QList<const Json *> bulunan = bul(*s, metin(istek.alan("siparis_no")));
            if (bulunan.isEmpty())
                return zarfHata(404, QStringLiteral("Sipariş bulunamadı."));
            // The code sent may be a label or tracking number. From here on the order's own number
            // is used, since runs are looked up by that.
            const QString no = metin(bulunan.front()->value("siparis_no", Json()));
            // A finished order is packed again only when the client says so with "yeniden" set to
            // 1; otherwise "zaten_tamam" lets it ask first.
            if (metin(istek.alan("yeniden")) != u"1" && sonKayit(*s, no, QStringLiteral("tamamlandi")))
                return zarfHata(409, QStringLiteral("Bu sipariş zaten paketlenmiş."),
                                Json{{"data", {{"zaten_tamam", true}}}});
            // An open run is continued with its scan counts instead of starting a second one. This
            // check comes after the finished one, so an order with both needs "yeniden" to get
            // here.
            if (const Kayit *acik = sonKayit(*s, no, QStringLiteral("devam"))) {
                qint64 videolar = 0;
                for (const auto &[id, v] : s->videolar)
                    videolar += v.kayitId == acik->id;
                return zarfBasari(Json{{"kayit_id", acik->id},
                                       {"devam", true},
                                       {"sayac", acik->sayac},
                                       {"videolar_sayisi", videolar}});
            }
            // The order is copied into the record. The state "devam" and the empty counters come
            // from the defaults of Kayit.
            Kayit k{.id = ++s->sonKayit,
                    .siparis = *bulunan.front(),
                    .barkod = metin(istek.alan("barkod")),
                    .kullanici = metin(istek.kullanici.value("name", Json())),
                    .baslangic = demoSimdi()};
            s->kayitlar[k.id] = k;
            return zarfBasari(Json{
                {"kayit_id", k.id}, {"devam", false}, {"sayac", Json::object()}, {"videolar_sayisi", 0}});
        });
    });

    // Counts one scanned product against the order. A wrong product or one too many is still a
    // success answer, told apart by "dogru" and "fazla", so the packer sees a warning rather than
    // an error.
    sunucu.yol("POST", "/paketleme/urun-okut", [s](const DemoIstek &istek) {
        if (auto red = reddet(istek, "packing.pack"))
            return *red;
        return birKez(*s, QStringLiteral("urun-okut"), istek, [&] {
            const auto it = s->kayitlar.find(tam(istek.alan("kayit_id")));
            if (it == s->kayitlar.end())
                return zarfHata(404, QStringLiteral("Paketleme kaydı bulunamadı."));
            Kayit &k = it->second;
            const QString kod = metin(istek.alan("barkod"));
            for (const Json &kalem : k.siparis.value("kalemler", Json::array())) {
                const QString barkod = metin(kalem.value("barkod", Json()));
                const QString sku = metin(kalem.value("sku", Json()));
                // An empty scan must match nothing, since order lines without a barcode or SKU
                // compare as empty too.
                if (kod.isEmpty() || (kod != barkod && kod != sku))
                    continue;
                // Barcode and SKU of one line lead to the same key, so scanning one and then the
                // other counts two pieces of the same product.
                const std::string anahtar = std8(barkod.isEmpty() ? sku : barkod);
                const qint64 onceki = k.sayac.value(anahtar, qint64(0));
                // With a quantity of 2 the first two scans count 1 and 2; the third leaves the
                // counter at 2 and answers "fazla". A line without a quantity counts as one piece.
                if (onceki >= kalem.value("adet", qint64(1)))
                    return zarfBasari(
                        Json{{"dogru", true}, {"fazla", true}, {"anahtar", anahtar}, {"okutulan", onceki}},
                        QStringLiteral("Bu üründen yeterince okutuldu."));
                k.sayac[anahtar] = onceki + 1;
                return zarfBasari(
                    Json{{"dogru", true}, {"fazla", false}, {"anahtar", anahtar}, {"okutulan", onceki + 1}});
            }
            return zarfBasari(Json{{"dogru", false}, {"fazla", false}, {"anahtar", ""}, {"okutulan", 0}},
                              QStringLiteral("Bu ürün siparişte yok."));
        });
    });

    sunucu.yol("POST", "/paketleme/bitir", [s](const DemoIstek &istek) {
        if (auto red = reddet(istek, "packing.pack"))
            return *red;
        return birKez(*s, QStringLiteral("bitir"), istek, [&] {
            const auto it = s->kayitlar.find(tam(istek.alan("kayit_id")));
            if (it == s->kayitlar.end())
                return zarfHata(404, QStringLiteral("Paketleme kaydı bulunamadı."));
            Kayit &k = it->second;
            k.durum = QStringLiteral("tamamlandi");
            k.bitis = demoSimdi();
            // Read from the copy taken at the start. Only an order that was new then is reported
            // as moved to preparation, and only while "oto_isleme_al" is on. The order document is
            // not written here.
            const bool yeni = k.siparis.value("durum", Json::object()).value("ortak", "") == "yeni";
            Json islemeAl = s->ayarlar.value("oto_isleme_al", true) && yeni
                                ? Json{{"durum", "tamam"}, {"mesaj", "Sipariş Hazırlanıyor durumuna alındı."}}
                                : Json{{"durum", "atlandi"}, {"mesaj", ""}};
            return zarfBasari(Json{{"kayit_id", k.id}, {"isleme_al", std::move(islemeAl)}});
        });
    });

    sunucu.yol("POST", "/paketleme/rafa-koy", [s](const DemoIstek &istek) {
        if (auto red = reddet(istek, "packing.pack"))
            return *red;
        return birKez(*s, QStringLiteral("rafa-koy"), istek, [&] {
            s->rafa.push_back(istek.govdeJson);
            return zarfBasari(Json::object(), QStringLiteral("Sipariş rafa kondu."));
        });
    });

    sunucu.yol("POST", "/paketleme/sorun", [s](const DemoIstek &istek) {
        if (auto red = reddet(istek, "packing.pack"))
            return *red;
        return birKez(*s, QStringLiteral("sorun"), istek, [&] {
            const auto it = s->kayitlar.find(tam(istek.alan("kayit_id")));
            if (it == s->kayitlar.end())
                return zarfHata(404, QStringLiteral("Paketleme kaydı bulunamadı."));
            // A problem also closes the run. It is no longer "devam", so the next start of the
            // same order opens a new record instead of continuing this one.
            it->second.durum = QStringLiteral("sorunlu");
            it->second.sorunNedeni = metin(istek.alan("neden"));
            it->second.bitis = demoSimdi();
            return zarfBasari(Json::object(), QStringLiteral("Sorun kaydedildi."));
        });
    });

    sunucu.yol("POST", "/paketleme/ayarlar", [s](const DemoIstek &istek) {
        if (auto red = reddet(istek, "packing.settings"))
            return *red;
        return birKez(*s, QStringLiteral("ayarlar"), istek, [&] {
            if (istek.govdeJson.is_object())
                for (auto it = istek.govdeJson.begin(); it != istek.govdeJson.end(); ++it)
                    if (s->ayarlar.contains(it.key()))
                        s->ayarlar[it.key()] = it.value();
            return zarfBasari(s->ayarlar, QStringLiteral("Ayarlar kaydedildi."));
        });
    });
}

void kayitlar(DemoSunucu &sunucu, const std::shared_ptr<Durum> &s) {
    sunucu.yol("GET", "/paketleme/kayitlar", [s](const DemoIstek &istek) {
        const QString ara = istek.sorguDegeri(QStringLiteral("ara")).toLower();
        const QString durum = istek.sorguDegeri(QStringLiteral("durum"));
        const QString t1 = istek.sorguDegeri(QStringLiteral("tarih1"));
        const QString t2 = istek.sorguDegeri(QStringLiteral("tarih2"));
        const bool videolu = istek.sorguDegeri(QStringLiteral("videolu")) == u"1";
        // A missing or unreadable page number converts to 0 and is raised to the first page.
        const qint64 sayfa = std::max<qint64>(1, istek.sorguDegeri(QStringLiteral("sayfa")).toLongLong());
        // Kept between 1 and 100; a missing value converts to 0 and so becomes 1.
        const qint64 adet =
            std::clamp<qint64>(istek.sorguDegeri(QStringLiteral("adet")).toLongLong(), 1, 100);
        Json hepsi = Json::array();
        // Walks the map backwards so that the newest record comes first.
        for (auto it = s->kayitlar.rbegin(); it != s->kayitlar.rend(); ++it) {
            const Kayit &k = it->second;
            const QString gun = k.baslangic.date().toString(Qt::ISODate);
            // With neither search text nor dates the list shows today only. Either of them opens
            // it to older days.
            if (ara.isEmpty() && t1.isEmpty() && t2.isEmpty() && k.baslangic.date() != demoBugun())
                continue;
            // Both ends are included. ISO dates sort as text in calendar order, so comparing
            // strings is enough as long as the client sends the form yyyy-MM-dd.
            if ((!t1.isEmpty() && gun < t1) || (!t2.isEmpty() && gun > t2) ||
                (!durum.isEmpty() && k.durum != durum))
                continue;
            Json j = kayitJson(*s, k);
            // Tested on the finished view because the count there also includes archive parts and
            // the older single recording.
            if (videolu && j["video_sayisi"] == 0)
                continue;
            // The search looks in order number, buyer and barcode together. Both sides are lower
            // case, so letter case does not matter.
            const QString iz = QString::fromStdString(j["siparis_no"].get<std::string>() + " " +
                                                      j["alici"].get<std::string>())
                                   .toLower() +
                               u' ' + k.barkod.toLower();
            if (!ara.isEmpty() && !iz.contains(ara))
                continue;
            // Every match is collected before the page is cut, since "toplam" must give the number
            // of all matches.
            hepsi.push_back(std::move(j));
        }
        Json sayfaKayitlari = Json::array();
        // Page 3 with 20 per page takes entries 40 to 59. A page past the end gives an empty list,
        // not an error.
        for (qint64 i = (sayfa - 1) * adet; i < qint64(hepsi.size()) && i < sayfa * adet; ++i)
            sayfaKayitlari.push_back(hepsi[size_t(i)]);
        return zarfBasari(Json{{"items", std::move(sayfaKayitlari)},
                               {"toplam", hepsi.size()},
                               {"sayfa", sayfa},
                               {"adet", adet}});
    });

    sunucu.yol("GET", "/paketleme/kayit", [s](const DemoIstek &istek) {
        const auto it = s->kayitlar.find(istek.sorguDegeri(QStringLiteral("id")).toLongLong());
        if (it == s->kayitlar.end())
            return zarfHata(404, QStringLiteral("Paketleme kaydı bulunamadı."));
        Json k = kayitJson(*s, it->second);
        // Copied out first, because the record is moved into the answer on the next line.
        Json videolar = k["videolar"];
        return zarfBasari(Json{{"kayit", std::move(k)}, {"videolar", std::move(videolar)}});
    });

    sunucu.yol("POST", "/paketleme/video-koru", [s](const DemoIstek &istek) {
        if (auto red = reddet(istek, "packing.video"))
            return *red;
        return birKez(*s, QStringLiteral("video-koru"), istek, [&] {
            const qint64 videoId = tam(istek.alan("video_id"));
            // Archive parts and uploads share one id space for the client but live in two
            // containers, so the archive is searched first and the uploads after it.
            for (DemoVideo &v : s->demoVideolari)
                if (v.id == videoId) {
                    // Only the value 1 sets the protection; anything else, including a missing
                    // field, removes it.
                    v.koru = tam(istek.alan("koru")) == 1;
                    return zarfBasari(Json{{"koru", v.koru}});
                }
            const auto it = s->videolar.find(videoId);
            if (it == s->videolar.end())
                return zarfHata(404, QStringLiteral("Video bulunamadı."));
            it->second.koru = tam(istek.alan("koru")) == 1;
            return zarfBasari(Json{{"koru", it->second.koru}});
        });
    });
}

void videolar(DemoSunucu &sunucu, const std::shared_ptr<Durum> &s) {
    sunucu.yol("POST", "/paketleme/video-baslat", [s](const DemoIstek &istek) {
        if (auto red = reddet(istek, "packing.pack"))
            return *red;
        // Comes before any lookup, so a requested opening fault appears even for an unknown
        // record. No offset is given because there is no video yet.
        if (const std::optional<QString> h = hataVar(*s, QStringLiteral("video-baslat")))
            return hataYaniti(*h, -1);
        const auto kayit = s->kayitlar.find(tam(istek.alan("kayit_id")));
        if (kayit == s->kayitlar.end())
            return zarfHata(404, QStringLiteral("Paketleme kaydı bulunamadı."));
        // The company's own camera setting gives the same answer as the fault of that name, so a
        // client handles both in one way.
        if (!s->ayarlar.value("kamera_kayit", true))
            return hataYaniti(QStringLiteral("kamera_kapali"), -1);
        const QString ref = metin(istek.alan("istemci_ref"));
        if (!ref.isEmpty()) {
            // A client that lost the first answer opens again under the same reference. It gets
            // the same video id and the size already held, and goes on from there instead of
            // sending everything again.
            if (const auto it = s->refler.constFind(ref); it != s->refler.cend()) {
                const Video &v = s->videolar.at(*it);
                return zarfBasari(Json{{"video_id", v.id},
                                       {"offset", v.veri.size()},
                                       {"parca_bayt", kEnBuyukParca},
                                       {"durum", std8(v.durum)},
                                       {"tekrar", true}});
            }
        }
        qint64 sira = 1;
        // The part number is one more than the uploads this record already has: with two present
        // the new one is 3.
        for (const auto &[id, v] : s->videolar)
            sira += v.kayitId == kayit->first;
        Video v{.id = ++s->sonVideo,
                .kayitId = kayit->first,
                .ref = ref,
                .cozunurluk = metin(istek.alan("cozunurluk")),
                .kamera = metin(istek.alan("kamera_adi")),
                .sira = sira};
        s->videolar[v.id] = v;
        // Videos without a reference are not indexed, or the second one would be answered with the
        // first.
        if (!ref.isEmpty())
            s->refler.insert(ref, v.id);
        return zarfBasari(Json{{"video_id", v.id},
                               {"offset", 0},
                               {"parca_bayt", kEnBuyukParca},
                               {"durum", "yukleniyor"},
                               {"tekrar", false}});
    });

    sunucu.yol("POST", "/paketleme/video-parca", [s](const DemoIstek &istek) {
        if (auto red = reddet(istek, "packing.pack"))
            return *red;
        const std::optional<QList<DemoParca>> parcalar = cokParca(istek);
        if (!parcalar)
            return zarfHata(422, QStringLiteral("Parça okunamadı."));
        // The offset starts at -1, which no size can equal, so a request without that field is
        // refused as out of place and not written at the start.
        qint64 videoId = 0, offset = -1;
        // Points into parcalar, which must stay alive until the bytes have been appended.
        const QByteArray *bayt = nullptr;
        for (const DemoParca &p : *parcalar) {
            if (p.ad == u"video_id")
                videoId = p.veri.toLongLong();
            else if (p.ad == u"offset")
                offset = p.veri.toLongLong();
            else if (p.ad == u"parca")
                bayt = &p.veri;
        }
        const auto it = s->videolar.find(videoId);
        if (it == s->videolar.end() || !bayt)
            return zarfHata(404, QStringLiteral("Video bulunamadı."));
        Video &v = it->second;
        // Checked once the video is known, so the failure can carry the current size and the
        // client can resume from it.
        if (const std::optional<QString> h = hataVar(*s, QStringLiteral("video-parca")))
            return hataYaniti(*h, v.veri.size());
        if (v.durum == u"hata")
            return zarfHata(409, QStringLiteral("Video hatalı."),
                            Json{{"data", {{"kod", "video_hata"}, {"beklenen_offset", v.veri.size()}}}});
        // Chunks are accepted only at the end of what is held. After two full chunks the size is
        // 3145728; a repeat at 1572864 is refused with that size, so nothing is stored twice and
        // no gap appears.
        if (offset != v.veri.size())
            return zarfHata(409, QStringLiteral("Beklenen konum farklı."),
                            Json{{"data", {{"kod", "kayma"}, {"beklenen_offset", v.veri.size()}}}});
        if (bayt->size() > kEnBuyukParca)
            return hataYaniti(QStringLiteral("parca_buyuk"), -1);
        // The sum is tested before appending, so a video may reach exactly the limit but not pass
        // it.
        if (v.veri.size() + bayt->size() > kTavan)
            return hataYaniti(QStringLiteral("tavan"), v.veri.size());
        // The quota covers the uploads of all records together, so one video can be refused
        // because of the space others take.
        if (kullanim(*s) + bayt->size() > s->kotaBayt)
            return hataYaniti(QStringLiteral("kota"), v.veri.size());
        // The first change in this handler. All refusals lie above it, so a refused chunk leaves
        // the video as it was and can be sent again.
        v.veri += *bayt;
        return zarfBasari(Json{{"boyut", v.veri.size()}});
    });

    sunucu.yol("POST", "/paketleme/video-bitir", [s](const DemoIstek &istek) {
        if (auto red = reddet(istek, "packing.pack"))
            return *red;
        if (const std::optional<QString> h = hataVar(*s, QStringLiteral("video-bitir")))
            return hataYaniti(*h, -1);
        const auto it = s->videolar.find(tam(istek.alan("video_id")));
        if (it == s->videolar.end())
            return zarfHata(404, QStringLiteral("Video bulunamadı."));
        Video &v = it->second;
        const qint64 toplam = tam(istek.alan("toplam_boyut"));
        const QString sha = metin(istek.alan("sha256"));
        // A video already complete skips the checks, so a repeated close gets the same success and
        // does not overwrite the duration.
        if (v.durum != u"tamam") {
            // Too few bytes is not a failure: the video stays open and the answer says where to go
            // on. With 4000000 announced and 3145728 held, the client continues at 3145728.
            if (v.veri.size() < toplam)
                return zarfBasari(Json{{"durum", "eksik"}, {"beklenen_offset", v.veri.size()}});
            // Too many bytes or a different checksum cannot be mended by sending more, so the
            // video is marked failed and the chunk route then refuses it. Without a checksum only
            // the size decides.
            if (v.veri.size() > toplam || (!sha.isEmpty() && sha != ozet(v.veri))) {
                v.durum = QStringLiteral("hata");
                return zarfBasari(Json{{"durum", "hata"}, {"boyut", v.veri.size()}});
            }
            v.durum = QStringLiteral("tamam");
            v.sureSn = tam(istek.alan("sure_sn"));
        }
        return zarfBasari(Json{{"durum", std8(v.durum)}, {"boyut", v.veri.size()}});
    });

    sunucu.kokYol("POST", "/_demo/paketleme", [s](const DemoIstek &istek) {
        // A route outside the API: its body comes unread.
        const Json g = jsonOku(istek.govde);
        if (!g.is_object())
            return zarfHata(422, QStringLiteral("Gövde bir JSON nesnesi olmalı."));
        // A new fault replaces the earlier one as a whole. Without "kalan" it applies once, with 0
        // it applies to nothing, and without "yol" it applies to every video call.
        if (g.contains("hata")) {
            s->hata = metin(g["hata"]);
            s->hataKalan = g.contains("kalan") ? int(tam(g["kalan"])) : 1;
            s->hataYolu = metin(g.value("yol", Json()));
        }
        // Works on its own, without a fault in the same body. Videos already held stay even when
        // they exceed the new quota; only further chunks are refused.
        if (g.contains("kota_bayt"))
            s->kotaBayt = tam(g["kota_bayt"]);
        if (g.contains("kamera_kayit"))
            s->ayarlar["kamera_kayit"] = g["kamera_kayit"];
        return zarfBasari(Json::object());
    });

    // Lets a test compare what arrived with what was sent. The checksum is computed from the held
    // bytes on every call, and archive videos are not listed.
    sunucu.kokYol("GET", "/_demo/paketleme/videolar", [s](const DemoIstek &) {
        Json liste = Json::array();
        for (const auto &[id, v] : s->videolar)
            liste.push_back({{"id", v.id},
                             {"kayit_id", v.kayitId},
                             {"istemci_ref", std8(v.ref)},
                             {"boyut", v.veri.size()},
                             {"sha256", std8(ozet(v.veri))},
                             {"durum", std8(v.durum)}});
        return zarfBasari(Json{{"videolar", std::move(liste)}});
    });
}

// The orders as the order-check stand-in reads them, with what this station packed.
class PaketSiparisleri final : public DemoPaketSiparisleri {
public:
    // Holds the state as const: this view reads the packing results and cannot change them.
    explicit PaketSiparisleri(std::shared_ptr<const Durum> durum) : durum_(std::move(durum)) {}
    QList<Json> siparisler() const override {
        QList<Json> sonuc;
        const Json &belge = durum_->sunucu->veri().belge(QStringLiteral("paketleme/siparisler"));
        if (belge.is_array())
            for (const Json &s : belge) {
                // Each order is copied before the "onceki" mark is added, so the mark never
                // reaches the document itself. It is worked out on each call and so follows the
                // latest packing.
                Json v = s;
                if (const Kayit *k =
                        sonKayit(*durum_, metin(s.value("siparis_no", Json())), QStringLiteral("tamamlandi")))
                    v["onceki"] = {{"durum", "tamamlandi"}, {"bitis", zaman(k->bitis)}};
                sonuc << std::move(v);
            }
        return sonuc;
    }

private:
    std::shared_ptr<const Durum> durum_;
};

// The orders still to pack (neither cancelled, returning nor finished), half-packed or held ones
// marked, and a buyer's earlier orders from "paketleme/paketlenecek".
void paketlenecekler(DemoSunucu &sunucu, const std::shared_ptr<Durum> &s) {
    sunucu.yol("GET", "/paketleme/paketlenecekler", [s](const DemoIstek &istek) {
        if (auto red = reddet(istek, "packing.pack"))
            return *red;
        const Json &ek = s->sunucu->veri().belge(QStringLiteral("paketleme/paketlenecek"));
        // The extra document may be absent. Each piece then falls back to an empty value and the
        // orders are still listed, without marks or history.
        const Json yarim = ek.is_object() ? ek.value("yarim", Json::array()) : Json::array();
        const Json kanallar = ek.is_object() ? ek.value("kanallar", Json::object()) : Json::object();
        const Json gecmis = ek.is_object() ? ek.value("gecmis", Json::object()) : Json::object();
        Json ogeler = Json::array();
        if (siparisler(*s).is_array())
            for (const Json &o : siparisler(*s)) {
                const Json durum = o.value("durum", Json::object());
                const QString no = metin(o.value("siparis_no", Json()));
                // A single finished run takes the order off the list, even when a later run of it
                // is open or held.
                if (durum.value("iptal", false) == true || durum.value("iade", false) == true ||
                    sonKayit(*s, no, QStringLiteral("tamamlandi")))
                    continue;
                QString paketleme;
                // Finished orders are gone by now, so the newest run here is "devam" or "sorunlu".
                // Only an order with no run at all takes its mark from the document's list of
                // half-packed numbers.
                if (const Kayit *k = sonKayit(*s, no, QString()))
                    paketleme = k->durum;
                else if (std::find(yarim.begin(), yarim.end(), Json(std8(no))) != yarim.end())
                    paketleme = QStringLiteral("devam");
                Json gorseller = Json::array();
                qint64 adet = 0;
                for (const Json &k : o.value("kalemler", Json::array())) {
                    gorseller.push_back({{"url", k.value("gorsel", "")},
                                         {"baslik", k.value("baslik", "")},
                                         {"adet", k.value("adet", 1)}});
                    // Sums the pieces, while "kalem_sayisi" counts lines: lines of 2 and 3 pieces
                    // give 5 pieces on 2 lines.
                    adet += tam(k.value("adet", Json(1)));
                }
                const std::string pazar = o.value("pazaryeri", "");
                const Json onceki = gecmis.value(std8(no), Json::object()).value("siparisler", Json::array());
                // The number of lines is read before the pictures are moved into the entry, so
                // that order must stay. A channel without a display name shows its code.
                ogeler.push_back({{"pazaryeri", pazar},
                                  {"kanal_adi", kanallar.value(pazar, pazar)},
                                  {"siparis_no", std8(no)},
                                  {"alici", o.value("alici", "")},
                                  {"paketleme", std8(paketleme)},
                                  {"kargo_firma", o.value("kargo_firma", "")},
                                  {"kalem_sayisi", gorseller.size()},
                                  {"adet_toplam", adet},
                                  {"tekrar_sayisi", onceki.size()},
                                  {"gorseller", std::move(gorseller)},
                                  {"hediye_paketi", o.value("hediye_paketi", false)},
                                  {"yurt_disi", o.value("yurt_disi", false)},
                                  {"yurt_disi_ulke", o.value("yurt_disi_ulke", "")},
                                  {"tarih", o.value("siparis_tarih", "")},
                                  {"durum_etiket", durum.value("etiket", "")}});
            }
        // Taken before the list is moved into the answer.
        const qint64 toplam = qint64(ogeler.size());
        return zarfBasari(Json{{"toplam", toplam},
                               {"ogeler", std::move(ogeler)},
                               {"tekrar_acik", s->ayarlar.value("tekrar_musteri", true)}});
    });

    sunucu.yol("GET", "/paketleme/musteri-gecmisi", [s](const DemoIstek &istek) {
        if (auto red = reddet(istek, "packing.pack"))
            return *red;
        const QString no = istek.sorguDegeri(QStringLiteral("siparis_no")).trimmed();
        const QList<const Json *> bulunan = bul(*s, no);
        // An unknown order gives 404, while a known order without history gives an empty list and
        // a total of 0.
        if (no.isEmpty() || bulunan.isEmpty())
            return zarfHata(404, QStringLiteral("Sipariş bulunamadı."));
        const Json &ek = s->sunucu->veri().belge(QStringLiteral("paketleme/paketlenecek"));
        const Json kayit = ek.is_object() ? ek.value("gecmis", Json::object()).value(std8(no), Json::object())
                                          : Json::object();
        const Json onceki = kayit.value("siparisler", Json::array());
        // "acik" passes on the setting for repeat buyers. The history is sent either way, so
        // showing it is left to the client.
        return zarfBasari(Json{{"acik", s->ayarlar.value("tekrar_musteri", true)},
                               {"alici", bulunan.first()->value("alici", "")},
                               {"ilce_il", kayit.value("ilce_il", "")},
                               {"toplam", onceki.size()},
                               {"siparisler", onceki}});
    });
}

// Yesterday's packages of the demo archive, so the player has something to show from the start
// without touching today's figures: two parts of one package and a package from before parts.
void arsivTohumu(Durum &d) {
    // Everything is dated from this moment yesterday backwards, so no archive package can fall on
    // today and enter the summary.
    const QDateTime dun = demoSimdi().addDays(-1);
    // Adds one finished package that began the given minutes before that moment and took 95
    // seconds. Writing by fixed id means that a second run replaces the packages and does not
    // double them.
    const auto kayit = [&](qint64 id, const char *pazar, const char *no, const char *alici, qint64 dakika) {
        Kayit k{.id = id,
                .siparis = {{"pazaryeri", pazar},
                            {"siparis_no", no},
                            {"alici", alici},
                            {"kargo_firma", "Yurtiçi Kargo"}},
                .barkod = QStringLiteral("ARSIV-%1").arg(id),
                .durum = QStringLiteral("tamamlandi"),
                .kullanici = QStringLiteral("Paketleme Personeli"),
                .baslangic = dun.addSecs(-dakika * 60),
                .bitis = dun.addSecs(-dakika * 60 + 95)};
        d.kayitlar[id] = k;
    };
    kayit(901, "trendyol", "TY-ARSIV-901", "Selin Aydın", 90);
    kayit(902, "hepsiburada", "HB-ARSIV-902", "Murat Kaya", 60);
    kayit(903, "web", "WEB-ARSIV-903", "Ayşe Demir", 30);
    // Record 901 has two parts and 902 has one. The list is assigned as a whole, so seeding again
    // also resets the protection marks.
    d.demoVideolari = {
        {.id = 9901, .kayitId = 901, .dosya = QStringLiteral("arsiv_1.mp4"), .sureSn = 8, .sira = 1},
        {.id = 9902, .kayitId = 901, .dosya = QStringLiteral("arsiv_2.mp4"), .sureSn = 5, .sira = 2},
        {.id = 9903, .kayitId = 902, .dosya = QStringLiteral("arsiv_2.mp4"), .sureSn = 5, .sira = 1}};
    // Record 903 has no parts, only this single recording, which covers the path for packages from
    // before parts.
    d.eskiVideolar[903] = QStringLiteral("eski_kayit.mp4");
}

void oynatma(DemoSunucu &sunucu, const std::shared_ptr<Durum> &s) {
    // The playback callbacks hold the state weakly and so do not keep it alive. Once it is gone
    // they answer as if the video did not exist.
    std::weak_ptr<Durum> z = s;
    oynatmaYollari(sunucu, {.parca = [z](qint64 id) -> std::optional<QByteArray> {
                                const auto d = z.lock();
                                if (!d)
                                    return std::nullopt;
                                // Archive parts come first and are always playable; their bytes
                                // are fetched by file name on each request.
                                for (const DemoVideo &v : d->demoVideolari)
                                    if (v.id == id)
                                        return demoVideosu(v.dosya);
                                const auto it = d->videolar.find(id);
                                // Only a video closed as "tamam" is handed out, so an upload that
                                // is still running or has failed cannot be played.
                                if (it == d->videolar.end() || it->second.durum != QLatin1String("tamam"))
                                    return std::nullopt;
                                return it->second.veri;
                            },
                            .eski = [z](qint64 kayitId) -> std::optional<QByteArray> {
                                const auto d = z.lock();
                                if (!d)
                                    return std::nullopt;
                                const auto it = d->eskiVideolar.find(kayitId);
                                if (it == d->eskiVideolar.end())
                                    return std::nullopt;
                                return demoVideosu(it->second);
                            },
                            .izleyebilir =
                                [](const DemoIstek &istek) {
                                    // Playback needs the same right as protecting a video, and the
                                    // owner and super administrator pass here too through hakVar.
                                    return hakVar(istek, "packing.video");
                                }});
}

} // namespace

// Creates the one state and gives it to every group of routes and to the order view, so a package
// finished here shows at once as packed to whatever reads that view.
void kaydet(DemoSunucu &sunucu) {
    auto s = std::make_shared<Durum>();
    s->sunucu = &sunucu;
    sunucu.paketSiparisleriKoy(std::make_shared<PaketSiparisleri>(s));
    isAkisi(sunucu, s);
    kayitlar(sunucu, s);
    videolar(sunucu, s);
    paketlenecekler(sunucu, s);
    oynatma(sunucu, s);
    // The archive is put in from the load callback, not here, so at registration time the records
    // are still empty.
    sunucu.yuklenince([s](DemoVeri &) { arsivTohumu(*s); });
}

} // namespace tarvix::demo::paketleme
