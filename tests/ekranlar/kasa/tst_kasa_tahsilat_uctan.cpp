// The checkout end to end against the stand-in, as the cashier-only demo user: a sale whose reply
// is lost twice, then the till killed and started again; and a released sale paid again.
// The killed till is this program again under the entry "kasa_tahsilat_surucusu".
#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_okuyucu_seridi.h"
#include "app/ekranlar/kasa/kasa_oturum_verisi.h"
#include "app/ekranlar/kasa/kasa_satis_denetleyici.h"
#include "app/ekranlar/kasa/kasa_satis_ekrani.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/ekranlar/kasa/odeme/kasa_odeme_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "demo_sunucu/demo_sunucu.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/test_kaydi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <qcoro/qcorotimer.h>

#include <csignal>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_kasa_tahsilat_uctan {

namespace {

constexpr qint64 kFirma = 1;
constexpr qint64 kKasiyer = 2;                             // kasa@tarvix.local: open and sell only
const QString kMaydanoz = QStringLiteral("8696448363726"); // 12,50 ₺ a piece

void gunluge(const QString &yol, const QString &satir) {
    QFile f(yol);
    if (f.open(QIODevice::Append)) {
        f.write(satir.toUtf8() + '\n');
        f.flush();
    }
}

QStringList gunlukOku(const QString &yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QCoro::Task<> bekleYoklayarak(std::function<bool()> kosul) {
    while (!kosul())
        co_await QCoro::sleepFor(20ms);
}

// The payment window as a cashier who hands over 100 in cash uses it.
QCoro::Task<std::optional<QString>> yuzLiraVer(KasaSatisDenetleyici *d, double toplam) {
    QList<KasaOdeme> odemeler{KasaOdeme{.tip = KsOdemeTipi::nakit, .tutar = toplam, .alinan = 100}};
    co_await d->gonder(std::move(odemeler), toplam);
    co_return std::nullopt;
}

QCoro::Task<KsBaskiSonucu> basildi(KasaFis) {
    co_return KsBaskiSonucu{};
}

QCoro::Task<bool> evet(KasaOnaySorusu) {
    co_return true;
}

// Types a code into the reader field as a scanner does and ends it with Enter.
void okut(KasaSatisDenetleyici &d, const QString &kod) {
    QString metin;
    for (const QChar c : kod) {
        metin += c;
        d.araDegisti(metin);
    }
    d.enterBasildi();
}

double miktar(const KasaSepet &sepet) {
    double m = 0;
    for (const KasaSepetSatiri &s : sepet.satirlar)
        m += s.miktar;
    return m;
}

// The till side: three and one more parsley, F10, 100 in cash; the sale stays unclear; an
// attempt to add is refused; then it waits to be killed.
QCoro::Task<int> surucuCalistir() {
    const QString gunluk = qEnvironmentVariable("TARVIX_SURUCU_GUNLUK");
    AuthOrtami auth{QUrl(qEnvironmentVariable("TARVIX_API_URL"))};
    auth.depo->degerler.insert(TokenStorage::kTokenAnahtari, qEnvironmentVariable("TARVIX_SURUCU_TOKEN"));
    KasaIstemci istemci{auth.kapsayici.al<HttpClient>()};
    KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
    KasaYerel yerel(depo);
    KasaAyarNotifier ayar(yerel);

    KasaSatisDenetleyici::Bagimliliklar b;
    b.firma = kFirma;
    b.kullanici = kKasiyer;
    b.kasiyerAdi = QStringLiteral("Kasa Personeli");
    b.yerel = &yerel;
    b.istemci = &istemci;
    b.ayar = &ayar;
    b.yazdir = &basildi;
    KasaSatisSorulari sorular;
    sorular.bildirim = [gunluk](QString baslik, QString alt, bool) {
        gunluge(gunluk, QStringLiteral("bildirim ") + baslik + QLatin1Char('|') + alt);
    };
    KasaSatisDenetleyici satis(b, {});
    KasaSatisDenetleyici *d = &satis;
    sorular.odemePenceresi = [d](double toplam) {
        return yuzLiraVer(d, toplam);
    };
    satis.sorular() = sorular;
    satis.baslat();
    const std::function<bool()> hazir = [d] {
        return d->oturumYuklendi() && d->onbellek()->adet() > 0;
    };
    co_await bekleYoklayarak(hazir);

    okut(satis, QStringLiteral("3*") + kMaydanoz);
    const std::function<bool()> ucAdet = [d] {
        return miktar(d->sepet()) == 3;
    };
    co_await bekleYoklayarak(ucAdet);
    okut(satis, kMaydanoz);
    const std::function<bool()> dortAdet = [d] {
        return miktar(d->sepet()) == 4;
    };
    co_await bekleYoklayarak(dortAdet);
    satis.odemeAl();
    const std::function<bool()> acik = [d] {
        return d->odemePenceresiAcik();
    };
    const std::function<bool()> kapali = [d] {
        return !d->odemePenceresiAcik();
    };
    co_await bekleYoklayarak(acik);
    co_await bekleYoklayarak(kapali);
    if (satis.akis()->asama() != KsAkisAsamasi::belirsiz || !satis.akis()->islemId())
        co_return 1;
    gunluge(gunluk, QStringLiteral("belirsiz ") + *satis.akis()->islemId());
    co_await satis.urunEkle(satis.sepet().satirlar.first().urun);
    gunluge(gunluk, QStringLiteral("hazir"));
    co_await QCoro::sleepFor(10min);
    co_return 0;
}

int surucuAna(int argc, char *argv[]) {
    QCoreApplication uygulama(argc, argv);
    QTimer::singleShot(0, &uygulama, [] {
        [](int) -> QCoro::Task<> {
            const int sonuc = co_await surucuCalistir();
            QCoreApplication::exit(sonuc);
        }(0);
    });
    return uygulama.exec();
}

[[maybe_unused]] const bool kSurucuKaydi = testKaydet("kasa_tahsilat_surucusu", &surucuAna);

Json satislar(const demo::DemoSunucu &sunucu) {
    QNetworkAccessManager ag;
    std::unique_ptr<QNetworkReply> cevap(
        ag.get(QNetworkRequest(sunucu.adres().resolved(QUrl(QStringLiteral("/_demo/kasa/satislar"))))));
    if (!QTest::qWaitFor([&] { return cevap->isFinished(); }, 5000))
        return Json::array();
    return Json::parse(cevap->readAll().toStdString(), nullptr, false)["data"]["satislar"];
}

// The stand-in with a recording receipt printer; girisYap(kKasiyer) signs the cashier in in this
// process.
struct Ortam : DemoOturumu {
    std::shared_ptr<KayitliYaziciSistemi> yazicilar = std::make_shared<KayitliYaziciSistemi>();

    Ortam() {
        yazicilar->yaziciEkle(QStringLiteral("Fis"));
        yazicilar->varsayilaniAyarla(QStringLiteral("Fis"));
        yaziciSisteminiAyarla(yazicilar);
    }
    ~Ortam() { yaziciSisteminiAyarla(nullptr); }

    bool anahtar(const Json &ayar) {
        QString hata;
        return sunucu.anahtarlar().guncelle(ayar, &hata);
    }
};

} // namespace

class TstKasaTahsilatUctan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // At the sale screen: three parsley and one more scanned, F10, 100 in cash and Enter. One
    // request carries the sale under one id in body and header; the result shows 50,00 change,
    // the receipt is printed, and a digit typed on the result starts the next sale.
    void nakitSatis() {
        Ortam o;
        QVERIFY(o.sunucu.baslat(0));
        int satisIstegi = 0;
        connect(&o.sunucu, &demo::DemoSunucu::istekIslendi, this, [&](const QString &, const QString &yol) {
            if (yol.endsWith(u"/kasa/complete"))
                ++satisIstegi;
        });
        QVERIFY(o.girisYap(kKasiyer));
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *dizi = new QVBoxLayout(&pencere);
        dizi->setContentsMargins(0, 0, 0, 0);
        auto *ekran = new KasaSatisEkrani(o.k(), false, &pencere);
        dizi->addWidget(ekran);
        pencere.show();
        QApplication::setActiveWindow(&pencere);
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        KasaSatisDenetleyici *d = ekran->denetleyici();
        QVERIFY(QTest::qWaitFor([&] { return d->oturumYuklendi() && d->onbellek()->adet() > 100; }, 8000));

        QLineEdit *okuyucu = ekran->seritt()->alan();
        QTRY_VERIFY(okuyucu->hasFocus());
        QTest::keyClicks(okuyucu, QStringLiteral("3*") + kMaydanoz);
        QTest::keyClick(okuyucu, Qt::Key_Return);
        QTRY_COMPARE(miktar(d->sepet()), 3.0);
        QTest::keyClicks(okuyucu, kMaydanoz);
        QTest::keyClick(okuyucu, Qt::Key_Return);
        QTRY_COMPARE(miktar(d->sepet()), 4.0);
        QTest::qWait(400); // past the guard that keeps a scanner's Enter from opening payment

        QTest::keyClick(okuyucu, Qt::Key_F10);
        KasaOdemePenceresi *odeme = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                odeme = pencere.findChild<KasaOdemePenceresi *>();
                return odeme && odeme->isVisible();
            },
            8000));
        QCOMPARE(odeme->tutar(), 50.0);
        auto *alinan = odeme->findChild<DpxGirdi *>(QStringLiteral("kasa-alinan"));
        QVERIFY(alinan);
        QTRY_VERIFY(alinan->alan()->hasFocus());
        QTest::keyClicks(alinan->alan(), QStringLiteral("100"), Qt::NoModifier, 60);
        QTest::keyClick(alinan->alan(), Qt::Key_Return);

        QTRY_COMPARE(odeme->gorunum(), KasaOdemePenceresi::Gorunum::sonuc);
        auto *paraUstu = odeme->findChild<QLabel *>(QStringLiteral("kasa-para-ustu-tutari"));
        QVERIFY(paraUstu);
        QCOMPARE(paraUstu->text(), ksPara(50));
        QTRY_COMPARE(o.yazicilar->sayfaIsleri().size(), 1);
        QTRY_COMPARE(d->fisDurumu(), QStringLiteral("Fiş yazıcıya gönderildi."));
        QVERIFY(d->sepet().isEmpty());

        // One request; the server keeps its body under the id it came with.
        QCOMPARE(satisIstegi, 1);
        const Json islemler = o.sunucu.veri().belge(QStringLiteral("kasa/islemler"));
        QCOMPARE(islemler.size(), 1u);
        const QString id = QString::fromStdString(islemler.begin().key());
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                     .match(id)
                     .hasMatch(),
                 qPrintable(id));
        const Json govde = Json::parse(islemler.begin().value()["govde"].get<std::string>());
        QCOMPARE(govde["items"].size(), 1u);
        QCOMPARE(govde["items"][0]["quantity"].get<double>(), 4.0);
        QCOMPARE(govde["payments"],
                 Json::array({Json{{"type", "nakit"}, {"amount", 50.0}, {"received", 100.0}}}));
        QCOMPARE(govde["payment_method"], Json("nakit"));
        QCOMPARE(govde["expected_total"].get<double>(), 50.0);
        QCOMPARE(QString::fromStdString(satislar(o.sunucu)[0]["islem_id"].get<std::string>()), id);

        // A digit on the result closes the window and starts the next input.
        QWidget *sonuc = odeme->findChild<QWidget *>(QStringLiteral("kasa-odeme-sonuc"));
        QVERIFY(sonuc);
        QTRY_VERIFY(sonuc->hasFocus());
        QTest::keyClick(sonuc, Qt::Key_8);
        QTRY_VERIFY(!d->odemePenceresiAcik());
        QCOMPARE(d->okuyucu(), QStringLiteral("8"));
        QCOMPARE(okuyucu->text(), QStringLiteral("8"));
        QCOMPARE(d->akis()->asama(), KsAkisAsamasi::bos);
    }

    // Both replies to a sale are lost: the till sends once more after 2 s with the same id and
    // the sale stays unclear, with its basket shut. Killed and started again, the till finds the
    // sale on the server, says so and starts with an empty basket; the server holds one sale.
    void kayipYanitVeYenidenBaslatma() {
        Ortam o;
        QVERIFY(o.sunucu.baslat(0));
        QVERIFY(o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kasa/complete"}, {"kalan", 2}}));
        QList<qint64> satisZamanlari;
        QElapsedTimer saat;
        saat.start();
        connect(&o.sunucu, &demo::DemoSunucu::istekIslendi, this, [&](const QString &, const QString &yol) {
            if (yol.endsWith(u"/kasa/complete"))
                satisZamanlari << saat.elapsed();
        });

        const QString gunluk = o.gecici.yol() + QStringLiteral("/surucu.log");
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("TARVIX_API_URL"), o.sunucu.apiAdresi().toString());
        ortam.insert(QStringLiteral("TARVIX_SURUCU_TOKEN"), o.sunucu.oturumAc(kKasiyer));
        ortam.insert(QStringLiteral("TARVIX_SURUCU_GUNLUK"), gunluk);
        QProcess kasa;
        kasa.setProcessEnvironment(ortam);
        kasa.setProcessChannelMode(QProcess::ForwardedChannels);
        kasa.start(QCoreApplication::applicationFilePath(), {QStringLiteral("kasa_tahsilat_surucusu")});
        QVERIFY(kasa.waitForStarted(5000));
        QVERIFY(QTest::qWaitFor([&] { return gunlukOku(gunluk).contains(u"hazir"); }, 20000));

        // One resend, 2 s after the first send.
        QCOMPARE(satisZamanlari.size(), 2);
        QVERIFY2(satisZamanlari[1] - satisZamanlari[0] >= 1900,
                 qPrintable(QString::number(satisZamanlari[1])));
        const QStringList satirlar = gunlukOku(gunluk);
        QVERIFY(satirlar.contains(QStringLiteral("bildirim Önce sonucu belirsiz satışı sonuçlandırın|\"Aynı "
                                                 "işlemle tekrar dene\" ya da \"Bırak\"")));
        const QStringList belirsiz = satirlar.filter(QRegularExpression(QStringLiteral("^belirsiz ")));
        QCOMPARE(belirsiz.size(), 1);
        const QString id = belirsiz.first().mid(9);
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                     .match(id)
                     .hasMatch(),
                 qPrintable(id));

        // The open sale is on disk as it was sent.
        KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
        KasaYerel yerel(depo);
        const KasaOturumVerisi dosya = bekle(yerel.oturumOku(kFirma, kKasiyer));
        QVERIFY(dosya.belirsizSatis);
        QCOMPARE(dosya.belirsizSatis->islemId, id);
        const Json &govde = dosya.belirsizSatis->govde;
        QCOMPARE(QString::fromStdString(govde.value("islem_id", "")), id);
        QCOMPARE(govde["items"].size(), 1u);
        QCOMPARE(govde["items"][0]["quantity"].get<double>(), 4.0);
        QCOMPARE(govde["payments"],
                 Json::array({Json{{"type", "nakit"}, {"amount", 50.0}, {"received", 100.0}}}));
        QCOMPARE(govde["payment_method"], Json("nakit"));
        QCOMPARE(govde["expected_total"].get<double>(), 50.0);
        // The server wrote it once, under that id (it refuses a header that differs from the body).
        Json kayitli = satislar(o.sunucu);
        QCOMPARE(kayitli.size(), 1u);
        QCOMPARE(QString::fromStdString(kayitli[0]["islem_id"].get<std::string>()), id);

        ::kill(pid_t(kasa.processId()), SIGKILL);
        QVERIFY(QTest::qWaitFor([&] { return kasa.state() == QProcess::NotRunning; }, 5000));

        // Started again: the sale screen asks the server about the open sale.
        QVERIFY(o.girisYap(kKasiyer));
        QStringList bildirimler;
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *dizi = new QVBoxLayout(&pencere);
        auto *ekran = new KasaSatisEkrani(o.k(), false, &pencere);
        dizi->addWidget(ekran);
        ekran->denetleyici()->sorular().bildirim = [&bildirimler](QString b, QString a, bool) {
            bildirimler << b + QLatin1Char('|') + a;
        };
        pencere.show();
        KasaSatisDenetleyici *d = ekran->denetleyici();
        QVERIFY(QTest::qWaitFor(
            [&] {
                return bildirimler.contains(
                    QStringLiteral("Önceki satış sunucuda kayıtlıymış|Yeniden satılmadı; sepet temizlendi."));
            },
            10000));
        QVERIFY(d->sepet().isEmpty());
        QCOMPARE(d->akis()->asama(), KsAkisAsamasi::basarili);
        QTRY_VERIFY(!bekle(yerel.oturumOku(kFirma, kKasiyer)).belirsizSatis);
        QCOMPARE(satisZamanlari.size(), 2);
        QCOMPARE(satislar(o.sunucu).size(), 1u);
        // Its receipt, from the first answer kept on the server, is printed.
        QTRY_COMPARE(o.yazicilar->sayfaIsleri().size(), 1);
    }

    // "Bırak" on a sale the server never recorded opens the basket again. Paid again unchanged,
    // the sale goes out under its old id; with one quantity changed, under a new one.
    void birakilanSatis_data() {
        QTest::addColumn<bool>("degisti");
        QTest::newRow("aynı sepet") << false;
        QTest::newRow("miktar değişti") << true;
    }
    void birakilanSatis() {
        QFETCH(bool, degisti);
        Ortam o;
        QVERIFY(o.sunucu.baslat(0));
        QVERIFY(o.girisYap(kKasiyer));
        KasaSatisDenetleyici::Bagimliliklar b = KasaSatisDenetleyici::oturumdan(o.k());
        b.akisAyari.gecikme = 50ms;
        KasaSatisSorulari sorular;
        sorular.onay = &evet;
        KasaSatisDenetleyici d(b, sorular);
        d.baslat();
        QVERIFY(QTest::qWaitFor([&] { return d.oturumYuklendi() && d.onbellek()->adet() > 0; }, 8000));
        const std::optional<KasaUrun> maydanoz = d.onbellek()->urun(14);
        QVERIFY(maydanoz);
        KasaUrunEklemesi dort;
        dort.miktar = 4;
        d.urunEkle(*maydanoz, dort);
        QTRY_COMPARE(miktar(d.sepet()), 4.0);

        // The server answers 503 without writing, to the send and to its resend.
        QVERIFY(o.anahtar(Json{{"hata_durumu", 503}, {"yol_oneki", "/kasa/complete"}, {"kalan", 2}}));
        const QList<KasaOdeme> odemeler{KasaOdeme{.tip = KsOdemeTipi::nakit, .tutar = 50, .alinan = 100}};
        d.gonder(odemeler, 50);
        QTRY_VERIFY(d.akis()->gonderimSayisi() == 2 && d.akis()->asama() == KsAkisAsamasi::belirsiz &&
                    !d.akis()->sorguluyor());
        const QString eskiId = *d.akis()->islemId();

        d.belirsizBirak();
        QTRY_VERIFY(d.birakilanSatis());
        QCOMPARE(d.birakilanSatis()->islemId, eskiId);
        QCOMPARE(d.akis()->asama(), KsAkisAsamasi::bos);
        QVERIFY(!d.sepetKilitli());
        QCOMPARE(miktar(d.sepet()), 4.0);
        QCOMPARE(satislar(o.sunucu).size(), 0u);

        double toplam = 50;
        if (degisti) {
            d.miktarAyarla(d.sepet().satirlar.first().anahtar, 5);
            toplam = 62.5;
        }
        const QList<KasaOdeme> yeni{KasaOdeme{.tip = KsOdemeTipi::nakit, .tutar = toplam, .alinan = 100}};
        d.gonder(yeni, toplam);
        QTRY_COMPARE(d.akis()->asama(), KsAkisAsamasi::basarili);
        const Json kayitli = satislar(o.sunucu);
        QCOMPARE(kayitli.size(), 1u);
        const QString id = QString::fromStdString(kayitli[0]["islem_id"].get<std::string>());
        QCOMPARE(id == eskiId, !degisti);
        QVERIFY(!d.birakilanSatis());
        QVERIFY(d.sepet().isEmpty());
    }
};

} // namespace tst_kasa_tahsilat_uctan

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_tahsilat_uctan::TstKasaTahsilatUctan)
#include "tst_kasa_tahsilat_uctan.moc"
