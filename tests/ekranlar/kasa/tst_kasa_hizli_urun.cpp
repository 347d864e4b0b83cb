// The quick product and quick settings dialogs: what they send, their checks, and a quick
// product whose reply is lost, against the stand-in with its fault switch.
#include "app/ekranlar/kasa/firma_ayar/kasa_firma_ayar_istemci.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/urun_duzenle/kasa_hizli_ayar_penceresi.h"
#include "app/ekranlar/kasa/urun_duzenle/kasa_hizli_urun_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QRegularExpression>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_hizli_urun {

namespace {

// Full paths as the scripted server receives them. The fault switch further down names the same
// endpoint without the /api/mobile prefix.
const QString kHizli = QStringLiteral("/api/mobile/kasa/urun-yonetimi/hizli");
const QString kAyar = QStringLiteral("/api/mobile/kasa/ayarlar/hizli");

// One part of a multipart body. dosya is empty as an optional when the part has no filename at
// all, which differs from a filename that is an empty text.
struct Parca {
    QString ad;
    std::optional<QString> dosya;
    QByteArray veri;
};

// The parts of a multipart body as the server received them.
QList<Parca> parcalar(const AlinanIstek &istek) {
    // The boundary may stand with or without quotes. A request that is not multipart, or has no
    // boundary, gives an empty list.
    const QString tur = QString::fromUtf8(istek.baslik("Content-Type"));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("boundary=\"?([^\";]+)")).match(tur);
    if (!tur.startsWith(u"multipart/form-data") || !m.hasMatch())
        return {};
    const QByteArray sinir = "--" + m.captured(1).toUtf8();
    QList<Parca> l;
    qsizetype i = istek.govde.indexOf(sinir);
    while (i >= 0) {
        i += sinir.size();
        // Two dashes right after a delimiter mark the closing one.
        if (istek.govde.mid(i, 2) == "--")
            break;
        // The headers end at the blank line. The line break before the next delimiter belongs to
        // the delimiter and not to the data, so it is part of the search text. A body cut short
        // ends the loop with the parts read so far.
        const qsizetype bas = istek.govde.indexOf("\r\n\r\n", i);
        const qsizetype son = istek.govde.indexOf("\r\n" + sinir, i);
        if (bas < 0 || son < 0)
            break;
        const QString baslik = QString::fromUtf8(istek.govde.mid(i, bas - i));
        Parca p;
        // The leading semicolon or blank keeps this from matching the end of filename="...".
        p.ad = QRegularExpression(QStringLiteral("[; ]name=\"([^\"]*)\"")).match(baslik).captured(1);
        const QRegularExpressionMatch d =
            QRegularExpression(QStringLiteral("filename=\"([^\"]*)\"")).match(baslik);
        if (d.hasMatch())
            p.dosya = d.captured(1);
        // The 4 bytes of the blank line are skipped: with bas 40 and son 49 the data is the 5
        // bytes from 44 on, as for "Simit".
        p.veri = istek.govde.mid(bas + 4, son - bas - 4);
        l.append(p);
        // Steps over the line break onto the delimiter itself, which the head of the loop then
        // skips.
        i = son + 2;
    }
    return l;
}

void yaz(DpxGirdi *g, const QString &metin) {
    g->setMetin(metin);
}

// The order of the members matters: auth is built from the server's address and istemci from the
// client in auth, and they are destroyed the other way round.
struct BetikliOrtam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    KasaIstemci istemci{*auth.client};
};

// istemci exists only after a successful kur, because it refers to the client that the login sets
// up. As a member of the derived type it is destroyed before the login it uses.
struct DemoOrtami : DemoOturumu {
    std::unique_ptr<KasaIstemci> istemci;

    bool kur(qint64 kullanici) {
        if (!DemoOturumu::kur(kullanici))
            return false;
        istemci = std::make_unique<KasaIstemci>(*auth->client);
        return true;
    }
    // Counts in the server's own data and not through the client, so the number holds even when a
    // reply was lost. Titles must match exactly.
    int urunSayisi(const QString &ad) {
        int n = 0;
        for (const Json &u : sunucu.veri().belge(QStringLiteral("kasa/urunler"))["urunler"])
            n += u.value("title", "") == ad.toStdString();
        return n;
    }
};

} // namespace

// Tests of what is sent use BetikliOrtam with scripted replies; those that need a product recorded
// or a right checked use DemoOrtami.
class TstKasaHizliUrun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The text parts, in order, for what was typed.
    void alanlar_data() {
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<QString>("kdv");
        QTest::addColumn<QString>("stok");
        QTest::addColumn<bool>("otomatik");
        QTest::addColumn<QString>("beklenen"); // "key=value" joined by "&"
        // The rate is rounded to a whole number, 8,5 to 9, the price gets two decimals with a dot,
        // and an empty stock becomes 0.0.
        QTest::newRow("virgüllü kdv, boş stok")
            << "12,5"
            << "8,5"
            << "" << true
            << "ad=Simit&kasa_fiyati=12.50&kdv_orani=9&birim=Adet&otomatik_barkod=1&kod=&kategori="
               "&baslangic_miktar=0.0&tartilarak_satilir=0&is_favori=0";
        // A dot before three digits groups thousands, so 1.250 is 1250.00 and not 1.25. An empty
        // rate falls back to 20, and a typed barcode takes the place of the otomatik_barkod field.
        QTest::newRow("binlik fiyat, boş kdv, elle barkod")
            << "1.250"
            << ""
            << "2,75" << false
            << "ad=Simit&kasa_fiyati=1250.00&kdv_orani=20&birim=Adet&barkod=869 1&kod=&kategori="
               "&baslangic_miktar=2.75&tartilarak_satilir=0&is_favori=0";
        // A whole stock still goes out with one decimal: 5 becomes 5.0.
        QTest::newRow("tam stok")
            << "3"
            << "18"
            << "5" << true
            << "ad=Simit&kasa_fiyati=3.00&kdv_orani=18&birim=Adet&otomatik_barkod=1&kod="
               "&kategori=&baslangic_miktar=5.0&tartilarak_satilir=0&is_favori=0";
    }
    void alanlar() {
        QFETCH(QString, fiyat);
        QFETCH(QString, kdv);
        QFETCH(QString, stok);
        QFETCH(bool, otomatik);
        QFETCH(QString, beklenen);
        BetikliOrtam o;
        o.sunucu.zarfYanitla("GET", kAyar, 500, false, QStringLiteral("Hata"));
        KasaHizliUrunPenceresi p(o.istemci);
        // Waiting here also ends the race with the settings read before the test types its own
        // rate.
        QTRY_COMPARE(p.kdvAlani()->metin(), QStringLiteral("20")); // a failed read gives 20
        yaz(p.adAlani(), QStringLiteral("  Simit "));
        yaz(p.fiyatAlani(), fiyat);
        yaz(p.kdvAlani(), kdv);
        yaz(p.stokAlani(), stok);
        // Only the outer blanks of the barcode are cut: " 869 1 " is sent as "869 1".
        if (!otomatik) {
            p.otomatikBarkod()->setDeger(false);
            yaz(p.findChild<DpxGirdi *>(QStringLiteral("ks-hz-barkod")), QStringLiteral(" 869 1 "));
        }
        // This list hides the parcalar function above within the test.
        QStringList parcalar;
        for (const auto &[ad, deger] : p.alanlar())
            parcalar << ad + QLatin1Char('=') + deger;
        QCOMPARE(parcalar.join(QLatin1Char('&')), beklenen);
    }

    // The client's own checks send nothing.
    void denetimler_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<QString>("hata");
        QTest::newRow("ad boş") << "  "
                                << "10"
                                << "Ürün adı zorunlu.";
        QTest::newRow("fiyat sıfır") << "Simit"
                                     << "0"
                                     << "Kasa fiyatı 0'dan büyük olmalı.";
        // Text that cannot be read as a number is refused with the same message as 0.
        QTest::newRow("fiyat okunmaz") << "Simit"
                                       << ",,"
                                       << "Kasa fiyatı 0'dan büyük olmalı.";
    }
    void denetimler() {
        QFETCH(QString, ad);
        QFETCH(QString, fiyat);
        QFETCH(QString, hata);
        BetikliOrtam o;
        // A rate of 10 differs from the fallback of 20, so seeing it in the field proves that the
        // reply was read.
        o.sunucu.zarfYanitla("GET", kAyar, 200, true, {}, Json{{"ayarlar", {{"kdv_orani", 10}}}});
        KasaHizliUrunPenceresi p(o.istemci);
        QTRY_COMPARE(p.kdvAlani()->metin(), QStringLiteral("10"));
        yaz(p.adAlani(), ad);
        yaz(p.fiyatAlani(), fiyat);
        p.kaydet();
        QCOMPARE(p.hataMetni(), hata);
        // Checked right after kaydet with no wait: the refusal comes before the dialog turns busy
        // or a request starts.
        QVERIFY(!p.mesgul());
        QCOMPARE(o.sunucu.istekSayisi("POST", kHizli), 0);
    }

    // One multipart request: the text parts, the key in a part and in the header, the picture
    // under "gorsel" with its name.
    void cokParcaliGovde() {
        BetikliOrtam o;
        // Settings without a rate; the kdv_orani part checked below is 20 all the same.
        o.sunucu.zarfYanitla("GET", kAyar, 200, true, {}, Json{{"ayarlar", Json::object()}});
        o.sunucu.zarfYanitla("POST", kHizli, 200, true, {}, Json{{"stok_kart_id", 9}});
        KasaHizliUrunPenceresi p(o.istemci);
        QSignalSpy kaydedildi(&p, &KasaFormGovdesi::kaydedildi);
        yaz(p.adAlani(), QStringLiteral("Simit"));
        yaz(p.fiyatAlani(), QStringLiteral("12,5"));
        // The length is given because the bytes hold a zero, at which a plain literal would end.
        // The line break inside also shows that picture data passes through unchanged.
        const QByteArray resim("\x89PNG\r\n\x1a\n\x00\x01", 10);
        p.gorselleriAyarla({{QStringLiteral("ilk.png"), QByteArrayLiteral("eski")}});
        p.gorselleriAyarla({{QStringLiteral("simit.png"), resim}}); // a new pick replaces the old
        p.kaydet();
        QTRY_COMPARE(kaydedildi.size(), 1);
        const AlinanIstek istek = o.sunucu.istekler("POST", kHizli).constFirst();
        const QList<Parca> l = parcalar(istek);
        QStringList adlar;
        for (const Parca &pr : l)
            adlar << pr.ad;
        // The order is fixed here, and the index checks below rely on it: 1 is the price, 5 the
        // empty kod, 10 the key.
        QCOMPARE(adlar.join(u','),
                 QStringLiteral("ad,kasa_fiyati,kdv_orani,birim,otomatik_barkod,kod,kategori,"
                                "baslangic_miktar,tartilarak_satilir,is_favori,islem_id,gorsel"));
        QCOMPARE(l.at(1).veri, QByteArrayLiteral("12.50"));
        QCOMPARE(l.at(2).veri, QByteArrayLiteral("20"));
        QVERIFY(!l.at(5).dosya && l.at(5).veri.isEmpty()); // an empty text is an empty part
        QCOMPARE(QString::fromUtf8(l.at(10).veri), p.islemAnahtari());
        QCOMPARE(QString::fromUtf8(istek.baslik("X-Istek-Kimligi")), p.islemAnahtari());
        QCOMPARE(l.last().dosya, std::optional<QString>(QStringLiteral("simit.png")));
        QCOMPARE(l.last().veri, resim);
    }

    // The quick settings: nothing is saved before they were read; what was read goes back with
    // the edits.
    void hizliAyar() {
        BetikliOrtam o;
        o.sunucu.yanitla("GET", kAyar, QList<Yanit>{Yanit::dusur()});
        {
            // The block destroys this dialog before the replies change, so the second one starts
            // with nothing read.
            KasaHizliAyarPenceresi p(o.istemci);
            QSignalSpy okundu(&p, &KasaHizliAyarPenceresi::okumaBitti);
            // okumaBitti comes after a failed read too, so the error text is what tells the two
            // apart.
            QVERIFY(okundu.wait(5000));
            QVERIFY(!p.hataMetni().isEmpty());
            // A save now would send settings the dialog never received, so it must not start a
            // request.
            p.kaydet();
            QVERIFY(!p.mesgul());
            QCOMPARE(o.sunucu.istekSayisi("POST", kAyar), 0);
        }
        o.sunucu.zarfYanitla(
            "GET", kAyar, 200, true, {},
            Json{{"ayarlar", {{"kdv_orani", "8,5"}, {"para_birimi", "TRY"}, {"lokasyon_id", 3}}}});
        o.sunucu.zarfYanitla("POST", kAyar, 200, true, {}, Json{{"ayarlar", Json::object()}});
        KasaHizliAyarPenceresi p(o.istemci);
        QTRY_VERIFY(p.okundu());
        QCOMPARE(p.kdvAlani()->metin(), QStringLiteral("9"));
        QCOMPARE(p.paraAlani()->metin(), QStringLiteral("TRY"));
        yaz(p.kdvAlani(), QStringLiteral(" 10,5 "));
        QSignalSpy kaydedildi(&p, &KasaFormGovdesi::kaydedildi);
        p.kaydet();
        QTRY_COMPARE(kaydedildi.size(), 1);
        // Compared as text, so the order of the keys and the types count. The rate goes out
        // trimmed, with a dot and unrounded, and lokasyon_id, which the test never touches,
        // returns as the number 3.
        QCOMPARE(QString::fromStdString(o.sunucu.istekler("POST", kAyar).constFirst().json().dump()),
                 QStringLiteral(R"({"kdv_orani":"10.5","para_birimi":"TRY","lokasyon_id":3})"));
    }

    // The reply of the first save is lost after the product was made: the dialog says it may
    // exist and the list reloads; saving again with the same fields sends the same key and the
    // server gives that product back. A changed field is another product with a new key.
    void kayipYanittanSonraTekUrun() {
        DemoOrtami o;
        QVERIFY(o.kur(1));
        int yenileme = 0;
        KasaHizliUrunPenceresi p(*o.istemci, [&] { ++yenileme; });
        // The rate has to be in place before the first save: if it arrived between two saves, the
        // fields would differ and so would the key.
        QTRY_VERIFY(!p.kdvAlani()->metin().isEmpty());
        yaz(p.adAlani(), QStringLiteral("Deneme Simidi"));
        yaz(p.fiyatAlani(), QStringLiteral("7,5"));

        QString hata;
        // Only the first save loses its reply; the later ones are answered.
        QVERIFY2(o.sunucu.anahtarlar().guncelle(
                     Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kasa/urun-yonetimi/hizli"}, {"kalan", 1}},
                     &hata),
                 qPrintable(hata));
        // kaydetmeBitti ends each save, good or bad, while kaydedildi comes only with a success,
        // so the two counts together tell how a save went.
        QSignalSpy bitti(&p, &KasaFormGovdesi::kaydetmeBitti);
        QSignalSpy kaydedildi(&p, &KasaFormGovdesi::kaydedildi);
        p.kaydet();
        QVERIFY(bitti.wait(10000));
        QCOMPARE(p.hataMetni(), KasaFirmaAyarIstemci::kHizliUrunBelirsiz);
        // The list reloads although the save failed, since the product may already be on the
        // server.
        QCOMPARE(yenileme, 1);
        QCOMPARE(kaydedildi.size(), 0);
        QCOMPARE(o.urunSayisi(QStringLiteral("Deneme Simidi")), 1);
        const QString ilkAnahtar = p.islemAnahtari();

        p.kaydet();
        // wait returns only on a new signal, so the one from the first save does not count here.
        QVERIFY(bitti.wait(10000));
        QCOMPARE(kaydedildi.size(), 1);
        // The same key and still one product: the second save got the first one's result back.
        QCOMPARE(p.islemAnahtari(), ilkAnahtar);
        QCOMPARE(o.urunSayisi(QStringLiteral("Deneme Simidi")), 1);

        // From 7,5 to 8 is enough for a new key, and the server then makes a second product
        // although the name is the same.
        yaz(p.fiyatAlani(), QStringLiteral("8"));
        p.kaydet();
        QVERIFY(bitti.wait(10000));
        QVERIFY(p.islemAnahtari() != ilkAnahtar);
        QCOMPARE(o.urunSayisi(QStringLiteral("Deneme Simidi")), 2);
    }

    // Only a manager may make one.
    void yetkisiz() {
        DemoOrtami o;
        QVERIFY(o.kur(2));
        KasaHizliUrunPenceresi p(*o.istemci);
        yaz(p.adAlani(), QStringLiteral("Kasiyer Ürünü"));
        yaz(p.fiyatAlani(), QStringLiteral("5"));
        QSignalSpy bitti(&p, &KasaFormGovdesi::kaydetmeBitti);
        p.kaydet();
        // The error text alone would not prove that nothing was written, so the server's data is
        // counted as well.
        QVERIFY(bitti.wait(5000));
        QVERIFY(!p.hataMetni().isEmpty());
        QCOMPARE(o.urunSayisi(QStringLiteral("Kasiyer Ürünü")), 0);
    }
};

} // namespace tst_kasa_hizli_urun

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_hizli_urun::TstKasaHizliUrun)
#include "tst_kasa_hizli_urun.moc"
