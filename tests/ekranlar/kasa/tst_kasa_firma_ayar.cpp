// The company's receipt and label settings: reading and writing rules, and both screens against
// the stand-in server.
#include "app/ekranlar/kasa/firma_ayar/kasa_barkod_ayar_gorunumu.h"
#include "app/ekranlar/kasa/firma_ayar/kasa_barkod_ayari.h"
#include "app/ekranlar/kasa/firma_ayar/kasa_firma_ayar_istemci.h"
#include "app/ekranlar/kasa/firma_ayar/kasa_fis_ayar_gorunumu.h"
#include "app/ekranlar/kasa/firma_ayar/kasa_fis_ayari.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_yetki.h"
#include "app/ekranlar/kasa/ks_durum_karti.h"
#include "app/kit/dpx_girdi.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_firma_ayar {

namespace {

// Starts the demo server and logs one user in, and keeps a count of settings reads. Each test that
// needs a server builds its own on the stack, so what one test stores can't reach the next.
struct DemoOrtami : DemoOturumu {
    int ayarOkuma = 0;

    bool kur(qint64 kullanici) {
        // The order matters: the server has to run before anyone can log in, and the counter is
        // connected before the login so that a read made right after it is not missed.
        if (!baslat())
            return false;
        QObject::connect(&sunucu, &demo::DemoSunucu::istekIslendi,
                         [this](const QString &yontem, const QString &yol) {
                             // Only reads count. Saves go to the server as well, and counting them
                             // would spoil a test that waits for exactly one load.
                             if (yontem == u"GET" && yol.contains(u"/kasa/ayarlar/"))
                                 ++ayarOkuma;
                         });
        return girisYap(kullanici);
    }
    // Hands out a reference into the server's own data, not a copy. A test can seed the settings
    // through it before a screen loads, and read through it what a save left there.
    Json &fisBelgesi() { return sunucu.veri().belge(QStringLiteral("kasa/baslangic"))["fis_ayarlari"]; }
};

// Keeps the event loop running for up to five seconds until the loaded form shows. On a timeout it
// returns false, so callers wrap it in QVERIFY and stop before touching fields that may not be
// filled.
bool formda(KasaAyarDurumu *g) {
    return QTest::qWaitFor([g] { return g->gorunum() == KasaAyarDurumu::Gorunum::form; }, 5000);
}

// The eight signature bytes of a PNG followed by filler. It is no drawable image, but it is enough
// for the label logo upload below, where the server accepts it.
QByteArray pngBaytlari() {
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    b.append(QByteArray(100, 'x'));
    return b;
}

} // namespace

class TstKasaFirmaAyar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the server stored, read and saved back untouched by the user.
    void fisGidisDonus_data() {
        // "okunan" is the stored JSON. "beklenenler" lists only the keys a row is about; the other
        // keys of the body are covered by the count at the end of the test.
        QTest::addColumn<QByteArray>("okunan");
        QTest::addColumn<QByteArray>("beklenenler"); // keys of the body to compare
        QTest::newRow("autoPrint yok: açık kalır")
            << QByteArray(R"({"header":"A"})") << QByteArray(R"({"autoPrint":true,"header":"A"})");
        QTest::newRow("autoPrint false")
            << QByteArray(R"({"autoPrint":false})") << QByteArray(R"({"autoPrint":false})");
        // Only a real JSON boolean turns a receipt switch on: the text "true" and the number 1
        // both read as off. The label settings differ, as there the number 1 means on.
        QTest::newRow("autoPrint metin") << QByteArray(R"({"autoPrint":"true","showTax":1})")
                                         << QByteArray(R"({"autoPrint":false,"showTax":false})");
        // A number may arrive as text, a negative margin is kept, and a fraction is cut rather
        // than rounded: 120.9 becomes 120.
        QTest::newRow("sayılar") << QByteArray(R"({"paperMm":"58","topMarginMm":-5,"qrSizePercent":120.9})")
                                 << QByteArray(R"({"paperMm":58,"topMarginMm":-5,"qrSizePercent":120})");
        // Text that is no whole number falls back to the field's default, 80 for the paper and 100
        // for the logo. "2,5" is not read as 2.
        QTest::newRow("okunamayan sayılar") << QByteArray(R"({"paperMm":"geniş","logoSizePercent":"2,5"})")
                                            << QByteArray(R"({"paperMm":80,"logoSizePercent":100})");
        QTest::newRow("metinler kırpılır") << QByteArray(R"({"header":"  Zelpa  ","footer":5})")
                                           << QByteArray(R"({"header":"Zelpa","footer":"5"})");
        QTest::newRow("şablon") << QByteArray(R"({"templateMode":"instant "})")
                                << QByteArray(R"({"templateMode":"sale_end"})");
    }
    void fisGidisDonus() {
        QFETCH(QByteArray, okunan);
        QFETCH(QByteArray, beklenenler);
        const Json govde = KasaFisAyari::json(Json::parse(okunan.toStdString())).toJson();
        const Json beklenen = Json::parse(beklenenler.toStdString());
        // Comparing the dumped text makes the type count too: 58 and "58" differ, and so do 120
        // and 120.0, which a plain JSON comparison would take as equal.
        for (const auto &[anahtar, deger] : beklenen.items())
            QCOMPARE(QString::fromStdString(govde.at(anahtar).dump()), QString::fromStdString(deger.dump()));
        // Even when almost nothing was stored, the body carries all 17 keys. A setting added to or
        // dropped from toJson() fails here until the number is changed.
        QCOMPARE(govde.size(), size_t(17));
    }

    // Typed number fields: what does not parse as a whole number sends the default.
    void fisYazma_data() {
        QTest::addColumn<QString>("kagit");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<int>("kagitGiden");
        QTest::addColumn<int>("logoGiden");
        QTest::addColumn<int>("onizlemeMm");
        QTest::newRow("boş ve ondalık") << ""
                                        << "2,5" << 80 << 100 << 80;
        QTest::newRow("boşluklu") << " 58 "
                                  << "150" << 58 << 150 << 58;
        // The width sent and the width previewed part ways here. 30 is sent as typed but previewed
        // at 48, and 200 is sent as 200 but previewed at 112; the limits apply to the preview
        // only.
        QTest::newRow("dar") << "30"
                             << "40" << 30 << 40 << 48;
        QTest::newRow("geniş") << "200"
                               << "x" << 200 << 100 << 112;
    }
    void fisYazma() {
        QFETCH(QString, kagit);
        QFETCH(QString, logo);
        KasaFisAyari a;
        // The fields hold the raw text as the user typed it. Parsing and defaults come in only
        // when toJson() or onizlemeKagitMm() is called.
        a.kagitMm = kagit;
        a.logoBoyutu = logo;
        const Json g = a.toJson();
        QFETCH(int, kagitGiden);
        QFETCH(int, logoGiden);
        QFETCH(int, onizlemeMm);
        QCOMPARE(g["paperMm"].get<int>(), kagitGiden);
        QCOMPARE(g["logoSizePercent"].get<int>(), logoGiden);
        QCOMPARE(a.onizlemeKagitMm(), onizlemeMm);
    }

    void logoVeriAdresi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<int>("boyut");
        QTest::addColumn<QString>("onek"); // empty: refused
        // The limit counts the file's own bytes, not the encoded text: 48000 bytes pass although
        // base64 makes them 64000 characters, and one byte more is refused.
        QTest::newRow("tam sınır") << "logo.png" << 48000 << "data:image/png;base64,";
        QTest::newRow("bir bayt fazla") << "logo.png" << 48001 << "";
        QTest::newRow("JPG büyük harf") << "Logo.JPG" << 10 << "data:image/jpeg;base64,";
    }
    void logoVeriAdresi() {
        QFETCH(QString, ad);
        QFETCH(int, boyut);
        QFETCH(QString, onek);
        // The filler is not an image, so what these rows decide rests on the file name and the
        // size. The media type follows the extension in either case, with "JPG" giving image/jpeg.
        const QByteArray icerik(boyut, 'a');
        const std::optional<QString> veri = ksLogoVeriAdresi({ad, icerik});
        QCOMPARE(veri.has_value(), !onek.isEmpty());
        if (veri)
            QCOMPARE(*veri, onek + QString::fromLatin1(icerik.toBase64()));
    }

    void barkodOkumaYazma() {
        // The input mixes text and numbers on purpose, since a stored value may be either. The
        // unknown position "top" has to come back as "center".
        const Json okunan =
            Json::parse(R"({"kasa_barkod_logo_konum":"top","kasa_barkod_standart_genislik":" 40 ",
            "kasa_barkod_fiyatli_aktif":"1","kasa_barkod_logolu_aktif":1,"kasa_barkod_standart_yukseklik":35,
            "kasa_barkod_logo_path":"/x/logo.png"})");
        KasaBarkodAyari a = KasaBarkodAyari::json(okunan);
        QCOMPARE(a.konum, QStringLiteral("center"));
        QVERIFY(a.aktif.value(QStringLiteral("fiyatli")));
        QVERIFY(a.aktif.value(QStringLiteral("logolu"))); // the number 1 reads as the text "1"
        // Added after reading, the way a typed value would be, with its spaces. Trimming happens
        // when the body is built, so 62 goes out without them.
        a.alanlar.insert(QStringLiteral("kasa_barkod_fiyatli_genislik"), QStringLiteral(" 62 "));
        const Json g = a.toJson();
        QCOMPARE(g["kasa_barkod_logo_konum"], Json("center"));
        QCOMPARE(g["kasa_barkod_standart_genislik"], Json("40"));
        QCOMPARE(g["kasa_barkod_standart_yukseklik"], Json("35"));
        QCOMPARE(g["kasa_barkod_fiyatli_genislik"], Json("62"));
        // A measure that was never set is sent as empty text instead of being left out, and in the
        // same way a missing switch is sent as "0".
        QCOMPARE(g["kasa_barkod_logoweb_barkod_h"], Json(""));
        QCOMPARE(g["kasa_barkod_fiyatli_aktif"], Json("1"));
        QCOMPARE(g["kasa_barkod_standart_aktif"], Json("0"));
        // The logo has its own upload and delete calls, so the path that was read must not travel
        // with the other settings.
        QVERIFY(!g.contains("kasa_barkod_logo_path"));
        QCOMPARE(g.size(), size_t(16 + 4 + 4));

        // An empty measure takes the default in the preview, an odd one its clamp.
        a.alanlar.insert(QStringLiteral("kasa_barkod_logoweb_genislik"), QStringLiteral("500"));
        // The typed 500 comes out as 120 mm, while the height, the barcode and the font size, all
        // left empty, come out as 30, 12 and 8.
        const KasaEtiketOlcusu o = KasaEtiketOlcusu::ayardan(a, QStringLiteral("logoweb"));
        QCOMPARE(o.genislikMm, 120.0);
        QCOMPARE(o.yukseklikMm, 30.0);
        QCOMPARE(o.barkodMm, 12.0);
        QCOMPARE(o.yazi, 8.0);
    }

    // The receipt screen as the owner: a missing "autoPrint" shows on and is saved on, and the
    // server gets what the form holds.
    void fisEkrani() {
        DemoOrtami o;
        QVERIFY(o.kur(1));
        // Replaced before the screen is built, because the screen loads on its own. "autoPrint"
        // and "paperMm" are absent, so finding them in the document later proves that the save
        // wrote them.
        o.fisBelgesi() = Json{{"header", "Zelpa"}, {"topMarginMm", -4}};
        KasaFisAyarGorunumu g(o.k());
        g.resize(1000, 700);
        QVERIFY(formda(&g));
        QVERIFY(g.ayar().otomatikYazdir);
        QCOMPARE(g.findChild<DpxGirdi *>(QStringLiteral("ks-fis-baslik"))->metin(), QStringLiteral("Zelpa"));

        auto *kagit = g.findChild<DpxGirdi *>(QStringLiteral("ks-fis-kagit"));
        // Without selecting everything first, the typed digits would be added to the text already
        // in the field.
        kagit->alan()->selectAll();
        QTest::keyClicks(kagit->alan(), QStringLiteral("58"));
        QCOMPARE(g.ayar().kagitMm, QStringLiteral("58"));
        // The preview is drawn at 3.4 pixels per millimetre: 58 * 3.4 = 197.2, so the width is
        // 197. It has to follow the typing without a save.
        QCOMPARE(g.findChild<QWidget *>(QStringLiteral("ks-fis-onizleme"))->width(), qRound(58 * 3.4));

        // Both spies are set up before kaydet(), since a signal sent before a spy exists is lost
        // to it.
        QSignalSpy bitti(&g, &KasaAyarDurumu::kaydetmeBitti);
        QSignalSpy bildirim(&g, &KasaAyarDurumu::bildirildi);
        g.kaydet();
        // The saving state has to be on as soon as kaydet() returns, before the server has
        // answered.
        QVERIFY(g.kaydediliyor());
        QVERIFY(bitti.wait(5000));
        QCOMPARE(bildirim.constFirst().constFirst().toString(), QStringLiteral("Ayarlar kaydedildi"));
        const Json &kayitli = o.fisBelgesi();
        QCOMPARE(kayitli["autoPrint"], Json(true));
        QCOMPARE(kayitli["paperMm"], Json(58));
        QCOMPARE(kayitli["topMarginMm"], Json(-4));
        QCOMPARE(kayitli["header"], Json("Zelpa"));
    }

    // A logo over 48000 bytes is refused before anything is sent; the one kept is unchanged.
    void fisLogoSiniri() {
        DemoOrtami o;
        QVERIFY(o.kur(1));
        KasaFisAyarGorunumu g(o.k());
        QVERIFY(formda(&g));
        QSignalSpy bildirim(&g, &KasaAyarDurumu::bildirildi);
        // Exactly at the limit the logo is taken without any notice, so the single notice counted
        // below belongs to the second file.
        g.logoSecildi({{QStringLiteral("a.png"), QByteArray(48000, 'a')}});
        const QString kabul = g.ayar().logo;
        QVERIFY(kabul.startsWith(QStringLiteral("data:image/png;base64,")));
        QCOMPARE(bildirim.size(), 0);
        g.logoSecildi({{QStringLiteral("b.png"), QByteArray(48001, 'b')}});
        QCOMPARE(g.ayar().logo, kabul);
        QCOMPARE(bildirim.size(), 1);
        QCOMPARE(bildirim.constFirst().at(0).toString(), QStringLiteral("Logo çok büyük"));
        QCOMPARE(bildirim.constFirst().at(1).toString(),
                 QStringLiteral("En fazla 48 KB. Daha küçük bir görsel seçin."));
        QVERIFY(bildirim.constFirst().at(2).toBool());
    }

    // Without the manage right only the card shows, whether the load works or not; the settings
    // are still asked for. The server refuses the write too.
    void yetkisiz_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::newRow("kasiyer") << qint64(2);
        QTest::newRow("izleyici") << qint64(4);
    }
    void yetkisiz() {
        QFETCH(qint64, kullanici);
        DemoOrtami o;
        QVERIFY(o.kur(kullanici));
        KasaBarkodAyarGorunumu g(o.k());
        // Exactly one read is expected. Waiting for it first makes sure that the checks below look
        // at the screen after its load has started, not before.
        QTRY_VERIFY(o.ayarOkuma == 1);
        QTRY_VERIFY(!g.yukleniyor());
        // Checked after the load has ended, because an answer that arrives must not switch the
        // screen over to the form.
        QCOMPARE(g.gorunum(), KasaAyarDurumu::Gorunum::yetkisiz);
        auto *kart = g.findChild<DpxDurumKarti *>();
        QVERIFY(kart);
        QCOMPARE(kart->baslik(), QStringLiteral("Yetkiniz yok"));
        QVERIFY(kart->eylemEtiketleri().isEmpty());

        // These calls go past the screen straight to the client, so they show that the server
        // itself enforces the right and does not rely on the hidden form.
        KasaIstemci &istemci = kasaIstemciProvider(o.k());
        for (const char *tur : {"fis", "barkod", "hizli"}) {
            // Reset for each kind, so one refusal can't stand in for the next. It turns true only
            // for error 403: a save that succeeds or fails with another code leaves it false.
            bool reddedildi = false;
            try {
                bekle(KasaFirmaAyarIstemci(istemci.aktarim())
                          .ayarKaydet(QString::fromLatin1(tur), Json{{"header", "x"}}));
            } catch (const KsHata &h) {
                reddedildi = h.kod() == 403;
            }
            QVERIFY2(reddedildi, tur);
        }
        bool logoReddi = false;
        try {
            bekle(KasaFirmaAyarIstemci(istemci.aktarim()).barkodLogoSil());
        } catch (const KsHata &h) {
            logoReddi = h.kod() == 403;
        }
        QVERIFY(logoReddi);
    }

    void onizlemeEsigi_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("var");
        // 860 is the first width with room for the preview, and one pixel less hides it. The two
        // rows pin both sides of that edge.
        QTest::newRow("859") << 859 << false;
        QTest::newRow("860") << 860 << true;
    }
    void onizlemeEsigi() {
        QFETCH(int, genislik);
        QFETCH(bool, var);
        DemoOrtami o;
        QVERIFY(o.kur(1));
        KasaFisAyarGorunumu g(o.k());
        g.resize(genislik, 600);
        // Qt holds back the resize event of a hidden widget, so the screen must be shown before
        // its layout follows the width set above.
        g.show();
        QVERIFY(formda(&g));
        QCOMPARE(g.onizlemeGorunur(), var);
    }

    // The label screen: a typed measure chooses the preview; the logo goes up and away at once,
    // and "Kaydet" never sends the path.
    void barkodEkrani() {
        DemoOrtami o;
        QVERIFY(o.kur(1));
        KasaBarkodAyarGorunumu g(o.k());
        QVERIFY(formda(&g));
        QCOMPARE(g.onizlenenStil(), QStringLiteral("standart"));
        auto *genislik = g.findChild<DpxGirdi *>(QStringLiteral("ks-barkod-fiyatli-genislik"));
        QVERIFY(genislik);
        genislik->alan()->selectAll();
        QTest::keyClicks(genislik->alan(), QStringLiteral(" 40 "));
        QCOMPARE(g.onizlenenStil(), QStringLiteral("fiyatli"));

        // One spy serves both the upload and the removal further down. Each wait() returns on the
        // next signal, not on earlier ones.
        QSignalSpy logo(&g, &KasaBarkodAyarGorunumu::logoIslemiBitti);
        // The name tries a step up the folder tree, a space and a letter outside ASCII. None of it
        // may shape the folder of the stored path.
        g.logoYukle({QStringLiteral("../Dükkan Logo.png"), pngBaytlari()});
        QVERIFY(g.logoIsleniyor());
        g.logoKaldir(); // ignored while the upload runs
        QVERIFY(logo.wait(5000));
        // One signal only: the removal asked for during the upload did not queue up and run
        // afterwards.
        QCOMPARE(logo.size(), 1);
        const QString yol = g.ayar().logoYolu;
        QVERIFY2(yol.startsWith(QStringLiteral("/kasa-barkod-logo/")) && yol.endsWith(u".png"),
                 qPrintable(yol));
        // The prefix "/kasa-barkod-logo/" is 18 characters long, so the rest is the bare file
        // name, which may hold no further slash.
        QVERIFY(!yol.mid(18).contains(u'/'));

        QSignalSpy bitti(&g, &KasaAyarDurumu::kaydetmeBitti);
        g.kaydet();
        QVERIFY(bitti.wait(5000));
        const Json &kayitli = o.sunucu.veri().belge(QStringLiteral("kasa/ayar_barkod"));
        QCOMPARE(kayitli["kasa_barkod_fiyatli_genislik"], Json("40"));
        // The save body leaves the path out, so the server has to merge the body into what it
        // holds. Replacing the document would lose the logo here.
        QCOMPARE(QString::fromStdString(kayitli["kasa_barkod_logo_path"].get<std::string>()), yol);
        QCOMPARE(g.ayar().logoYolu, yol); // the answer shows the stored path

        g.logoKaldir();
        QVERIFY(logo.wait(5000));
        QVERIFY(g.ayar().logoYolu.isEmpty());
        // "kayitli" still refers to the server's live document, so it shows the removal without
        // being fetched again. The path becomes empty text; the key stays.
        QCOMPARE(kayitli["kasa_barkod_logo_path"], Json(""));
    }

    // The stand-in takes only images of the allowed kinds as the label logo.
    void logoTuruReddi() {
        DemoOrtami o;
        QVERIFY(o.kur(1));
        KasaIstemci &istemci = kasaIstemciProvider(o.k());
        QString mesaj;
        try {
            // The name claims a PNG while the bytes are SVG, so the server has to judge by
            // content. If it took the file, "mesaj" would stay empty and the comparison would
            // fail.
            bekle(KasaFirmaAyarIstemci(istemci.aktarim())
                      .barkodLogoYukle(QStringLiteral("logo.png"), QByteArrayLiteral("<svg/>")));
        } catch (const KsHata &h) {
            mesaj = h.mesaj();
        }
        QCOMPARE(mesaj, QStringLiteral("Logo PNG, JPG ya da WEBP olmalı."));
    }
};

} // namespace tst_kasa_firma_ayar

#include "tests/destek/test_kaydi.h"
// The screens are widgets, so the test needs a full GUI application object and not just an event
// loop.
QTEST_MAIN(tst_kasa_firma_ayar::TstKasaFirmaAyar)
#include "tst_kasa_firma_ayar.moc"
