// The backlog box against a recording service: each decision makes its one call, the second
// question of a skip, a refused or failed skip, the texts for a long backlog and without the
// print right, and nothing shown for an empty backlog, a computer that may not print or a second
// request while one is open.
#include "app/ekranlar/kargo/birikmis_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/yazdirma/oto/baski_hata.h"
#include "tests/destek/tiklama.h"
#include "tests/ekranlar/kargo/kayitli_baglanti.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_birikmis_penceresi {

namespace {

struct Ortam {
    QWidget pencere;
    KayitliBaglanti hizmet;
    bool bitti = false;
    Ortam() {
        pencere.resize(1100, 700);
        pencere.show();
        hizmet.d = birikmisDurumu(3, 3);
    }
    // Closes what a test left open, including after a failed check. The body runs before the
    // members are destroyed, so a coroutine that resumes during the wait still finds the service
    // and the flag it points to.
    ~Ortam() {
        for (auto *k : pencere.findChildren<DpxDiyalogKatmani *>())
            k->kapat({});
        QTest::qWait(20);
    }
    // The lambda captures nothing and takes its pointers as parameters: parameters are copied into
    // the coroutine's frame, while captures would go with the temporary lambda. A QCoro task
    // starts at once, so if nothing suspends, the flag is already true when ac() returns. A flag
    // passed as biten must outlive the coroutine.
    void ac(bool *biten = nullptr) {
        [](Ortam *o, bool *b) -> QCoro::Task<> {
            co_await birikmisOnayPenceresi(&o->pencere, o->hizmet);
            *b = true;
        }(this, biten ? biten : &bitti);
    }
    // Null until the box has been created, so tests use it as the condition of a wait.
    BirikmisPenceresi *kutu() const { return pencere.findChild<BirikmisPenceresi *>(); }
    QAbstractButton *dugme(const QString &etiket) { return kutuDugmesi(&pencere, etiket); }
    int kutuSayisi() const { return int(pencere.findChildren<DpxDiyalogKatmani *>().size()); }
};

} // namespace

class TstBirikmisPenceresi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An empty dugme means the Escape key instead of a button, and an empty ikinci means that no
    // second question is answered.
    void kararlar_data() {
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>("ikinci"); // the second question's button, for a skip
        QTest::addColumn<QStringList>("cagrilar");
        QTest::newRow("hepsini yazdır") << "Hepsini yazdır" << QString() << QStringList{"yazdir"};
        QTest::newRow("sonra sor") << "Sonra sor" << QString() << QStringList{"sonra"};
        QTest::newRow("atla, evet") << "Atla"
                                    << "Atla" << QStringList{"atla"};
        // Refusing the second question does not lead back to the first box: it ends the whole
        // request as "ask later", with that single call.
        QTest::newRow("atla, vazgeç: sonra") << "Atla"
                                             << "Vazgeç" << QStringList{"sonra"};
        QTest::newRow("Esc: sonra") << QString() << QString() << QStringList{"sonra"};
    }

    void kararlar() {
        QFETCH(QString, dugme);
        QFETCH(QString, ikinci);
        QFETCH(QStringList, cagrilar);
        Ortam t;
        // The count the skip returns, equal to the 3 orders of the default backlog.
        t.hizmet.atlanan = 3;
        t.ac();
        QVERIFY(QTest::qWaitFor([&] { return t.kutu(); }, 2000));
        QVERIFY(birikmisPenceresiAcik());
        // A second request while the box is open opens nothing more.
        bool ikinciBitti = false;
        t.ac(&ikinciBitti);
        // Checked without a wait: the second request has to end inside ac() itself, while the
        // first is still waiting for its answer.
        QVERIFY(ikinciBitti);
        QCOMPARE(t.kutuSayisi(), 1);
        if (dugme.isEmpty())
            QTest::keyClick(DpxDiyalogKatmani::enUstteki(&t.pencere), Qt::Key_Escape);
        else
            QVERIFY(tiklandi(t.dugme(dugme)));
        if (!ikinci.isEmpty()) {
            QVERIFY(QTest::qWaitFor([&] { return t.dugme(ikinci) != nullptr; }, 2000));
            QVERIFY(tiklandi(t.dugme(ikinci)));
        }
        // The flag is set after the awaited box function returns, so the list compared next holds
        // every call of this request.
        QVERIFY(QTest::qWaitFor([&] { return t.bitti; }, 2000));
        QCOMPARE(t.hizmet.cagrilar, cagrilar);
        // The question takes no window, so an answer left at true would carry over into the next
        // row.
        QVERIFY(!birikmisPenceresiAcik());
    }

    // The heading counts the whole backlog and adds the listed number only when it is smaller: 120
    // with 50 listed gets the bracket, 2 with 2 listed does not. The printer name in the first row
    // comes from birikmisDurumu.
    void metinler_data() {
        QTest::addColumn<int>("listelenen");
        QTest::addColumn<int>("toplam");
        QTest::addColumn<bool>("basabilir");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("alt");
        QTest::newRow("120, 50 listelenen")
            << 50 << 120 << true << "120 basılmamış eski sipariş (ilk 50 listeleniyor)"
            << "Hepsini yazdır: etiketler \"Etiket\" yazıcısına sırayla gönderilir (kâğıt harcar). Atla: bu "
               "siparişler otomatik basılmaz.";
        QTest::newRow("yetkisiz") << 2 << 2 << false << "2 basılmamış eski sipariş"
                                  << "Etiket basma yetkiniz olmadığı için yalnız \"Sonra sor\" seçilebilir.";
    }

    void metinler() {
        QFETCH(int, listelenen);
        QFETCH(int, toplam);
        QFETCH(bool, basabilir);
        QFETCH(QString, baslik);
        QFETCH(QString, alt);
        Ortam t;
        t.hizmet.d = birikmisDurumu(listelenen, toplam, basabilir);
        t.ac();
        QVERIFY(QTest::qWaitFor([&] { return t.kutu(); }, 2000));
        QCOMPARE(t.kutu()->baslik(), baslik);
        QCOMPARE(t.kutu()->altMetin(), alt);
        // Rows follow the listed orders, not the total: 50 rows for a backlog of 120.
        QCOMPARE(t.kutu()->satirSayisi(), listelenen);
        // Without the print right the skip is disabled along with printing, since both decide over
        // the backlog; postponing stays possible.
        QCOMPARE(t.kutu()->dugme(BirikmisKarar::atla)->isEnabled(), basabilir);
        QCOMPARE(t.kutu()->dugme(BirikmisKarar::yazdir)->isEnabled(), basabilir);
        QVERIFY(t.kutu()->dugme(BirikmisKarar::sonra)->isEnabled());
        if (basabilir) {
            // The skip question names the whole backlog.
            QVERIFY(tiklandi(t.dugme(QStringLiteral("Atla"))));
            // Waits for "Vazgeç" because "Atla" is also a button of the first box and would not
            // show that the question has opened.
            QVERIFY(QTest::qWaitFor([&] { return t.dugme(QStringLiteral("Vazgeç")) != nullptr; }, 2000));
            // Reads the first label of the question, which must begin with the total: "120
            // siparişin", although 50 are listed. The question stays open here and the destructor
            // of Ortam closes it.
            QVERIFY(DpxDiyalogKatmani::enUstteki(&t.pencere)
                        ->kutu()
                        ->findChildren<QLabel *>()
                        .constFirst()
                        ->text()
                        .startsWith(QString::number(toplam) + QStringLiteral(" siparişin")));
        }
    }

    // Each row has one reason for showing nothing: no orders on a computer that may print, or 2
    // orders on one that may not.
    void gosterilmez_data() {
        QTest::addColumn<bool>("bos");
        QTest::addColumn<bool>("yazdirabilir");
        QTest::newRow("birikmiş yok") << true << true;
        QTest::newRow("bu bilgisayar basamaz") << false << false;
    }

    void gosterilmez() {
        QFETCH(bool, bos);
        QFETCH(bool, yazdirabilir);
        Ortam t;
        t.hizmet.d = birikmisDurumu(bos ? 0 : 2, bos ? 0 : 2);
        t.hizmet.d.yazdirabilir = yazdirabilir;
        t.ac();
        // No wait here either: the function must return without suspending when there is nothing
        // to ask.
        QVERIFY(t.bitti);
        QCOMPARE(t.kutuSayisi(), 0);
        QVERIFY(t.hizmet.cagrilar.isEmpty());
    }

    // A skip whose answer was lost: the box says so and the backlog keeps waiting (nothing is
    // postponed), so the next skip sends the same list again.
    void atlanamadi() {
        Ortam t;
        // The service records "atla" before it rethrows this, so the failed attempt still appears
        // among the calls.
        t.hizmet.atlaHatasi = std::make_exception_ptr(
            BaskiHata(QStringLiteral("Sunucudan yanıt alınamadı"), 502, ApiErrorKind::server));
        t.ac();
        QVERIFY(QTest::qWaitFor([&] { return t.kutu(); }, 2000));
        QVERIFY(tiklandi(t.dugme(QStringLiteral("Atla"))));
        QVERIFY(QTest::qWaitFor([&] { return t.dugme(QStringLiteral("Vazgeç")) != nullptr; }, 2000));
        QVERIFY(tiklandi(t.dugme(QStringLiteral("Atla"))));
        QVERIFY(QTest::qWaitFor([&] { return t.dugme(QStringLiteral("Tamam")) != nullptr; }, 2000));
        QCOMPARE(t.hizmet.cagrilar, QStringList{"atla"});
        QVERIFY(tiklandi(t.dugme(QStringLiteral("Tamam"))));
        QVERIFY(QTest::qWaitFor([&] { return t.bitti; }, 2000));
        // Compared again after the message is closed, because a "sonra" added at that point would
        // postpone the backlog.
        QCOMPARE(t.hizmet.cagrilar, QStringList{"atla"});
    }
};

} // namespace tst_birikmis_penceresi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_birikmis_penceresi::TstBirikmisPenceresi)
#include "tst_birikmis_penceresi.moc"
