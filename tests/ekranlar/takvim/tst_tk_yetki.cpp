/*
 * Checks how calendar rights are worked out from a signed-in user and the right names the server
 * refused, and how short or untidy right names are brought to one full form. Each table row is
 * turned into a user, the resulting rights are folded into a six-character text, and that text is
 * compared in one go, so a mismatch shows which right differs. The last test asks for rights by
 * name on a user with one refusal.
 */
#include "app/ekranlar/takvim/tk_yetki.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;

namespace tst_tk_yetki {

namespace {

// The six rights in a fixed order, as a text of 1s and 0s.
QString harita(const TkYetki &y) {
    // Position carries the meaning, so this order must match the expected texts: "101000" is view
    // and edit.
    QString s;
    for (bool b : {y.view, y.create, y.edit, y.delete_, y.manage_settings, y.export_})
        s += b ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

} // namespace

class TstTkYetki : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // (signed in, granular, permissions, refused) → view, create, edit, delete, settings, export.
    void kullanicidan_data() {
        QTest::addColumn<bool>("girisli");
        QTest::addColumn<bool>("tekTek");
        QTest::addColumn<QStringList>("izinler");
        QTest::addColumn<QStringList>("reddedilen");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("kimse yok") << false << false << QStringList{} << QStringList{} << "000000";
        // Without the granular flag the empty permission list takes nothing away.
        QTest::newRow("eski erişim hepsi") << true << false << QStringList{} << QStringList{} << "111111";
        // The right of another module, "orders.view", must not set a digit.
        QTest::newRow("tek tek görüntüle ve düzenle")
            << true << true << QStringList{"calendar.view", "calendar.edit", "orders.view"} << QStringList{}
            << "101000";
        QTest::newRow("sunucu oluşturmayı reddetti")
            << true << false << QStringList{} << QStringList{"calendar.create"} << "101111";
        // Export is both granted and refused; the refusal wins and leaves view alone.
        QTest::newRow("reddedilen izinliyi de kapatır")
            << true << true << QStringList{"calendar.view", "calendar.export"}
            << QStringList{"calendar.export"} << "100000";
    }
    void kullanicidan() {
        QFETCH(bool, girisli);
        QFETCH(bool, tekTek);
        QFETCH(QStringList, izinler);
        QFETCH(QStringList, reddedilen);
        QFETCH(QString, beklenen);
        // Left empty, the optional stands for nobody signed in.
        std::optional<MobileUser> k;
        if (girisli) {
            k = MobileUser{};
            k->granular = tekTek;
            k->permissions = QSet<QString>(izinler.begin(), izinler.end());
        }
        const TkYetki y = TkYetki::kullanicidan(k, QSet<QString>(reddedilen.begin(), reddedilen.end()));
        QCOMPARE(harita(y), beklenen);
    }

    void yetenekAdi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("tam");
        QTest::newRow("kısa") << "create"
                              << "calendar.create";
        QTest::newRow("tam") << "calendar.create"
                             << "calendar.create";
        QTest::newRow("boşluklu") << "  calendar.create "
                                  << "calendar.create";
        QTest::newRow("ayar") << "ayar"
                              << "calendar.manage_settings";
        QTest::newRow("manage") << "manage"
                                << "calendar.manage_settings";
        QTest::newRow("manage_settings") << "calendar.manage_settings"
                                         << "calendar.manage_settings";
        QTest::newRow("disa_aktar") << "disa_aktar"
                                    << "calendar.export";
        // An unknown word still gets the prefix, so a full-looking name is no proof that the right
        // exists.
        QTest::newRow("yetenek olmayan") << "sil"
                                         << "calendar.sil";
    }
    void yetenekAdi() {
        QFETCH(QString, ad);
        QFETCH(QString, tam);
        QCOMPARE(tkYetenekAdi(ad), tam);
    }

    // A name that is no calendar right is not held, even by a user who holds every right.
    void izin() {
        // Relies on a default user not being granular: edit is held below without a single
        // permission set.
        MobileUser k;
        const TkYetki y = TkYetki::kullanicidan(k, {QStringLiteral("calendar.delete")});
        QVERIFY(y.izin(QStringLiteral("edit")));
        QVERIFY(y.izin(QStringLiteral("export")));
        // The short name has to meet the refusal stored as "calendar.delete".
        QVERIFY(!y.izin(QStringLiteral("delete")));
        QVERIFY(!y.izin(QStringLiteral("sil")));
        QVERIFY(!y.izin(QString()));
        QVERIFY(!TkYetki{}.izin(QStringLiteral("view")));
    }
};

} // namespace tst_tk_yetki

#include "tests/destek/test_kaydi.h"
// No widgets are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_tk_yetki::TstTkYetki)
#include "tst_tk_yetki.moc"
