/*
 * Checks how notification sound preferences are parsed, read from a server, saved to it and held
 * for the signed-in user. Parsing is checked directly on JSON; the other tests build an Ortam,
 * script the answers of its local server, and then call the client or the notifier on top of it.
 * An answer therefore has to be scripted before the call that triggers the request. Two rules run
 * through the tests: a failed read falls back to the default sounds, while a failed save comes
 * back as a typed error and leaves the held value alone.
 */
#include "app/bildirim/bildirim_tercih_hatasi.h"
#include "app/bildirim/bildirim_tercih_istemci.h"
#include "app/bildirim/bildirim_tercihleri_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/yakalanan_hata.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_bildirim_tercihleri {

namespace {

const QString kYol = QStringLiteral("/api/mobile/bildirim-tercihleri");

// The data part of a good answer, in which the calendar sound alone varies. It leaves out
// mesaj_sesi and genel_sesi and gives soru_sesi as "sistem", so those kinds resolve to the
// calendar's sound; tests that expect "zil" for them rely on this.
Json tercihVerisi(const char *takvim = "zil") {
    return Json{
        {"takvim_sesi", takvim},
        {"siparis_sesi", "kasa"},
        {"soru_sesi", "sistem"},
        {"sesler", Json::array({{{"kod", "zil"}, {"ad", "Zil"}}, {{"kod", "kasa"}, {"ad", "Kasa"}}})}};
}

// Member order matters: the server must exist before auth takes its address, and auth before the
// client that uses auth.client. Destruction runs the other way, so the client goes before what it
// refers to.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    BildirimTercihIstemci istemci{*auth.client};

    int okumalar() const { return sunucu.istekSayisi("GET", kYol); }
};

// Must be called before the code that logs. QTest matches the whole line, prefix included, and
// fails the test if the line never arrives.
void logBekle(const QString &satir) {
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("[bildirim-tercih] ") + satir));
}

} // namespace

class TstBildirimTercihleri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Stored codes are trimmed (" zil " gives "zil") and an unknown one such as "kampana" becomes
    // "sistem". kayitli gives that stored choice, while sesi follows "sistem" to the calendar's
    // sound, here "zil".
    void okuma() {
        BildirimTercihleri t = BildirimTercihleri::json(Json{
            {"takvim_sesi", " zil "}, {"siparis_sesi", "kampana"}, {"mesaj_sesi", " gong"}, {"fazla", 1}});
        QVERIFY(t.sunucudan);
        QCOMPARE(t.takvimSesi, QStringLiteral("zil"));
        QCOMPARE(t.kayitli(QStringLiteral("siparis_sesi")), QStringLiteral("sistem"));
        QCOMPARE(t.sesi(QStringLiteral("siparis_sesi")), QStringLiteral("zil"));
        QCOMPARE(t.kayitli(QStringLiteral("mesaj_sesi")), QStringLiteral("gong"));
        QCOMPARE(t.kayitli(QStringLiteral("takvim_sesi")), QStringLiteral("zil"));
        QCOMPARE(t.sesler, bildirimSesleri());

        // Of five entries two survive. The first "gong" has no name and takes the built-in "Gong";
        // the second is a duplicate and is dropped, as are the unknown "davul" and the bare
        // string. " sessiz " is kept with code and name trimmed, and the server's name "Yok"
        // replaces the built-in one.
        t = BildirimTercihleri::json(Json{{"sesler", Json::array({{{"kod", "gong"}},
                                                                  {{"kod", "gong"}, {"ad", "Büyük gong"}},
                                                                  {{"kod", "davul"}, {"ad", "Davul"}},
                                                                  "zil",
                                                                  {{"kod", " sessiz "}, {"ad", " Yok "}}})}});
        QCOMPARE(t.takvimSesi, QStringLiteral("nazik"));
        const QList<BildirimSesTanimi> sesler{{QStringLiteral("gong"), QStringLiteral("Gong")},
                                              {QStringLiteral("sessiz"), QStringLiteral("Yok")}};
        QCOMPARE(t.sesler, sesler);
        // No key at all: "sistem", which plays the calendar's sound.
        QCOMPARE(t.kayitli(QStringLiteral("mesaj_sesi")), QStringLiteral("sistem"));
        QCOMPARE(t.sesi(QStringLiteral("mesaj_sesi")), QStringLiteral("nazik"));

        // A body that is not an object still yields a full set of defaults: "nazik" and the
        // built-in list of 21 sounds. It counts as coming from the server, which sets it apart
        // from a default-constructed value.
        t = BildirimTercihleri::json(Json::array({1}));
        QCOMPARE(t.takvimSesi, QStringLiteral("nazik"));
        QCOMPARE(t.sesler.size(), 21);
        QVERIFY(t.sunucudan);
        QVERIFY(!BildirimTercihleri{}.sunucudan);
        QCOMPARE(BildirimTercihleri{}.sesi(QStringLiteral("genel_sesi")), QStringLiteral("nazik"));
    }

    void oku_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<Json>("govde");
        QTest::addColumn<bool>("sunucudan");
        QTest::addColumn<QString>("gunluk");
        QTest::newRow("200") << 200 << Json{{"success", true}, {"data", tercihVerisi()}} << true << "";
        // A missing success field passes as success; the row with an explicit false is refused
        // even though its data is valid.
        QTest::newRow("200 success yok") << 200 << Json{{"data", tercihVerisi()}} << true << "";
        QTest::newRow("404") << 404 << Json{{"success", false}, {"message", "Yok"}} << false
                             << "uç sunucuda yok (404): varsayılan ses";
        QTest::newRow("500") << 500 << Json{{"success", false}} << false
                             << "okunamadı (HTTP 500): varsayılan ses";
        QTest::newRow("200 success false") << 200 << Json{{"success", false}, {"data", tercihVerisi()}}
                                           << false << "okunamadı (HTTP 200): varsayılan ses";
        QTest::newRow("200 nesne degil")
            << 200 << Json::array() << false << "okunamadı (HTTP 200): varsayılan ses";
    }
    void oku() {
        QFETCH(int, durum);
        QFETCH(Json, govde);
        QFETCH(bool, sunucudan);
        QFETCH(QString, gunluk);
        Ortam o;
        o.sunucu.jsonYanitla("GET", kYol, durum, govde);
        if (!gunluk.isEmpty())
            logBekle(gunluk);
        const BildirimTercihleri t = bekle(o.istemci.oku());
        QCOMPARE(t.sunucudan, sunucudan);
        QCOMPARE(t.takvimSesi, sunucudan ? QStringLiteral("zil") : QStringLiteral("nazik"));
        // Comparing with a default-constructed value shows that nothing from a refused body leaks
        // in, as in the "200 success false" row, whose data carries "zil".
        if (!sunucudan)
            QVERIFY(t == BildirimTercihleri{});
    }

    void okuBaglantiYoksaVarsayilan() {
        Ortam o;
        o.sunucu.yanitla("GET", kYol, Yanit::dusur());
        // A dropped connection has no HTTP status, so the log line carries a single word in its
        // place; the pattern accepts any such word but fixes the rest of the line.
        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression(
                            QStringLiteral("^\\[bildirim-tercih\\] okunamadı \\(\\w+\\): varsayılan ses$")));
        QVERIFY(bekle(o.istemci.oku()) == BildirimTercihleri{});
    }

    // Covers which text the user sees. The server's message is used, trimmed, for 422, 409 and a
    // refused 200, but 404 and 503 replace it with fixed text. With no usable message the fallback
    // depends on the status: 422 and 401 have their own, the others shown share a general one.
    void kaydetHatasi_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<Json>("govde");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("tur");
        // At 301 characters this message is too long to show, so the 403 row expects the general
        // text instead.
        const QString uzun(301, QLatin1Char('a'));
        QTest::newRow("404") << 404 << Json{{"success", false}, {"message", "Rota yok"}}
                             << "Bildirim sesi seçimi sunucuda henüz etkin değil."
                             << int(ApiErrorKind::notFound);
        QTest::newRow("422 mesajli") << 422 << Json{{"success", false}, {"message", " Bu ses yok. "}}
                                     << "Bu ses yok." << int(ApiErrorKind::validation);
        QTest::newRow("422 mesajsiz")
            << 422 << Json{{"success", false}} << "Geçersiz ses seçimi." << int(ApiErrorKind::validation);
        QTest::newRow("200 success false mesajli")
            << 200 << Json{{"success", false}, {"message", "Kaydedilmedi"}} << "Kaydedilmedi"
            << int(ApiErrorKind::unknown);
        QTest::newRow("200 success false mesajsiz")
            << 200 << Json{{"success", false}} << "Bildirim sesi kaydedilemedi."
            << int(ApiErrorKind::unknown);
        QTest::newRow("401 mesajsiz")
            << 401 << Json{{"success", false}} << "Oturumunuz sona erdi. Lütfen tekrar giriş yapın."
            << int(ApiErrorKind::unauthorized);
        QTest::newRow("403 uzun mesaj") << 403 << Json{{"success", false}, {"message", uzun.toStdString()}}
                                        << "Bildirim sesi kaydedilemedi." << int(ApiErrorKind::forbidden);
        QTest::newRow("409") << 409 << Json{{"message", "Çakışma"}} << "Çakışma"
                             << int(ApiErrorKind::conflict);
        // The body is a bare JSON string rather than an object, so there is no message field to
        // take.
        QTest::newRow("429") << 429 << Json("metin") << "Bildirim sesi kaydedilemedi."
                             << int(ApiErrorKind::rateLimited);
        QTest::newRow("503") << 503 << Json{{"success", false}, {"message", "Bakım"}}
                             << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."
                             << int(ApiErrorKind::server);
    }
    void kaydetHatasi() {
        QFETCH(int, durum);
        QFETCH(Json, govde);
        QFETCH(QString, mesaj);
        QFETCH(int, tur);
        Ortam o;
        o.sunucu.jsonYanitla("POST", kYol, durum, govde);
        const YakalananHata hata =
            bekle(hatasi(o.istemci.kaydet(QStringLiteral("siparis_sesi"), QStringLiteral("zil"))));
        const std::optional<BildirimTercihHatasi> h = istisna<BildirimTercihHatasi>(hata);
        QVERIFY(h);
        QCOMPARE(h->message(), mesaj);
        QCOMPARE(int(h->kind()), tur);
        // The HTTP status is kept even when it is 200 and the refusal came from success being
        // false.
        QCOMPARE(h->kod(), std::optional<int>(durum));
        // One POST per call: a failed save is not repeated by the client.
        QCOMPARE(o.sunucu.istekSayisi("POST", kYol), 1);
    }

    void kaydetTekAnahtarGonderir() {
        Ortam o;
        // The answer to a save carries the whole set. Saving genel_sesi returns a calendar sound
        // of "gong", which shows that the result is built from the answer and not from the value
        // sent.
        o.sunucu.zarfYanitla("POST", kYol, 200, true, QString(), tercihVerisi("gong"));
        const BildirimTercihleri t =
            bekle(o.istemci.kaydet(QStringLiteral("genel_sesi"), QStringLiteral("sistem")));
        QCOMPARE(o.sunucu.sonIstek().json(), (Json{{"genel_sesi", "sistem"}}));
        QVERIFY(t.sunucudan);
        QCOMPARE(t.takvimSesi, QStringLiteral("gong"));
    }

    void kaydetBaglantiKopunca() {
        Ortam o;
        o.sunucu.yanitla("POST", kYol, Yanit::dusur());
        const YakalananHata hata =
            bekle(hatasi(o.istemci.kaydet(QStringLiteral("soru_sesi"), QStringLiteral("pop"))));
        const std::optional<BildirimTercihHatasi> h = istisna<BildirimTercihHatasi>(hata);
        QVERIFY(h);
        QVERIFY(!h->message().isEmpty());
        // With no answer there is no status, so kod is empty; the message must still hold
        // something to show.
        QVERIFY(!h->kod());
        QCOMPARE(o.sunucu.istekSayisi("POST", kYol), 1);
    }

    void notifierKullaniciyiIzler() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kYol, 200, true, QString(), tercihVerisi());
        BildirimTercihleriNotifier n(o.istemci);
        // No user means defaults at once, without a request.
        n.kullaniciAyarla(std::nullopt);
        QVERIFY(n.deger());
        QVERIFY(!n.deger()->sunucudan);
        QCOMPARE(o.okumalar(), 0);

        n.kullaniciAyarla(7);
        // An empty value means the read is still under way, which differs from defaults; callers
        // must check before dereferencing.
        QVERIFY(!n.deger());
        QTRY_VERIFY(n.deger());
        QCOMPARE(o.okumalar(), 1);
        QCOMPARE(n.deger()->sesi(QStringLiteral("siparis_sesi")), QStringLiteral("kasa"));
        QCOMPARE(n.deger()->sesi(QStringLiteral("soru_sesi")), QStringLiteral("zil"));

        // Setting the same user again keeps the value and starts no new read.
        n.kullaniciAyarla(7);
        QCOMPARE(o.okumalar(), 1);

        // Saving moves the value; a failed save leaves it.
        o.sunucu.zarfYanitla("POST", kYol, 200, true, QString(), tercihVerisi("damla"));
        QVERIFY(bekle(n.sesKaydet(QStringLiteral("takvim_sesi"), QStringLiteral("damla"))));
        QCOMPARE(n.deger()->takvimSesi, QStringLiteral("damla"));
        o.sunucu.jsonYanitla("POST", kYol, 422, Json{{"success", false}});
        const YakalananHata hata =
            bekle(hatasi(n.sesKaydet(QStringLiteral("takvim_sesi"), QStringLiteral("x"))));
        QVERIFY(istisna<BildirimTercihHatasi>(hata));
        QCOMPARE(n.deger()->takvimSesi, QStringLiteral("damla"));

        // A new user drops the old value and reads again. The "damla" saved for user 7 must not
        // remain: the scripted GET still says "zil".
        n.kullaniciAyarla(8);
        QTRY_VERIFY(n.deger());
        QCOMPARE(o.okumalar(), 2);
        QCOMPARE(n.deger()->takvimSesi, QStringLiteral("zil"));

        n.kullaniciAyarla(std::nullopt);
        QVERIFY(!n.deger()->sunucudan);
        QCOMPARE(o.okumalar(), 2);
    }

    // An answer for the previous user is not applied to the next one.
    void gecGelenYanitUygulanmaz() {
        Ortam o;
        // Answers are handed out in request order: the first read gets "gong" after 300 ms, the
        // second gets "pop" at once.
        o.sunucu.yanitla("GET", kYol,
                         QList<Yanit>{Yanit::zarf(200, true, QString(), tercihVerisi("gong")).gecikmeli(300),
                                      Yanit::zarf(200, true, QString(), tercihVerisi("pop"))});
        BildirimTercihleriNotifier n(o.istemci);
        n.kullaniciAyarla(1);
        // User 1's request has to reach the server before the switch; otherwise user 2's read
        // could take the slow first answer and the test would prove nothing.
        QVERIFY(o.sunucu.istekBekle(1));
        n.kullaniciAyarla(2);
        QTRY_VERIFY(n.deger());
        QCOMPARE(n.deger()->takvimSesi, QStringLiteral("pop"));
        // Waits past the 300 ms delay, so the late "gong" has had time to arrive before the value
        // is checked again.
        QTest::qWait(400);
        QCOMPARE(n.deger()->takvimSesi, QStringLiteral("pop"));
    }

    // Through a session's container, as the sources read it: signing out gives "nazik" for all.
    void turSesiOturumla() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kYol, 200, true, QString(), tercihVerisi());
        // A child of the process's container, which takes ownership of the notifier. It is
        // declared after o, so the notifier is destroyed before the client it refers to.
        Kapsayici oturum(o.auth.kapsayici, nullptr);
        auto &n = oturum.koy(std::make_unique<BildirimTercihleriNotifier>(o.istemci));
        n.kullaniciAyarla(3);
        // The read has not finished and the value is empty; a source asking now gets "nazik"
        // rather than having to wait.
        QCOMPARE(takvimSesiOku(oturum), QStringLiteral("nazik"));
        QTRY_VERIFY(n.deger());
        QCOMPARE(takvimSesiOku(oturum), QStringLiteral("zil"));
        QCOMPARE(turSesiOku(oturum, QStringLiteral("siparis_sesi")), QStringLiteral("kasa"));
        QCOMPARE(turSesiOku(oturum, QStringLiteral("genel_sesi")), QStringLiteral("zil"));
        n.kullaniciAyarla(std::nullopt);
        for (const BildirimSesTuru &tur : bildirimSesTurleri())
            QCOMPARE(turSesiOku(oturum, tur.anahtar), QStringLiteral("nazik"));
        // The process's own container holds no preferences.
        QCOMPARE(turSesiOku(o.auth.kapsayici, QStringLiteral("siparis_sesi")), QStringLiteral("nazik"));
    }
};

} // namespace tst_bildirim_tercihleri

#include "tests/destek/test_kaydi.h"
// The test class is defined in a .cpp file, so its moc output has to be included below; without it
// the Q_OBJECT members would be undefined at link time.
QTEST_GUILESS_MAIN(tst_bildirim_tercihleri::TstBildirimTercihleri)
#include "tst_bildirim_tercihleri.moc"
