// The stock movement dialog against the stand-in: checks before sending, the body, locations,
// and one movement whatever the user does after an open outcome (the same again, an edit, a
// restart).
#include "app/ekranlar/depo/depo_belirsiz_bandi.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/stok_hareketi_denetleyici.h"
#include "app/ekranlar/depo/stok_hareketi_penceresi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_otomatik.h"
#include "app/kit/dpx_secici.h"
#include "tests/destek/bekle.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"

#include <QLineEdit>
#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_stok_hareketi {

namespace {

using namespace std::chrono_literals;

struct HareketKayitlari {
    QStringList hatalar;
    QStringList bildirimler;
    QStringList sorular;
    int kapanma = 0;
};

QCoro::Task<bool> evet() {
    co_return true;
}

QCoro::Task<> kisaBekleme(std::chrono::milliseconds) {
    co_await QCoro::sleepFor(10ms);
}

struct HareketOrtami {
    DemoOturumu o{DemoOturumu::kucukDepoAyarlari()};
    HareketKayitlari kayit;

    bool kur(qint64 kullanici = 1) { return o.kur(kullanici); }

    std::unique_ptr<StokHareketiDenetleyici> denetleyici(std::optional<DepoKarti> kart = std::nullopt) {
        StokHareketiDenetleyici::Sorular s;
        s.hata = [this](const QString &b, const QString &, StokHareketiDenetleyici::Odak) {
            kayit.hatalar << b;
        };
        s.bildirim = [this](const QString &m, const QString &) {
            kayit.bildirimler << m;
        };
        s.kaydedildi = [this] {
            ++kayit.kapanma;
        };
        s.onay = [this](QString baslik, QString) {
            kayit.sorular << baslik;
            return evet();
        };
        auto d = std::make_unique<StokHareketiDenetleyici>(*o.oturum, std::move(kart), std::move(s));
        StokHareketiDenetleyici *p = d.get();
        p->akis().beklemeAyarla(kisaBekleme);
        if (!QTest::qWaitFor([p] { return !p->depolar().isEmpty() && p->lokasyonlarYuklendi(); }, 5000))
            return nullptr;
        return d;
    }

    DepoKarti kart(qint64 id) { return *bekle(depoIstemciProvider(*o.oturum).kartCoz(QString(), id)).kart; }
    qint64 toplam() { return bekle(depoIstemciProvider(*o.oturum).hareketler(HareketSorgusu())).toplam; }
    DepoHareketi son() {
        return bekle(depoIstemciProvider(*o.oturum).hareketler(HareketSorgusu())).items.first();
    }
    // A switch of "/_demo/ayar" for the next n requests under the path.
    void anahtar(const char *ad, Json deger, const char *yol, int n = 1) {
        QString hata;
        QVERIFY2(o.sunucu.anahtarlar().guncelle(Json{{ad, deger}, {"yol_oneki", yol}, {"kalan", n}}, &hata),
                 qPrintable(hata));
    }
    std::optional<BekleyenYazma> bekleyen() {
        auto dosya = depoBekleyenYazmalar(*o.oturum);
        return dosya ? dosya->al(StokHareketiDenetleyici::kAnahtar) : std::nullopt;
    }
};

} // namespace

class TstStokHareketi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gondermedenReddedilir_data() {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("neden");
        QTest::addColumn<QString>("hata");
        QTest::newRow("fire nedensiz") << "fire"
                                       << "2"
                                       << "   "
                                       << "Neden zorunlu";
        QTest::newRow("çıkış nedensiz") << "cikis"
                                        << "2"
                                        << ""
                                        << "Neden zorunlu";
        QTest::newRow("sıfır") << "giris"
                               << "0"
                               << ""
                               << "Geçersiz miktar";
        QTest::newRow("boş") << "giris"
                             << ""
                             << ""
                             << "Geçersiz miktar";
        QTest::newRow("yalnız virgül") << "giris"
                                       << ","
                                       << ""
                                       << "Geçersiz miktar";
        QTest::newRow("iki nokta") << "giris"
                                   << "1.2.3"
                                   << ""
                                   << "Geçersiz miktar";
    }
    void gondermedenReddedilir() {
        QFETCH(QString, tip);
        QFETCH(QString, miktar);
        QFETCH(QString, neden);
        HareketOrtami o;
        QVERIFY(o.kur());
        auto d = o.denetleyici(o.kart(101));
        QVERIFY(d);
        const qint64 once = o.toplam();
        d->tipSec(tip);
        d->metinleriAyarla({.miktar = miktar, .cikisNedeni = neden});
        QVERIFY(bekle(d->kaydet()));
        QTEST(o.kayit.hatalar.value(0), "hata");
        QCOMPARE(o.toplam(), once);
    }

    void govdeVeKayit() {
        HareketOrtami o;
        QVERIFY(o.kur());
        auto d = o.denetleyici(o.kart(102));
        QVERIFY(d);
        d->tipSec(QStringLiteral("giris"));
        d->projeSec(1);
        d->metinleriAyarla({.miktar = QStringLiteral("1.234,5"), .kimeVerildi = QStringLiteral("X")});
        const Json govde = d->govde(1234.5);
        QCOMPARE(govde["miktar"], Json("1234.5"));
        QCOMPARE(govde["neden"], Json(""));
        QCOMPARE(govde["proje_id"], Json(""));
        QCOMPARE(govde["kime_verildi"], Json(""));
        QCOMPARE(govde["depo_id"], Json(1));
        QVERIFY(bekle(d->kaydet()));
        QCOMPARE(o.kayit.kapanma, 1);
        QCOMPARE(o.kayit.bildirimler, QStringList{QStringLiteral("Hareket kaydedildi.")});
        QCOMPARE(o.son().miktar, 1234.5);
        QCOMPARE(o.son().kartAd, o.kart(102).ad);
    }

    // A card with a stored location opens on it, unticked; choosing one for a card without
    // a location ticks the box; another warehouse clears the choice.
    void lokasyonlar() {
        HareketOrtami o;
        QVERIFY(o.kur());
        auto d = o.denetleyici(o.kart(101));
        QVERIFY(d);
        QTRY_VERIFY(d->kartLokasyonu() > 0);
        QTRY_COMPARE(d->secilenLokasyon(), std::optional<qint64>(d->kartLokasyonu()));
        QVERIFY(!d->lokasyonKarta());
        QCOMPARE(d->onayEtiketi(), QStringLiteral("Ürünün lokasyonu olarak kaydet"));
        const qint64 baska = d->sunulanLokasyonlar().last().id;
        QVERIFY(baska != d->kartLokasyonu());
        d->lokasyonSec(baska);
        QCOMPARE(d->onayEtiketi(), QStringLiteral("Ürünün lokasyonunu bununla değiştir"));
        QVERIFY(!d->lokasyonKarta());

        auto yeni = o.denetleyici(o.kart(102));
        QTRY_COMPARE(yeni->kartLokasyonu(), 0);
        yeni->lokasyonSec(yeni->sunulanLokasyonlar().first().id);
        QVERIFY(yeni->lokasyonKarta());
        QCOMPARE(yeni->govde(1)["lokasyon_karta"], Json("1"));
        yeni->depoSec(4);
        QCOMPARE(yeni->secilenLokasyon(), std::nullopt);
        QVERIFY(!yeni->lokasyonKarta());
        QVERIFY(yeni->sunulanLokasyonlar().isEmpty()); // the fourth warehouse has none
        QCOMPARE(yeni->govde(1)["lokasyon_id"], Json(""));
    }

    // The server records the movement and the answer goes wrong, the automatic resend too, and
    // the read-back cannot be asked: the dialog is left open with the uncertain text, the pending
    // record on disk, and whatever the user does next the stand-in holds the movement once.
    void belirsizdeTekHareket_data() {
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QString>("adim");
        for (const char *hata : {"yaz_ve_dusur", "yaz_ve_hata", "yaz_ve_yarim_kes", "yaz_ve_bozuk_govde"})
            for (const char *adim : {"ayni", "duzenle", "yeniden_baslat"})
                QTest::addRow("%s %s", hata, adim) << QString::fromLatin1(hata) << QString::fromLatin1(adim);
    }
    void belirsizdeTekHareket() {
        QFETCH(QString, hata);
        QFETCH(QString, adim);
        HareketOrtami o;
        QVERIFY(o.kur());
        auto d = o.denetleyici(o.kart(103));
        QVERIFY(d);
        d->tipSec(QStringLiteral("cikis"));
        d->metinleriAyarla({.miktar = QStringLiteral("2"), .cikisNedeni = QStringLiteral("Ofis")});
        const qint64 once = o.toplam();
        const double stok = o.kart(103).mevcutMiktar;
        o.anahtar(hata.toLatin1().constData(), hata == u"yaz_ve_hata" ? Json(503) : Json(true),
                  "/depo/hareket", 2);
        o.anahtar("hata_durumu", 503, "/depo/hareketler", 1);
        QVERIFY(bekle(d->kaydet()));
        QVERIFY(d->belirsiz());
        QCOMPARE(o.kayit.kapanma, 0);
        QVERIFY(o.kayit.hatalar.isEmpty()); // no failure heading over an open outcome
        QVERIFY(d->belirsizMetni().contains(QStringLiteral("son hareketlerden")));
        QCOMPARE(d->metinler().cikisNedeni, QStringLiteral("Ofis"));
        const std::optional<BekleyenYazma> kayit = o.bekleyen();
        QVERIFY(kayit);
        QCOMPARE(kayit->kimlik, d->islemId());
        QCOMPARE(o.toplam(), once + 1);

        if (adim == u"ayni") {
            QVERIFY(bekle(d->yenidenGonder()));
            QCOMPARE(o.kayit.kapanma, 1);
        } else if (adim == u"duzenle") {
            // An edited text: the read-back finds the earlier movement, nothing else is sent.
            d->metinleriAyarla({.miktar = QStringLiteral("2"),
                                .cikisNedeni = QStringLiteral("Ofis"),
                                .aciklama = QStringLiteral("bir kelime")});
            QVERIFY(bekle(d->kaydet()));
            QVERIFY(o.kayit.sorular.isEmpty());
            QCOMPARE(o.kayit.kapanma, 1);
        } else {
            // The dialog goes as in a crash; the next one takes the movement up and reads it back.
            d.reset();
            auto yeni = o.denetleyici(o.kart(103));
            QVERIFY(yeni);
            QTRY_VERIFY(!yeni->mesgul() && !yeni->belirsiz());
            QCOMPARE(o.kayit.bildirimler.value(0), QStringLiteral("Önceki hareket sonuçlandı"));
            QCOMPARE(o.kayit.kapanma, 0);
        }
        QCOMPARE(o.toplam(), once + 1);
        QCOMPARE(o.kart(103).mevcutMiktar, stok - 2);
        QVERIFY(!o.bekleyen());
    }

    // A refusal before anything was written (a 503 saying so) is a plain failure; an edit while
    // an outcome is open and not found on the server asks first, then sends the edited one alone.
    void kesinRetVeBulunamayanDuzenleme() {
        HareketOrtami o;
        QVERIFY(o.kur());
        auto d = o.denetleyici(o.kart(104));
        QVERIFY(d);
        d->metinleriAyarla({.miktar = QStringLiteral("3")});
        const qint64 once = o.toplam();
        o.anahtar("hata_durumu", 503, "/depo/hareket", 1);
        QVERIFY(bekle(d->kaydet()));
        QVERIFY(!d->belirsiz());
        QCOMPARE(o.kayit.hatalar.size(), 1);
        QVERIFY(!o.bekleyen());
        QCOMPARE(o.toplam(), once);

        // A movement the server refuses (more than the stock) whose answer is lost twice: open,
        // and the read-back finds nothing. The edited one goes only after the question.
        d->tipSec(QStringLiteral("cikis"));
        d->metinleriAyarla({.miktar = QStringLiteral("99999"), .cikisNedeni = QStringLiteral("Ofis")});
        o.anahtar("yaz_ve_dusur", true, "/depo/hareket", 2);
        QVERIFY(bekle(d->kaydet()));
        QVERIFY(d->belirsiz());
        QVERIFY(o.bekleyen());
        d->metinleriAyarla({.miktar = QStringLiteral("1"), .cikisNedeni = QStringLiteral("Ofis")});
        QVERIFY(bekle(d->kaydet()));
        QCOMPARE(o.kayit.sorular, QStringList{QStringLiteral("Önceki hareket kaydedilmiş olabilir")});
        QCOMPARE(o.kayit.kapanma, 1);
        QCOMPARE(o.toplam(), once + 1);
        QCOMPARE(o.son().miktar, 1.0);
        QVERIFY(!o.bekleyen());
    }

    void kapatma_data() {
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("dugme");
        QTest::newRow("boş, ×") << QString() << QStringLiteral("kapat");
        QTest::newRow("boş, Vazgeç") << QString() << QStringLiteral("vazgec");
        QTest::newRow("yazılı, ×") << QStringLiteral("7") << QStringLiteral("kapat");
        QTest::newRow("yazılı, Vazgeç") << QStringLiteral("7") << QStringLiteral("vazgec");
        QTest::newRow("boş, Esc") << QString() << QStringLiteral("esc");
        QTest::newRow("yazılı, Esc") << QStringLiteral("7") << QStringLiteral("esc");
    }
    // The window as the screens open it: untouched it closes at once; with a typed quantity it
    // asks, keeps the input on "Vazgeç" and goes, moving no stock, once the user agrees. Esc is
    // one of its ways out like the others.
    void kapatma() {
        QFETCH(QString, miktar);
        QFETCH(QString, dugme);
        HareketOrtami o;
        QVERIFY(o.kur());
        const qint64 once = o.toplam();
        QWidget ekran;
        ekran.resize(1100, 760);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        std::optional<bool> sonuc;
        auto ac = [](QWidget *b, Kapsayici *k, DepoKarti kart, std::optional<bool> *s) -> QCoro::Task<> {
            *s = co_await stokHareketiPenceresi(b, *k, std::move(kart));
        };
        ac(&ekran, o.o.oturum.get(), o.kart(102), &sonuc);
        StokHareketiGovdesi *govde = nullptr;
        QTRY_VERIFY((govde = ekran.findChild<StokHareketiGovdesi *>()) && govde->isVisible());
        QTRY_VERIFY(govde->denetleyici().lokasyonlarYuklendi() && !govde->denetleyici().depolar().isEmpty());
        QPointer<StokHareketiGovdesi> g = govde;
        if (!miktar.isEmpty())
            QTest::keyClicks(govde->miktar()->alan(), miktar);
        QWidget *pencere = govde->parentWidget();
        while (pencere && !pencere->findChild<QWidget *>(QStringLiteral("birincil")))
            pencere = pencere->parentWidget();
        QVERIFY(pencere);
        const auto kapat = [&] {
            if (dugme == u"esc")
                QTest::keyClick(govde->miktar()->alan(), Qt::Key_Escape);
            else
                QVERIFY(tiklandi(pencere->findChild<QWidget *>(dugme)));
        };
        if (miktar.isEmpty()) {
            kapat();
            QTRY_VERIFY(sonuc.has_value());
            QCOMPARE(*sonuc, false);
            QVERIFY(!gorunenSoru(&ekran));
            return;
        }
        const QString hata = ayrilmaSorusunuDene(
            &ekran, kapat,
            [&] { return g && g->isVisible() && !sonuc && govde->miktar()->alan()->text() == miktar; },
            [&] { return sonuc.has_value(); });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QCOMPARE(*sonuc, false);
        QCOMPARE(o.toplam(), once);
    }

    // An open suggestion list of the product field takes Esc first and only closes; the next Esc
    // is the window's, which closes an untouched window.
    void escOnceOnerileri() {
        HareketOrtami o;
        QVERIFY(o.kur());
        const QString ad = o.kart(102).ad;
        QWidget ekran;
        ekran.resize(1100, 760);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        std::optional<bool> sonuc;
        auto ac = [](QWidget *b, Kapsayici *k, std::optional<bool> *s) -> QCoro::Task<> {
            *s = co_await stokHareketiPenceresi(b, *k, std::nullopt);
        };
        ac(&ekran, o.o.oturum.get(), &sonuc);
        StokHareketiGovdesi *govde = nullptr;
        QTRY_VERIFY((govde = ekran.findChild<StokHareketiGovdesi *>()) && govde->isVisible());
        auto *urun = govde->findChild<DpxOtomatikTaban *>();
        QVERIFY(urun);
        urun->girdi()->alan()->setFocus();
        QTest::keyClicks(urun->girdi()->alan(), ad.left(4));
        QTRY_VERIFY(urun->listeAcik() && urun->satirSayisi() > 0);
        QTest::keyClick(urun->girdi()->alan(), Qt::Key_Escape);
        QTRY_VERIFY(!urun->listeAcik());
        QTest::qWait(50);
        QVERIFY(!sonuc && govde->isVisible() && !gorunenSoru(&ekran));
        QTest::keyClick(urun->girdi()->alan(), Qt::Key_Escape);
        QTRY_VERIFY(sonuc.has_value());
        QCOMPARE(*sonuc, false);
    }

    // A refusal that names its field (more out than in stock) stands under that field in the
    // window, which stays with the input; no alert box over it, and the next send takes it away.
    void retAlanaDuser() {
        HareketOrtami o;
        QVERIFY(o.kur());
        const qint64 once = o.toplam();
        QWidget ekran;
        ekran.resize(1100, 760);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        std::optional<bool> sonuc;
        auto ac = [](QWidget *b, Kapsayici *k, DepoKarti kart, std::optional<bool> *s) -> QCoro::Task<> {
            *s = co_await stokHareketiPenceresi(b, *k, std::move(kart));
        };
        ac(&ekran, o.o.oturum.get(), o.kart(104), &sonuc);
        StokHareketiGovdesi *govde = nullptr;
        QTRY_VERIFY((govde = ekran.findChild<StokHareketiGovdesi *>()) && govde->isVisible());
        QTRY_VERIFY(govde->denetleyici().lokasyonlarYuklendi() && !govde->denetleyici().depolar().isEmpty());
        govde->denetleyici().tipSec(QStringLiteral("cikis"));
        QTest::keyClicks(govde->miktar()->alan(), QStringLiteral("99999"));
        QTest::keyClicks(govde->cikisNedeni()->alan(), QStringLiteral("Ofis"));
        DpxFormPenceresi *pencere = nullptr;
        for (QWidget *w = govde; w && !pencere; w = w->parentWidget())
            pencere = qobject_cast<DpxFormPenceresi *>(w);
        QVERIFY(pencere);
        Q_EMIT pencere->kaydetIstendi();
        QTRY_VERIFY(pencere->alanHatasi(QStringLiteral("miktar")).has_value());
        QVERIFY(pencere->alanHatasi(QStringLiteral("miktar"))
                    ->startsWith(QStringLiteral("Depoda yeterli stok yok")));
        QTRY_VERIFY(!govde->denetleyici().mesgul());
        QVERIFY(!ekran.findChild<QWidget *>(QStringLiteral("dpxUyariKutusu")));
        QVERIFY(!sonuc && govde->isVisible());
        QCOMPARE(govde->miktar()->alan()->text(), QStringLiteral("99999"));
        QCOMPARE(o.toplam(), once);
        govde->miktar()->alan()->clear();
        QTest::keyClicks(govde->miktar()->alan(), QStringLiteral("1"));
        Q_EMIT pencere->kaydetIstendi();
        QTRY_VERIFY(sonuc.has_value());
        QCOMPARE(*sonuc, true);
        QCOMPARE(o.toplam(), once + 1);
    }

    // The band on screen: shown with the open outcome, its "Kaydedilmiş" settles and closes.
    void bantEkranda() {
        HareketOrtami o;
        QVERIFY(o.kur());
        QWidget pencere;
        pencere.resize(500, 760);
        auto *govde = new StokHareketiGovdesi(*o.o.oturum, o.kart(102), &pencere);
        govde->resize(480, 740);
        govde->denetleyici().akis().beklemeAyarla(kisaBekleme);
        pencere.show();
        QTRY_VERIFY(govde->denetleyici().lokasyonlarYuklendi() && !govde->denetleyici().depolar().isEmpty());
        QVERIFY(!govde->belirsizBandi()->isVisible());
        QTest::keyClicks(govde->miktar()->alan(), QStringLiteral("7"));
        o.anahtar("yaz_ve_hata", 503, "/depo/hareket", 2);
        o.anahtar("hata_durumu", 503, "/depo/hareketler", 1);
        QVERIFY(bekle(govde->denetleyici().kaydet()));
        QVERIFY(govde->belirsizBandi()->isVisible());
        QVERIFY(govde->belirsizBandi()->metin().contains(QStringLiteral("son hareketlerden")));
        QVERIFY(o.bekleyen());
        QVERIFY(tiklandi(govde->belirsizBandi()->kaydedilmisDugmesi()));
        QTRY_VERIFY(!govde->denetleyici().belirsiz());
        QVERIFY(!o.bekleyen());
    }

    // While the earlier movement is open the fields take no edit, so the band's resend never
    // sends something else than what the user sees; once it is settled they take input again.
    // The server stores the movement and the answer is lost twice, the read-back cannot tell.
    // "sonraki": the dialog goes as in a crash and the next one takes the movement up.
    void belirsizkenAlanlarKilitli_data() {
        QTest::addColumn<QString>("yol");
        QTest::newRow("Kaydedilmemiş, aynı işlemle yeniden") << QStringLiteral("yeniden");
        QTest::newRow("Kaydedilmiş") << QStringLiteral("kaydedilmis");
        QTest::newRow("sonraki pencerede yeniden") << QStringLiteral("sonraki");
    }
    void belirsizkenAlanlarKilitli() {
        QFETCH(QString, yol);
        HareketOrtami o;
        QVERIFY(o.kur());
        QWidget pencere;
        pencere.resize(500, 760);
        pencere.show();
        const auto ac = [&o, &pencere] {
            auto *g = new StokHareketiGovdesi(*o.o.oturum, o.kart(102), &pencere);
            g->resize(480, 740);
            g->denetleyici().akis().beklemeAyarla(kisaBekleme);
            g->show();
            return g;
        };
        StokHareketiGovdesi *govde = ac();
        QTRY_VERIFY(govde->denetleyici().lokasyonlarYuklendi() && !govde->denetleyici().depolar().isEmpty());
        QVERIFY(govde->miktar()->alan()->isEnabled());
        QTest::keyClicks(govde->miktar()->alan(), QStringLiteral("7"));
        const qint64 once = o.toplam();
        const double stok = o.kart(102).mevcutMiktar;
        o.anahtar("yaz_ve_dusur", true, "/depo/hareket", 2);
        o.anahtar("hata_durumu", 503, "/depo/hareketler", 1);
        QVERIFY(bekle(govde->denetleyici().kaydet()));
        if (yol == u"sonraki") {
            delete govde;
            o.anahtar("hata_durumu", 503, "/depo/hareketler", 1);
            govde = ac();
            QTRY_VERIFY(govde->denetleyici().oncekiOturumdan() && !govde->denetleyici().mesgul());
        }
        QVERIFY(govde->denetleyici().belirsiz());
        QVERIFY(govde->belirsizBandi()->isVisible());
        const QString miktar = govde->miktar()->metin();
        QVERIFY(!govde->miktar()->alan()->isEnabled());
        QVERIFY(!govde->aciklama()->alan()->isEnabled());
        QTest::keyClicks(govde->miktar()->alan(), QStringLiteral("5"));
        QCOMPARE(govde->miktar()->metin(), miktar);
        QCOMPARE(govde->denetleyici().metinler().miktar, miktar);

        DepoBelirsizBandi *bant = govde->belirsizBandi();
        QVERIFY(tiklandi(yol == u"kaydedilmis" ? bant->kaydedilmisDugmesi() : bant->yenidenGonderDugmesi()));
        QTRY_VERIFY(!govde->denetleyici().belirsiz() && !govde->denetleyici().mesgul());
        QCOMPARE(o.toplam(), once + 1);
        QCOMPARE(o.son().miktar, 7.0);
        QCOMPARE(o.kart(102).mevcutMiktar, stok + 7);
        QVERIFY(!o.bekleyen());
        // Settled: the fields take input again (the dialog that stays open is the next one's).
        QVERIFY(govde->miktar()->alan()->isEnabled());
        QVERIFY(govde->aciklama()->alan()->isEnabled());
        if (yol == u"sonraki") {
            QTest::keyClicks(govde->miktar()->alan(), QStringLiteral("3"));
            QCOMPARE(govde->denetleyici().metinler().miktar, QStringLiteral("3"));
        }
    }

    void yeniProjeSecilir() {
        HareketOrtami o;
        QVERIFY(o.kur());
        StokHareketiDenetleyici::Sorular s;
        s.hata = [](const QString &, const QString &, StokHareketiDenetleyici::Odak) {
        };
        s.bildirim = [](const QString &, const QString &) {
        };
        s.kaydedildi = [] {
        };
        s.projeAdi = []() -> QCoro::Task<std::optional<QString>> {
            co_return QStringLiteral("Depo Rafları");
        };
        StokHareketiDenetleyici d(*o.o.oturum, std::nullopt, std::move(s));
        QTRY_VERIFY(!d.depolar().isEmpty());
        QVERIFY(bekle(d.yeniProje()));
        QVERIFY(d.secilenProje());
        QCOMPARE(d.projeler().last().ad, QStringLiteral("Depo Rafları"));
    }

    // The body on screen: the type buttons switch the reason fields, the location check box
    // shows with a chosen location.
    void govdeEkranda() {
        HareketOrtami o;
        QVERIFY(o.kur());
        QWidget pencere;
        pencere.resize(500, 700);
        auto *govde = new StokHareketiGovdesi(*o.o.oturum, o.kart(102), &pencere);
        govde->resize(480, 680);
        pencere.show();
        QTRY_VERIFY(govde->denetleyici().lokasyonlarYuklendi() && !govde->denetleyici().depolar().isEmpty());
        QVERIFY(govde->girisNedeni()->isVisible());
        QVERIFY(!govde->cikisAlanlari()->isVisible());
        auto *fire = govde->findChild<QWidget *>(QStringLiteral("tip_fire"));
        QVERIFY(fire);
        QTest::mouseClick(fire, Qt::LeftButton);
        QCOMPARE(govde->denetleyici().tip(), QStringLiteral("fire"));
        QVERIFY(govde->cikisAlanlari()->isVisible());
        QVERIFY(!govde->lokasyonOnayi()->isVisible());
        QTRY_COMPARE(govde->denetleyici().kartLokasyonu(), 0);
        govde->denetleyici().lokasyonSec(govde->denetleyici().sunulanLokasyonlar().first().id);
        QVERIFY(govde->lokasyonOnayi()->isVisible());
        QVERIFY(govde->lokasyonOnayi()->deger());
        QTest::keyClicks(govde->miktar()->alan(), QStringLiteral("1,5"));
        QCOMPARE(govde->denetleyici().metinler().miktar, QStringLiteral("1,5"));
    }

    // Choosing the product, the type and a location leaves the body as tall as it was, so the
    // box stays where it is and its "Kaydet" under the pointer.
    void govdeBoyuSabit() {
        HareketOrtami o;
        QVERIFY(o.kur());
        QWidget pencere;
        pencere.resize(500, 760);
        auto *govde = new StokHareketiGovdesi(*o.o.oturum, std::nullopt, &pencere);
        pencere.show();
        QTRY_VERIFY(!govde->denetleyici().depolar().isEmpty());
        const int boy = govde->sizeHint().height();
        StokHareketiDenetleyici &d = govde->denetleyici();
        d.kartSec(o.kart(102));
        QTRY_VERIFY(d.lokasyonlarYuklendi());
        QCOMPARE(govde->sizeHint().height(), boy);
        d.tipSec(QStringLiteral("cikis"));
        QCOMPARE(govde->sizeHint().height(), boy);
        if (!d.sunulanLokasyonlar().isEmpty())
            d.lokasyonSec(d.sunulanLokasyonlar().first().id);
        QCOMPARE(govde->sizeHint().height(), boy);
        d.tipSec(QStringLiteral("giris"));
        QCOMPARE(govde->sizeHint().height(), boy);
    }
};

} // namespace tst_stok_hareketi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_stok_hareketi::TstStokHareketi)
#include "tst_stok_hareketi.moc"
