// İşleme Al without a window: the numbers cleaned, the limit and the confirmation's texts, and the
// status check that reads every order back, never more than four at a time.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_isleme_al.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_pazaryeri_isleme_al {

namespace {

// Takes the place of the wait between retries and returns an already finished task, so a read that
// fails three times costs the test no waiting time.
QCoro::Task<> hemen(std::chrono::milliseconds) {
    co_return;
}

// Order of the members matters: auth needs the server's address and istemci needs auth's
// container, so each is built after what it uses and destroyed before it. YetkiReddi is put into
// the container before the client is made on it.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    PzmIstemci istemci{auth.kapsayici};
};

// Counts from 1, so nolar(3) gives 1001, 1002, 1003. The expected texts and the scripted paths
// below rely on 1001 being the first number.
QList<QString> nolar(int n) {
    QList<QString> l;
    for (int i = 1; i <= n; ++i)
        l << QString::number(1000 + i);
    return l;
}

} // namespace

class TstPazaryeriIslemeAl : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void temizle() {
        // Trimming comes before the duplicate check: " 100 " and "100" become one entry, the null
        // and the blank string drop out, and the first appearance sets the order.
        QCOMPARE(pzmNolariTemizle({QStringLiteral(" 100 "), QStringLiteral("100"), QString(),
                                   QStringLiteral("200"), QStringLiteral("  ")}),
                 QList<QString>({QStringLiteral("100"), QStringLiteral("200")}));
        // The time allowed grows with the number of orders and then stops: 10 orders give 60 + 3 *
        // 10 = 90 s, while 120 would give 420 s and is held at 330 s.
        QCOMPARE(PzmIstemci::islemeAlSuresi(10), 90s);
        QCOMPARE(PzmIstemci::islemeAlSuresi(120), 330s);
    }

    void onay_data() {
        QTest::addColumn<QString>("kanal");
        QTest::addColumn<int>("adet");
        QTest::addColumn<QString>("ozelBaslik");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("maddeler");
        // A single order has its own wording without a count; an empty ozelBaslik means the title
        // is built from the count.
        QTest::newRow("bir")
            << "trendyol" << 1 << ""
            << "Sipariş işleme alınsın mı?"
            << "Siparişin durumu Trendyol'da \"Hazırlanıyor\" olarak güncellenir; bu adım geri alınamaz."
            << QStringList{"Sipariş 1001"};
        // Five orders are still listed one by one. The next row has one more and falls back to the
        // first number plus a count of the rest, 6 - 1 = 5. That row also shows a given title
        // replacing the built one while the text keeps its count.
        QTest::newRow("beş")
            << "n11" << 5 << ""
            << "5 sipariş işleme alınsın mı?"
            << "5 siparişin durumu n11'de \"Hazırlanıyor\" olarak güncellenir; bu adım geri alınamaz."
            << QStringList{"Sipariş 1001", "Sipariş 1002", "Sipariş 1003", "Sipariş 1004", "Sipariş 1005"};
        QTest::newRow("altı")
            << "pttavm" << 6 << "Önce işleme alınacak"
            << "Önce işleme alınacak"
            << "6 siparişin durumu PTT AVM'de \"Hazırlanıyor\" olarak güncellenir; bu adım geri alınamaz."
            << QStringList{"Sipariş 1001 ve 5 diğeri"};
        // A channel without a known display name gets the general word "pazaryerinde" in place of
        // a name with its suffix.
        QTest::newRow("bilinmeyen kanal")
            << "amazon" << 2 << ""
            << "2 sipariş işleme alınsın mı?"
            << "2 siparişin durumu pazaryerinde \"Hazırlanıyor\" olarak güncellenir; bu adım geri alınamaz."
            << QStringList{"Sipariş 1001", "Sipariş 1002"};
    }
    void onay() {
        QFETCH(QString, kanal);
        QFETCH(int, adet);
        QFETCH(QString, ozelBaslik);
        const PzmIslemeAlOnayi o = pzmIslemeAlOnayi(kanal, nolar(adet), ozelBaslik);
        QTEST(o.baslik, "baslik");
        QTEST(o.metin, "metin");
        QTEST(o.maddeler, "maddeler");
        // The limit's texts depend only on the number passed, not on the row, so they come out the
        // same in each run of this slot.
        const auto [sinirBaslik, sinirMetin] = pzmIslemeAlSiniri(100);
        QCOMPARE(sinirBaslik, QStringLiteral("En çok 100 sipariş"));
        QCOMPARE(sinirMetin,
                 QStringLiteral("Tek seferde en çok 100 sipariş işleme alınabilir; seçimi daraltın."));
    }

    // The verdict over mixed statuses, in the order of the numbers.
    void kontrol_data() {
        QTest::addColumn<QStringList>("durumlar");
        QTest::addColumn<bool>("tamam");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QStringList>("hukumler");
        // Any status beyond "yeni" that is not a cancellation counts as processed here, so a
        // delivered order passes just like one being prepared.
        QTest::newRow("hepsi") << QStringList{"hazirlaniyor", "teslim_edildi"} << true
                               << "Doğrulandı: 2 siparişin tamamı işleme alınmış."
                               << QStringList{"İşlendi — Hazırlanıyor", "İşlendi — Teslim Edildi"};
        QTest::newRow("biri yeni")
            << QStringList{"kargoda", "kargoda", "yeni"} << false
            << "Doğrulandı: 2 sipariş işleme alınmış, 1 sipariş hâlâ \"Yeni\". İsterseniz "
               "aynı istekle yeniden deneyin."
            << QStringList{"İşlendi — Kargoda", "İşlendi — Kargoda", "İşlenmedi — hâlâ Yeni"};
        // A cancelled order is neither processed nor still new: it fails the check, but the
        // message does not offer the resend that the row above offers.
        QTest::newRow("iptal")
            << QStringList{"hazirlaniyor", "iptal", "kargoda"} << false
            << "Doğrulandı: 2 sipariş işleme alınmış, 1 siparişin durumu değişmiş (ör. iptal; "
               "işleme alınmadı)."
            << QStringList{"İşlendi — Hazırlanıyor", "Durum değişti (İptal) — işleme alınmadı",
                           "İşlendi — Kargoda"};
    }
    void kontrol() {
        QFETCH(QStringList, durumlar);
        Ortam o;
        const QList<QString> n = nolar(int(durumlar.size()));
        // Each number gets its own answer, so a verdict attached to the wrong order would show up
        // in the comparison below.
        for (qsizetype i = 0; i < n.size(); ++i)
            o.sunucu.zarfYanitla(
                "GET", QStringLiteral("/api/mobile/orders/trendyol/") + n.at(i), 200, true, {},
                Json{{"siparis_no", n.at(i).toStdString()}, {"durum", durumlar.at(i).toStdString()}});
        const PzmKontrol k = bekle(pzmIslemeAlKontrol(o.istemci, QStringLiteral("trendyol"), n, hemen));
        QTEST(k.tamam, "tamam");
        QTEST(k.mesaj, "mesaj");
        QFETCH(QStringList, hukumler);
        // The reads overlap, yet the result must hold one pair per order in the order asked for:
        // the number first, its verdict second.
        QCOMPARE(k.satirlar.size(), n.size());
        for (qsizetype i = 0; i < n.size(); ++i) {
            QCOMPARE(k.satirlar.at(i).first, n.at(i));
            QCOMPARE(k.satirlar.at(i).second, hukumler.at(i));
        }
    }

    // Nine orders: never more than four detail reads at the server at once, yet four do run together.
    void enFazlaDort() {
        Ortam o;
        const QList<QString> n = nolar(9);
        QElapsedTimer saat;
        saat.start();
        QList<qint64> gelis;
        int icerde = 0, enCok = 0;
        // The wildcard path serves all nine orders from one handler, which notes the arrival time
        // before the delayed answer is built.
        o.sunucu.isle("GET", QStringLiteral("/api/mobile/orders/trendyol/*"), [&](const AlinanIstek &) {
            gelis << saat.elapsed();
            return Yanit::zarf(200, true, {}, Json{{"durum", "kargoda"}}).gecikmeli(200);
        });
        const PzmKontrol k = bekle(pzmIslemeAlKontrol(o.istemci, QStringLiteral("trendyol"), n, hemen));
        QVERIFY(k.tamam);
        QCOMPARE(gelis.size(), 9);
        // Each read is answered 200 ms after it came: those that came within less than that of
        // one another were at the server together.
        for (qsizetype i = 0; i < gelis.size(); ++i) {
            // For each arrival, counts the reads that came less than 190 ms before it, itself
            // included. With arrivals near 0, 0, 0, 0 and 200 ms, the fourth sees 4 and the fifth
            // sees 1, as the first four have been answered by then. The 10 ms below the server's
            // delay leaves room for timer jitter.
            icerde = 0;
            for (qsizetype j = 0; j <= i; ++j)
                if (gelis.at(i) - gelis.at(j) < 190)
                    ++icerde;
            enCok = std::max(enCok, icerde);
        }
        // The first check prints the count when too many ran together; the second also rules out a
        // check that reads the orders one after another.
        QVERIFY2(enCok <= 4, qPrintable(QString::number(enCok)));
        QCOMPARE(enCok, 4);
    }

    // A read that still fails after its retries fails the check; no new read starts after it.
    void okunamayan() {
        Ortam o;
        // Six numbers are two more than may run at once: 1001 to 1004 start together, and 1005 and
        // 1006 wait for a free place.
        const QList<QString> n = nolar(6);
        // The others answer late, so the failure comes while three of them are still at the server.
        o.sunucu.yanitla("GET", QStringLiteral("/api/mobile/orders/trendyol/*"),
                         Yanit::zarf(200, true, {}, Json{{"durum", "kargoda"}}).gecikmeli(300));
        // This entry has to win over the wildcard for 1001. It answers without delay and hemen
        // skips the waits, so all three tries can fail before the 300 ms answers of the others
        // arrive.
        o.sunucu.yanitla("GET", QStringLiteral("/api/mobile/orders/trendyol/1001"),
                         Yanit::zarf(500, false, QStringLiteral("Sunucu hatası")));
        const YakalananHata h =
            bekle(hatasi(pzmIslemeAlKontrol(o.istemci, QStringLiteral("trendyol"), n, hemen)));
        QVERIFY(h);
        // Three requests are the first try and two retries. The zero counts for 1005 and 1006 show
        // that the places freed afterwards were not filled again.
        QCOMPARE(o.sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/orders/trendyol/1001")), 3);
        QCOMPARE(o.sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/orders/trendyol/1005")), 0);
        QCOMPARE(o.sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/orders/trendyol/1006")), 0);
    }
};

} // namespace tst_pazaryeri_isleme_al

#include "tests/destek/test_kaydi.h"
// The test class is defined in this .cpp, so its generated moc code has to be included after it;
// without that the meta-object functions declared by Q_OBJECT would be missing at link time.
QTEST_MAIN(tst_pazaryeri_isleme_al::TstPazaryeriIslemeAl)
#include "tst_pazaryeri_isleme_al.moc"
