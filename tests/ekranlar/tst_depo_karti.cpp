// A product card read leniently from whatever the card search sends.
#include "app/ekranlar/depo/depo_karti.h"

#include <QtTest>

using namespace tarvix;

namespace tst_depo_karti {

class TstDepoKarti : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Five columns feed okuma, which looks them up by these names; a column renamed here must be
    // renamed in the QTEST lines as well.
    void okuma_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<double>("miktar");
        QTest::addColumn<bool>("pasif");

        QTest::newRow("düzgün") << QByteArray(R"({"id":7,"ad":"Çay","mevcut_miktar":12.5,"durum":1})") << 7LL
                                << QStringLiteral("Çay") << 12.5 << false;
        // Numbers may arrive as text and text as a number: " 7 " is trimmed to 7, 42 becomes "42",
        // "3.25" becomes 3.25, and a durum of "0" marks the card passive.
        QTest::newRow("metin sayılar")
            << QByteArray(R"({"id":" 7 ","ad":42,"mevcut_miktar":"3.25","durum":"0"})") << 7LL
            << QStringLiteral("42") << 3.25 << true;
        QTest::newRow("boş") << QByteArray("{}") << 0LL << QString() << 0.0 << false;
        // pasif is the reverse of durum, so false gives true. A missing, null or unreadable durum
        // leaves the card active.
        QTest::newRow("durum false") << QByteArray(R"({"durum":false})") << 0LL << QString() << 0.0 << true;
        // The text "NaN" must end as 0.0, not as a NaN that would spread through later sums.
        QTest::newRow("durum okunmaz")
            << QByteArray(R"({"durum":"yok","mevcut_miktar":"NaN"})") << 0LL << QString() << 0.0 << false;
        QTest::newRow("durum null") << QByteArray(R"({"durum":null,"ad":null})") << 0LL << QString() << 0.0
                                    << false;
        // Whole ids beyond 2^53 stay exact; a real one is cut, one out of range held at the limit.
        QTest::newRow("büyük id") << QByteArray(R"({"id":9007199254740993})") << 9007199254740993LL
                                  << QString() << 0.0 << false;
        QTest::newRow("kesirli id") << QByteArray(R"({"id":7.9})") << 7LL << QString() << 0.0 << false;
        QTest::newRow("taşan id") << QByteArray(R"({"id":1e300})") << std::numeric_limits<qint64>::max()
                                  << QString() << 0.0 << false;
    }
    void okuma() {
        QFETCH(QByteArray, json);
        const DepoKarti kart = DepoKarti::fromJson(Json::parse(json.toStdString()));
        QTEST(kart.id, "id");
        QTEST(kart.ad, "ad");
        QTEST(kart.mevcutMiktar, "miktar");
        QTEST(kart.pasif, "pasif");
    }

    void gorselAdresi() {
        const QUrl taban(QStringLiteral("https://api.tarvix.example/api/mobile"));
        // The path is joined to the root of the host: /api/mobile of the base is dropped, where
        // plain relative resolving would keep /api/.
        QCOMPARE(DepoKarti::fromJson(Json{{"gorsel", "uploads/a.jpg"}}, taban).gorsel,
                 std::optional<QUrl>(QUrl(QStringLiteral("https://api.tarvix.example/uploads/a.jpg"))));
        // A full address ignores the base; only the blanks around it go.
        QCOMPARE(DepoKarti::fromJson(Json{{"gorsel", " https://cdn.example/b.png "}}, taban).gorsel,
                 std::optional<QUrl>(QUrl(QStringLiteral("https://cdn.example/b.png"))));
        // Blanks alone mean no picture, told by nullopt rather than by an empty QUrl.
        QCOMPARE(DepoKarti::fromJson(Json{{"gorsel", "  "}}, taban).gorsel, std::nullopt);
    }
};

} // namespace tst_depo_karti

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_depo_karti::TstDepoKarti)
#include "tst_depo_karti.moc"
