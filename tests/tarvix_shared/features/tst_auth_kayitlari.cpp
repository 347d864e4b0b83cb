/*
 * Checks the plain records behind sign-in with no server and no window: text goes in as JSON or a
 * raw string, and the parsed user, the verification error, the session state, the retry schedule
 * and the device details are compared with fixed values. A slot with a _data partner runs once per
 * row, and QFETCH finds a column by the name and type given to addColumn, so both places must
 * change together. The slots share no state and can run in any order.
 */
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "app/tarvix_shared/features/auth/device_info_helper.h"
#include "app/tarvix_shared/features/auth/login_verification_required.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"
#include "app/tarvix_shared/features/auth/oturum_yenileme_takvimi.h"
#include "app/tarvix_shared/features/auth/yanit_bicimi_hatasi.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace tarvix;
using namespace std::chrono_literals;

namespace tst_auth_kayitlari {

namespace {

// The literals handed in must be well-formed JSON, since the tests here are about wrong shapes and
// not about broken text.
Json oku(const char *metin) {
    return Json::parse(metin);
}

} // namespace

class TstAuthKayitlari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The access block mixes types on purpose, and company_id is written as 3.0 to show that a
    // fraction-free decimal still counts as an integer. The unknown key "extra" is passed over
    // without an error.
    void kullaniciOkunur() {
        const MobileUser u = MobileUser::fromJson(oku(R"({
            "id": 7, "company_id": 3.0, "email": "a@b.co", "name": "Ayşe", "extra": [1],
            "access": {"version": 2, "is_owner": true, "is_super_admin": 1, "is_kasa_personeli": "true",
                       "modules": [1, "", "kasa", 1.5, true, null],
                       "permissions": ["orders.view", "", "orders.view"]}})"));
        QCOMPARE(u.id, 7);
        QCOMPARE(u.companyId, 3);
        QCOMPARE(u.email, QStringLiteral("a@b.co"));
        QCOMPARE(u.name, QStringLiteral("Ayşe"));
        QVERIFY(u.granular);
        QVERIFY(u.isOwner);
        QVERIFY(!u.isSuperAdmin);    // only exactly true counts
        QVERIFY(!u.isKasaPersoneli); // a text is not true
        // Six list entries give five names: the empty text is dropped, while numbers, true and
        // null are kept in their JSON spelling, so 1.5 becomes "1.5".
        QCOMPARE(u.modules, QSet<QString>({QStringLiteral("1"), QStringLiteral("kasa"), QStringLiteral("1.5"),
                                           QStringLiteral("true"), QStringLiteral("null")}));
        // Three entries end as one, because the empty text is dropped and the set folds the
        // repeated "orders.view".
        QCOMPARE(u.permissions, QSet<QString>({QStringLiteral("orders.view")}));
    }

    // A null email and an absent name both read as empty text, and an access value that is not an
    // object counts as no access at all. Compare the rows below, where an email of the wrong type
    // is an error.
    void eksikAlanlarVarsayilanOlur() {
        const MobileUser u =
            MobileUser::fromJson(oku(R"({"id": 1, "company_id": 2, "email": null, "access": 5})"));
        QCOMPARE(u.email, QString());
        QCOMPARE(u.name, QString());
        QVERIFY(!u.granular);
        QVERIFY(u.modules.isEmpty());
        // A text in place of the module list is ignored as a whole; it is not taken as a list of
        // one.
        QVERIFY(!MobileUser::fromJson(oku(R"({"id": 1, "company_id": 2, "access": {"modules": "kasa"}})"))
                     .modules.contains(QStringLiteral("kasa")));
    }

    // Both ids are required and must be whole numbers in range, with no conversion from text, bool
    // or null. The optional fields may be absent, but once present with a wrong type they reject
    // the user too.
    void hataliKullaniciReddedilir_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("nesne değil") << QStringLiteral(R"([1])");
        QTest::newRow("null") << QStringLiteral("null");
        QTest::newRow("id yok") << QStringLiteral(R"({"company_id": 1})");
        QTest::newRow("id metin") << QStringLiteral(R"({"id": "7", "company_id": 1})");
        QTest::newRow("id null") << QStringLiteral(R"({"id": null, "company_id": 1})");
        QTest::newRow("firma yok") << QStringLiteral(R"({"id": 1})");
        QTest::newRow("id bool") << QStringLiteral(R"({"id": true, "company_id": 1})");
        // 1e300 is a valid JSON number but far beyond 64 bits, so the range has to be checked
        // before any conversion to an integer.
        QTest::newRow("id taşma") << QStringLiteral(R"({"id": 1e300, "company_id": 1})");
        // This is 2^64 - 1. It fits an unsigned 64-bit integer but not a signed one, where a plain
        // cast would turn it into -1.
        QTest::newRow("id işaretsiz taşma")
            << QStringLiteral(R"({"id": 18446744073709551615, "company_id": 1})");
        QTest::newRow("email sayı") << QStringLiteral(R"({"id": 1, "company_id": 1, "email": 5})");
        QTest::newRow("name nesne") << QStringLiteral(R"({"id": 1, "company_id": 1, "name": {}})");
        // The version is strict although a misshapen module list is merely ignored: it decides how
        // permissions are judged, so "2" is not read as 2.
        QTest::newRow("sürüm metin") << QStringLiteral(
            R"({"id": 1, "company_id": 1, "access": {"version": "2"}})");
    }

    void hataliKullaniciReddedilir() {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(YanitBicimiHatasi, MobileUser::fromJson(Json::parse(json.toStdString())));
    }

    // With version 2 a key must be in the permission list, matched with its case. With version 1
    // the list is not consulted, so "orders.edit" passes although it is not listed.
    void yetkiKontrolu_data() {
        QTest::addColumn<int>("surum");
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<bool>("izin");
        QTest::newRow("v2 var") << 2 << QStringLiteral("orders.view") << true;
        QTest::newRow("v2 yok") << 2 << QStringLiteral("orders.edit") << false;
        // The list in the test body does contain an empty text, yet the empty key is refused,
        // because parsing drops empty entries before can() looks.
        QTest::newRow("v2 boş anahtar") << 2 << QString() << false;
        QTest::newRow("v2 büyük harf") << 2 << QStringLiteral("Orders.view") << false;
        QTest::newRow("v1 var") << 1 << QStringLiteral("orders.view") << true;
        QTest::newRow("v1 yok") << 1 << QStringLiteral("orders.edit") << true;
    }

    void yetkiKontrolu() {
        QFETCH(int, surum);
        QFETCH(QString, anahtar);
        QFETCH(bool, izin);
        Json json = oku(R"({"id": 1, "company_id": 1, "access": {"permissions": ["orders.view", ""]}})");
        // The version is put in as a number; as text it would make fromJson throw instead of
        // reaching can().
        json["access"]["version"] = surum;
        QCOMPARE(MobileUser::fromJson(json).can(anahtar), izin);
    }

    // An error is produced when the status is 403 and data.verification_required is a text that is
    // not blank. The remaining rows each break one of these conditions and expect nothing.
    void dogrulamaGerekli_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("govde");
        QTest::addColumn<QString>("mesaj"); // empty: no exception
        const QString varsayilan = QStringLiteral("Üyelik doğrulamanız tamamlanmamış.");
        QTest::newRow("mesajsız, boşluklu değer")
            << 403 << QStringLiteral(R"({"success": false, "data": {"verification_required": "  email "}})")
            << varsayilan;
        // The message is trimmed before it is judged, so two spaces count as no message and the
        // default text is used.
        QTest::newRow("boş mesaj")
            << 403
            << QStringLiteral(
                   R"({"success": false, "message": "  ", "data": {"verification_required": "x"}})")
            << varsayilan;
        QTest::newRow("sunucu mesajı")
            << 403
            << QStringLiteral(
                   R"({"success": false, "message": " Hesabı doğrulayın. ", "data": {"verification_required": "email"}})")
            << QStringLiteral("Hesabı doğrulayın.");
        QTest::newRow("boş değer") << 403 << QStringLiteral(R"({"data": {"verification_required": "  "}})")
                                   << QString();
        QTest::newRow("metin değil") << 403 << QStringLiteral(R"({"data": {"verification_required": true}})")
                                     << QString();
        QTest::newRow("data yok") << 403 << QStringLiteral(R"({"message": "x"})") << QString();
        QTest::newRow("başka durum") << 401
                                     << QStringLiteral(R"({"data": {"verification_required": "email"}})")
                                     << QString();
        // The body is a bare JSON text that happens to equal the key's name; it has no fields, and
        // reading it must give no error object and no exception.
        QTest::newRow("nesne değil") << 403 << QStringLiteral(R"("verification_required")") << QString();
    }

    void dogrulamaGerekli() {
        QFETCH(int, durum);
        QFETCH(QString, govde);
        QFETCH(QString, mesaj);
        HttpYanit yanit;
        yanit.durum = durum;
        yanit.govde = Json::parse(govde.toStdString());
        const std::optional<LoginVerificationRequired> hata = LoginVerificationRequired::fromResponse(yanit);
        // The expected message doubles as the flag: an empty one means that no error may come
        // back.
        QCOMPARE(hata.has_value(), !mesaj.isEmpty());
        // Leaves before the empty optional would be dereferenced below.
        if (!hata)
            return;
        QCOMPARE(hata->message(), mesaj);
        QCOMPARE(hata->kod(), std::optional<int>(403));
        QCOMPARE(hata->kind(), ApiErrorKind::forbidden);
        QCOMPARE(hata->cause(), std::nullopt);
    }

    void durumMetinleri() {
        QCOMPARE(authStatusMetni(AuthStatus::checking), QStringLiteral("AuthStatus.checking"));
        QCOMPARE(authStatusMetni(AuthStatus::authenticated), QStringLiteral("AuthStatus.authenticated"));
        QCOMPARE(authStatusMetni(AuthStatus::unauthenticated), QStringLiteral("AuthStatus.unauthenticated"));
        // The order of the enumerators is part of the contract, so moving one breaks these
        // comparisons.
        QVERIFY(AuthStatus::checking < AuthStatus::authenticated);
        QVERIFY(AuthStatus::authenticated < AuthStatus::unauthenticated);
        // A default-constructed state means "checking", so a state nobody has set is not mistaken
        // for a signed-out one.
        QCOMPARE(AuthState::checking(), AuthState());
        QCOMPARE(AuthState::signedOut().status, AuthStatus::unauthenticated);
        QCOMPARE(AuthState::signedOut().errorMessage, std::nullopt);
    }

    // Who is signed in is the user of an authenticated state only: a user left in a state that is
    // checking or signed out (a restore under way, a sign-out) is nobody's session.
    void girisYapan_data() {
        QTest::addColumn<AuthState>("durum");
        QTest::addColumn<qint64>("id"); // 0: nobody
        MobileUser u;
        u.id = 42;
        u.companyId = 3;
        QTest::newRow("giriş yapılmış") << AuthState::signedIn(u) << qint64(42);
        // The status alone is not enough: with no user inside, the pointer is null and the id is
        // empty.
        QTest::newRow("kullanıcısız giriş") << AuthState{.status = AuthStatus::authenticated} << qint64(0);
        QTest::newRow("denetleniyor, kullanıcı kalmış")
            << AuthState{.status = AuthStatus::checking, .user = u} << qint64(0);
        QTest::newRow("çıkış yapılmış, kullanıcı kalmış")
            << AuthState{.status = AuthStatus::unauthenticated, .user = u} << qint64(0);
        QTest::newRow("çıkış yapılmış") << AuthState::signedOut() << qint64(0);
    }
    void girisYapan() {
        QFETCH(AuthState, durum);
        QFETCH(qint64, id);
        const MobileUser *k = durum.girisYapan();
        QCOMPARE(k ? k->id : 0, id);
        QCOMPARE(durum.girisYapanId(), id ? std::optional<qint64>(id) : std::nullopt);
        // The pointer leads into the state's own optional, so it is valid while that state lives
        // and is not reassigned.
        if (k)
            QCOMPARE(k, &*durum.user); // the state's own user, not a copy
    }

    // The index counts from 0 and the last wait repeats without end: 0 to 3 give 1, 2, 3 and 5 s,
    // and from 4 on it stays at 15 s. The waits before a fifth attempt thus add up to 1 + 2 + 3 +
    // 5 = 11 s.
    void yenilemeTakvimi() {
        const OturumYenilemeTakvimi takvim;
        QList<std::chrono::milliseconds> beklemeler;
        for (int i = 0; i < 7; ++i)
            beklemeler.append(takvim.bekleme(i));
        QCOMPARE(beklemeler, QList<std::chrono::milliseconds>({1s, 2s, 3s, 5s, 15s, 15s, 15s}));
        QCOMPARE(takvim.girisEkraniHatasi, 5);
    }

    // The pattern fixes the two marked places of a version 4 UUID: the third group starts with 4,
    // and the fourth with 8, 9, a or b. Upper-case digits and braces do not match.
    void cihazKimligiSurum4() {
        static const QRegularExpression bicim(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QSet<QString> gorulen;
        for (int i = 0; i < 500; ++i) {
            const QString kimlik = DeviceInfoHelper::yeniCihazKimligi();
            QVERIFY2(bicim.match(kimlik).hasMatch(), qPrintable(kimlik));
            gorulen.insert(kimlik);
        }
        // A repeated id would be folded by the set and leave fewer than 500 entries.
        QCOMPARE(gorulen.size(), 500);
    }

    void surumVeAd_data() {
        QTest::addColumn<QString>("ham");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("yalın") << QStringLiteral("0.8.3") << QStringLiteral("0.8.3");
        QTest::newRow("yapı numarası") << QStringLiteral("0.8.3+41") << QStringLiteral("0.8.3");
        // The cut is at the first plus sign; cutting at the last one would leave "1.0.0+a".
        QTest::newRow("iki artı") << QStringLiteral("1.0.0+a+b") << QStringLiteral("1.0.0");
        QTest::newRow("boş") << QString() << QStringLiteral("0.1.0");
        // Nothing stands before the plus sign, so the result is the same fallback as for an empty
        // text.
        QTest::newRow("yalnız yapı") << QStringLiteral("+41") << QStringLiteral("0.1.0");
    }

    void surumVeAd() {
        QFETCH(QString, ham);
        QFETCH(QString, beklenen);
        QCOMPARE(DeviceInfoHelper::uygulamaSurumu(ham), beklenen);
        // The name depends on the machine running the test, so its form is checked and not its
        // value.
        const QString ad = DeviceInfoHelper::cihazAdi();
        QVERIFY(!ad.isEmpty());
        QCOMPARE(ad, ad.trimmed());
    }
};

} // namespace tst_auth_kayitlari

#include "tests/destek/test_kaydi.h"
// A QCoreApplication is enough here. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(tst_auth_kayitlari::TstAuthKayitlari)
#include "tst_auth_kayitlari.moc"
