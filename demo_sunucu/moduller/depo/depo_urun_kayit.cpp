// A new product card from the wizard: POST "/depo/urun-kaydet" as a multipart form (the card's
// text fields, an optional opening stock into a warehouse, pictures under "gorseller[]"). The
// pictures are kept in memory and served back under GET "/depo/urun-gorseli/:anahtar" to anyone, as
// a web store's pictures are (the program fetches them without the token). Like every
// warehouse write it needs the write right and answers a repeated operation id with its first
// answer (depoYazma).
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/depo/depo_durumu.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace tarvix::demo::depo {

namespace {

// 8 MiB for each picture; one of exactly this size is still accepted.
constexpr qsizetype kGorselEnFazla = 8 * 1024 * 1024;

// A stored picture. Its type is the one resimTuru finds in the bytes, not one named by the sender.
struct Gorsel {
    QByteArray tur;
    QByteArray veri;
};
using GorselDeposu = QHash<QString, Gorsel>;

// Empty is accepted because both the stock code and the barcode are optional. Spaces and Turkish
// letters are refused: "YAG-01001" passes, "YAĞ 1" does not.
bool kodGecerli(const QString &metin) {
    static const QRegularExpression desen(QStringLiteral("^[A-Za-z0-9._/-]+$"));
    return metin.isEmpty() || desen.match(metin).hasMatch();
}

// Walks over all the cards and ignores case, so "abc-1" collides with "ABC-1". An empty value
// never counts as taken, which lets many cards go without a barcode.
bool kullanimda(const DepoDurumu &d, const char *alan, const QString &deger) {
    if (deger.isEmpty())
        return false;
    for (const Json &k : d.kartlar)
        if (dMetin(k.value(alan, Json())).compare(deger, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// All the checks come before the first change, so a refused form leaves no card, picture or stock
// behind. A new check belongs above the point where the id is taken.
DemoYanit urunKaydet(DepoDurumu &d, GorselDeposu &gorseller, const DemoIstek &istek) {
    const std::optional<QList<DemoParca>> parcalar = cokParca(istek);
    if (!parcalar)
        return zarfHata(400, QStringLiteral("Form okunamadı."));
    QHash<QString, QString> alan;
    QList<DemoParca> dosyalar;
    for (const DemoParca &p : *parcalar) {
        // A part with a file name is a file, any other a text field. Files under other names are
        // ignored. If a text field is sent twice, the later value replaces the earlier one.
        if (p.dosyaAdi) {
            if (p.ad == u"gorseller[]")
                dosyalar.append(p);
        } else {
            alan.insert(p.ad, QString::fromUtf8(p.veri).trimmed());
        }
    }
    const QString ad = alan.value(QStringLiteral("ad"));
    if (ad.isEmpty())
        return zarfHata(422, QStringLiteral("Ürün adı zorunludur."));
    const QString kod = alan.value(QStringLiteral("kod"));
    const QString barkod = alan.value(QStringLiteral("barkod"));
    if (!kodGecerli(kod) || !kodGecerli(barkod))
        return zarfHata(422, QStringLiteral("Stok kodu ya da barkod geçersiz karakter içeriyor."));
    if (kullanimda(d, "kod", kod))
        return zarfHata(422, QStringLiteral("Bu stok kodu başka bir kartta kullanılıyor."));
    if (kullanimda(d, "barkod", barkod))
        return zarfHata(422, QStringLiteral("Bu barkod başka bir kartta kullanılıyor."));
    if (dosyalar.size() > 10)
        return zarfHata(422, QStringLiteral("En fazla 10 görsel yüklenebilir."));
    // An empty type means that the bytes were not recognised as a picture. The file name can be
    // read without a test, because only parts that have one get into this list.
    for (const DemoParca &p : dosyalar)
        if (p.veri.size() > kGorselEnFazla || resimTuru(p.veri).isEmpty())
            return zarfHata(422, QStringLiteral("Görsel okunamadı: %1").arg(*p.dosyaAdi));
    const double acilis = dSayi(std8(alan.value(QStringLiteral("baslangic_miktar"))));
    if (acilis < 0)
        return zarfHata(422, QStringLiteral("Açılış stoğu eksi olamaz."));
    const qint64 depoId = dTam(std8(alan.value(QStringLiteral("depo_id"))));
    // A warehouse is required only when there is opening stock to put into it.
    if (acilis > 0 && !d.depo(depoId))
        return zarfHata(422, QStringLiteral("Açılış stoğu için depo seçin."));

    // The id is needed before the card is added: it goes into the fallback stock code, such as
    // "URN-1250", and into the picture keys.
    const qint64 id = d.sonKartId + 1;
    // Keeps an empty measurement as null, so that "not measured" can be told from a measured 0.
    const auto sayiVeyaBos = [&alan](const char *anahtar) {
        const QString m = alan.value(QString::fromLatin1(anahtar));
        return m.isEmpty() ? Json() : Json(dSayi(std8(m)));
    };
    // The defaults given to value() apply only to a field that was not sent at all. Stock starts
    // at 0 with no balances, as the opening amount is booked separately below.
    Json kart{{"id", id},
              {"ad", std8(ad)},
              {"kod", std8(kod.isEmpty() ? QStringLiteral("URN-%1").arg(id) : kod)},
              {"barkod", std8(barkod)},
              {"birim", std8(alan.value(QStringLiteral("birim"), QStringLiteral("Adet")))},
              {"mevcut_miktar", 0},
              {"durum", 1},
              {"gorsel", ""},
              {"kategori", std8(alan.value(QStringLiteral("kategori")))},
              {"marka", std8(alan.value(QStringLiteral("marka")))},
              {"stok_tipi", std8(alan.value(QStringLiteral("stok_tipi"), QStringLiteral("satis_stok")))},
              {"aciklama", std8(alan.value(QStringLiteral("aciklama")))},
              {"birim_maliyet", dSayi(std8(alan.value(QStringLiteral("birim_maliyet"))))},
              {"kdv_orani", dTam(std8(alan.value(QStringLiteral("kdv_orani"))))},
              {"para_birimi", "TRY"},
              {"min_stok", dSayi(std8(alan.value(QStringLiteral("min_stok"))))},
              {"en_cm", sayiVeyaBos("en_cm")},
              {"boy_cm", sayiVeyaBos("boy_cm")},
              {"yukseklik_cm", sayiVeyaBos("yukseklik_cm")},
              {"agirlik_kg", sayiVeyaBos("agirlik_kg")},
              {"desi", sayiVeyaBos("desi")},
              {"desi_manuel", alan.value(QStringLiteral("desi_manuel")) == u"1"},
              {"lokasyon_id", 0},
              {"depolar", Json::array()}};
    Json adresler = Json::array();
    for (qsizetype i = 0; i < dosyalar.size(); ++i) {
        // Keys count from 1 within the card: the pictures of card 1250 are "1250-1", "1250-2" and
        // so on, so cards cannot overwrite each other's pictures.
        const QString anahtar = QStringLiteral("%1-%2").arg(id).arg(i + 1);
        gorseller.insert(anahtar, {resimTuru(dosyalar[i].veri), dosyalar[i].veri});
        adresler.push_back(std8(QStringLiteral("/api/mobile/depo/urun-gorseli/") + anahtar));
    }
    // The first picture sent becomes the card's main one; without pictures "gorsel" stays empty
    // and "gorseller" is an empty list.
    if (!adresler.empty())
        kart["gorsel"] = adresler[0];
    kart["gorseller"] = adresler;
    d.kartEkle(kart);
    // Fetched again by id because the balance has to go onto the card in the list, not onto the
    // local object it was added from.
    Json *yeni = d.kart(id);
    if (acilis > 0) {
        // Rounded to four decimals before booking, so 1.23456 becomes 1.2346, and the balance and
        // the movement row carry the same figure.
        const double miktar = std::round(acilis * 10000) / 10000;
        d.bakiyeKoy(*yeni, depoId, miktar);
        Json h{
            {"id", ++d.sonHareketId},
            {"hareket_tipi", "giris"},
            {"kart_id", id},
            {"depo_id", depoId},
            {"created_at", std8(depoSimdi())},
            {"miktar", miktar},
            {"onceki_miktar", 0},
            {"sonraki_miktar", miktar},
            {"kime_verildi", ""},
            {"teslim_alan", ""},
            {"verilis_nedeni", "Açılış stoğu"},
            {"aciklama", ""},
            {"proje_ad", ""},
            {"fatura_no", std8(alan.value(QStringLiteral("belge_no")))},
            {"kaynak", "manuel"},
            {"kaynak_etiketi", "Elle"},
            {"kaynak_referans", ""},
            {"lokasyon_id", 0},
            {"kullanici", istek.kullanici.is_object() ? istek.kullanici.value("name", Json("")) : Json("")}};
        // Goes to the front because the list is kept newest first.
        d.hareketler.insert(d.hareketler.begin(), h);
    }
    // Answers with the stored card, so the opening balance is already in it.
    return zarfBasari({{"id", id}, {"kart", *yeni}}, QStringLiteral("Ürün kartı oluşturuldu."));
}

} // namespace

// Both handlers share one picture store, which lives as long as either of them. The warehouse
// state is held by plain pointer and must outlive the server's routes.
void urunKayitKaydet(DemoSunucu &sunucu, DepoDurumu &d) {
    DepoDurumu *dp = &d;
    auto gorseller = std::make_shared<GorselDeposu>();
    sunucu.yol("POST", QStringLiteral("/depo/urun-kaydet"),
               depoYazma(d, QStringLiteral("/depo/urun-kaydet"), [dp, gorseller](const DemoIstek &istek) {
                   return urunKaydet(*dp, *gorseller, istek);
               }));
    sunucu.yol(
        "GET", QStringLiteral("/depo/urun-gorseli/:anahtar"),
        [gorseller](const DemoIstek &istek) {
            const auto bulunan = gorseller->constFind(istek.parametre(QStringLiteral("anahtar")));
            if (bulunan == gorseller->constEnd())
                return zarfHata(404, QStringLiteral("Görsel bulunamadı."));
            return DemoYanit::ham(bulunan->veri, bulunan->tur);
        },
        Yetki::Acik);
}

} // namespace tarvix::demo::depo
