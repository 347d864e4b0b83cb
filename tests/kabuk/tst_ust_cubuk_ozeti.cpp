/*
 * Checks the top bar summary from its JSON up to the widgets that show it. The first tests feed
 * literals straight to the parsers and to the number, date and tooltip formatters. The later ones
 * script a local server, and setting an identity on the notifier starts a read whose result
 * appears in deger() and in the badge and button built on it. Answers must therefore be scripted
 * before the identity is set or the login made, and results are polled while the event loop runs.
 */
#include "app/ekranlar/kanal_baglantilari.h"
#include "app/kabuk/kabuk_durumu.h"
#include "app/kabuk/ust_cubuk_rozetleri.h"
#include "app/tarvix_shared/core/json.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_ust_cubuk_ozeti {

namespace {

// Both the scripted answers and the request counter use this path, so it has to equal the one the
// notifier asks for.
const QString kOzet = QStringLiteral("/api/mobile/ust-cubuk");

// Other tests rely on details here: USD has a selling rate but no buying rate, so the tooltip
// shows a dash for it, and et-trendyol is the connected channel looked up after login. The
// approval count varies, so that a test can tell one answer from another.
Json ozetVerisi(qint64 faturaOnay, const char *avatar = "https://cdn.example/a.png") {
    return Json{{"kur", {{"kurlar", {{"USD", {{"satis", 41.5}}}}}, {"tarih", "2025-03-07"}}},
                {"fatura_onay", faturaOnay},
                {"mp_baglanti", {{"et-trendyol", {{"bagli", true}}}}},
                {"avatar", avatar},
                {"yazilimlar", Json::array({{{"ad", "Masaüstü"}, {"adres", "https://indir.example/m"}}})}};
}

Yanit ozetYaniti(qint64 faturaOnay) {
    return Yanit::zarf(200, true, QString(), ozetVerisi(faturaOnay));
}

Json kullanici(int id, int firma) {
    return Json{{"id", id}, {"company_id", firma}, {"email", "k@tarvix.local"}, {"name", "K"}};
}

// The token is built from the user id, so user 1 gets "tok-1". oturumuIzler recognises the user by
// it in the Authorization header.
Yanit girisYaniti(int id, int firma) {
    return Yanit::zarf(200, true, QString(),
                       Json{{"token", "tok-" + std::to_string(id)}, {"user", kullanici(id, firma)}});
}

// Must be called before the read that fails. Qt Test fails the test if a message announced this
// way never comes, so this also proves that the warning is logged.
void okunamadiBekle() {
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[ust-cubuk\\] okunamadı: ")));
}

// Member order matters: auth takes its address from sunucu while it is being built, so sunucu has
// to be declared first. Destruction runs in reverse, so auth goes before the server it talks to.
// Tests declare Ortam before their notifier, which uses the client held in here.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};

    HttpClient &client() { return *auth.client; }
    int istekler() const { return sunucu.istekSayisi("GET", kOzet); }
};

} // namespace

// Qt Test runs the private slots in declaration order and feeds each one the rows of the slot with
// the same name plus "_data". A new test has to be declared here to run.
class TstUstCubukOzeti : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okuma_data();
    void okuma();
    void yazilimSatiri_data();
    void yazilimSatiri();
    void sayi_data();
    void sayi();
    void gun_data();
    void gun();
    void ipucu();
    void ipucuEskiBulten_data();
    void ipucuEskiBulten();

    void giristeOkurVeAralikla();
    void basarisizOkumaSonradanDuzelir();
    void basarisizZarfYineOkunur();
    void cikistaDusurulur();
    void gecGelenYanitBaskaKullaniciya();
    void oturumuIzler();
    void baglantilarOturumaYazilir();

    void kurRozetiGorunurlugu();
    void faturaOnayDugmesi_data();
    void faturaOnayDugmesi();
    void faturaOnayTiklamasi();
};

void TstUstCubukOzeti::okuma_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("kodlar");
    QTest::addColumn<int>("faturaOnay"); // -1: none
    QTest::addColumn<QString>("avatar"); // empty: none
    QTest::addColumn<int>("baglantiSayisi");

    // A top level that is not an object gives an empty summary, not an error.
    QTest::newRow("nesne değil") << QByteArray("[1,2]") << QStringList() << -1 << QString() << 0;
    // Fields are read independently: a broken "kur" costs the rates but not the approval count.
    QTest::newRow("kur nesne değil") << QByteArray(R"({"kur": 5, "fatura_onay": 3})") << QStringList() << 3
                                     << QString() << 0;
    QTest::newRow("yalnız EUR") << QByteArray(R"({"kur": {"kurlar": {"EUR": {"satis": 47.9}}}})")
                                << QStringList{"EUR"} << -1 << QString() << 0;
    // The order is USD, EUR, GBP whatever the JSON order, and a currency outside these, here JPY,
    // is dropped.
    QTest::newRow("sıra ve fazlası")
        << QByteArray(
               R"({"kur": {"kurlar": {"JPY": {"satis": 1}, "GBP": {"satis": 3}, "EUR": {"satis": 2}, "USD": {"satis": 1}}}})")
        << QStringList{"USD", "EUR", "GBP"} << -1 << QString() << 0;
    // A rate given as text counts if it has a decimal point. "34,5" drops USD, "34.5" keeps EUR,
    // and GBP falls out because it is a bare number instead of an object.
    QTest::newRow("virgüllü satış atlanır")
        << QByteArray(
               R"({"kur": {"kurlar": {"USD": {"satis": "34,5"}, "EUR": {"satis": "34.5"}, "GBP": 7}}})")
        << QStringList{"EUR"} << -1 << QString() << 0;
    QTest::newRow("satış yok") << QByteArray(R"({"kur": {"kurlar": {"USD": {"alis": 1}}}})") << QStringList()
                               << -1 << QString() << 0;
    QTest::newRow("fatura metin") << QByteArray(R"({"fatura_onay": "3"})") << QStringList() << 3 << QString()
                                  << 0;
    // A JSON number is cut, not rounded: 3.9 becomes 3. The same digits as text, "3.9", give no
    // count at all, as a later row shows.
    QTest::newRow("fatura kesirli") << QByteArray(R"({"fatura_onay": 3.9})") << QStringList() << 3
                                    << QString() << 0;
    QTest::newRow("fatura harf") << QByteArray(R"({"fatura_onay": "üç"})") << QStringList() << -1 << QString()
                                 << 0;
    QTest::newRow("fatura kesirli metin")
        << QByteArray(R"({"fatura_onay": "3.9"})") << QStringList() << -1 << QString() << 0;
    // A bare path is not accepted as an avatar. A full address is, even with plain http, which the
    // software rows refuse.
    QTest::newRow("avatar yol") << QByteArray(R"({"avatar": "/uploads/a.png"})") << QStringList() << -1
                                << QString() << 0;
    QTest::newRow("avatar adres") << QByteArray(R"({"avatar": "http://x.example/a.png"})") << QStringList()
                                  << -1 << QStringLiteral("http://x.example/a.png") << 0;
    QTest::newRow("bağlantılar") << QByteArray(
                                        R"({"mp_baglanti": {"a": {"bagli": true}, "b": true, "c": {}}})")
                                 << QStringList() << -1 << QString() << 2;
}

void TstUstCubukOzeti::okuma() {
    QFETCH(QByteArray, json);
    QFETCH(QStringList, kodlar);
    QFETCH(int, faturaOnay);
    QFETCH(QString, avatar);
    QFETCH(int, baglantiSayisi);
    const UstCubukOzeti ozet = UstCubukOzeti::json(jsonOku(json.toStdString()));
    QStringList okunan;
    for (const UstKur &k : ozet.kurlar)
        okunan.append(k.kod);
    QCOMPARE(okunan, kodlar);
    // Turns the row markers back into "no value". A row therefore cannot express a negative count
    // or an empty avatar as a real result.
    QCOMPARE(ozet.faturaOnay, faturaOnay < 0 ? std::nullopt : std::optional<qint64>(faturaOnay));
    QCOMPARE(ozet.avatar, avatar.isEmpty() ? std::nullopt : std::optional<QString>(avatar));
    QCOMPARE(ozet.mpBaglanti.size(), baglantiSayisi);
}

void TstUstCubukOzeti::yazilimSatiri_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("kalir");
    QTest::addColumn<bool>("indir");
    QTest::newRow("https") << QByteArray(R"({"ad": "A", "adres": "https://a.example", "indir": true})")
                           << true << true;
    // The address decides whether the entry survives: http drops it, while a missing "ad" in the
    // next row does not.
    QTest::newRow("http düşer") << QByteArray(R"({"ad": "A", "adres": "http://a.example"})") << false
                                << false;
    // The flag has to be a JSON true. The text "true" keeps the entry but leaves indir false.
    QTest::newRow("indir metin") << QByteArray(R"({"adres": "https://a.example", "indir": "true"})") << true
                                 << false;
    QTest::newRow("nesne değil") << QByteArray(R"("https://a.example")") << false << false;
}

void TstUstCubukOzeti::yazilimSatiri() {
    QFETCH(QByteArray, json);
    QFETCH(bool, kalir);
    QFETCH(bool, indir);
    const std::optional<YazilimSatiri> satir = YazilimSatiri::json(jsonOku(json.toStdString()));
    QCOMPARE(satir.has_value(), kalir);
    // A dropped entry has no flag to compare, so the indir column of such rows has no effect.
    if (satir)
        QCOMPARE(satir->indir, indir);
}

void TstUstCubukOzeti::sayi_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("ondalik");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("iki") << 34.5678 << 2 << "34,57";
    // Dots group the thousands, a comma starts the decimals, and short fractions are padded: .891
    // with four digits becomes ,8910.
    QTest::newRow("gruplu") << 1234567.891 << 4 << "1.234.567,8910";
    QTest::newRow("eksi") << -0.5 << 2 << "-0,50";
    QTest::newRow("sıfır") << 0.0 << 2 << "0,00";
    // Rounding to zero keeps the sign: -0.001 with two digits is "-0,00".
    QTest::newRow("eksi sıfır") << -0.001 << 2 << "-0,00";
    QTest::newRow("yüz bin") << 100000.0 << 2 << "100.000,00";
    // A value that is not finite shows as a dash instead of a number.
    QTest::newRow("sonsuz") << std::numeric_limits<double>::infinity() << 2 << "—";
}

void TstUstCubukOzeti::sayi() {
    QFETCH(double, x);
    QFETCH(int, ondalik);
    QFETCH(QString, beklenen);
    QCOMPARE(ustCubukSayi(x, ondalik), beklenen);
}

void TstUstCubukOzeti::gun_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("tarih") << "2025-03-07"
                           << "07.03.2025";
    // The time part is ignored, whether a space or a T separates it from the date.
    QTest::newRow("boşluklu") << "2025-03-07 15:31:04"
                              << "07.03.2025";
    QTest::newRow("T") << "2025-12-31T23:59:00"
                       << "31.12.2025";
    // Text that is not a date comes back unchanged, so the user still sees what the server sent.
    QTest::newRow("bozuk") << "dün"
                           << "dün";
}

void TstUstCubukOzeti::gun() {
    QFETCH(QString, metin);
    QFETCH(QString, beklenen);
    QCOMPARE(ustCubukGun(metin), beklenen);
}

// Covers the gaps in one tooltip. EUR has an unreadable buying rate, which becomes a dash, and no
// "ef_s", so that part is left out. GBP is absent and gets no line. Rates are shown with four
// decimals.
void TstUstCubukOzeti::ipucu() {
    const UstCubukOzeti ozet = UstCubukOzeti::json(jsonOku(R"({"kur": {
        "tarih": "2025-03-07", "cekildi": "2025-03-07 15:31:04", "onceki": "2025-03-06",
        "kurlar": {"USD": {"satis": 41.3578, "alis": 41.2834, "ef_s": 41.4198, "yuzde": 0.12},
                   "EUR": {"satis": "47.9875", "alis": "yok"}}}})"));
    const QString beklenen = QStringLiteral("TCMB 07.03.2025 bülteni · alındı 07.03 15:31\n"
                                            "USD  alış 41,2834 · satış 41,3578 · efektif satış 41,4198\n"
                                            "EUR  alış — · satış 47,9875\n"
                                            "Değişim: 06.03.2025 bültenine göre (döviz satış)");
    // The current time is passed in, so the result does not depend on the clock. One day after the
    // bulletin, no stale note is expected.
    QCOMPARE(KurRozeti::ipucu(ozet, QDateTime(QDate(2025, 3, 8), QTime(10, 0))), beklenen);
}

void TstUstCubukOzeti::ipucuEskiBulten_data() {
    QTest::addColumn<QDateTime>("simdi");
    QTest::addColumn<bool>("eski");
    // Age counts from midnight of the bulletin day. 12 March 00:00 is five full days and stale; 11
    // March 23:00 is an hour short and still current.
    const QDateTime bulten(QDate(2025, 3, 7), QTime(0, 0));
    QTest::newRow("beş gün") << bulten.addDays(5) << true;
    QTest::newRow("dört gün 23 saat") << bulten.addDays(4).addSecs(23 * 3600) << false;
}

void TstUstCubukOzeti::ipucuEskiBulten() {
    QFETCH(QDateTime, simdi);
    QFETCH(bool, eski);
    UstCubukOzeti ozet;
    ozet.bultenTarihi = QStringLiteral("2025-03-07");
    // The note belongs at the end of the first line, and it appears even when the summary holds no
    // rates.
    const QString ilk = KurRozeti::ipucu(ozet, simdi).split(u'\n').first();
    QCOMPARE(ilk.endsWith(QStringLiteral(" (güncel bülten alınamadı)")), eski);
}

// The first read comes at sign-in; with the period shortened the timer reads again by itself.
void TstUstCubukOzeti::giristeOkurVeAralikla() {
    Ortam o;
    // The list is served in order, one answer per request, so the count 2 can only come from a
    // second read.
    o.sunucu.yanitla("GET", kOzet, QList<Yanit>{ozetYaniti(1), ozetYaniti(2)});
    UstCubukOzetiNotifier n(o.client());
    n.araligiAyarla(150ms);
    QTest::qWait(30);
    QCOMPARE(o.istekler(), 0); // nobody signed in
    n.kimlikAyarla(OturumKimligi{5, 2});
    QTRY_VERIFY(n.deger().has_value());
    QCOMPARE(n.deger()->faturaOnay, 1);
    QTRY_COMPARE(n.deger()->faturaOnay, 2);
    QVERIFY(o.istekler() >= 2);
    // The same identity again reads nothing at once.
    const int once = o.istekler();
    n.kimlikAyarla(OturumKimligi{5, 2});
    QCOMPARE(o.istekler(), once);
}

// A transport failure leaves no value; the timer's next read brings the badge without a click.
void TstUstCubukOzeti::basarisizOkumaSonradanDuzelir() {
    Ortam o;
    o.sunucu.yanitla("GET", kOzet, QList<Yanit>{Yanit::dusur(), Yanit::dusur(), ozetYaniti(4)});
    UstCubukOzetiNotifier n(o.client());
    n.araligiAyarla(200ms);
    // The expectation has to stand before the identity is set, since that starts the failing read.
    okunamadiBekle();
    n.kimlikAyarla(OturumKimligi{5, 2});
    QTRY_VERIFY(!n.okunuyor());
    // Looked at as soon as the read has ended, before the timer's later read can fill the value.
    QVERIFY(!n.deger().has_value());
    QTRY_VERIFY(n.deger().has_value());
    QCOMPARE(n.deger()->faturaOnay, 4);
}

// "success" is not consulted: an error envelope reads as an empty summary.
void TstUstCubukOzeti::basarisizZarfYineOkunur() {
    Ortam o;
    o.sunucu.zarfYanitla("GET", kOzet, 500, false, QStringLiteral("Hata"));
    UstCubukOzetiNotifier n(o.client());
    n.kimlikAyarla(OturumKimligi{5, 2});
    QTRY_VERIFY(n.deger().has_value());
    // The value is present but equal to a default summary. "Read and empty" is thus a different
    // state from "not read yet", where deger() is nullopt.
    QCOMPARE(*n.deger(), UstCubukOzeti{});
}

void TstUstCubukOzeti::cikistaDusurulur() {
    Ortam o;
    o.sunucu.yanitla("GET", kOzet, ozetYaniti(7));
    UstCubukOzetiNotifier n(o.client());
    n.araligiAyarla(100ms);
    n.kimlikAyarla(OturumKimligi{5, 2});
    QTRY_VERIFY(n.deger().has_value());
    // Attached after the first value has arrived, so the one signal counted below belongs to the
    // sign-out.
    QSignalSpy degisim(&n, &UstCubukOzetiNotifier::degisti);
    n.kimlikAyarla(std::nullopt);
    // No events are processed between the sign-out and this check, so the value must be dropped
    // before kimlikAyarla returns.
    QVERIFY(!n.deger().has_value());
    QCOMPARE(degisim.size(), 1);
    // Signed out, the timer reads nothing more.
    const int once = o.istekler();
    // Longer than two periods of 100 ms. qWait keeps the event loop running, so a timer still
    // reading would show up in the count.
    QTest::qWait(250);
    QCOMPARE(o.istekler(), once);
}

// An answer that was asked for the previous user lands after the switch: it is thrown away, and
// the new user's own read fills the value.
void TstUstCubukOzeti::gecGelenYanitBaskaKullaniciya() {
    Ortam o;
    // The first answer is held for 300 ms and the second goes out at once, so they arrive in
    // reverse order.
    o.sunucu.yanitla("GET", kOzet, QList<Yanit>{ozetYaniti(11).gecikmeli(300), ozetYaniti(22)});
    UstCubukOzetiNotifier n(o.client());
    QList<std::optional<qint64>> gorulen;
    connect(&n, &UstCubukOzetiNotifier::degisti, &n, [&](const std::optional<UstCubukOzeti> &ozet) {
        gorulen.append(ozet ? ozet->faturaOnay : std::nullopt);
    });
    n.kimlikAyarla(OturumKimligi{1, 1});
    // User 1's request has to reach the server before the switch. Otherwise user 2's request could
    // take the delayed answer and the test would prove nothing.
    QVERIFY(o.sunucu.istekBekle(1));
    n.kimlikAyarla(OturumKimligi{2, 1});
    QTRY_VERIFY(n.deger().has_value());
    QCOMPARE(n.deger()->faturaOnay, 22);
    QTest::qWait(400); // the late answer for user 1 has arrived by now
    QCOMPARE(n.deger()->faturaOnay, 22);
    // The full signal history is compared, so an 11 that showed briefly would fail too. Switching
    // users while no value is held emits no signal either.
    QCOMPARE(gorulen, (QList<std::optional<qint64>>{22}));
}

// In a session's container the summary's connected channels become the session's table, which
// the modules read; a sign-out empties it with the figures.
void TstUstCubukOzeti::baglantilarOturumaYazilir() {
    Ortam o;
    o.sunucu.yanitla("GET", kOzet, ozetYaniti(1));
    o.sunucu.yanitla("POST", QStringLiteral("/api/mobile/auth/login"), girisYaniti(1, 10));
    o.sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/auth/logout"), 200, true, QString());
    AuthNotifier &auth = o.auth.notifier();
    // Built from the container instead of a client, the notifier follows the session by itself:
    // there is no oturumuIzle or kimlikAyarla call here.
    UstCubukOzetiNotifier n(o.auth.kapsayici);
    KanalBaglantilari &tablo = o.auth.kapsayici.al<KanalBaglantilari>();
    QTRY_COMPARE(auth.state().status, AuthStatus::unauthenticated);
    QVERIFY(bekle(auth.login(QStringLiteral("a@tarvix.local"), QStringLiteral("123456"))));
    QTRY_COMPARE(tablo.bagli(QStringLiteral("et-trendyol")), std::optional<bool>(true));
    // A channel the summary does not mention is unknown, nullopt, which differs from a known
    // false.
    QCOMPARE(tablo.bagli(QStringLiteral("et-n11")), std::nullopt);
    QVERIFY(bekle(auth.logout()));
    QCOMPARE(tablo.bagli(QStringLiteral("et-trendyol")), std::nullopt);
}

// Through the real session: sign-in reads at once, sign-out drops the figures, the next user
// never sees the previous user's.
void TstUstCubukOzeti::oturumuIzler() {
    Ortam o;
    // The answer depends on the token: 1 for the first user, 2 for anyone else. The figure
    // therefore shows whose session made the request.
    o.sunucu.isle("GET", kOzet, [](const AlinanIstek &istek) {
        return ozetYaniti(istek.baslik("Authorization") == "Bearer tok-1" ? 1 : 2);
    });
    o.sunucu.yanitla("POST", QStringLiteral("/api/mobile/auth/login"),
                     QList<Yanit>{girisYaniti(1, 10), girisYaniti(2, 20)});
    o.sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/auth/logout"), 200, true, QString());
    AuthNotifier &auth = o.auth.notifier();
    UstCubukOzetiNotifier n(o.client());
    n.oturumuIzle(auth);
    // The session has to settle as signed out before the login, and up to then no read may have
    // been sent.
    QTRY_COMPARE(auth.state().status, AuthStatus::unauthenticated);
    QCOMPARE(o.istekler(), 0);

    QVERIFY(bekle(auth.login(QStringLiteral("a@tarvix.local"), QStringLiteral("123456"))));
    // The identity is the user id with the company id, and it is already set when login finishes.
    QCOMPARE(n.kimlik(), (std::optional<OturumKimligi>(OturumKimligi{1, 10})));
    QTRY_VERIFY(n.deger().has_value());
    QCOMPARE(n.deger()->faturaOnay, 1);

    QVERIFY(bekle(auth.logout()));
    QVERIFY(!n.deger().has_value());

    QVERIFY(bekle(auth.login(QStringLiteral("b@tarvix.local"), QStringLiteral("123456"))));
    // The new read may or may not have landed by now, so both states pass. A leftover 1 from the
    // first user does not.
    QVERIFY(!n.deger().has_value() || n.deger()->faturaOnay == 2);
    QTRY_VERIFY(n.deger().has_value());
    QCOMPARE(n.deger()->faturaOnay, 2);
}

void TstUstCubukOzeti::kurRozetiGorunurlugu() {
    Ortam o;
    o.sunucu.yanitla(
        "GET", kOzet,
        QList<Yanit>{Yanit::zarf(200, true, QString(), Json{{"kur", {{"kurlar", Json::object()}}}}),
                     ozetYaniti(0)});
    UstCubukOzetiNotifier n(o.client());
    QWidget ust;
    KurRozeti rozet(n, &ust);
    // A new widget starts hidden, and showing the parent also shows children that were not hidden
    // explicitly. After this call, isHidden proves that the badge hid itself.
    ust.show();
    QVERIFY(rozet.isHidden()); // no value yet
    n.kimlikAyarla(OturumKimligi{5, 2});
    QTRY_VERIFY(n.deger().has_value());
    QVERIFY(rozet.isHidden()); // no rates
    // Asks for a new read under the same identity; setting that identity again would not start
    // one.
    n.invalidate();
    QTRY_VERIFY(!rozet.isHidden());
    QCOMPARE(rozet.sizeHint().height(), 34);
    QVERIFY(rozet.toolTip().contains(QStringLiteral("USD  alış — · satış 41,5000")));
}

void TstUstCubukOzeti::faturaOnayDugmesi_data() {
    // The column holds Json, so a row can pass a number or text as the server would send it.
    QTest::addColumn<Json>("sayi");
    QTest::addColumn<QString>("rozet");
    QTest::addColumn<QString>("ipucu");
    QTest::newRow("üç") << Json(3) << "3"
                        << "Fatura Onayları · 3 bekleyen";
    // The badge shortens 100 to "99+", while the tooltip keeps the exact number.
    QTest::newRow("yüz") << Json(100) << "99+"
                         << "Fatura Onayları · 100 bekleyen";
    // Zero and an unreadable count look alike: no badge text and the plain tooltip.
    QTest::newRow("sıfır") << Json(0) << ""
                           << "Fatura Onayları";
    QTest::newRow("harf") << Json("abc") << ""
                          << "Fatura Onayları";
}

void TstUstCubukOzeti::faturaOnayDugmesi() {
    QFETCH(Json, sayi);
    QFETCH(QString, rozet);
    QFETCH(QString, ipucu);
    Ortam o;
    o.sunucu.zarfYanitla("GET", kOzet, 200, true, QString(), Json{{"fatura_onay", sayi}});
    // The button is given just the container, so the notifier is placed there before the button is
    // built.
    auto &n = o.auth.kapsayici.koy(std::make_unique<UstCubukOzetiNotifier>(o.client()));
    FaturaOnayDugmesi dugme(o.auth.kapsayici);
    QCOMPARE(dugme.toolTip(), QStringLiteral("Fatura Onayları"));
    n.kimlikAyarla(OturumKimligi{5, 2});
    QTRY_VERIFY(n.deger().has_value());
    QCOMPARE(dugme.rozetMetni(), rozet);
    QCOMPARE(dugme.toolTip(), ipucu);
}

// A tap reads the count again at once and opens the approvals.
void TstUstCubukOzeti::faturaOnayTiklamasi() {
    Ortam o;
    o.sunucu.yanitla("GET", kOzet, QList<Yanit>{ozetYaniti(3), ozetYaniti(2)});
    auto &n = o.auth.kapsayici.koy(std::make_unique<UstCubukOzetiNotifier>(o.client()));
    n.kimlikAyarla(OturumKimligi{5, 2});
    FaturaOnayDugmesi dugme(o.auth.kapsayici);
    QTRY_COMPARE(dugme.sayi(), 3);
    // The button is never shown or laid out, so it gets its size by hand. mouseClick aims at the
    // centre of the widget, which has to lie inside a real area.
    dugme.resize(dugme.sizeHint());
    QTest::mouseClick(&dugme, Qt::LeftButton);
    // Checked right after the click: the route changes at once and does not wait for the new
    // count.
    QCOMPARE(o.auth.kapsayici.al<SeciliRota>().deger(), QStringLiteral("/fatura-onaylarim"));
    QTRY_COMPARE(dugme.sayi(), 2);
    // One request from the sign-in and one from the click. The period is not shortened here, so
    // the timer is not meant to add a third.
    QCOMPARE(o.istekler(), 2);
}

} // namespace tst_ust_cubuk_ozeti

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_ust_cubuk_ozeti::TstUstCubukOzeti)
#include "tst_ust_cubuk_ozeti.moc"
