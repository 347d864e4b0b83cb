/*
 * Drives the optional update card and the mandatory update screen through a real gate, then
 * inspects their child widgets by object name. Ortam owns the container and hands the gate a
 * scripted check and install. The widgets are built from the same container, so a change made
 * through the gate must show up in them. The first check has to be waited for; after kur() the
 * tests look at the widgets at once.
 */
#include "app/guncelleme/guncelleme_ekranlari.h"
#include "app/guncelleme/guncelleme_kapisi.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_dugme.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QLabel>
#include <QtTest>

using namespace tarvix;

namespace tst_guncelleme_ekranlari {

namespace {

// Builds an optional offer: zorunlu is left at its default. The digest is filler of 64 characters,
// since no file is ever hashed here. A size of 0 stands for an unknown size.
GuncellemeBilgisi teklif(const QString &adres, qint64 boyut, const QString &notlar) {
    GuncellemeBilgisi b;
    b.guncellemeVar = true;
    b.surum = QStringLiteral("0.9.0");
    b.indirmeAdresi = adres;
    b.ozet = QString(64, u'A');
    b.dosyaBoyutu = boyut;
    b.notlar = notlar;
    return b;
}

// A gate brought into a state through its own operations, with a service the test scripts.
struct Ortam {
    // Must be declared before kapi, whose initialiser uses it: members are initialised in the
    // order of their declaration.
    Kapsayici kapsayici;
    GuncellemeKapisi &kapi = kapsayici.al<GuncellemeKapisi>();
    std::optional<QString> kurulumHatasi;
    QList<GuncellemeIlerleme> raporlar;
    // Read each time a check runs, so a test can change what the next check finds while the
    // widgets are already on screen.
    GuncellemeBilgisi cevap;

    // A static coroutine with a pointer parameter: the pointer is copied into the coroutine frame,
    // while the captures of a lambda coroutine would live only as long as the lambda object. The
    // Ortam itself must still outlive the task.
    static QCoro::Task<GuncellemeBilgisi> denetle(Ortam *o) { co_return o->cevap; }
    // Sends all the scripted reports first and then throws or returns. Nothing in it waits, which
    // lets the tests read the result right after kapi.kur().
    static QCoro::Task<> kur(Ortam *o, GuncellemeKapisi::IlerlemeBildirimi ilerleme) {
        for (const GuncellemeIlerleme &r : o->raporlar)
            ilerleme(r);
        if (o->kurulumHatasi)
            throw GuncellemeHatasi(*o->kurulumHatasi);
        co_return;
    }
    // Both functions are set before the first check, which needs the checker. The task of that
    // check is not awaited here, so tests wait for guncellemeVar with QTRY_VERIFY. The lambdas
    // hold this, so an Ortam must not be copied or moved.
    explicit Ortam(const GuncellemeBilgisi &bilgi) : cevap(bilgi) {
        kapi.denetleyiciAyarla([this] { return denetle(this); });
        kapi.kurucuAyarla([this](GuncellemeBilgisi, GuncellemeKapisi::IlerlemeBildirimi i) {
            return kur(this, std::move(i));
        });
        kapi.denetle();
    }
};

// Searches the whole tree below w and gives null if no child has that type and name. Tests use the
// null as the sign that a part is not shown.
template <class T> T *bul(QWidget *w, const char *ad) {
    return w->findChild<T *>(QString::fromLatin1(ad));
}

// A missing button gives an empty string, the same value the dugme column uses for "no buttons",
// so one comparison covers both cases.
QString dpxEtiketi(QWidget *w, const char *ad) {
    auto *d = bul<DpxDugme>(w, ad);
    return d ? d->etiket() : QString();
}

} // namespace

class TstGuncellemeEkranlari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kartDurumlari_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("dugme"); // empty: no buttons
        QTest::addColumn<bool>("notlar");
        QTest::addColumn<QString>("ilerleme");
        QTest::addColumn<bool>("hata");
        QTest::newRow("teklif") << "teklif"
                                << "Güncelle" << true << "" << false;
        // The figures follow from the report sent in kartDurumlari(): the fraction 0.25 gives %25,
        // 524288 / 1048576 gives 0,5 MB and 2 * 1048576 bytes give 2,0 MB.
        QTest::newRow("indiriliyor") << "indiriliyor"
                                     << "" << false << "İndiriliyor  %25  ·  0,5 MB / 2,0 MB" << false;
        QTest::newRow("doğrulanıyor") << "dogrulaniyor"
                                      << "" << false << "Dosya doğrulanıyor…" << false;
        QTest::newRow("hata") << "hata"
                              << "Tekrar dene" << false << "" << true;
    }
    // The card is built while the gate still holds the plain offer, and only then is the gate
    // moved to the state of the row. This checks that a living card follows the gate: widgets of
    // the earlier state must already be out of the tree when they are looked up.
    void kartDurumlari() {
        QFETCH(QString, durum);
        QFETCH(QString, dugme);
        QFETCH(bool, notlar);
        QFETCH(QString, ilerleme);
        QFETCH(bool, hata);
        Ortam o(teklif(QStringLiteral("https://api.tarvix.com.tr/a.tar.gz"), 2 * 1048576,
                       QStringLiteral("Hızlı kasa")));
        QTRY_VERIFY(o.kapi.durum().bilgi.guncellemeVar);
        GuncellemeHazirKarti kart(o.kapsayici);
        kart.resize(480, 120);
        kart.show();
        if (durum == u"indiriliyor") {
            // The stage is set and cleared again before kur(), so the text and figures checked
            // below come from the install's own report.
            o.kapi.asamaAyarla(GuncellemeAsamasi::indiriliyor);
            o.raporlar = {{GuncellemeAsamasi::indiriliyor, 0.25, 524288, 2 * 1048576}};
            o.kapi.asamaAyarla(std::nullopt);
            o.kurulumHatasi.reset();
            // The install reports and then "ends the program": the stage stays.
            o.kapi.kur();
        } else if (durum == u"dogrulaniyor") {
            o.raporlar = {{GuncellemeAsamasi::dogrulaniyor, 1.0, 0, 0}};
            o.kapi.kur();
        } else if (durum == u"hata") {
            // The scripted install throws this text as a GuncellemeHatasi. The gate turns it into
            // its hata state, which brings hataMetni and the retry label.
            o.kurulumHatasi =
                QStringLiteral("İndirme başarısız: internet bağlantınızı denetleyip tekrar deneyin.");
            o.kapi.kur();
        }
        QCOMPARE(bul<QLabel>(&kart, "baslik")->text(), QStringLiteral("Yeni sürüm hazır"));
        QCOMPARE(bul<QLabel>(&kart, "surumSatiri")->text(),
                 QStringLiteral("Tarvix 0.9.0  ·  2,0 MB  (şu an 0.8.3)"));
        QCOMPARE(dpxEtiketi(&kart, "guncelleDugmesi"), dugme);
        // The two buttons come and go together: "Sonra" is expected exactly when the row names an
        // update button.
        QCOMPARE(bul<DpxDugme>(&kart, "sonraDugmesi") != nullptr, !dugme.isEmpty());
        QCOMPARE(bul<QWidget>(&kart, "notlar") != nullptr, notlar);
        auto *gosterge = bul<GuncellemeIlerlemesi>(&kart, "ilerleme");
        QCOMPARE(gosterge ? gosterge->metin() : QString(), ilerleme);
        QCOMPARE(bul<QWidget>(&kart, "hataMetni") != nullptr, hata);
        // Every part has room: the card's height follows its content.
        QVERIFY(kart.heightForWidth(480) >= kart.findChild<QWidget *>()->minimumSizeHint().height());
    }

    void tarayiciBaglantisi_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("var");
        QTest::newRow("izinli https") << "https://api.tarvix.com.tr/a.tar.gz" << true;
        QTest::newRow("yerel http") << "http://127.0.0.1:9/a.tar.gz" << false;
    }
    // After a failure the browser is offered only for an address it may open.
    void tarayiciBaglantisi() {
        QFETCH(QString, adres);
        QFETCH(bool, var);
        Ortam o(teklif(adres, 0, QString()));
        // The wording does not matter here, only that the install fails and leaves hata set.
        o.kurulumHatasi = QStringLiteral("x");
        QTRY_VERIFY(o.kapi.durum().bilgi.guncellemeVar);
        o.kapi.kur();
        QVERIFY(o.kapi.durum().hata);
        GuncellemeHazirKarti kart(o.kapsayici);
        QCOMPARE(bul<DpxBaglanti>(&kart, "tarayiciBaglantisi") != nullptr, var);
        // The demand names no version, so it applies to the offer already known and keeps its
        // address. The mandatory screen can then be checked against the same expectation as the
        // card.
        o.kapi.guncellemeGerekliBildir(Json{{"guncelleme_gerekli", true}});
        ZorunluGuncellemeEkrani ekran(o.kapsayici);
        QCOMPARE(bul<GenisDugme>(&ekran, "tarayiciDugmesi") != nullptr, var);
        // The retry label shows that the failure outlived the change to mandatory; with no failure
        // the button reads as in zorunluEkran().
        QCOMPARE(bul<GenisDugme>(&ekran, "guncelleDugmesi")->etiket(), QStringLiteral("Tekrar dene"));
    }

    // Clicks the real button, so the way from card to gate is covered: ertelendi must be set by
    // the time mouseClick() returns. The version label is read after that, so the card must keep
    // its children when the update is put off.
    void sonraKartiGizler() {
        Ortam o(teklif(QStringLiteral("https://api.tarvix.com.tr/a.tar.gz"), 0, QString()));
        QTRY_VERIFY(o.kapi.durum().bilgi.guncellemeVar);
        GuncellemeHazirKarti kart(o.kapsayici);
        kart.show();
        QTest::mouseClick(bul<DpxDugme>(&kart, "sonraDugmesi"), Qt::LeftButton);
        QVERIFY(o.kapi.durum().ertelendi);
        // No size: the line leaves it out.
        QCOMPARE(bul<QLabel>(&kart, "surumSatiri")->text(), QStringLiteral("Tarvix 0.9.0  (şu an 0.8.3)"));
    }

    // A mandatory update known only from a 426: no size column, no notes, and the install
    // button; the check that follows brings what was missing.
    void zorunluEkran() {
        Ortam o(GuncellemeBilgisi{});
        o.kapi.guncellemeGerekliBildir(Json{{"guncelleme_gerekli", true}, {"version", "0.9.0"}});
        ZorunluGuncellemeEkrani ekran(o.kapsayici);
        ekran.resize(1100, 700);
        ekran.show();
        QCOMPARE(bul<QLabel>(&ekran, "baslik")->text(), QStringLiteral("Yeni sürüm gerekli"));
        QVERIFY(!bul<QWidget>(&ekran, "indirmeSutunu"));
        QVERIFY(!bul<QWidget>(&ekran, "notKutusu"));
        QCOMPARE(bul<GenisDugme>(&ekran, "guncelleDugmesi")->etiket(),
                 QStringLiteral("Güncelle ve yeniden başlat"));

        // Changes only what the next check will find. The gate still has no digest until denetle()
        // runs, which the next check of ozet confirms.
        o.cevap = teklif(QStringLiteral("https://api.tarvix.com.tr/a.tar.gz"), 3 * 1048576,
                         QStringLiteral("Notlar"));
        QVERIFY(o.kapi.durum().bilgi.ozet.isEmpty());
        o.kapi.denetle();
        QTRY_VERIFY(bul<QWidget>(&ekran, "indirmeSutunu"));
        QVERIFY(bul<QWidget>(&ekran, "notKutusu"));
        // The offer that just arrived is an optional one, yet the demand made earlier keeps the
        // update mandatory.
        QVERIFY(o.kapi.durum().zorunlu);

        // The install reports its last stage and returns without an error, so that stage stays:
        // the button is gone and the indicator shows the closing text.
        o.raporlar = {{GuncellemeAsamasi::baslatiliyor, 1.0, 0, 0}};
        o.kapi.kur();
        QVERIFY(!bul<GenisDugme>(&ekran, "guncelleDugmesi"));
        QCOMPARE(bul<GuncellemeIlerlemesi>(&ekran, "ilerleme")->metin(),
                 QStringLiteral("Kurulum başlatılıyor — uygulama kapanıp yeniden açılacak…"));
    }
};

} // namespace tst_guncelleme_ekranlari

#include "tests/destek/test_kaydi.h"
// The widgets need a full application object, so this test cannot use the guiless main of the
// other two.
QTEST_MAIN(tst_guncelleme_ekranlari::TstGuncellemeEkranlari)
#include "tst_guncelleme_ekranlari.moc"
