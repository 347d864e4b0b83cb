#include "app/ekranlar/ayarlar/ekran/firma_bilgileri_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/firma_logo_karti.h"
#include "app/ekranlar/ayarlar/ekran/firma_logo_onbellegi.h"
#include "app/ekranlar/ayarlar/veri/ay_saglayicilar.h"
#include "app/ekranlar/ayarlar/veri/ayar_hata.h"
#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/utils/rota_parcalari.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_form_cercevesi.h"
#include "app/kit/dpx_girdi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTemporaryDir>
#include <QGridLayout>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;
using Json = nlohmann::ordered_json;

namespace tarvix {
ModulKaydi ayarlarKaydi();
}

namespace tst_firma_bilgileri {

namespace {

constexpr qint64 kSahip = 1;
constexpr qint64 kYonetici = 210;
constexpr qint64 kCalisan = 211;

struct Ortam : DemoOturumu {
    std::unique_ptr<FirmaBilgileriEkrani> ekran;
    QStringList sorulanlar; // the lines of every name/tax question
    bool onayla = true;

    bool ac(qint64 kullanici = kSahip) {
        if (!kur(kullanici))
            return false;
        ekranaGit(*oturum, QStringLiteral("/ayarlar/firma-bilgileri"));
        ekran = std::make_unique<FirmaBilgileriEkrani>(*oturum);
        ekran->resize(1100, 700);
        ekran->onayAyarla([this](QWidget *, QStringList satirlar) -> QCoro::Task<bool> {
            sorulanlar << satirlar.join(u'|');
            co_return onayla;
        });
        ekran->show();
        return !ekran->yetkili() || QTest::qWaitFor([this] { return ekran->cerceve() != nullptr; }, 5000);
    }
    void anahtar(const Json &ayar) {
        QString hata;
        QVERIFY2(sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
    }
    int kayitlar() const {
        return int(istekler.filter(QStringLiteral("POST /api/mobile/settings/company")).size());
    }
    bool kaydiBekle(int once) {
        return QTest::qWaitFor([&] { return kayitlar() > once && !ekran->kaydediliyor(); }, 5000);
    }
    int sunucuKayitSayisi() {
        // The stand-in counts the saves it carried out.
        HttpIstek istek{.yol = QStringLiteral("/_demo/ayarlar/kayitlar")};
        const HttpYanit y = bekle(auth->client->gonder(std::move(istek)));
        return y.govde.value("data", Json::object()).value("firma_kaydi", -1);
    }
};

} // namespace

class TstFirmaBilgileri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The module answers its paths itself (ahead of the resolver's stand-ins); the ones it does
    // not answer yet stay with them.
    void rotalar_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("ekran"); // empty: not the module's
        QTest::newRow("firma bilgileri") << "/ayarlar/firma-bilgileri"
                                         << "FirmaBilgileriEkrani";
        QTest::newRow("e-fatura") << "/ayarlar/e-fatura"
                                  << "EFaturaDurumEkrani";
        QTest::newRow("e-ticaret") << "/ayarlar/e-ticaret?x=1"
                                   << "ETicaretDurumEkrani";
        QTest::newRow("kullanıcılar") << "/ayarlar/kullanicilar"
                                      << "KullanicilarEkrani";
        QTest::newRow("gruplar") << "/ayarlar/roller"
                                 << "KullaniciGruplariEkrani";
        QTest::newRow("cihazlar") << "/ayarlar/bagli-cihazlar"
                                  << "BagliCihazlarEkrani";
    }
    void rotalar() {
        QFETCH(QString, rota);
        QFETCH(QString, ekran);
        Ortam o;
        QVERIFY(o.kur());
        EkranTablosu tablo;
        ayarlarKaydi().rotalar(tablo);
        const EkranKurucu k = tablo.coz(RotaParcalari::ayristir(rota));
        QCOMPARE(bool(k), !ekran.isEmpty());
        if (!k)
            return;
        std::unique_ptr<QWidget> w(k.kur(*o.oturum, nullptr));
        QCOMPARE(w->objectName(), ekran);
    }

    // Only the owner and holders of the user-management right see the form; anyone else the
    // no-permission card, and the company is not asked for.
    void kimAcar_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("acar");
        QTest::newRow("sahip") << kSahip << true;
        QTest::newRow("yönetici") << kYonetici << true;
        QTest::newRow("ayar yetkisiz personel") << kCalisan << false;
    }
    void kimAcar() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, acar);
        Ortam o;
        QVERIFY(o.ac(kullanici));
        QCOMPARE(o.ekran->yetkili(), acar);
        QCOMPARE(o.istekler.filter(QStringLiteral("GET /api/mobile/settings/company")).isEmpty(), !acar);
        if (acar) {
            QCOMPARE(o.ekran->deger(QStringLiteral("name")),
                     QStringLiteral("Anadolu Gıda Ticaret Ltd. Şti."));
            QCOMPARE(o.ekran->deger(QStringLiteral("phone")), QStringLiteral("+90 216 555 01 42"));
            QVERIFY(!o.ekran->cerceve()->saltOkunur());
        }
    }

    // The staff member's forced write is refused by the server, and the right counts as refused.
    void yetkisizYazmaReddedilir() {
        Ortam o;
        QVERIFY(o.kur(kCalisan));
        AyFirmaKaydi k{.degerler = {{QStringLiteral("name"), QStringLiteral("Ele Geçirilmiş")}},
                       .istekKimligi = QStringLiteral("ay-zorla-1")};
        const std::optional<AyarHata> h =
            istisna<AyarHata>(bekle(hatasi(ayarlarIstemciProvider(*o.oturum).firmaKaydet(k))));
        QVERIFY(h);
        QCOMPARE(h->kod(), std::optional<int>(403));
        QVERIFY(yetkiReddiProvider(*o.oturum).reddedildi(QStringLiteral("settings.manage_users")));
        QCOMPARE(o.sunucuKayitSayisi(), 0);
    }

    // A change of the name or the tax number asks once, with a line per change; spaces around
    // the name alone ask nothing. Declining sends nothing and keeps the edits.
    void unvanVergiSorusu_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("vergi");
        QTest::addColumn<QString>("satirlar"); // empty: no question
        QTest::newRow("ikisi")
            << "Yeni Gıda A.Ş."
            << "1234567890"
            << "Firma Ünvanı: «Anadolu Gıda Ticaret Ltd. Şti.» → «Yeni Gıda A.Ş.»|Vergi No: "
               "«0680012345» → «1234567890»";
        QTest::newRow("yalnız boşluk") << "  Anadolu Gıda Ticaret Ltd. Şti.  "
                                       << "0680012345"
                                       << "";
        QTest::newRow("vergi silinir") << "Anadolu Gıda Ticaret Ltd. Şti."
                                       << ""
                                       << "Vergi No: «0680012345» → —";
    }
    void unvanVergiSorusu() {
        QFETCH(QString, ad);
        QFETCH(QString, vergi);
        QFETCH(QString, satirlar);
        Ortam o;
        QVERIFY(o.ac());
        o.onayla = false;
        o.ekran->degerYaz(QStringLiteral("name"), ad);
        o.ekran->degerYaz(QStringLiteral("tax_number"), vergi);
        QVERIFY(o.ekran->kirli());
        const int once = o.kayitlar();
        o.ekran->kaydet();
        if (satirlar.isEmpty()) {
            QVERIFY(o.sorulanlar.isEmpty());
            QVERIFY(o.kaydiBekle(once));
            return;
        }
        QCOMPARE(o.sorulanlar, QStringList{satirlar});
        QTest::qWait(50);
        QCOMPARE(o.kayitlar(), once);
        QVERIFY(o.ekran->kirli());
        QCOMPARE(o.ekran->deger(QStringLiteral("name")), ad);
    }

    // Ctrl+S saves; the answer's view makes the form clean; typing back to the old text makes it
    // clean again without a save.
    void ctrlSVeTemizlik() {
        Ortam o;
        QVERIFY(o.ac());
        o.ekran->degerYaz(QStringLiteral("city"), QStringLiteral("İzmir"));
        QVERIFY(o.ekran->kirli());
        o.ekran->degerYaz(QStringLiteral("city"), QStringLiteral("İstanbul"));
        QVERIFY(!o.ekran->kirli());
        o.ekran->degerYaz(QStringLiteral("city"), QStringLiteral("İzmir"));
        const int once = o.kayitlar();
        QWidget *odak = o.ekran->girdi(QStringLiteral("city"));
        qobject_cast<DpxGirdi *>(odak)->alan()->setFocus();
        QTRY_VERIFY(qobject_cast<DpxGirdi *>(odak)->alan()->hasFocus());
        QTest::keyClick(qobject_cast<DpxGirdi *>(odak)->alan(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(o.kaydiBekle(once));
        QVERIFY(QTest::qWaitFor([&] { return !o.ekran->kirli(); }, 3000));
        QCOMPARE(o.ekran->deger(QStringLiteral("city")), QStringLiteral("İzmir"));
        QCOMPARE(o.sunucuKayitSayisi(), 1);
        // Nothing to save: Ctrl+S sends nothing.
        o.ekran->kaydet();
        QTest::qWait(50);
        QCOMPARE(o.kayitlar(), once + 1);
    }

    // A 422 naming a field lands on that field, focused, without a dialog; the edits stay. A
    // check the form makes itself sends nothing.
    void alanHatasi() {
        Ortam o;
        QVERIFY(o.ac());
        o.ekran->degerYaz(QStringLiteral("email"), QStringLiteral("bilgi@anadolu"));
        const int once = o.kayitlar();
        o.ekran->kaydet();
        QCOMPARE(o.ekran->hataAlani(), QStringLiteral("email"));
        QCOMPARE(o.kayitlar(), once);
        o.ekran->degerYaz(QStringLiteral("email"), QStringLiteral("bilgi@anadolu.example"));
        QVERIFY(!o.ekran->hata());

        o.ekran->degerYaz(QStringLiteral("tax_number"), QStringLiteral("0680012345"));
        o.ekran->degerYaz(QStringLiteral("mersis_no"), QStringLiteral("1"));
        o.ekran->degerYaz(QStringLiteral("tax_number"), QStringLiteral("068001234"));
        o.ekran->kaydet(); // the question is answered yes by the test
        QVERIFY(o.kaydiBekle(once));
        QCOMPARE(o.ekran->hataAlani(), QStringLiteral("tax_number"));
        QCOMPARE(*o.ekran->hata(), QStringLiteral("Vergi numarası 10 ya da 11 haneli olmalıdır."));
        const QList<DpxAlan *> alan = o.ekran->cerceve()->findChildren<DpxAlan *>();
        bool isaretli = false;
        for (DpxAlan *a : alan)
            if (a->girdi() == o.ekran->girdi(QStringLiteral("tax_number")))
                isaretli = a->hata().has_value();
        QVERIFY(isaretli);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return qobject_cast<DpxGirdi *>(o.ekran->girdi(QStringLiteral("tax_number")))
                    ->alan()
                    ->hasFocus();
            },
            2000));
        QVERIFY(o.ekran->kirli());
        QCOMPARE(o.ekran->deger(QStringLiteral("mersis_no")), QStringLiteral("1"));
        QVERIFY(o.ekran->findChildren<QWidget *>(QStringLiteral("dpxHataKutusu")).isEmpty());
    }

    // The request id: the same one for a retry of the same data after a lost answer, a new one
    // after an edit, a success or a clear refusal. A retry after a lost answer changes the
    // company once.
    void istekKimligi_data() {
        QTest::addColumn<QString>("ilk");         // "dusur", "red" (422), "basari"
        QTest::addColumn<bool>("arayaDuzenleme"); // an edit between the two saves
        QTest::addColumn<bool>("ayni");
        QTest::newRow("yanıtsız, aynı veri") << "dusur" << false << true;
        QTest::newRow("yanıtsız, düzenlenmiş") << "dusur" << true << false;
        QTest::newRow("açık ret") << "red" << false << false;
        QTest::newRow("başarı") << "basari" << true << false;
    }
    void istekKimligi() {
        QFETCH(QString, ilk);
        QFETCH(bool, arayaDuzenleme);
        QFETCH(bool, ayni);
        Ortam o;
        QVERIFY(o.ac());
        if (ilk == u"dusur")
            o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/settings/company"}, {"kalan", 1}});
        if (ilk == u"red")
            o.anahtar(Json{{"hata_durumu", 422}, {"yol_oneki", "/settings/company"}, {"kalan", 1}});
        o.ekran->degerYaz(QStringLiteral("city"), QStringLiteral("Bursa"));
        int once = o.kayitlar();
        o.ekran->kaydet();
        QVERIFY(o.kaydiBekle(once));
        const QString birinci = o.ekran->sonGonderilenKimlik();
        QVERIFY(birinci.startsWith(QStringLiteral("ay-")));
        if (ilk == u"dusur") {
            QVERIFY(o.ekran->kirli());
            QCOMPARE(o.ekran->deger(QStringLiteral("city")), QStringLiteral("Bursa"));
        }
        if (arayaDuzenleme)
            o.ekran->degerYaz(QStringLiteral("district"), QStringLiteral("Nilüfer"));
        if (!o.ekran->kirli())
            o.ekran->degerYaz(QStringLiteral("city"), QStringLiteral("Bursa 2"));
        once = o.kayitlar();
        o.ekran->kaydet();
        QVERIFY(o.kaydiBekle(once));
        QCOMPARE(o.ekran->sonGonderilenKimlik() == birinci, ayni);
        if (ilk == u"dusur" && !arayaDuzenleme)
            QCOMPARE(o.sunucuKayitSayisi(), 1);
    }

    // A refresh while the form is dirty keeps the edits; after the save that follows, the form
    // shows the server's view.
    void yenilemeDuzenlemeyiEzmez() {
        Ortam o;
        QVERIFY(o.ac());
        o.ekran->degerYaz(QStringLiteral("city"), QStringLiteral("Ankara"));
        const int once = int(o.istekler.filter(QStringLiteral("GET /api/mobile/settings/company")).size());
        ayFirmaProvider(*o.oturum).yenile(0);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return o.istekler.filter(QStringLiteral("GET /api/mobile/settings/company")).size() > once &&
                       !ayFirmaProvider(*o.oturum).izle(0).durum().yukleniyor;
            },
            5000));
        QTest::qWait(20);
        QCOMPARE(o.ekran->deger(QStringLiteral("city")), QStringLiteral("Ankara"));
        QVERIFY(o.ekran->kirli());
    }

    // Leaving while dirty asks once, however often the route is moved while the question is
    // open; declining keeps the form and the route.
    void ayrilmaBekcisi() {
        Ortam o;
        QVERIFY(o.ac());
        int soru = 0;
        o.ekran->bekci()->soruAyarla([&soru]() -> QCoro::Task<bool> {
            ++soru;
            co_await QCoro::sleepFor(std::chrono::milliseconds(30));
            co_return false;
        });
        o.ekran->degerYaz(QStringLiteral("city"), QStringLiteral("Ankara"));
        ekranaGit(*o.oturum, QStringLiteral("/dashboard"));
        ekranaGit(*o.oturum, QStringLiteral("/cari"));
        QTest::qWait(100);
        QCOMPARE(soru, 1);
        QCOMPARE(o.oturum->al<SeciliRota>().deger(), QStringLiteral("/ayarlar/firma-bilgileri"));
        QCOMPARE(o.ekran->deger(QStringLiteral("city")), QStringLiteral("Ankara"));
    }

    // The logo card: a file at the limit is taken, one byte more is refused; an address after a
    // file drops the file; removing a saved logo is pending until "Geri al".
    // Below 720 points a row's cells stand one under the other; at 720 side by side.
    void darGenislik_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("yanYana");
        QTest::newRow("719") << 719 << false;
        QTest::newRow("720") << 720 << true;
    }
    void darGenislik() {
        QFETCH(int, genislik);
        QFETCH(bool, yanYana);
        Ortam o;
        QVERIFY(o.ac());
        QWidget *vergi = o.ekran->girdi(QStringLiteral("tax_number"));
        QVERIFY(vergi);
        QWidget *satir = vergi;
        while (satir && satir->objectName() != u"firma-satiri")
            satir = satir->parentWidget();
        QVERIFY(satir);
        auto *izgara = qobject_cast<QGridLayout *>(satir->layout());
        QVERIFY(izgara);
        satir->resize(genislik, satir->height());
        QSet<int> satirlar;
        for (int i = 0; i < izgara->count(); ++i) {
            int r = 0, c = 0, rs = 0, cs = 0;
            izgara->getItemPosition(i, &r, &c, &rs, &cs);
            satirlar.insert(r);
        }
        QCOMPARE(satirlar.size() == 1, yanYana);
        QCOMPARE(satirlar.size(), yanYana ? 1 : izgara->count());
    }

    void logo() {
        Ortam o;
        QVERIFY(o.ac());
        FirmaLogoKarti *l = o.ekran->logo();
        QTemporaryDir dizin;
        // A PNG's signature, then padding up to the size.
        const auto dosya = [&](const QString &ad, qint64 boyut, bool png = true) {
            QFile f(dizin.filePath(ad));
            f.open(QIODevice::WriteOnly);
            const QByteArray imza = png ? QByteArray("\x89PNG\r\n\x1a\n", 8) : QByteArray("metin ");
            f.write(imza + QByteArray(boyut - imza.size(), 'x'));
            return f.fileName();
        };
        QVERIFY(l->dosyaAl(dosya(QStringLiteral("logo.PNG"), 2097152)));
        QVERIFY(o.ekran->kirli());
        QCOMPARE(l->onizlemeDurumu(), QStringLiteral("Önizleme yok"));
        QVERIFY(!l->dosyaAl(dosya(QStringLiteral("buyuk.png"), 2097153)));
        // A text under a picture's name is refused before anything is sent.
        QVERIFY(!l->dosyaAl(dosya(QStringLiteral("sahte.png"), 64, false)));
        QCOMPARE(l->dosyaAdi(), QStringLiteral("logo.PNG"));
        l->adresGirdisi()->alan()->setText(QStringLiteral("https://cdn.example.com/l.png"));
        Q_EMIT l->adresGirdisi()->alan()->textEdited(l->adresGirdisi()->alan()->text());
        QVERIFY(!l->dosya());
        l->kaldir();
        // No saved logo: removing leaves nothing pending.
        QVERIFY(!l->kaldirilacak());
        QVERIFY(!o.ekran->kirli());
        // A loopback address is refused by the server on the logo's own line.
        l->adresGirdisi()->alan()->setText(QStringLiteral("http://127.0.0.1/logo.png"));
        Q_EMIT l->adresGirdisi()->alan()->textEdited(l->adresGirdisi()->alan()->text());
        const int once = o.kayitlar();
        o.ekran->kaydet();
        QVERIFY(o.kaydiBekle(once));
        QCOMPARE(o.ekran->hataAlani(), QStringLiteral("logo"));
        QCOMPARE(o.sunucuKayitSayisi(), 0);
    }

    // The saved logo shows at once in a card opened again, from the picture read last under its
    // address; the card reads it all the same and ends showing what the server has now: a
    // picture replaced under the same address replaces the one shown, and one that can no longer
    // be read is not offered again.
    void logoOnbellegi() {
        firma_logo_onbellegi::bosalt();
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth(sunucu.url(QStringLiteral("/api/mobile")));
        const QString yol = QStringLiteral("/depo/logo.png");
        const auto resim = [](QColor renk) {
            QImage r(48, 48, QImage::Format_ARGB32);
            r.fill(renk);
            QByteArray bayt;
            QBuffer b(&bayt);
            b.open(QIODevice::WriteOnly);
            r.save(&b, "PNG");
            return Yanit::ham(200, bayt, {{"Content-Type", "image/png"}});
        };
        AyFirmaGorunumu g;
        g.logoUrl = sunucu.url(yol).toString();
        const auto kart = [&] {
            auto k = std::make_unique<FirmaLogoKarti>(auth.client);
            k->gorunumAyarla(g, true);
            return k;
        };
        const auto renk = [](const FirmaLogoKarti &k) {
            const QImage r = k.findChild<QLabel *>(QStringLiteral("logo-onizleme"))->pixmap().toImage();
            return r.isNull() ? QColor() : r.pixelColor(r.width() / 2, r.height() / 2);
        };
        const auto okundu = [&](int adet) {
            // The request came in, and its answer had the time to be read.
            QVERIFY(sunucu.istekBekle(adet));
            QTest::qWait(150);
        };

        sunucu.yanitla("GET", yol, resim(Qt::red));
        auto ilk = kart();
        QCOMPARE(ilk->onizlemeDurumu(), QString()); // blank until read
        QTRY_COMPARE(renk(*ilk), QColor(Qt::red));

        // The same picture again: shown at once, and left as it is when the read confirms it.
        auto ayni = kart();
        QCOMPARE(ayni->onizlemeDurumu(), QStringLiteral("resim"));
        const qint64 gosterilen =
            ayni->findChild<QLabel *>(QStringLiteral("logo-onizleme"))->pixmap().cacheKey();
        okundu(2);
        QCOMPARE(ayni->findChild<QLabel *>(QStringLiteral("logo-onizleme"))->pixmap().cacheKey(), gosterilen);

        // Replaced under the same address: the old one first, then the new one, which the next
        // card shows at once.
        sunucu.yanitla("GET", yol, resim(Qt::blue));
        auto degisen = kart();
        QCOMPARE(renk(*degisen), QColor(Qt::red));
        QTRY_COMPARE(renk(*degisen), QColor(Qt::blue));
        auto sonraki = kart();
        QCOMPARE(renk(*sonraki), QColor(Qt::blue));
        okundu(4);

        // No longer readable: the failure shows, and the picture is not offered again.
        sunucu.yanitla("GET", yol, 404, QByteArray("{}"));
        auto kayip = kart();
        QCOMPARE(renk(*kayip), QColor(Qt::blue));
        QTRY_COMPARE(kayip->onizlemeDurumu(), QStringLiteral("Yüklenemedi"));
        auto bos = kart();
        QCOMPARE(bos->onizlemeDurumu(), QString());
        QTRY_COMPARE(bos->onizlemeDurumu(), QStringLiteral("Yüklenemedi"));
    }
};

} // namespace tst_firma_bilgileri

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_firma_bilgileri::TstFirmaBilgileri)
#include "tst_firma_bilgileri.moc"
