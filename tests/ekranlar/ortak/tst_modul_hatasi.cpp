// The error base over a table of its own: the table's switches the modules' tables leave at
// their defaults, and what a module keeps of another module's record.
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

#include <stdexcept>

using namespace tarvix;

namespace tst_modul_hatasi {

namespace {

// Built once and handed out by reference. The 409 row takes the server's text up to 10 characters,
// while the 429 row sets no limit of its own.
const ModulHataKurallari &sahteKurallar() {
    static const ModulHataKurallari k{
        .durumlar = {{409, QStringLiteral("Çakışma."), SunucuMetni::guvenli, 10},
                     {429, QStringLiteral("Yavaş."), SunucuMetni::genel}},
        .ucYok = QStringLiteral("Uç yok."),
        .nesnesizGecersiz = false,
        .beklenmeyenTuru = ApiErrorKind::unknown};
    return k;
}

// Carries no data, so the cases differ by status and message alone.
Json zarf(const char *mesaj) {
    return Json{{"success", false}, {"message", mesaj}};
}

} // namespace

class TstModulHatasi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yanittan_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<Json>("govde");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<ApiErrorKind>("tur");
        // A JSON string, not an object: it plays a body that parsed but is no envelope.
        const Json html("<html>");
        // The limit is inclusive: ten characters pass, and the eleventh in the next case brings
        // back the row's own text.
        QTest::newRow("satırın sınırı içinde")
            << 409 << zarf("0123456789") << "0123456789" << ApiErrorKind::conflict;
        QTest::newRow("satırın sınırı aşıldı")
            << 409 << zarf("0123456789A") << "Çakışma." << ApiErrorKind::conflict;
        // Without an object there is no message to look for, so the shared invalid-answer text
        // wins over the row's "Yavaş.", while the kind still follows the status.
        QTest::newRow("genel satır, nesnesiz")
            << 429 << html << api_hata::kGecersizYanit << ApiErrorKind::rateLimited;
        QTest::newRow("genel satır, mesajsız")
            << 429 << Json::object() << "Yavaş." << ApiErrorKind::rateLimited;
        QTest::newRow("genel satır, mesajlı") << 429 << zarf("Sonra") << "Sonra" << ApiErrorKind::rateLimited;
        // The table turns nesnesizGecersiz off, so the kind is the one the status gives, here
        // unknown.
        QTest::newRow("nesnesiz 200 durumun türünde")
            << 200 << html << api_hata::kGecersizYanit << ApiErrorKind::unknown;
        // A 404 without an object is read as a missing endpoint and gets the table's ucYok text.
        QTest::newRow("nesnesiz 404") << 404 << html << "Uç yok." << ApiErrorKind::notFound;
        // The table has no 401 row, so the text comes from the rows all modules share.
        QTest::newRow("ortak 401 satırı")
            << 401 << Json::object() << "Oturumunuz sona erdi. Lütfen tekrar giriş yapın."
            << ApiErrorKind::unauthorized;
    }
    // None of these answers may count as an open outcome, whatever its status.
    void yanittan() {
        QFETCH(int, durum);
        QFETCH(Json, govde);
        QFETCH(QString, mesaj);
        QFETCH(ApiErrorKind, tur);
        const ModulHatasi h = ModulHatasi::yanittan(sahteKurallar(), durum, govde, false);
        QCOMPARE(h.message(), mesaj);
        QCOMPARE(h.kind(), tur);
        QVERIFY(!h.belirsiz());
    }

    void den() {
        // An exception that is no module error takes its kind from the table's beklenmeyenTuru.
        QCOMPARE(ModulHatasi::den(sahteKurallar(), std::runtime_error("x")).kind(), ApiErrorKind::unknown);
        // Another module's record keeps its text, status and kind; its flags and data are its own.
        const ModulHatasi baska(QStringLiteral("Belki yazıldı."), 503, ApiErrorKind::server, Json{{"a", 1}},
                                QStringLiteral("KOD"), true, true);
        const ModulHatasi h = ModulHatasi::den(sahteKurallar(), baska);
        QCOMPARE(h.message(), baska.message());
        QCOMPARE(h.kod(), baska.kod());
        QCOMPARE(h.kind(), baska.kind());
        // The source has both flags set, data and a server code, so false and empty here show that
        // they were dropped.
        QVERIFY(!h.belirsiz() && !h.reddedildi());
        QVERIFY(h.veri().empty() && h.sunucuKodu().isEmpty());
    }
};

} // namespace tst_modul_hatasi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_modul_hatasi::TstModulHatasi)
#include "tst_modul_hatasi.moc"
