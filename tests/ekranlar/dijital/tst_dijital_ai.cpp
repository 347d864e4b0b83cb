// The AI writer: the brief's option tables.
#include "app/ekranlar/dijital/ai/dj_ai_secenekleri.h"
#include "app/kit/dpx_secici.h"

#include <QtTest>

using namespace tarvix;

namespace tst_dijital_ai {

namespace {

QString anahtarlar(const QList<DjAiSecenek> &t) {
    QStringList l;
    for (const DjAiSecenek &s : t)
        l << s.anahtar + u'=' + s.etiket;
    return l.join(u'|');
}

const QList<DjAiSecenek> &tabloAdi(const QString &ad) {
    if (ad == u"platform")
        return djAiPlatformlari();
    if (ad == u"tur")
        return djAiIcerikTurleri();
    if (ad == u"amac")
        return djAiAmaclari();
    if (ad == u"ton")
        return djAiTonlari();
    if (ad == u"dil")
        return djAiDilleri();
    return djAiOranlari();
}

} // namespace

class TstDijitalAi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secenekTablolari_data() {
        QTest::addColumn<QString>("tablo");
        QTest::addColumn<QString>("beklenen");
        QTest::addColumn<QString>("varsayilan");
        QTest::newRow("platform") << "platform"
                                  << "instagram=Instagram|facebook=Facebook|linkedin=LinkedIn|all=Tümü"
                                  << kDjAiPlatform.toString();
        QTest::newRow("content type") << "tur"
                                      << "post=Gönderi|carousel=Galeri (Carousel)|reels=Reels|story=Story"
                                      << kDjAiIcerikTuru.toString();
        QTest::newRow("purpose") << "amac"
                                 << "tanitim=Tanıtım|etkilesim=Etkileşim|duyuru=Duyuru|kampanya=Kampanya|"
                                    "bilgilendirme=Bilgilendirme"
                                 << kDjAiAmac.toString();
        QTest::newRow("tone") << "ton"
                              << "profesyonel=Profesyonel|samimi=Samimi|enerjik=Enerjik|premium=Premium|"
                                 "bilgilendirici=Bilgilendirici"
                              << kDjAiTon.toString();
        QTest::newRow("language") << "dil"
                                  << "tr=Türkçe|en=İngilizce|de=Almanca" << kDjAiDil.toString();
        QTest::newRow("aspect") << "oran"
                                << "square=Kare (1:1)|portrait=Dikey (2:3)|landscape=Yatay (3:2)"
                                << kDjAiOran.toString();
    }
    void secenekTablolari() {
        QFETCH(QString, tablo);
        QFETCH(QString, beklenen);
        QFETCH(QString, varsayilan);
        const QList<DjAiSecenek> &t = tabloAdi(tablo);
        QCOMPARE(anahtarlar(t), beklenen);
        // Every default is one of its own table's keys, and a drop-down gets the same items.
        QVERIFY(djAiSecenekVar(t, varsayilan));
        const QList<DpxSecenek<QString>> secimler = djAiSecimler(t);
        QCOMPARE(secimler.size(), t.size());
        for (qsizetype k = 0; k < t.size(); ++k) {
            QCOMPARE(secimler[k].deger, t[k].anahtar);
            QCOMPARE(secimler[k].etiket, t[k].etiket);
        }
    }

    void etiketVeYedek() {
        QCOMPARE(djAiEtiket(djAiAmaclari(), QStringLiteral("kampanya")), QStringLiteral("Kampanya"));
        // An unknown key shows itself; a key differing in case is not the same key.
        QCOMPARE(djAiEtiket(djAiTonlari(), QStringLiteral("resmi")), QStringLiteral("resmi"));
        QVERIFY(!djAiSecenekVar(djAiPlatformlari(), u"Instagram"));
        QCOMPARE(djAiSecenekYaDa(djAiPlatformlari(), QStringLiteral("tiktok"), kDjAiPlatform),
                 QStringLiteral("all"));
        QCOMPARE(djAiSecenekYaDa(djAiIcerikTurleri(), QStringLiteral("reels"), kDjAiIcerikTuru),
                 QStringLiteral("reels"));
        QCOMPARE(djAiSecenekYaDa(djAiIcerikTurleri(), QString(), kDjAiIcerikTuru), QStringLiteral("post"));
    }

    void oranlar_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<double>("oran");
        QTest::newRow("square") << "square" << 1.0;
        QTest::newRow("portrait") << "portrait" << 2.0 / 3.0;
        QTest::newRow("landscape") << "landscape" << 1.5;
        QTest::newRow("missing") << "" << 1.0;
        QTest::newRow("unknown") << "wide" << 1.0;
    }
    void oranlar() {
        QFETCH(QString, anahtar);
        QFETCH(double, oran);
        QCOMPARE(djAiOranDegeri(anahtar), oran);
    }

    void turOrani() {
        QCOMPARE(djAiTurOrani(u"story"), QStringLiteral("portrait"));
        QCOMPARE(djAiTurOrani(u"reels"), QStringLiteral("portrait"));
        QCOMPARE(djAiTurOrani(u"carousel"), QStringLiteral("square"));
        QCOMPARE(djAiTurOrani(u"post"), QStringLiteral("square"));
    }
};

} // namespace tst_dijital_ai

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dijital_ai::TstDijitalAi)
#include "tst_dijital_ai.moc"
