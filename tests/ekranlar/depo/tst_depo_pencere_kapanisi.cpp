// The warehouse's "new …" and return windows as the screens open them, on the stand-in: whatever
// was typed is asked about before Esc or × drops it, and an untouched window goes at once.

#include "app/ekranlar/depo/sayim/sayim_pencereleri.h"
#include "app/ekranlar/depo/transfer/transfer_pencereleri.h"
#include "app/ekranlar/depo/zimmet/zimmet_pencereleri.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

#include <functional>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_depo_pencere_kapanisi {

namespace {

// The returned item below carries depo_id 1, so the first entry here is the warehouse it belongs
// to.
const QList<IdAd> kDepolar{{1, QStringLiteral("Merkez")}, {2, QStringLiteral("Şube")}};

// Opens the window over baglam; kapandi is set once the opener has its answer.
using Acici = std::function<QCoro::Task<>(QWidget *baglam, Kapsayici &oturum, bool *kapandi)>;

// The window, session and flag are held by pointer or reference, so they must outlive the
// coroutine. The flag is set whatever the answer was, agreed or cancelled.
QCoro::Task<> zimmetAc(QWidget *baglam, Kapsayici &oturum, bool *kapandi) {
    QList<Personel> personeller;
    personeller.append(Personel{.id = 1, .ad = QStringLiteral("Ayşe Demir")});
    QCoro::Task<bool> acik = yeniZimmetPenceresi(baglam, oturum, kDepolar, std::move(personeller));
    co_await std::move(acik);
    *kapandi = true;
}

QCoro::Task<> iadeAc(QWidget *baglam, Kapsayici &oturum, bool *kapandi) {
    ZimmetSatiri satir = ZimmetSatiri::fromJson(Json::parse(
        R"({"id":5,"zimmet_no":"ZM-5","kart_ad":"Matkap","kisi_adi":"Ayşe Demir","miktar":1,"depo_id":1})"));
    QCoro::Task<bool> acik = iadeAlPenceresi(baglam, oturum, kDepolar, std::move(satir));
    co_await std::move(acik);
    *kapandi = true;
}

QCoro::Task<> sayimAc(QWidget *baglam, Kapsayici &oturum, bool *kapandi) {
    QCoro::Task<std::optional<qint64>> acik = yeniSayimPenceresi(baglam, oturum, kDepolar);
    co_await std::move(acik);
    *kapandi = true;
}

QCoro::Task<> transferAc(QWidget *baglam, Kapsayici &oturum, bool *kapandi) {
    QCoro::Task<std::optional<qint64>> acik = yeniTransferPenceresi(baglam, oturum, kDepolar);
    co_await std::move(acik);
    *kapandi = true;
}

// A name that matches none of the three branches gets the transfer opener, so a further row in
// kapanis_data needs its own branch here.
Acici acici(const QString &pencere) {
    if (pencere == u"Yeni Zimmet")
        return zimmetAc;
    if (pencere == u"İade Al")
        return iadeAc;
    if (pencere == u"Yeni Sayım")
        return sayimAc;
    return transferAc;
}

} // namespace

// Qt Test runs kapanis once for each row of kapanis_data. A row names the window, its text field,
// the text to type and the way out.
class TstDepoPencereKapanisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kapanis_data() {
        QTest::addColumn<QString>("pencere");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("yol");
        const QList<std::pair<const char *, QString>> pencereler{
            {"Yeni Zimmet", QStringLiteral("zimmetNot")},
            {"İade Al", QStringLiteral("iadeNot")},
            {"Yeni Sayım", QStringLiteral("sayimAdi")},
            {"Yeni Transfer", QStringLiteral("transferAciklama")}};
        // Four windows, two ways out and two texts make 16 rows.
        for (const auto &[ad, alan] : pencereler)
            for (const char *yol : {"esc", "kapat"}) {
                // The window names hold Turkish letters and are decoded as UTF-8; the ways out are
                // plain ASCII, so Latin-1 is enough.
                QTest::addRow("%s, yazılı, %s", ad, yol)
                    << QString::fromUtf8(ad) << alan << QStringLiteral("proje") << QString::fromLatin1(yol);
                // An empty text stands for the untouched window, which must close without a
                // question.
                QTest::addRow("%s, boş, %s", ad, yol)
                    << QString::fromUtf8(ad) << alan << QString() << QString::fromLatin1(yol);
            }
    }
    // Typed input asks before Esc or × drops it, keeps the window on "Vazgeç" and goes once the
    // user agrees; untouched, the window closes without a question.
    void kapanis() {
        QFETCH(QString, pencere);
        QFETCH(QString, alan);
        QFETCH(QString, metin);
        QFETCH(QString, yol);
        DemoOturumu o;
        QVERIFY(o.kur());
        QWidget ekran;
        ekran.resize(1100, 760);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        bool kapandi = false;
        // A QCoro task starts at once: the opener runs to its first suspension here and control
        // returns while the window is still open. The task and the flag stay in scope until the
        // checks end.
        QCoro::Task<> acik = acici(pencere)(&ekran, *o.oturum, &kapandi);
        DpxFormPenceresi *p = nullptr;
        // The macro evaluates the expression again on each poll, so p is looked up afresh until
        // the window exists and is visible.
        QTRY_VERIFY((p = ekran.findChild<DpxFormPenceresi *>()) && p->isVisible());
        auto *girdi = p->findChild<DpxGirdi *>(alan);
        QVERIFY(girdi);
        // The helper returns a description of what went wrong, or an empty string. The lambda
        // reads the flag by reference, so it sees the opener finish during the wait.
        const QString hata =
            pencereKapanisiniDene(&ekran, p, girdi->alan(), metin, yol, [&] { return kapandi; });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
    }
};

} // namespace tst_depo_pencere_kapanisi

QTEST_MAIN(tst_depo_pencere_kapanisi::TstDepoPencereKapanisi)
#include "tst_depo_pencere_kapanisi.moc"
