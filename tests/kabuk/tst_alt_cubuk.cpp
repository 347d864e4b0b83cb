/*
 * Drives the shell's bottom bar through a test environment made afresh in the tests that need one.
 * The session tests store a token, answer "/auth/me" and read the twelve-digit identifier the bar
 * shows. The update tests put an ElleServis behind GuncellemeKapisi, click the bar's button, look
 * at the state while the check hangs, then emit birak to let the answer travel through the gate to
 * a toast. The toasts come from the shared ToastYuvasi::ornek(), which these tests do not empty
 * themselves, so they search for one row or compare counts.
 */
#include "app/kit/toast_yuvasi.h"
#include "app/guncelleme/guncelleme_kapisi.h"
#include "app/kabuk/alt_cubuk.h"
#include "app/kabuk/oturum_kimligi.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/kabuk/kabuk_ust_ortami.h"
#include "tests/destek/meta_tipleri.h"

#include <QRegularExpression>
#include <QtTest>

#include <qcoro/qcorosignal.h>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_alt_cubuk {

namespace {

// Serves both as the server's "/auth/me" user and as input to MobileUser::fromJson. The tests
// expect its ids 5 and 2 as literals, and the 5 also goes into the expected hash, so they change
// together.
const Json kKullanici = {
    {"id", 5}, {"company_id", 2}, {"email", "ali@anadolu.example"}, {"name", "Ali Veli"}};

// An update service whose answer the test releases.
struct ElleServis : QObject {
    Q_OBJECT
public:
    // Raised before the wait, so a check that is never released still counts.
    int cagri = 0;
    std::optional<GuncellemeBilgisi> cevap; // none: the check fails
Q_SIGNALS:
    // Wakes the checks waiting at that moment. An emit before a check has reached its co_await is
    // lost, so the tests start the check first.
    void birak();

public:
    // The returned function keeps a plain pointer to this service and must not be called once the
    // service is gone.
    GuncellemeKapisi::Denetleyici denetleyici() {
        return [this]() -> QCoro::Task<GuncellemeBilgisi> {
            return cevapla(this);
        };
    }
    // The coroutine is a static function because its pointer parameter is copied into the
    // coroutine's frame. A lambda that was itself the coroutine would read its capture through the
    // closure, which may be gone when it resumes.
    static QCoro::Task<GuncellemeBilgisi> cevapla(ElleServis *s) {
        ++s->cagri;
        co_await qCoro(s, &ElleServis::birak);
        // Read only after the release, so the answer may still be changed during the wait. An
        // empty one becomes an exception, which the gate sees as a failed check.
        if (!s->cevap)
            throw std::runtime_error("bağlantı yok");
        GuncellemeBilgisi bilgi = *s->cevap;
        co_return bilgi;
    }
};

// Flattens each toast into one line that can be compared exactly: message "A" with second line "B"
// gives "A | B", and "A | B | hata" in the error style. An exact match therefore also checks the
// style.
QStringList toastlar() {
    QStringList sonuc;
    for (const ToastYuvasi::Toast &t : ToastYuvasi::ornek().liste())
        sonuc << t.mesaj + " | " + t.alt + (t.hata ? " | hata" : "");
    return sonuc;
}

} // namespace

} // namespace tst_alt_cubuk

// Qt's macro specialises a template of the global namespace, so the test's namespace is closed
// before it and opened again after. The QFETCH of this type relies on it.
Q_DECLARE_METATYPE(std::optional<tarvix::GuncellemeBilgisi>)

namespace tst_alt_cubuk {

class TstAltCubuk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kimlikHesabi_data();
    void kimlikHesabi();
    void kimlikOturumuIzler();
    void oturumKimligiDurumdan_data();
    void oturumKimligiDurumdan();
    void dilDegisinceMetinler();
    void guncellemeDenetimi_data();
    void guncellemeDenetimi();
    void servisYokkenDenetimYok_data();
    void servisYokkenDenetimYok();
    void denetimSurerkenTiklamaYokSayilir();
    void cubukGidinceToastYok();
};

void TstAltCubuk::kimlikHesabi_data() {
    QTest::addColumn<std::optional<QString>>("token");
    QTest::addColumn<std::optional<qint64>>("id");
    QTest::addColumn<QString>("beklenen");
    // SHA-256 of the text written one after the other, first 12 digits.
    QTest::newRow("token ve id") << std::optional<QString>("tok-1") << std::optional<qint64>(5)
                                 << "a6e8fe98f855";
    // Only the id differs from the row above, so a hash that left the user out would fail here.
    QTest::newRow("aynı token başka kullanıcı")
        << std::optional<QString>("tok-1") << std::optional<qint64>(6) << "d66aadeef7ca";
    QTest::newRow("kullanıcısız") << std::optional<QString>("tok-1") << std::optional<qint64>()
                                  << "65dcf16ea3df";
    // A missing part adds nothing to the hashed text: here it is just the digit 5.
    QTest::newRow("tokensız") << std::optional<QString>() << std::optional<qint64>(5) << "ef2d127de37b";
    QTest::newRow("hiçbiri") << std::optional<QString>() << std::optional<qint64>() << "e3b0c44298fc";
}

void TstAltCubuk::kimlikHesabi() {
    QFETCH(std::optional<QString>, token);
    QFETCH(std::optional<qint64>, id);
    QFETCH(QString, beklenen);
    QCOMPARE(oturumKimligiHesapla(token, id), beklenen);
}

void TstAltCubuk::kimlikOturumuIzler() {
    KabukOrtami o;
    // The token and the server's answer must be in place before AuthNotifier is first asked for:
    // no later call here signs the user in.
    QVERIFY(bekle(o.depo->yaz(TokenStorage::kTokenAnahtari, QStringLiteral("tok-1"))).isEmpty());
    o.sunucu.zarfYanitla("GET", KabukOrtami::api("/auth/me"), 200, true, QString(), {{"user", kKullanici}});
    AuthNotifier &auth = o.kapsayici.al<AuthNotifier>();
    AltCubuk cubuk(o.kapsayici);
    QVERIFY(QTest::qWaitFor([&] { return auth.state().status == AuthStatus::authenticated; }, 5000));
    QTRY_COMPARE(cubuk.oturumKimligi(), QStringLiteral("a6e8fe98f855"));
    OturumKimligiNotifier &oturum = oturumKimligiProvider(o.kapsayici);
    QCOMPARE(oturum.kimlik(), std::optional<OturumKimligi>(OturumKimligi{5, 2}));

    // Only the user's id counts: a new token under the same user leaves the identifier.
    QVERIFY(bekle(o.depo->yaz(TokenStorage::kTokenAnahtari, QStringLiteral("tok-2"))).isEmpty());
    // Leaves time for a wrong, late update to show; comparing at once could pass too early. A hash
    // over "tok-2" and 5 would differ from the one expected.
    QTest::qWait(50);
    QCOMPARE(cubuk.oturumKimligi(), QStringLiteral("a6e8fe98f855"));

    o.sunucu.zarfYanitla("POST", KabukOrtami::api("/auth/logout"), 200, true, QString());
    QVERIFY(bekle(auth.logout()));
    QTRY_COMPARE(cubuk.oturumKimligi(), QStringLiteral("e3b0c44298fc")); // no token, no user
    QCOMPARE(oturum.kimlik(), std::optional<OturumKimligi>());
}

// The status travels as an int, a type Qt Test already knows, and is cast back in the test.
void TstAltCubuk::oturumKimligiDurumdan_data() {
    QTest::addColumn<int>("durum");
    QTest::addColumn<bool>("kullaniciVar");
    QTest::addColumn<bool>("kimlikVar");
    QTest::newRow("giriş yapılmış") << int(AuthStatus::authenticated) << true << true;
    QTest::newRow("denetleniyor") << int(AuthStatus::checking) << false << false;
    QTest::newRow("çıkış yapılmış") << int(AuthStatus::unauthenticated) << false << false;
    // Being signed in is not enough: without a user there are no ids, and the result is empty
    // rather than an identity of zeros.
    QTest::newRow("kullanıcısız giriş") << int(AuthStatus::authenticated) << false << false;
}

void TstAltCubuk::oturumKimligiDurumdan() {
    QFETCH(int, durum);
    QFETCH(bool, kullaniciVar);
    QFETCH(bool, kimlikVar);
    AuthState s;
    s.status = AuthStatus(durum);
    if (kullaniciVar)
        s.user = MobileUser::fromJson(kKullanici);
    const std::optional<OturumKimligi> kimlik = OturumKimligi::durumdan(s);
    QCOMPARE(kimlik.has_value(), kimlikVar);
    // The extra parentheses below keep the preprocessor from splitting the braced value at its
    // comma into two macro arguments.
    if (kimlik)
        QCOMPARE(*kimlik, (OturumKimligi{.kullaniciId = 5, .firmaId = 2}));
}

void TstAltCubuk::dilDegisinceMetinler() {
    KabukOrtami o;
    AltCubuk cubuk(o.kapsayici);
    QCOMPARE(cubuk.servisMetni(), QStringLiteral("Tarvix Servisler: Aktif"));
    QCOMPARE(cubuk.oturumEtiketi(), QStringLiteral("Oturum:"));
    QCOMPARE(cubuk.surumMetni(), QStringLiteral("Tarvix v4.1"));
    QCOMPARE(cubuk.guncellemeDugmesi()->text(), QStringLiteral("Güncellemeleri denetle"));
    // The tooltip's 0.8.3 is a different number from the bar's v4.1. The toast rows further down
    // repeat it, so they change together.
    QCOMPARE(cubuk.guncellemeDugmesi()->toolTip(),
             QStringLiteral("Masaüstü uygulaması 0.8.3 — güncellemeleri denetle"));

    // The texts are compared right after this without retrying, so the bar must have changed them
    // by the time the choice completes.
    QVERIFY(bekle(o.kapsayici.al<DilNotifier>().sec(QStringLiteral("en"))));
    QCOMPARE(cubuk.servisMetni(), QStringLiteral("Tarvix Services: Active"));
    QCOMPARE(cubuk.oturumEtiketi(), QStringLiteral("Session:"));
    QCOMPARE(cubuk.surumMetni(), QStringLiteral("Tarvix v4.1"));
    QCOMPARE(cubuk.guncellemeDugmesi()->text(), QStringLiteral("Check for updates"));
    QCOMPARE(cubuk.guncellemeDugmesi()->toolTip(), QStringLiteral("Desktop app 0.8.3 — check for updates"));

    // A bar made while the language is English starts in English.
    AltCubuk ikinci(o.kapsayici);
    QVERIFY(ikinci.ingilizce());
    QCOMPARE(ikinci.servisMetni(), QStringLiteral("Tarvix Services: Active"));
    // Both bars are alive here: one that started in English must follow a change as well.
    QVERIFY(bekle(o.kapsayici.al<DilNotifier>().sec(QStringLiteral("tr"))));
    QCOMPARE(ikinci.oturumEtiketi(), QStringLiteral("Oturum:"));
}

void TstAltCubuk::guncellemeDenetimi_data() {
    QTest::addColumn<QString>("dil");
    QTest::addColumn<std::optional<GuncellemeBilgisi>>("cevap");
    QTest::addColumn<QString>("toast");
    QTest::newRow("yeni sürüm") << "tr"
                                << std::optional<GuncellemeBilgisi>({.guncellemeVar = true, .surum = "0.9.0"})
                                << "Yeni sürüm hazır: 0.9.0 | Alttaki karttan kurabilirsiniz.";
    // A default GuncellemeBilgisi means the check succeeded and found nothing new; the empty
    // optional in the next row means it failed.
    QTest::newRow("güncel") << "tr" << std::optional<GuncellemeBilgisi>(GuncellemeBilgisi{})
                            << "Tarvix güncel | Kullandığınız 0.8.3 en yeni sürüm.";
    QTest::newRow("denetlenemedi")
        << "tr" << std::optional<GuncellemeBilgisi>()
        << "Güncelleme denetlenemedi | İnternet bağlantınızı denetleyip tekrar deneyin. | hata";
    QTest::newRow("İngilizce yeni sürüm")
        << "en" << std::optional<GuncellemeBilgisi>({.guncellemeVar = true, .surum = "0.9.1"})
        << "New version ready: 0.9.1 | Use the card at the bottom to install.";
    QTest::newRow("İngilizce denetlenemedi")
        << "en" << std::optional<GuncellemeBilgisi>()
        << "Could not check for updates | Check your connection and try again. | hata";
}

void TstAltCubuk::guncellemeDenetimi() {
    QFETCH(QString, dil);
    QFETCH(std::optional<GuncellemeBilgisi>, cevap);
    QFETCH(QString, toast);
    KabukOrtami o;
    QVERIFY(bekle(o.kapsayici.al<DilNotifier>().sec(dil)));
    ElleServis servis;
    servis.cevap = cevap;
    GuncellemeKapisi &kapi = o.kapsayici.al<GuncellemeKapisi>();
    kapi.denetleyiciAyarla(servis.denetleyici());
    QWidget pencere;
    auto *cubuk = new AltCubuk(o.kapsayici, &pencere);
    pencere.show();
    // Must be registered before the failure happens. It also makes the test fail if the warning
    // never comes.
    if (!cevap)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("güncelleme denetlenemedi"));
    // The click is delivered synchronously and the check runs up to its wait inside it, so the
    // running state can be tested on the next line without retrying.
    QTest::mouseClick(cubuk->guncellemeDugmesi(), Qt::LeftButton);
    QVERIFY(kapi.durum().denetleniyor);
    QCOMPARE(cubuk->guncellemeDugmesi()->text(),
             dil == u"en" ? QStringLiteral("Checking…") : QStringLiteral("Denetleniyor…"));
    Q_EMIT servis.birak();
    // Each row expects a different text, so a toast left by an earlier row cannot satisfy this
    // one.
    QTRY_VERIFY2(toastlar().contains(toast), qPrintable(toastlar().join('\n')));
    QVERIFY(!kapi.durum().denetleniyor);
    QCOMPARE(cubuk->guncellemeDugmesi()->text(),
             dil == u"en" ? QStringLiteral("Check for updates") : QStringLiteral("Güncellemeleri denetle"));
}

void TstAltCubuk::servisYokkenDenetimYok_data() {
    QTest::addColumn<QString>("dil");
    QTest::addColumn<QString>("toast");
    QTest::newRow("Türkçe") << "tr"
                            << "Bu sürümde güncelleme denetimi yok | Kullandığınız sürüm: 0.8.3.";
    QTest::newRow("İngilizce")
        << "en"
        << "Update checks are not available in this version | You are using version 0.8.3.";
}

// Without an update service nothing is checked: the toast says so instead of blaming the
// connection, and the button never shows a check running.
void TstAltCubuk::servisYokkenDenetimYok() {
    QFETCH(QString, dil);
    QFETCH(QString, toast);
    KabukOrtami o;
    QVERIFY(bekle(o.kapsayici.al<DilNotifier>().sec(dil)));
    GuncellemeKapisi &kapi = o.kapsayici.al<GuncellemeKapisi>();
    // Set up before the click so that even a brief switch to "checking" and back would be
    // recorded.
    QSignalSpy durumlar(&kapi, &GuncellemeKapisi::durumDegisti);
    QWidget pencere;
    auto *cubuk = new AltCubuk(o.kapsayici, &pencere);
    pencere.show();
    QTest::mouseClick(cubuk->guncellemeDugmesi(), Qt::LeftButton);
    // Not in the error style: the row would end in " | hata".
    QTRY_VERIFY2(toastlar().contains(toast), qPrintable(toastlar().join('\n')));
    QVERIFY(durumlar.isEmpty());
    QCOMPARE(bekle(kapi.elleDenetle()), ElleDenetimSonucu::servisYok);
}

void TstAltCubuk::denetimSurerkenTiklamaYokSayilir() {
    KabukOrtami o;
    ElleServis servis;
    servis.cevap = GuncellemeBilgisi{};
    GuncellemeKapisi &kapi = o.kapsayici.al<GuncellemeKapisi>();
    kapi.denetleyiciAyarla(servis.denetleyici());
    QWidget pencere;
    auto *cubuk = new AltCubuk(o.kapsayici, &pencere);
    pencere.show();

    // A check started elsewhere shows here too, and the button waits for it.
    auto ilk = kapi.elleDenetle();
    QCOMPARE(cubuk->guncellemeDugmesi()->text(), QStringLiteral("Denetleniyor…"));
    QTest::mouseClick(cubuk->guncellemeDugmesi(), Qt::LeftButton);
    QTest::mouseClick(cubuk->guncellemeDugmesi(), Qt::LeftButton);
    QTest::qWait(20);
    // The one call is the check started directly on the gate; neither click added another.
    QCOMPARE(servis.cagri, 1);
    Q_EMIT servis.birak();
    // The default answer carries no update, hence guncel.
    QCOMPARE(bekle(std::move(ilk)), ElleDenetimSonucu::guncel);
    QCOMPARE(cubuk->guncellemeDugmesi()->text(), QStringLiteral("Güncellemeleri denetle"));

    // While an update is downloaded the answer is "new version" without asking.
    kapi.asamaAyarla(GuncellemeAsamasi::indiriliyor);
    QCOMPARE(bekle(kapi.elleDenetle()), ElleDenetimSonucu::yeniSurum);
    // Still 1: the stage alone decided the answer. A real check would have hung, as nothing emits
    // birak again.
    QCOMPARE(servis.cagri, 1);
}

void TstAltCubuk::cubukGidinceToastYok() {
    KabukOrtami o;
    ElleServis servis;
    servis.cevap = GuncellemeBilgisi{.guncellemeVar = true, .surum = QStringLiteral("0.9.0")};
    GuncellemeKapisi &kapi = o.kapsayici.al<GuncellemeKapisi>();
    kapi.denetleyiciAyarla(servis.denetleyici());
    // Owned by a pointer so the test can destroy the window, and the bar as its child, in the
    // middle of a check.
    auto pencere = std::make_unique<QWidget>();
    auto *cubuk = new AltCubuk(o.kapsayici, pencere.get());
    pencere->show();
    QTest::mouseClick(cubuk->guncellemeDugmesi(), Qt::LeftButton);
    const int once = int(ToastYuvasi::ornek().liste().size());
    pencere.reset();
    Q_EMIT servis.birak();
    QTRY_VERIFY(!kapi.durum().denetleniyor);
    // The gate has finished by now; the pause gives a late toast time to appear before the count
    // is compared.
    QTest::qWait(20);
    QCOMPARE(int(ToastYuvasi::ornek().liste().size()), once);
    // The check belongs to the gate, not the bar, so its result is kept although the bar that
    // asked is gone.
    QCOMPARE(kapi.durum().bilgi.surum, QStringLiteral("0.9.0"));
}

} // namespace tst_alt_cubuk

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_alt_cubuk::TstAltCubuk)
#include "tst_alt_cubuk.moc"
