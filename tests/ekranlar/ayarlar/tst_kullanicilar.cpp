#include "app/ekranlar/ayarlar/veri/ay_kullanici.h"
#include "app/ekranlar/ayarlar/veri/ayar_hata.h"
#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;
using Json = nlohmann::ordered_json;

Q_DECLARE_METATYPE(Json)

namespace tst_kullanicilar {

namespace {

std::optional<int> kodu(QCoro::Task<QString> gorev) {
    const std::optional<AyarHata> h = istisna<AyarHata>(bekle(hatasi(std::move(gorev))));
    return h ? h->kod() : std::optional<int>();
}

const AyKullanici *bul(const QList<AyKullanici> &liste, qint64 id) {
    for (const AyKullanici &k : liste)
        if (k.id == id)
            return &k;
    return nullptr;
}

} // namespace

class TstKullanicilar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Lenient reading: ids of 0, empty or unreadable text are no group; an empty status is active.
    void okuma_data() {
        QTest::addColumn<Json>("j");
        QTest::addColumn<bool>("grupVar");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("adSoyad");
        QTest::newRow("tam") << Json{{"role_id", "4"},
                                     {"status", "suspended"},
                                     {"first_name", " Ali "},
                                     {"last_name", "Kaya"}}
                             << true << QStringLiteral("suspended") << QStringLiteral("Ali Kaya");
        QTest::newRow("sifir") << Json{{"role_id", 0}, {"status", ""}, {"last_name", "Kaya"}} << false
                               << QStringLiteral("active") << QStringLiteral("Kaya");
        QTest::newRow("bos") << Json{{"role_id", ""}} << false << QStringLiteral("active") << QString();
        QTest::newRow("yazi") << Json{{"role_id", "abc"}} << false << QStringLiteral("active") << QString();
        QTest::newRow("eksi") << Json{{"role_id", -3}} << false << QStringLiteral("active") << QString();
    }
    void okuma() {
        QFETCH(Json, j);
        QFETCH(bool, grupVar);
        QFETCH(QString, durum);
        QFETCH(QString, adSoyad);
        const AyKullanici k = AyKullanici::json(j);
        QCOMPARE(k.grupId.has_value(), grupVar);
        QCOMPARE(k.durum, durum);
        QCOMPARE(k.aktif(), durum == QLatin1String("active"));
        QCOMPARE(k.adSoyad(), adSoyad);
    }

    // The search folds Turkish letters both ways and covers name, user id and e-mail only.
    void arama_data() {
        QTest::addColumn<QString>("sorgu");
        QTest::addColumn<bool>("eslesir");
        QTest::newRow("bos") << QStringLiteral("   ") << true;
        QTest::newRow("noktasiz-I") << QStringLiteral("IŞIK") << true;
        QTest::newRow("noktali-İ") << QStringLiteral("İPEK") << true;
        QTest::newRow("I-i-sayilmaz") << QStringLiteral("Ipek") << false;
        QTest::newRow("kullanici-kodu") << QStringLiteral("u1007") << true;
        QTest::newRow("eposta") << QStringLiteral("ipek@ornek") << true;
        QTest::newRow("ad-ile-soyad") << QStringLiteral("ipek ışık") << true;
        QTest::newRow("departman-degil") << QStringLiteral("finans") << false;
    }
    void arama() {
        QFETCH(QString, sorgu);
        QFETCH(bool, eslesir);
        const AyKullanici k = AyKullanici::json(Json{{"first_name", "İpek"},
                                                     {"last_name", "Işık"},
                                                     {"user_login_id", "U1007"},
                                                     {"email", "ipek@ornek.com"},
                                                     {"department_name", "Finans"}});
        QCOMPARE(k.eslesir(sorgu), eslesir);
    }

    // The server refuses what the screen hides, when a client sends it anyway: the list and every
    // write without the right, the owner's deactivation and removal, one's own removal, the
    // owner's password set by someone else or with a wrong current password.
    void zorlananIstekler() {
        DemoOturumu calisan;
        QVERIFY(calisan.kur(211));
        AyarlarIstemci &ci = ayarlarIstemciProvider(*calisan.oturum);
        QCOMPARE(istisna<AyarHata>(bekle(hatasi(ci.kullanicilar())))->kod(), std::optional<int>(403));
        QCOMPARE(kodu(ci.pasiflestir(2)), std::optional<int>(403));
        QCOMPARE(kodu(ci.kaldir(2)), std::optional<int>(403));
        QCOMPARE(kodu(ci.sifreBelirle(2, QStringLiteral("Yeni12345"), QStringLiteral("Yeni12345"))),
                 std::optional<int>(403));

        DemoOturumu yonetici;
        QVERIFY(yonetici.kur(210));
        AyarlarIstemci &yi = ayarlarIstemciProvider(*yonetici.oturum);
        const QList<AyKullanici> liste = bekle(yi.kullanicilar());
        QVERIFY(liste.size() >= 40);
        QVERIFY(bul(liste, 1) && bul(liste, 1)->sahip);
        QCOMPARE(kodu(yi.pasiflestir(1)), std::optional<int>(403));
        QCOMPARE(kodu(yi.kaldir(1)), std::optional<int>(403));
        QCOMPARE(kodu(yi.kaldir(210)), std::optional<int>(403));
        QCOMPARE(kodu(yi.sifreBelirle(1, QStringLiteral("Yeni12345"), QStringLiteral("Yeni12345"))),
                 std::optional<int>(403));
        QCOMPARE(kodu(yi.sifreBelirle(1, QStringLiteral("Yeni12345"), QStringLiteral("Yeni12345"),
                                      QStringLiteral("Demo1234!"))),
                 std::optional<int>(403));
        // A staff member's password, as typed: a trailing blank is part of it.
        QCOMPARE(kodu(yi.sifreBelirle(2, QStringLiteral("abc12345 "), QStringLiteral("abc12345"))),
                 std::optional<int>(422));
        QCOMPARE(bekle(yi.sifreBelirle(2, QStringLiteral("abc12345 "), QStringLiteral("abc12345 "))),
                 QStringLiteral("Şifre güncellendi."));

        // Deactivation keeps the user in the list, removal takes them out.
        QCOMPARE(bekle(yi.pasiflestir(2)), QStringLiteral("Kullanıcı pasifleştirildi."));
        QCOMPARE(bekle(yi.kaldir(3)), QStringLiteral("Kullanıcı kaldırıldı."));
        const QList<AyKullanici> sonra = bekle(yi.kullanicilar());
        QVERIFY(bul(sonra, 2) && bul(sonra, 2)->durum == QLatin1String("inactive"));
        QVERIFY(!bul(sonra, 3));
        QCOMPARE(sonra.size(), liste.size() - 1);

        // The owner sets their own password only with the current one.
        DemoOturumu sahip;
        QVERIFY(sahip.kur(1));
        AyarlarIstemci &si = ayarlarIstemciProvider(*sahip.oturum);
        const std::optional<AyarHata> yanlis = istisna<AyarHata>(bekle(hatasi(si.sifreBelirle(
            1, QStringLiteral("Yeni12345"), QStringLiteral("Yeni12345"), QStringLiteral("yanlis")))));
        QVERIFY(yanlis);
        QCOMPARE(yanlis->alan(), QStringLiteral("old_password"));
        QCOMPARE(bekle(si.sifreBelirle(1, QStringLiteral("Yeni12345"), QStringLiteral("Yeni12345"),
                                       QStringLiteral("Demo1234!"))),
                 QStringLiteral("Şifre güncellendi."));
    }
};

} // namespace tst_kullanicilar

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kullanicilar::TstKullanicilar)

#include "tst_kullanicilar.moc"
