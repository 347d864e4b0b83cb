#include "app/core/siteyi_ac.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QtTest>

using namespace tarvix;

// Takes what QDesktopServices::openUrl would hand to the browser.
namespace tst_siteyi_ac {

class AdresYakalayici : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adresler;
public Q_SLOTS:
    void ac(const QUrl &adres) { adresler << adres; }
};

class TstSiteyiAc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void panelAdresi();
    void adresler_data();
    void adresler();
    void ac();
    void reddedileniAcmaz_data();
    void reddedileniAcmaz();

private:
    AdresYakalayici yakalayici_;
};

void TstSiteyiAc::init() {
    yakalayici_.adresler.clear();
    for (const char *sema : {"http", "https", "httpx", "file", "javascript", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(sema), &yakalayici_, "ac");
}

void TstSiteyiAc::cleanup() {
    for (const char *sema : {"http", "https", "httpx", "file", "javascript", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(sema));
}

void TstSiteyiAc::panelAdresi() {
    const QUrl panel = webPanelAdresi();
    QCOMPARE(panel.scheme(), QStringLiteral("https"));
    QVERIFY(!panel.host().isEmpty());
    QVERIFY(!panel.toString().endsWith(QLatin1Char('/')));
}

void TstSiteyiAc::adresler_data() {
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("adres"); // empty: refused
    const QString p = QStringLiteral("https://panel.ornek.com.tr");
    QTest::newRow("panel yolu") << "/profil" << p + "/profil";
    QTest::newRow("sorgulu rota") << "/musteriler?tip=musteri&q=ali" << p + "/musteriler?tip=musteri&q=ali";
    QTest::newRow("boşluklu sorgu kodlanır") << "/cari?q=ali veli" << p + "/cari?q=ali%20veli";
    QTest::newRow("boş metin panelin kendisi") << "" << p;
    QTest::newRow("https adres") << "https://www.tarvix.com.tr/akademi?x=1"
                                 << "https://www.tarvix.com.tr/akademi?x=1";
    QTest::newRow("http adres") << "http://example.com/a"
                                << "http://example.com/a";
    QTest::newRow("çift eğik çizgi panelde kalır") << "//baska.host/x" << p + "//baska.host/x";
    QTest::newRow("ters eğik çizgi panelde kalır") << "/\\baska.host" << p + "/%5Cbaska.host";
    // Refused: a scheme that only begins like http, a glued host, or a path without "/".
    QTest::newRow("httpx şeması") << "httpx://baska.host/x"
                                  << "";
    QTest::newRow("http ile başlayan başka şema") << "httpfoo:calc"
                                                  << "";
    QTest::newRow("kullanıcı bilgisiyle başka host") << "@baska.host/x"
                                                     << "";
    QTest::newRow("noktalı ek host") << ".baska.host/x"
                                     << "";
    QTest::newRow("port eki") << ":8443/x"
                              << "";
    QTest::newRow("eğik çizgisiz yol") << "profil"
                                       << "";
    QTest::newRow("büyük harfli şema yol sayılır") << "HTTPS://baska.host/x"
                                                   << "";
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "";
    QTest::newRow("dosya") << "file:///etc/passwd"
                           << "";
    QTest::newRow("hostsuz http") << "http:yerel"
                                  << "";
    QTest::newRow("bozuk port") << "http://x:abc/"
                                << "";
    QTest::newRow("baştaki boşluk") << " /profil"
                                    << "";
    // A user part makes an address show one host and open another.
    QTest::newRow("kullanıcı kısmı olan https") << "https://panel.ornek.com.tr@baska.host/giris"
                                                << "";
    QTest::newRow("parolalı kullanıcı kısmı") << "http://ad:parola@example.com/a"
                                              << "";
}

void TstSiteyiAc::adresler() {
    QFETCH(QString, deger);
    QFETCH(QString, adres);
    const std::optional<QUrl> sonuc = siteAdresi(deger, QUrl(QStringLiteral("https://panel.ornek.com.tr")));
    if (adres.isEmpty()) {
        QVERIFY2(!sonuc, qPrintable(sonuc ? sonuc->toString() : QString()));
        return;
    }
    QVERIFY(sonuc);
    QCOMPARE(sonuc->toString(QUrl::FullyEncoded), adres);
}

void TstSiteyiAc::ac() {
    siteyiAc(QStringLiteral("/profil?sekme=guvenlik"));
    siteyiAc(QStringLiteral("https://www.tarvix.com.tr/gizlilik"));
    QCOMPARE(yakalayici_.adresler.size(), 2);
    const QUrl panel = webPanelAdresi();
    QCOMPARE(yakalayici_.adresler[0].host(), panel.host());
    QCOMPARE(yakalayici_.adresler[0].path(), QStringLiteral("/profil"));
    QCOMPARE(yakalayici_.adresler[0].query(), QStringLiteral("sekme=guvenlik"));
    QCOMPARE(yakalayici_.adresler[1], QUrl(QStringLiteral("https://www.tarvix.com.tr/gizlilik")));
}

void TstSiteyiAc::reddedileniAcmaz_data() {
    QTest::addColumn<QString>("deger");
    QTest::newRow("httpx") << "httpx:baska";
    QTest::newRow("başka host") << "@baska.host/x";
    QTest::newRow("javascript") << "javascript:alert(1)";
}

void TstSiteyiAc::reddedileniAcmaz() {
    QFETCH(QString, deger);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[site\\] açılmadı")));
    siteyiAc(deger);
    QVERIFY(yakalayici_.adresler.isEmpty());
}

} // namespace tst_siteyi_ac

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_siteyi_ac::TstSiteyiAc)
#include "tst_siteyi_ac.moc"
