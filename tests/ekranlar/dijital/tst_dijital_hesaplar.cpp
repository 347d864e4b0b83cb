// The social accounts: the display rules as tables (names, kinds, days left, the access and status
// cells, which button a row offers), the brand filter and picker, and the screen offscreen against
// the scripted server: the connect addresses with the system's URL handler recorded, the re-read
// on coming back inside and outside 20 minutes, a new account named once, the removal's count in
// its question, its 404 and its open answer sent again under the same id, and the per-row writes.
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/hesap/dijital_sosyal_hesaplar_ekrani.h"
#include "app/ekranlar/dijital/hesap/dj_hesap_gorunumu.h"
#include "app/ekranlar/dijital/hesap/dj_sosyal_hesaplar.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <nlohmann/json.hpp>

#include <QDesktopServices>
#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::dijital;
using namespace tarvix::test;

namespace tst_dijital_hesaplar {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
// A fixed noon keeps the day arithmetic independent of the real clock. The rows place an end at
// 09:00 and at 18:00 of this same day to get one moment before it and one after it.
const QDateTime kSimdi(QDate(2026, 3, 10), QTime(12, 0));

// Builds an account through the same JSON reading the app uses, so the tables also cover missing
// keys and their defaults.
DjHesap hesap(const nlohmann::ordered_json &j) {
    return DjHesap::json(j, QUrl(QStringLiteral("http://127.0.0.1")));
}

// Stands in for the system browser: while it lives, QDesktopServices calls ac instead of opening a
// page. It is a QObject with a public slot because Qt calls the handler by the slot's name.
class Tarayici : public QObject {
    Q_OBJECT
public:
    // Both schemes are taken over. If the screen wrongly opened the plain http address of a table
    // row, it would be recorded here and fail the test instead of starting a real browser.
    Tarayici() {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "ac");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "ac");
    }
    // Handlers are registered for the whole process, so they are withdrawn here and the next test
    // starts without them.
    ~Tarayici() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    // Tests compare the whole list, so an address opened twice fails just like a wrong one.
    QList<QUrl> acilanlar;

public Q_SLOTS:
    void ac(const QUrl &url) { acilanlar << url; }
};

// A connected account of the own brand (cari_id 0) with 30 days left. The user name comes from the
// id, so 3 gives "@h3", which the notice test relies on.
nlohmann::ordered_json hesapJson(int id, const char *platform, const char *durum = "bagli") {
    return {{"id", id},
            {"cari_id", 0},
            {"platform", platform},
            {"durum", durum},
            {"kullanici_adi", "@h" + std::to_string(id)},
            {"kalan_gun", 30},
            {"yenilenebilir", true},
            {"oto_yenileme_destekli", true}};
}

// Wraps the accounts in the shape of the list answer, with both providers marked as configured.
nlohmann::ordered_json liste(nlohmann::ordered_json hesaplar) {
    return {{"hesaplar", std::move(hesaplar)},
            {"config", {{"meta_configured", true}, {"linkedin_configured", true}}}};
}

// The order of the members matters: auth takes its address from sunucu, so the server must be
// built first. Each screen test makes its own Ortam, which keeps scripted answers and request
// counts apart.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    // The screen's clock reads this field at each call, so a test moves time by assigning to it,
    // forwards or backwards.
    QDateTime simdi = kSimdi;
    // Both lists hold "title | text" in the order the screen raised them.
    QStringList sorular, hatalar;
    // Answers to the coming questions, used up from the front. Once the list is empty, the answer
    // is yes.
    QList<bool> cevaplar;
    DijitalSosyalHesaplarEkrani *ekran = nullptr;

    // The default script: all three rights granted, no clients and two accounts. It must be in
    // place before ac shows the screen and the screen starts to read.
    Ortam() {
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/yetkiler"), 200, true, QString(),
                           {{"view", true}, {"delete", true}, {"manage", true}});
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/musteriler"), 200, true, QString(),
                           {{"items", nlohmann::ordered_json::array()}, {"toplam", 0}});
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/hesaplar"), 200, true, QString(),
                           liste({hesapJson(1, "instagram"), hesapJson(2, "linkedin")}));
    }
    // The screen works with the container in auth and talks to sunucu. Members are destroyed after
    // this body has run, so deleting the screen here makes sure it goes first.
    ~Ortam() { delete ekran; }
    // Clock, questions and errors are replaced before show, so nothing the screen does once
    // visible can use the real ones. The result is false if no table appears within five seconds,
    // hence the QVERIFY around each call.
    bool ac() {
        ekran = new DijitalSosyalHesaplarEkrani(auth.kapsayici, 0);
        ekran->saatAyarla([this] { return simdi; });
        // The outer lambda is no coroutine: it records the question at once and returns the task
        // of the inner one. The answer is passed as a parameter because parameters are copied into
        // the coroutine's frame, whereas a capture would die with the temporary lambda.
        ekran->soruAyarla([this](QString baslik, QString metin) -> QCoro::Task<bool> {
            sorular << baslik + QStringLiteral(" | ") + metin;
            return [](bool c) -> QCoro::Task<bool> {
                co_return c;
            }(cevaplar.isEmpty() ? true : cevaplar.takeFirst());
        });
        ekran->hataAyarla(
            [this](QString baslik, QString metin) { hatalar << baslik + QStringLiteral(" | ") + metin; });
        ekran->resize(1400, 860);
        ekran->show();
        return QTest::qWaitFor([this] { return ekran->tablo() != nullptr; }, 5000);
    }
    // Tests compare this count before and after a step, so the number of reads needed for opening
    // does not matter to them.
    int listeOkumasi() { return sunucu.istekSayisi("GET", kApi + QStringLiteral("/dijital/hesaplar")); }
};

} // namespace

class TstDijitalHesaplar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows walk down the order of fallbacks: user name, external id, name and finally the
    // account's number.
    void adlar_data() {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("dis");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("at-signs folded into one") << "@@@ada"
                                                  << ""
                                                  << ""
                                                  << "@ada";
        // A user name made of at-signs alone counts as empty once they are removed. The external
        // id then comes before the name, so "123" wins over "Ada".
        QTest::newRow("only at-signs: the external id, even with a name") << "@@"
                                                                          << "123"
                                                                          << "Ada"
                                                                          << "123";
        // Blanks count as empty for the first two fields, and the chosen name loses its outer
        // spaces.
        QTest::newRow("the name") << "  "
                                  << " "
                                  << " Ada Kafe "
                                  << "Ada Kafe";
        QTest::newRow("nothing: the id") << ""
                                         << ""
                                         << ""
                                         << "Hesap #12";
    }
    void adlar() {
        QFETCH(QString, kullanici);
        QFETCH(QString, dis);
        QFETCH(QString, ad);
        QFETCH(QString, beklenen);
        QCOMPARE(hesapAdi(hesap({{"id", 12},
                                 {"kullanici_adi", kullanici.toStdString()},
                                 {"dis_hesap_id", dis.toStdString()},
                                 {"ad", ad.toStdString()}})),
                 beklenen);
    }

    // The kind's code is compared without regard to case or outer spaces. An unknown code is shown
    // trimmed but in its own spelling, and an empty one stays empty.
    void turler() {
        QCOMPARE(hesapTuruAdi(QStringLiteral("  Business ")), QStringLiteral("İşletme hesabı"));
        QCOMPARE(hesapTuruAdi(QStringLiteral("company")), QStringLiteral("Şirket sayfası"));
        QCOMPARE(hesapTuruAdi(QStringLiteral(" Ozel ")), QStringLiteral("Ozel"));
        QCOMPARE(hesapTuruAdi(QString()), QString());
        QCOMPARE(iki(7), QStringLiteral("07"));
        QCOMPARE(gunTarihi(QDate(2025, 3, 5)), QStringLiteral("05.03.2025"));
        // Exactly 400 characters pass unchanged. From 401 on, the first 400 are kept and an
        // ellipsis is added, so the cut text of 401 characters is again 401 long.
        QCOMPARE(kisa(QString(400, u'x')).size(), 400);
        QCOMPARE(kisa(QString(401, u'x')), QString(400, u'x') + QStringLiteral("…"));
    }

    // (platform, state, days or end, renewal flags) → the access value and colour, the state's
    // label and tone, the button the row offers.
    void hucreler_data() {
        // The account travels as JSON text, since QByteArray is a type QTest can store, and
        // hucreler parses it again.
        QTest::addColumn<QByteArray>("hesapJson");
        QTest::addColumn<QString>("erisim");
        QTest::addColumn<QRgb>("renk");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("ton");
        QTest::addColumn<bool>("yenidenBagla");
        const auto j = [](const nlohmann::ordered_json &v) {
            return QByteArray::fromStdString(v.dump());
        };
        // The end date is 52 days away, yet the server's count decides. The row also shows that 0
        // is a real value and is not taken for a missing one.
        QTest::newRow("server's 0 wins over the end date") << j({{"platform", "instagram"},
                                                                 {"durum", "bagli"},
                                                                 {"kalan_gun", 0},
                                                                 {"token_bitis", "2026-05-01"}})
                                                           << "Bugün doluyor" << QRgb(0xFFD97706) << "Bağlı"
                                                           << "giris" << false;
        // Without a day count the end time decides. 09:00 is three hours before the fixed noon, so
        // the access has run out although the date is still today. The state cell keeps the
        // server's "bagli", while the button changes to connecting again.
        QTest::newRow("ended earlier today")
            << j({{"platform", "instagram"}, {"durum", "bagli"}, {"token_bitis", "2026-03-10 09:00:00"}})
            << "Süresi doldu, yeniden bağlayın" << QRgb(0xFFDC2626) << "Bağlı"
            << "giris" << true;
        QTest::newRow("ends later today")
            << j({{"platform", "instagram"}, {"durum", "bagli"}, {"token_bitis", "2026-03-10 18:00:00"}})
            << "Bugün doluyor" << QRgb(0xFFD97706) << "Bağlı"
            << "giris" << false;
        // Days are counted by the calendar, not in blocks of 24 hours: the end is just 13 hours
        // off and still gives one day.
        QTest::newRow("tomorrow at any hour is one day")
            << j({{"platform", "linkedin"}, {"durum", "bagli"}, {"token_bitis", "2026-03-11 01:00:00"}})
            << "1 gün kaldı" << QRgb(0xFFD97706) << "Bağlı"
            << "giris" << false;
        // 21 March minus 10 March gives 11 days, which is green and has the shorter wording. The
        // rows with 1 and 5 days are amber and say "kaldı".
        QTest::newRow("eleven days: green")
            << j({{"platform", "instagram"}, {"durum", "bagli"}, {"token_bitis", "2026-03-21"}}) << "11 gün"
            << QRgb(0xFF15803D) << "Bağlı"
            << "giris" << false;
        // A date that cannot be read must not count as expired: the cell shows a dash in grey and
        // the row does not ask for a new connection.
        QTest::newRow("unreadable end")
            << j({{"platform", "instagram"}, {"durum", "bagli"}, {"token_bitis", "yakında"}}) << "—"
            << QRgb(0xFF94A3B8) << "Bağlı"
            << "giris" << false;
        // The negative count would mean expired on another platform; for Facebook it is ignored.
        QTest::newRow("Facebook never runs out")
            << j({{"platform", "facebook"}, {"durum", "bagli"}, {"kalan_gun", -4}}) << "Süresiz"
            << QRgb(0xFF15803D) << "Bağlı"
            << "giris" << false;
        // The error state alone does not call for a new connection, as the access still has 5
        // days. Compare the next row, where "pasif" does so even with 20 days left.
        QTest::newRow("error but renewable: renew, not connect")
            << j({{"platform", "instagram"}, {"durum", "hata"}, {"kalan_gun", 5}}) << "5 gün kaldı"
            << QRgb(0xFFD97706) << "Hata"
            << "cikis" << false;
        QTest::newRow("LinkedIn disconnected: connect again")
            << j({{"platform", "linkedin"}, {"durum", "pasif"}, {"kalan_gun", 20}}) << "20 gün"
            << QRgb(0xFF15803D) << "Bağlantı Yok"
            << "muted" << true;
        // Unlike the account kinds, state codes are compared with their case. An unknown one is
        // shown as it came, in the tone "fire".
        QTest::newRow("Bagli with a capital is another code")
            << j({{"platform", "instagram"}, {"durum", "Bagli"}, {"kalan_gun", 20}}) << "20 gün"
            << QRgb(0xFF15803D) << "Bagli"
            << "fire" << false;
    }
    // The fetched hesapJson hides the helper function of the same name inside this test.
    void hucreler() {
        QFETCH(QByteArray, hesapJson);
        QFETCH(QString, erisim);
        QFETCH(QRgb, renk);
        QFETCH(QString, durum);
        QFETCH(QString, ton);
        QFETCH(bool, yenidenBagla);
        const DjHesap h = hesap(nlohmann::ordered_json::parse(hesapJson.toStdString()));
        const DjErisim e = erisimBilgisi(h, kSimdi);
        QCOMPARE(e.deger, erisim);
        QCOMPARE(e.renk, renk);
        // Only the row with the dash needs an explanation of why no value is shown, so the tooltip
        // is checked for that case alone.
        if (erisim == u"—")
            QVERIFY(e.ipucu.contains(QStringLiteral("Bitiş tarihi kayıtlı değil.")));
        const DjHesapDurumu d = hesapDurumu(h);
        QCOMPARE(d.etiket, durum);
        QCOMPARE(d.ton, ton);
        QCOMPARE(yenidenBaglanmali(h, kSimdi), yenidenBagla);
    }

    void sonHataIpucu() {
        const QString uzun(401, u'e');
        const DjHesapDurumu d =
            hesapDurumu(hesap({{"durum", "hata"}, {"son_hata", ("  " + uzun + " ").toStdString()}}));
        QCOMPARE(d.ipucu, QStringLiteral("Son hata: ") + QString(400, u'e') + QStringLiteral("…"));
    }

    void markalar() {
        // One account of client 7, one without a cari_id and one with 0. The filter for 0 must
        // return the last two, so a missing client means the own brand.
        const QList<DjHesap> hesaplar{hesap({{"id", 1}, {"cari_id", 7}, {"cari_adi", "Ada"}}),
                                      hesap({{"id", 2}, {"platform", "instagram"}}),
                                      hesap({{"id", 3}, {"cari_id", 0}})};
        QList<qint64> idler;
        for (const DjHesap &h : suz(hesaplar, 0))
            idler << h.id;
        QCOMPARE(idler, (QList<qint64>{2, 3}));
        // A passive client (42) the active list lacks is still offered, named by its accounts.
        const QList<DjHesap> gorunen =
            suz({hesap({{"id", 5}, {"cari_id", 42}, {"cari_adi", " "}}),
                 hesap({{"id", 6}, {"cari_id", 42}, {"cari_adi", "Eski Müşteri"}})},
                42);
        // Three entries are expected: the own brand, Ada and the added client 42. The first
        // account of 42 has a blank name, so the name comes from the second.
        const QList<DjSecenek> s = markaSecenekleri({{.id = 7, .ad = QStringLiteral("Ada")}}, 42, gorunen);
        QCOMPARE(s.size(), 3);
        QCOMPARE(s.last().ad, QStringLiteral("Eski Müşteri"));
        // With no account to take a name from, the chosen client still gets an entry, labelled
        // with its number.
        QCOMPARE(markaSecenekleri({}, 42, {}).last().ad, QStringLiteral("Müşteri #42"));
        QCOMPARE(markaAdi(s, 0), QStringLiteral("Kendi markam"));
        // A negative id is treated like 0 and asks for the own brand.
        QCOMPARE(hesapSorgusu(-5), (std::pair<qint64, QString>{0, QStringLiteral("kendi")}));
        QSet<qint64> alinan;
        DjMusteriSayfasi p;
        const auto satir = [](qint64 cari, const char *ad, const char *durum = "aktif") {
            DjMusteriSatiri r;
            r.cariId = cari;
            r.cariAdi = QString::fromUtf8(ad);
            r.durum = QString::fromUtf8(durum);
            return r;
        };
        // One of four rows survives. The first client 4 has a blank name and is labelled by
        // number, the second is a repeat, 0 is no client and 9 is passive.
        p.satirlar = {satir(4, "  "), satir(4, "Tekrar"), satir(0, "Yok"), satir(9, "Pasif", "pasif")};
        const QList<DjSecenek> secenek = sayfaSecenekleri(p, alinan);
        QCOMPARE(secenek.size(), 1);
        QCOMPARE(secenek[0].ad, QStringLiteral("Müşteri #4"));
    }

    // The columns are the time since the connect page was opened and the time since the last
    // re-read. Both conditions must hold: 19 minutes is 1140 of the 1200 seconds allowed, and 1500
    // ms is too soon after the last read.
    void donus_data() {
        QTest::addColumn<int>("baglamadanSaniye");
        QTest::addColumn<int>("tazelemedenMs");
        QTest::addColumn<bool>("okur");
        QTest::newRow("19 minutes") << 19 * 60 << 60000 << true;
        QTest::newRow("21 minutes") << 21 * 60 << 60000 << false;
        QTest::newRow("twice within 2 s") << 60 << 1500 << false;
    }
    void donus() {
        QFETCH(int, baglamadanSaniye);
        QFETCH(int, tazelemedenMs);
        QFETCH(bool, okur);
        QCOMPARE(donusteTazele(kSimdi.addSecs(-baglamadanSaniye), kSimdi.addMSecs(-tazelemedenMs), kSimdi),
                 okur);
        // If no connection was started, coming back does not re-read, however old the last read
        // is.
        QVERIFY(!donusteTazele(std::nullopt, kSimdi.addDays(-1), kSimdi));
    }

    // Only an https address or a panel path reaches the browser; anything else is the error.
    void baglamaAdresleri_data() {
        // An empty second column means that nothing may be opened and the error is expected.
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("acilan");
        QTest::newRow("https") << "https://baglan.ornek.com/oauth?x=1"
                               << "https://baglan.ornek.com/oauth?x=1";
        // The outer spaces are dropped and the path is put on the server's root, not below
        // /api/mobile. PANEL stands for that root, which is known only once the test's server
        // exists.
        QTest::newRow("panel path") << " /_demo/dijital/baglan?platform=instagram "
                                    << "PANEL/_demo/dijital/baglan?platform=instagram";
        QTest::newRow("plain http") << "http://baglan.ornek.com/oauth"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("another scheme") << "javascript:alert(1)"
                                        << "";
    }
    void baglamaAdresleri() {
        QFETCH(QString, adres);
        QFETCH(QString, acilan);
        // Created before the screen and destroyed after it, so the recorder is in place for as
        // long as the screen can open an address.
        Tarayici tarayici;
        Ortam o;
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/hesaplar/baglan-url"), 200, true,
                             QString(), {{"url", adres.toStdString()}});
        QVERIFY(o.ac());
        bekle(o.ekran->bagla(QStringLiteral("instagram")));
        // The mark for a connection in progress must be gone after success and failure alike, as
        // the check comes before the two branches.
        QVERIFY(!o.ekran->baglanan());
        if (acilan.isEmpty()) {
            QVERIFY(tarayici.acilanlar.isEmpty());
            QCOMPARE(o.hatalar, QStringList{QStringLiteral(
                                    "Bağlantı açılamadı | Sunucu geçerli bir bağlantı adresi döndürmedi.")});
            // A refused address must not start the 20-minute window, or coming back to the app
            // would re-read without reason.
            QVERIFY(!o.ekran->baglamaZamani());
        } else {
            acilan.replace(QStringLiteral("PANEL"), o.sunucu.adres().toString());
            QCOMPARE(tarayici.acilanlar, QList<QUrl>{QUrl(acilan)});
            QVERIFY(o.hatalar.isEmpty());
            QCOMPARE(o.ekran->baglamaZamani(), std::optional<QDateTime>(kSimdi));
            // The ids known at the moment of connecting are kept. Later lists are compared with
            // this set to tell which accounts are new.
            QCOMPARE(o.ekran->bilinenHesaplar(), std::optional<QSet<qint64>>(QSet<qint64>{1, 2}));
        }
    }

    // Coming back re-reads within the window; two new accounts are named once, and a brand switch
    // stops the notices.
    void donusVeYeniHesap() {
        Tarayici tarayici;
        Ortam o;
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/hesaplar/baglan-url"), 200, true,
                             QString(), {{"url", "https://baglan.ornek.com/x"}});
        QVERIFY(o.ac());
        bekle(o.ekran->bagla(QStringLiteral("instagram")));
        // The count is taken after connecting, so what follows measures just the reads caused by
        // coming back.
        const int okuma = o.listeOkumasi();
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/hesaplar"), 200, true, QString(),
                             liste({hesapJson(1, "instagram"), hesapJson(2, "linkedin"),
                                    hesapJson(3, "instagram"), hesapJson(4, "facebook")}));
        // The late return is tried first. It must leave the connect time as it is, because the
        // clock is then set back to 19 minutes and the same connection has to count again.
        o.simdi = kSimdi.addSecs(21 * 60);
        o.ekran->uygulamaDurumu(Qt::ApplicationActive);
        // The absence of a request cannot be waited for, so the event loop runs briefly to give an
        // unwanted one time to arrive.
        QTest::qWait(50);
        QCOMPARE(o.listeOkumasi(), okuma);
        o.simdi = kSimdi.addSecs(19 * 60);
        o.ekran->uygulamaDurumu(Qt::ApplicationInactive);
        o.ekran->uygulamaDurumu(Qt::ApplicationActive);
        QTRY_COMPARE(o.listeOkumasi(), okuma + 1);
        // The set grows to include the two new ids. This is what makes the notice appear once: the
        // next read finds nothing new.
        QTRY_COMPARE(o.ekran->bilinenHesaplar(), std::optional<QSet<qint64>>(QSet<qint64>{1, 2, 3, 4}));
        // The old set is written out as {1, 2} because the screen's own set already holds all four
        // by now.
        const auto [baslik, alt] = yeniHesapBildirimi(yeniHesaplar(o.ekran->gorunenHesaplar(), {1, 2}));
        QCOMPARE(baslik, QStringLiteral("2 hesap bağlandı"));
        QCOMPARE(alt, QStringLiteral("@h3, @h4"));
        QCOMPARE(yeniHesapBildirimi({o.ekran->gorunenHesaplar().first()}).first,
                 QStringLiteral("Hesap bağlandı"));
        // Within 2 s of that re-read: nothing; later a re-read reports nothing again.
        o.ekran->uygulamaDurumu(Qt::ApplicationActive);
        // The clock has not moved since the re-read, so the two-second rule holds this return back
        // although the window is still open.
        QTest::qWait(50);
        QCOMPARE(o.listeOkumasi(), okuma + 1);
        o.ekran->markaSec(7);
        // Dropping the known ids ends the search for new accounts. Otherwise the accounts of
        // client 7 would all look newly connected.
        QVERIFY(!o.ekran->bilinenHesaplar());
        QCOMPARE(o.ekran->cariId(), qint64(7));
        // Back to the own brand: its list is kept for the session and shows at once, unread.
        QTRY_COMPARE(o.listeOkumasi(), okuma + 2);
        o.ekran->markaSec(0);
        QVERIFY(!o.ekran->gorunenHesaplar().isEmpty());
        QTest::qWait(50);
        QCOMPARE(o.listeOkumasi(), okuma + 2);
    }

    // The pending count in the first question; a 404 is told as already removed and re-reads;
    // an open answer re-reads and the next try goes under the same id.
    void kaldirma() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/hesaplar/bekleyen"), 200, true, QString(),
                             {{"bekleyen", 5}});
        // The three answers are used in order, one per removal: a certain refusal, a connection
        // dropped without an answer and a success.
        o.sunucu.yanitla(
            "POST", kApi + QStringLiteral("/dijital/hesaplar/sil"),
            QList<Yanit>{Yanit::zarf(404, false, QStringLiteral("Hesap yok.")), Yanit::dusur(),
                         Yanit::zarf(200, true, QStringLiteral("Silindi."), {{"iptal_edilen_gonderi", 5}})});
        QVERIFY(o.ac());
        const DjHesap h = o.ekran->gorunenHesaplar().first();
        int okuma = o.listeOkumasi();
        bekle(o.ekran->kaldir(h));
        // Nothing is queued in cevaplar, so both questions are answered yes and the request goes
        // out.
        QCOMPARE(o.sorular.size(), 2);
        QVERIFY2(o.sorular[0].contains(QStringLiteral("bekleyen 5 gönderi iptal edilecek")),
                 qPrintable(o.sorular[0]));
        QVERIFY(o.sorular[1].startsWith(QStringLiteral("Bağlantıyı kaldırmak istediğinize emin misiniz?")));
        QCOMPARE(o.hatalar, QStringList{QStringLiteral("Bağlantı kaldırılamadı | Hesap bulunamadı; daha önce "
                                                       "kaldırılmış olabilir.")});
        QCOMPARE(o.listeOkumasi(), okuma + 1);
        // The 404 settles this attempt, so its id is discarded; the next removal is a new request.
        QVERIFY(o.ekran->silmeKimligi(h.id).isEmpty());
        QVERIFY(!o.ekran->kaldiriliyor(h.id));

        okuma = o.listeOkumasi();
        bekle(o.ekran->kaldir(h));
        QCOMPARE(o.listeOkumasi(), okuma + 1);
        // After the dropped connection the server may have removed the account or not. The id is
        // kept, so that the server can recognise the next try as the same request.
        const QString kimlik = o.ekran->silmeKimligi(h.id);
        QVERIFY(!kimlik.isEmpty());
        bekle(o.ekran->kaldir(h));
        const QList<AlinanIstek> siller =
            o.sunucu.istekler("POST", kApi + QStringLiteral("/dijital/hesaplar/sil"));
        QCOMPARE(siller.size(), 3);
        // The first two ids differ because the 404 closed the first attempt. The last two are
        // equal because the second stayed open, and the success then clears the id.
        QVERIFY(siller[0].baslik("X-Istek-Kimligi") != siller[1].baslik("X-Istek-Kimligi"));
        QCOMPARE(QString::fromLatin1(siller[1].baslik("X-Istek-Kimligi")), kimlik);
        QCOMPARE(QString::fromLatin1(siller[2].baslik("X-Istek-Kimligi")), kimlik);
        QVERIFY(o.ekran->silmeKimligi(h.id).isEmpty());

        // A failed count asks with the general text; a declined second question sends nothing.
        o.sunucu.zarfYanitla("GET", kApi + QStringLiteral("/dijital/hesaplar/bekleyen"), 500, false,
                             QString());
        o.sorular.clear();
        // Yes to the first question and no to the second. The number of removal requests stays at
        // 3, and the row's busy mark must be gone although nothing was sent.
        o.cevaplar = {true, false};
        bekle(o.ekran->kaldir(h));
        QVERIFY(o.sorular[0].contains(QStringLiteral("(planlı, onay bekleyen, AI onayı bekleyen)")));
        QCOMPARE(o.sunucu.istekSayisi("POST", kApi + QStringLiteral("/dijital/hesaplar/sil")), 3);
        QVERIFY(!o.ekran->kaldiriliyor(h.id));
    }

    // A failed auto-renewal change puts the switch back; an open renewal re-reads instead of failing.
    void satirYazmalari() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("/dijital/hesaplar/oto-yenileme"), 422, false,
                             QStringLiteral("Bu hesapta açılamaz."));
        o.sunucu.yanitla("POST", kApi + QStringLiteral("/dijital/hesaplar/yenile"), Yanit::dusur());
        QVERIFY(o.ac());
        const DjHesap h = o.ekran->gorunenHesaplar().first();
        bekle(o.ekran->otoDegistir(h, true));
        // The value set ahead of the answer is removed and not overwritten, so the switch goes
        // back to what the account itself says.
        QVERIFY(!o.ekran->otoDegerleri().contains(h.id));
        QVERIFY(!o.ekran->otoSuruyor(h.id));
        const int okuma = o.listeOkumasi();
        bekle(o.ekran->simdiYenile(h));
        // The list covers both writes so far: neither the refused switch nor the open renewal
        // raised an error through this callback.
        QVERIFY(o.hatalar.isEmpty());
        QCOMPARE(o.listeOkumasi(), okuma + 1);
        QVERIFY(!o.ekran->yenileniyor(h.id));
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("/dijital/hesaplar/oto-yenileme"), 200, true,
                             QString(), {{"oto_yenileme", false}});
        bekle(o.ekran->otoDegistir(h, true));
        // True was asked for, but the server answered false, and its value is the one kept. The
        // default of true makes a missing entry fail the check too.
        QCOMPARE(o.ekran->otoDegerleri().value(h.id, true), false);
    }
};

} // namespace tst_dijital_hesaplar

#include "tests/destek/test_kaydi.h"
// The screen is made of widgets, which need a full QApplication; a main without a GUI would not do
// here.
QTEST_MAIN(tst_dijital_hesaplar::TstDijitalHesaplar)
#include "tst_dijital_hesaplar.moc"
