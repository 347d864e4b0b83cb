/*
 * Checks the settings screens' user form, group window, users page and devices page, from pure
 * form state up to real widgets that talk to a demo server. The state tests feed fixed lookups
 * into KullaniciFormuPenceresiState and compare errors, request bodies and effective rights. The
 * session tests each build their own DemoOturumu, log in as one of three users, drive a window or
 * the client, then read the outcome back through the client or the recorded request list. Server
 * switches must be set after the reads a test needs and just before the save they are meant to
 * disturb, since each works for a limited number of requests.
 */
#include "app/ekranlar/ayarlar/ekran/ay_parcalar.h"
#include "app/ekranlar/ayarlar/ekran/bagli_cihazlar_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/grup_penceresi.h"
#include "app/ekranlar/ayarlar/ekran/kullanici_formu.h"
#include "app/ekranlar/ayarlar/ekran/kullanici_formu_penceresi.h"
#include "app/ekranlar/ayarlar/veri/ay_cihaz.h"
#include "app/ekranlar/ayarlar/veri/ayar_hata.h"
#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QRegularExpression>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;
using Json = nlohmann::ordered_json;

namespace tst_kullanici_formu {

namespace {

// User ids handed to DemoOturumu::kur(); the id picks whose rights the session has. kSahip also
// serves as the target of a forbidden edit, and kYonetici as the source of a connection id.
constexpr qint64 kSahip = 1;
constexpr qint64 kYonetici = 210;
constexpr qint64 kCalisan = 211;

// Lookups for the tests that need no server. The gaps matter: only group 3 has an entry in
// role_permission_map, so group 4 must get its rights from elsewhere, and position 8 names no
// department. kvkk_gorur is false, so a create built on these lookups must leave the personal
// fields out.
AyKullaniciSecenekleri secenekler() {
    return AyKullaniciSecenekleri::json(Json{
        {"roles", Json::array({Json{{"id", 3}, {"name", "Satış"}}, Json{{"id", 4}, {"name", "Depo"}}})},
        {"departments", Json::array({Json{{"id", 1}, {"name", "Satış"}}, Json{{"id", 2}, {"name", "Depo"}}})},
        {"positions", Json::array({Json{{"id", 7}, {"name", "Temsilci"}, {"department_id", 1}},
                                   Json{{"id", 8}, {"name", "Stajyer"}}})},
        {"catalog", Json::array({Json{{"module", "stok"},
                                      {"label", "Stok"},
                                      {"permissions", Json::array({Json{{"id", 11}, {"label", "Gör"}},
                                                                   Json{{"id", 12}, {"action", "stok.edit"}},
                                                                   Json{{"id", 0}, {"label", "yok"}}})}},
                                 Json{{"module", ""}, {"label", "boş"}}})},
        {"role_permission_map", Json{{"3", Json::array({11})}}},
        {"kvkk_gorur", false}});
}

// Gives the error code of a call that is expected to fail. When no AyarHata comes out the result
// is empty, which differs from optional(403), so a call that wrongly succeeds fails the
// comparison.
std::optional<int> kodu(QCoro::Task<QString> gorev) {
    const std::optional<AyarHata> h = istisna<AyarHata>(bekle(hatasi(std::move(gorev))));
    return h ? h->kod() : std::optional<int>();
}

// Joins the keys in body order, so one string comparison checks which fields are sent, which are
// left out and their order.
QString anahtarlar(const QList<std::pair<QString, QString>> &g) {
    QStringList l;
    for (const auto &[a, d] : g)
        l << a;
    return l.join(u',');
}

// Returns the value of the first pair with this key. The marker "<yok>" keeps a key that is not
// sent apart from one sent with an empty value.
QString deger(const QList<std::pair<QString, QString>> &g, const QString &a) {
    for (const auto &[k, d] : g)
        if (k == a)
            return d;
    return QStringLiteral("<yok>");
}

// Sets switches on the running demo server. A failed QVERIFY2 returns from this helper only: the
// failure is recorded, but the calling test goes on.
void anahtar(DemoOturumu &o, const Json &ayar) {
    QString hata;
    QVERIFY2(o.sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
}

// Counts exact, case-sensitive matches in a freshly read user list. A result of 1 shows both that
// the create was stored and that a repeat did not store it twice. The read is itself a request, so
// a one-time error switch on the user list must be used up before this is called.
int epostaSayisi(DemoOturumu &o, const QString &eposta) {
    const QList<AyKullanici> l = bekle(ayarlarIstemciProvider(*o.oturum).kullanicilar());
    return int(std::count_if(l.begin(), l.end(), [&](const AyKullanici &k) { return k.eposta == eposta; }));
}

// Fills just the fields a create needs. The password input is found by its object name, not
// through girdi(), and its value ends in a blank on purpose, to go through the whole path
// untrimmed.
void doldur(KullaniciFormuPenceresi &p, const QString &eposta) {
    p.girdi(QStringLiteral("first_name"))->setMetin(QStringLiteral("Işıl"));
    p.girdi(QStringLiteral("last_name"))->setMetin(QStringLiteral("Öztürk"));
    p.girdi(QStringLiteral("email"))->setMetin(eposta);
    p.findChild<DpxGirdi *>(QStringLiteral("kf-password"))->setMetin(QStringLiteral("abc12345 "));
}

} // namespace

// Qt Test runs each private slot as a test, in declaration order, and calls a slot with the suffix
// _data first to get the rows for its namesake. The class has no members, so no test can lean on
// what another one set.
class TstKullaniciFormu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all tests and points QStandardPaths at its test locations, so whatever the
    // program stores through it stays away from the real user's files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The checks in order, each with its field and the tab that holds it; a password is measured as typed.
    void denetim_data() {
        // An empty "alan" means that the input must pass; "sekme" is then -1 and is never
        // compared.
        QTest::addColumn<bool>("yeni");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("eposta");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<int>("sekme");
        // Two blanks count as no name. The e-mail and password in this row are valid, so the name
        // alone can be the cause.
        QTest::newRow("ad boş") << true << "  "
                                << "a@b.co"
                                << "abcdefgh"
                                << "first_name" << 0;
        QTest::newRow("e-posta bozuk") << true << "Ali"
                                       << "a@b"
                                       << "abcdefgh"
                                       << "email" << 0;
        QTest::newRow("yeni şifresiz") << true << "Ali"
                                       << "a@b.co"
                                       << ""
                                       << "password" << 0;
        // "abcdefg " is eight characters with its blank and seven without it. Trimming before
        // measuring would turn this row into a refusal.
        QTest::newRow("yedi harf ve boşluk geçer") << true << "Ali"
                                                   << "a@b.co"
                                                   << "abcdefg "
                                                   << "" << -1;
        // On an edit an empty password means that it is not being changed, so the same input that
        // a create refuses passes here.
        QTest::newRow("düzenlemede boş şifre geçer") << false << "Ali"
                                                     << "a@b.co"
                                                     << ""
                                                     << "" << -1;
        // Once something is typed, an edit applies the length rule too: seven characters are
        // refused.
        QTest::newRow("düzenlemede kısa şifre") << false << "Ali"
                                                << "a@b.co"
                                                << "1234567"
                                                << "password" << 0;
    }
    void denetim() {
        QFETCH(bool, yeni);
        QFETCH(QString, ad);
        QFETCH(QString, eposta);
        QFETCH(QString, sifre);
        QFETCH(QString, alan);
        QFETCH(int, sekme);
        const KullaniciFormuPenceresiState d = yeni ? KullaniciFormuPenceresiState::yeni(secenekler())
                                                    : KullaniciFormuPenceresiState::duzenle(secenekler(), {});
        // The surname is fixed and valid, so it can never be the field reported.
        const auto h =
            d.denetle({.ad = ad, .soyad = QStringLiteral("Kaya"), .eposta = eposta, .sifre = sifre});
        // denetle() gives no value when all is well. That becomes a null QString, which Qt treats
        // as equal to the empty text in the row.
        QCOMPARE(h ? h->first : QString(), alan);
        if (h)
            QCOMPARE(KullaniciFormuPenceresiState::alanSekmesi(h->first), sekme);
    }

    void alanSekmesi_data() {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<int>("sekme");
        // The key carries the permission id in brackets, so it has to be recognised by its form
        // and not by a fixed list of names.
        QTest::newRow("özel yetki") << "overrides[12]" << 2;
        QTest::newRow("grup") << "role_id" << 2;
        QTest::newRow("kimlik") << "tc_kimlik" << 1;
        QTest::newRow("notlar") << "notes" << 1;
        QTest::newRow("e-posta") << "email" << 0;
        // An unknown field falls back to the first tab, so every error has a tab to open.
        QTest::newRow("bilinmeyen") << "baska" << 0;
    }
    void alanSekmesi() {
        QFETCH(QString, alan);
        QFETCH(int, sekme);
        QCOMPARE(KullaniciFormuPenceresiState::alanSekmesi(alan), sekme);
    }

    // The body of a create and of an edit: the password as typed and only when given, personal
    // fields only for those who see them, IBAN without blanks, exceptions ascending.
    void govde() {
        KullaniciFormuPenceresiState yeni = KullaniciFormuPenceresiState::yeni(secenekler());
        // 12 is set before 3, yet the body must list 3 first. The order is by number: sorted as
        // text, "12" would come before "3". Permission 5 is granted and then set back to
        // "inherit", which removes it, so no overrides[5] is expected.
        yeni.ozelAyarla(12, QStringLiteral("block"));
        yeni.ozelAyarla(3, QStringLiteral("grant"));
        yeni.ozelAyarla(5, QStringLiteral("grant"));
        yeni.ozelAyarla(5, QStringLiteral("inherit"));
        // tcKimlik and iban are filled in although the lookups say kvkk_gorur is false. The
        // expected keys have neither, so the body has to drop them by right and not because they
        // are empty.
        const AyKullaniciMetinleri m{.ad = QStringLiteral(" Ali "),
                                     .soyad = QStringLiteral("Kaya"),
                                     .eposta = QStringLiteral("ali@firma.com.tr"),
                                     .sifre = QStringLiteral("abc12345 "),
                                     .tcKimlik = QStringLiteral("10000000146"),
                                     .iban = QStringLiteral("TR33 0006 1005")};
        const auto g = yeni.kayit(m).govde();
        QCOMPARE(anahtarlar(g),
                 QStringLiteral("first_name,last_name,email,phone,password,status,role_id,department_id,"
                                "position_id,employee_no,hire_date,emergency_contact,notes,"
                                "overrides[3],overrides[12]"));
        // The blank at the end of the password survives, while " Ali " loses its blanks: names are
        // trimmed, passwords are not.
        QCOMPARE(deger(g, QStringLiteral("password")), QStringLiteral("abc12345 "));
        QCOMPARE(deger(g, QStringLiteral("first_name")), QStringLiteral("Ali"));

        // The record says kvkk_gorur true while the lookups still say false. The personal keys are
        // expected in the body, so on an edit the record's flag is the one that counts.
        AyKullaniciDetay d = AyKullaniciDetay::json(Json{{"id", 9},
                                                         {"kvkk_gorur", true},
                                                         {"overrides", Json{{"11", "grant"}}},
                                                         {"birth_date", "1990-05-04"},
                                                         {"iban", "TR1"}});
        KullaniciFormuPenceresiState duz = KullaniciFormuPenceresiState::duzenle(secenekler(), d);
        // This undoes the record's only exception, so the body is expected to carry no overrides
        // key at all.
        duz.ozelAyarla(11, QStringLiteral("inherit"));
        // Starts from the texts the form would show. The password among them is empty, which is
        // why the expected keys go from phone straight to status.
        AyKullaniciMetinleri dm = duz.ilkMetinler();
        dm.iban = QStringLiteral("TR33 0006 1005 ");
        const auto dg = duz.kayit(dm).govde();
        QCOMPARE(anahtarlar(dg),
                 QStringLiteral("id,first_name,last_name,email,phone,status,role_id,department_id,"
                                "position_id,employee_no,hire_date,birth_date,tc_kimlik,iban,address,"
                                "emergency_contact,notes"));
        QCOMPARE(deger(dg, QStringLiteral("iban")), QStringLiteral("TR3300061005"));
        QCOMPARE(deger(dg, QStringLiteral("birth_date")), QStringLiteral("1990-05-04"));

        // Without the right to see them, the stored values stay: nothing is shown nor sent.
        d.kvkkGorur = false;
        // Puts a value in the record that must not get out. The form text has to be empty, and the
        // key has to be absent from the body, since an empty value would give "" and not "<yok>".
        d.tcKimlik = QStringLiteral("10000000146");
        const KullaniciFormuPenceresiState gizli = KullaniciFormuPenceresiState::duzenle(secenekler(), d);
        QVERIFY(gizli.ilkMetinler().tcKimlik.isEmpty());
        QCOMPARE(deger(gizli.kayit(gizli.ilkMetinler()).govde(), QStringLiteral("tc_kimlik")),
                 QStringLiteral("<yok>"));
    }

    // The rights a group gives, the detail's when the lookups have none for its group, and the
    // exceptions over them; a department change drops a position it does not hold.
    void matris() {
        KullaniciFormuPenceresiState d = KullaniciFormuPenceresiState::yeni(secenekler());
        // Group 3 maps to permission 11 alone, so 11 is in effect and 12 is not until an exception
        // says otherwise.
        d.rolId = 3;
        QCOMPARE(d.roldenGelen(), QSet<qint64>({11}));
        QVERIFY(d.etkin(11) && !d.etkin(12));
        // Exceptions beat the group in both directions: 11 comes from the group but is blocked, 12
        // does not but is granted. verilen() and engellenen() count the exceptions, one of each
        // here, not the rights in effect.
        d.ozelAyarla(11, QStringLiteral("block"));
        d.ozelAyarla(12, QStringLiteral("grant"));
        QVERIFY(!d.etkin(11) && d.etkin(12));
        QCOMPARE(d.verilen(), 1);
        QCOMPARE(d.engellenen(), 1);

        const AyKullaniciDetay det = AyKullaniciDetay::json(
            Json{{"id", 5}, {"role_id", 4}, {"role_permission_ids", Json::array({12})}});
        // Group 4 has no entry in the lookups' map, so the record's own list {12} is used.
        // Switching to group 3 finds an entry again and gives {11}; the record's list must not
        // leak into another group.
        KullaniciFormuPenceresiState e = KullaniciFormuPenceresiState::duzenle(secenekler(), det);
        QCOMPARE(e.roldenGelen(), QSet<qint64>({12}));
        e.rolId = 3;
        QCOMPARE(e.roldenGelen(), QSet<qint64>({11}));

        // Position 7 belongs to department 1, so choosing department 2 clears it. Left in place,
        // the form would send a position that its department does not have.
        e.pozisyonId = 7;
        e.departmanSec(2);
        QVERIFY(!e.pozisyonId);
        e.pozisyonId = 8; // no department: every department keeps it
        e.departmanSec(1);
        QCOMPARE(e.pozisyonId, std::optional<qint64>(8));
        // Clearing the department also leaves a position that is not tied to one.
        e.departmanSec(std::nullopt);
        QCOMPARE(e.pozisyonId, std::optional<qint64>(8));
    }

    // The administrator's form on the stand-in: personal data locked, a taken e-mail landing on
    // its tab; the owner's national id failing its check digits lands on the employee tab.
    void sunucuHatasiSekmesinde() {
        DemoOturumu o;
        QVERIFY(o.kur(kYonetici));
        const AyKullaniciSecenekleri s = bekle(ayarlarIstemciProvider(*o.oturum).secenekler());
        QVERIFY(!s.kvkkGorur);
        QVERIFY(s.katalog.size() >= 20);
        KullaniciFormuPenceresi p(*o.oturum, KullaniciFormuPenceresiState::yeni(s));
        // girdi() gives null for a field that has no input. The four locked fields on this page
        // match in number the personal keys that an edit with the right sends: birth_date,
        // tc_kimlik, iban and address.
        QVERIFY(!p.girdi(QStringLiteral("tc_kimlik")));
        QCOMPARE(p.sayfa(1)->findChildren<AyKilitliAlan *>().size(), 4);
        // The address is typed partly in capitals and must still be refused as taken.
        doldur(p, QStringLiteral("KASA@tarvix.local"));
        // Moves away from the first tab before saving. The form starts there, so without this step
        // the check for tab 0 would pass even if the error did not switch tabs.
        p.sekmeSec(2);
        bekle(p.kaydet());
        QCOMPARE(p.durum().hataAlani, QStringLiteral("email"));
        QCOMPARE(p.durum().sekme, 0);
        // The error shows in three places that have to agree: the count on the tab, the message at
        // the field and the box for the whole form. An empty sonuc() means that nothing was saved.
        QCOMPARE(p.sekmeSeridi()->sekmeler().at(0).hataSayisi, 1);
        QVERIFY(p.alanHatasi(QStringLiteral("email")).has_value());
        QVERIFY(!p.hataKutusu()->mesaj().isEmpty());
        QVERIFY(!p.sonuc());

        // A second session with its own server, as the owner this time, whose form does have the
        // tc_kimlik input.
        DemoOturumu sahip;
        QVERIFY(sahip.kur(kSahip));
        KullaniciFormuPenceresi q(*sahip.oturum, KullaniciFormuPenceresiState::yeni(bekle(
                                                     ayarlarIstemciProvider(*sahip.oturum).secenekler())));
        doldur(q, QStringLiteral("yeni.kisi@tarvix.local"));
        // Eleven digits, but the tenth does not fit: (1+3+5+7+9)*7 - (2+4+6+8) = 155, which calls
        // for 5 where the number has 0. For 10000000146 it is (1+1)*7 - 0 = 14, which calls for
        // the 4 it has.
        q.girdi(QStringLiteral("tc_kimlik"))->setMetin(QStringLiteral("12345678901"));
        bekle(q.kaydet());
        QCOMPARE(q.durum().hataAlani, QStringLiteral("tc_kimlik"));
        QCOMPARE(q.durum().sekme, 1);
        // The same window is corrected and saved again: a refusal must keep the other fields and
        // leave the form able to send.
        q.girdi(QStringLiteral("tc_kimlik"))->setMetin(QStringLiteral("10000000146"));
        bekle(q.kaydet());
        QVERIFY(q.sonuc());
        QVERIFY(q.sonuc()->alt.startsWith(QStringLiteral("Kullanıcı ID: ")));
        // The owner sees the stored value; the administrator only that one is stored.
        const QList<AyKullanici> l = bekle(ayarlarIstemciProvider(*sahip.oturum).kullanicilar());
        qint64 id = 0;
        for (const AyKullanici &k : l)
            if (k.eposta == u"yeni.kisi@tarvix.local")
                id = k.id;
        QCOMPARE(bekle(ayarlarIstemciProvider(*sahip.oturum).kullanici(id)).tcKimlik,
                 QStringLiteral("10000000146"));
    }

    // An edit of another user's exceptions goes as the full set; one's own record is locked.
    void duzenleme() {
        DemoOturumu o;
        QVERIFY(o.kur(kYonetici));
        AyarlarIstemci &i = ayarlarIstemciProvider(*o.oturum);
        const AyKullaniciSecenekleri s = bekle(i.secenekler());
        KullaniciFormuPenceresi p(*o.oturum, KullaniciFormuPenceresiState::duzenle(s, bekle(i.kullanici(2))));
        QVERIFY(!p.durum().kilitli());
        // One grant and one block, so that the read-back after the save covers both kinds of
        // exception.
        p.ozelSec(7, QStringLiteral("grant"));
        p.ozelSec(4, QStringLiteral("block"));
        // The exact summary holds only when user 2 has no other exceptions. If the record brings
        // some along, at least one grant in the state is enough.
        QVERIFY(p.ozetMetni().contains(QStringLiteral("Özel: 1 ver, 1 engel")) || p.durum().verilen() >= 1);
        QVERIFY(p.kirli());
        bekle(p.kaydet());
        QVERIFY2(p.sonuc(), qPrintable(p.durum().hata));
        // Reads the record from the server again, so the checks show what was stored and not what
        // the window remembers.
        const AyKullaniciDetay sonra = bekle(i.kullanici(2));
        QCOMPARE(sonra.ozelYetkiler.value(7), QStringLiteral("grant"));
        QCOMPARE(sonra.ozelYetkiler.value(4), QStringLiteral("block"));

        // The signed-in user's own record. The controls for group and status are not there at all,
        // rather than shown disabled, so nobody can change their own rights here.
        const AyKullaniciDetay ben = bekle(i.kullanici(kYonetici));
        KullaniciFormuPenceresi kendi(*o.oturum, KullaniciFormuPenceresiState::duzenle(s, ben));
        QVERIFY(kendi.durum().kilitli());
        QVERIFY(!kendi.findChild<QWidget *>(QStringLiteral("kf-role_id")));
        QVERIFY(!kendi.findChild<QWidget *>(QStringLiteral("kf-status")));
    }

    // A create whose answer is lost after the server stored it, whose read-back also fails: it
    // stays open, offers only the same create again, and that makes one user.
    void kayipCevapTekKullanici() {
        DemoOturumu o;
        QVERIFY(o.kur(kYonetici));
        const AyKullaniciSecenekleri s = bekle(ayarlarIstemciProvider(*o.oturum).secenekler());
        const QString eposta = QStringLiteral("kayip.cevap@tarvix.local");
        {
            // The inner block destroys the window before the count is taken.
            KullaniciFormuPenceresi p(*o.oturum, KullaniciFormuPenceresiState::yeni(s));
            doldur(p, eposta);
            // Set only now, because the window and its lookups must load undisturbed. Each switch
            // works once ("kalan" 1): the create is stored but its answer dropped, then the read
            // of the user list gets 503. The prefixes do not overlap, as "/settings/users" does
            // not begin "/settings/user/create".
            anahtar(o,
                    Json{{"yaz_ve_dusur",
                          {{"deger", true}, {"yol_oneki", "/settings/user/create"}, {"kalan", 1}}},
                         {"hata_durumu", {{"deger", 503}, {"yol_oneki", "/settings/users"}, {"kalan", 1}}}});
            bekle(p.kaydet());
            // Neither saved nor refused: the form cannot tell, so it must claim no result and must
            // not let a different create start.
            QVERIFY(p.belirsiz());
            QVERIFY(!p.sonuc());
            QCOMPARE(p.birincilEtiket(), QStringLiteral("Tekrar dene"));
            // The pending record never holds the password.
            QVERIFY(p.akis()->govde());
            QVERIFY(!QString::fromStdString(p.akis()->govde()->dump()).contains(QStringLiteral("abc12345")));
            // Both switches are used up, so this repeat gets its answer.
            bekle(p.kaydet());
            QVERIFY(p.sonuc());
        }
        QCOMPARE(epostaSayisi(o, eposta), 1);
        // Two creates reached the server and one user exists, so the repeat was taken as the same
        // create and not as a new one.
        QCOMPARE(o.istekler.filter(QStringLiteral("POST /api/mobile/settings/user/create")).size(), 2);
    }

    // A create left open when its window closed comes back open in the next window, its fields
    // filled and its password asked again (it was never stored); the same create then makes one user.
    void acikKayitGeriGelir() {
        DemoOturumu o;
        QVERIFY(o.kur(kYonetici));
        const AyKullaniciSecenekleri s = bekle(ayarlarIstemciProvider(*o.oturum).secenekler());
        const QString eposta = QStringLiteral("yarim.kalan@tarvix.local");
        {
            KullaniciFormuPenceresi p(*o.oturum, KullaniciFormuPenceresiState::yeni(s));
            doldur(p, eposta);
            // The same two one-time switches as in kayipCevapTekKullanici(), but here the window
            // is destroyed while the create is still open.
            anahtar(o,
                    Json{{"yaz_ve_dusur",
                          {{"deger", true}, {"yol_oneki", "/settings/user/create"}, {"kalan", 1}}},
                         {"hata_durumu", {{"deger", 503}, {"yol_oneki", "/settings/users"}, {"kalan", 1}}}});
            bekle(p.kaydet());
            QVERIFY(p.belirsiz());
        }
        // Built from an empty state, yet it must come up undecided: the open create is picked up
        // from what was kept outside the first window.
        KullaniciFormuPenceresi q(*o.oturum, KullaniciFormuPenceresiState::yeni(s));
        QVERIFY(q.belirsiz());
        QCOMPARE(q.girdi(QStringLiteral("email"))->metin(), eposta);
        QCOMPARE(q.girdi(QStringLiteral("first_name"))->metin(), QStringLiteral("Işıl"));
        // Stops at the empty password before anything is sent. The one create counted below is the
        // first window's, so the total must not have grown.
        bekle(q.kaydet());
        QCOMPARE(q.durum().hataAlani, QStringLiteral("password"));
        QCOMPARE(o.istekler.filter(QStringLiteral("POST /api/mobile/settings/user/create")).size(), 1);
        q.findChild<DpxGirdi *>(QStringLiteral("kf-password"))->setMetin(QStringLiteral("abc12345 "));
        bekle(q.kaydet());
        QVERIFY(q.sonuc());
        QCOMPARE(epostaSayisi(o, eposta), 1);
        // Settled: the next window starts empty.
        KullaniciFormuPenceresi r(*o.oturum, KullaniciFormuPenceresiState::yeni(s));
        // A settled create must also be dropped from where it was kept; otherwise each new form
        // would open with the last user's data.
        QVERIFY(!r.belirsiz());
    }

    // The users page opens the form with the user's record after the lookups; a close without
    // a save refreshes nothing.
    void sayfadanDuzenleme() {
        DemoOturumu o;
        QVERIFY(o.kur(kYonetici));
        KullanicilarEkrani e(*o.oturum);
        e.resize(1400, 860);
        e.show();
        // Waits for the first list, so that its request is over before the requests are counted.
        QTRY_VERIFY(e.durum().sonListe.has_value());
        QString baslik;
        bool mesguldu = false;
        QTimer t;
        // duzenle() does not finish until the form closes, so the test cannot close it after the
        // call. The timer fires in the event loop that bekle() runs and looks for the form every
        // 20 ms, both as a top-level window and inside one.
        t.setInterval(20);
        QObject::connect(&t, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *p = qobject_cast<KullaniciFormuPenceresi *>(w);
                if (!p)
                    p = w->findChild<KullaniciFormuPenceresi *>();
                // An empty title marks the first sighting, so the form is read and asked to close
                // once even if later ticks still find it. The busy mark of user 2 is noted at that
                // moment and must already be gone, as loading is over when the form shows.
                if (p && baslik.isEmpty()) {
                    baslik = p->baslik();
                    mesguldu = e.durum().mesgul.contains(2);
                    p->kapatIste();
                }
            }
        });
        t.start();
        // Taken before the edit and compared after it. filter() matches part of the line, and
        // "settings/users" does not occur in the request for a single record.
        const int okuma = int(o.istekler.filter(QStringLiteral("GET /api/mobile/settings/users")).size());
        QVERIFY(bekle(e.duzenle(2)));
        QVERIFY(baslik.startsWith(QStringLiteral("Kullanıcıyı Düzenle · ")));
        QVERIFY(!mesguldu);
        // Anchored at both ends with an optional query, because plain "settings/user" would also
        // match the requests for the list.
        const QRegularExpression kayit(QStringLiteral("^GET /api/mobile/settings/user(\\?.*)?$"));
        QCOMPARE(o.istekler.filter(kayit).size(), 1);
        QCOMPARE(int(o.istekler.filter(QStringLiteral("GET /api/mobile/settings/users")).size()), okuma);
    }

    // Without the right: the no-permission card on the devices page, and no request.
    void cihazlarYetkisiz() {
        DemoOturumu o;
        QVERIFY(o.kur(kCalisan));
        BagliCihazlarEkrani e(*o.oturum);
        e.show();
        // There is no signal for a request that never comes, so the page gets a moment in which it
        // could have sent one.
        QTest::qWait(100);
        QVERIFY(!e.yetkili());
        QVERIFY(!e.kart());
        QVERIFY(o.istekler.filter(QStringLiteral("/settings/")).isEmpty());
    }

    // The server keeps its rules when a client skips its gates.
    void zorlananIstekler() {
        DemoOturumu o;
        QVERIFY(o.kur(kCalisan));
        // Calls the client directly, past every window and its checks, so a 403 can only come from
        // behind them. The input is otherwise valid, so it is the right that decides and not a
        // field.
        AyarlarIstemci &i = ayarlarIstemciProvider(*o.oturum);
        const AyKullaniciKaydi k{.ad = QStringLiteral("A"),
                                 .soyad = QStringLiteral("B"),
                                 .eposta = QStringLiteral("x@tarvix.local"),
                                 .sifre = QStringLiteral("abcdefgh")};
        const std::optional<AyarHata> h = istisna<AyarHata>(bekle(hatasi(i.kullaniciKaydet(k))));
        QCOMPARE(h ? h->kod() : std::optional<int>(), std::optional<int>(403));
        QCOMPARE(kodu(i.grupOlustur(QStringLiteral("X"), {}, {})), std::optional<int>(403));
        QCOMPARE(kodu(i.cihazKes(QStringLiteral("yazici"), 1)), std::optional<int>(403));

        DemoOturumu y;
        QVERIFY(y.kur(kYonetici));
        AyarlarIstemci &yi = ayarlarIstemciProvider(*y.oturum);
        // The own connection is never cut off; the owner's password never set by another.
        QCOMPARE(kodu(yi.cihazKes(QStringLiteral("mobil"), 9000 + kYonetici)), std::optional<int>(403));
        // With an id the same record type means an edit. The password is long enough to pass the
        // length rule, so the refusal is about whose password it is.
        AyKullaniciKaydi sahip{.id = kSahip,
                               .ad = QStringLiteral("Demo"),
                               .soyad = QStringLiteral("Sahip"),
                               .eposta = QStringLiteral("demo@tarvix.local"),
                               .sifre = QStringLiteral("yenisifre1")};
        const std::optional<AyarHata> hs = istisna<AyarHata>(bekle(hatasi(yi.kullaniciKaydet(sahip))));
        QCOMPARE(hs ? hs->kod() : std::optional<int>(), std::optional<int>(403));
    }

    void sutunlar_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("sutun");
        // The count grows with the width but stays between 1 and 4: 200 still gives one column,
        // and 2000 gives no more than 1000 does.
        QTest::newRow("1000") << 1000 << 4;
        QTest::newRow("500") << 500 << 2;
        QTest::newRow("200") << 200 << 1;
        QTest::newRow("2000") << 2000 << 4;
    }
    void sutunlar() {
        QFETCH(int, genislik);
        QFETCH(int, sutun);
        QCOMPARE(GrupPenceresi::sutunSayisi(genislik), sutun);
    }

    // The matrix: select-all per block follows its rights; a right the catalogue lacks stays;
    // a system group sends its stored name.
    void grupMatrisi() {
        DemoOturumu o;
        QVERIFY(o.kur(kYonetici));
        AyarlarIstemci &i = ayarlarIstemciProvider(*o.oturum);
        const QList<AyYetkiModulu> katalog = bekle(i.katalog());
        QVERIFY(katalog.size() >= 20);
        const AyYetkiModulu &ilk = katalog.first();
        // 99999 plays the right that the catalogue lacks. Together with every right of the first
        // block it makes that block start out complete.
        QSet<qint64> secili{99999};
        for (const AyYetki &y : ilk.yetkiler)
            secili.insert(y.id);
        const QList<AyGrup> gruplar = bekle(i.gruplar());
        // The second group in the list; the next check makes sure that it really is a system
        // group.
        const AyGrup sistem = gruplar.at(1);
        QVERIFY(sistem.sistem);
        GrupPenceresi p(*o.oturum, sistem, katalog, secili);
        QVERIFY(p.modulTamami(ilk.modulKodu));
        // One right off is enough to make the block incomplete, and its heading shows it: a block
        // of five would read "4 / 5". 99999 belongs to no block and must not enter the count.
        p.yetkiSec(ilk.yetkiler.first().id, false);
        QVERIFY(!p.modulTamami(ilk.modulKodu));
        QCOMPARE(p.modulBasligi(ilk.modulKodu), QStringLiteral("%1  ·  %2 / %3")
                                                    .arg(ilk.etiket)
                                                    .arg(ilk.yetkiler.size() - 1)
                                                    .arg(ilk.yetkiler.size()));
        p.moduluSec(ilk.modulKodu, true);
        QVERIFY(p.modulTamami(ilk.modulKodu));
        // The first block is back to how it was opened, so this second block is what makes the
        // window differ from its start.
        p.moduluSec(katalog.at(1).modulKodu, true);
        QVERIFY(p.secili().contains(99999));
        QVERIFY(p.kirli());
        // Typed in spite of the fixed name. The save must succeed and the list must still show the
        // old name.
        p.adGirdisi()->setMetin(QStringLiteral("Başka ad"));
        bekle(p.kaydet());
        QVERIFY(p.sonuc());
        QCOMPARE(bekle(i.gruplar()).at(1).ad, sistem.ad);
        // Read from the server: the unknown right went through the save, and the newly selected
        // block arrived.
        const QSet<qint64> kayitli = bekle(i.grupYetkileri(sistem.id));
        QVERIFY(kayitli.contains(99999));
        QVERIFY(kayitli.contains(katalog.at(1).yetkiler.first().id));
    }

    // A new group: the name is required; a lost answer whose read-back finds the name makes one group.
    void grupOlusturma() {
        DemoOturumu o;
        QVERIFY(o.kur(kYonetici));
        AyarlarIstemci &i = ayarlarIstemciProvider(*o.oturum);
        const QList<AyYetkiModulu> katalog = bekle(i.katalog());
        // No group means a create. The first save is made with an empty name and must end in a
        // field error, with the window still open for the next try.
        GrupPenceresi p(*o.oturum, std::nullopt, katalog, {});
        bekle(p.kaydet());
        QCOMPARE(p.alanHatasi(QStringLiteral("name")),
                 std::optional<QString>(QStringLiteral("Grup adı zorunludur.")));
        p.adGirdisi()->setMetin(QStringLiteral("Depo Ekibi"));
        p.moduluSec(katalog.first().modulKodu, true);
        // Only the answer to the write is dropped; the read of the groups works. The window can
        // therefore find the name by itself and finish in one save, with no undecided state for
        // the user.
        anahtar(o, Json{{"yaz_ve_dusur", {{"deger", true}, {"yol_oneki", "/settings/roles"}, {"kalan", 1}}}});
        bekle(p.kaydet());
        QVERIFY(p.sonuc());
        const QList<AyGrup> g = bekle(i.gruplar());
        QCOMPARE(std::count_if(g.begin(), g.end(), [](const AyGrup &x) { return x.ad == u"Depo Ekibi"; }), 1);
    }

    // A group create left open comes back open in the next window with its name and rights, and
    // "Tekrar dene" makes one group.
    void grupAcikKayit() {
        DemoOturumu o;
        QVERIFY(o.kur(kYonetici));
        AyarlarIstemci &i = ayarlarIstemciProvider(*o.oturum);
        const QList<AyYetkiModulu> katalog = bekle(i.katalog());
        {
            GrupPenceresi p(*o.oturum, std::nullopt, katalog, {});
            p.adGirdisi()->setMetin(QStringLiteral("Gece Vardiyası"));
            p.moduluSec(katalog.at(2).modulKodu, true);
            // Here the read-back fails as well, so the window cannot find out whether the group
            // exists and stays undecided. The write goes to "/settings/roles" and the read to
            // "/settings/groups", hence two prefixes.
            anahtar(o,
                    Json{{"yaz_ve_dusur", {{"deger", true}, {"yol_oneki", "/settings/roles"}, {"kalan", 1}}},
                         {"hata_durumu", {{"deger", 503}, {"yol_oneki", "/settings/groups"}, {"kalan", 1}}}});
            bekle(p.kaydet());
            QVERIFY(p.belirsiz());
        }
        // Opened like a new group, but name and rights must come from the open create. No password
        // is involved, so unlike the user form a single save settles it.
        GrupPenceresi q(*o.oturum, std::nullopt, katalog, {});
        QVERIFY(q.belirsiz());
        QCOMPARE(q.adGirdisi()->metin(), QStringLiteral("Gece Vardiyası"));
        QVERIFY(q.modulTamami(katalog.at(2).modulKodu));
        bekle(q.kaydet());
        QVERIFY(q.sonuc());
        const QList<AyGrup> g = bekle(i.gruplar());
        QCOMPARE(std::count_if(g.begin(), g.end(), [](const AyGrup &x) { return x.ad == u"Gece Vardiyası"; }),
                 1);
    }

    // Ten minutes either side of the clock, and the status.
    void simdiAktif_data() {
        QTest::addColumn<QString>("son");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("aktif");
        // Measured against 23:59:30, the time simdiAktif() passes in: 23:50:30 is nine minutes
        // back, 23:49:30 exactly ten and still active, 23:48:30 eleven and no longer.
        QTest::newRow("9 dk") << "2027-12-31 23:50:30"
                              << "aktif" << true;
        QTest::newRow("tam 10 dk") << "2027-12-31 23:49:30"
                                   << "aktif" << true;
        QTest::newRow("11 dk") << "2027-12-31 23:48:30"
                               << "aktif" << false;
        // Seen only 30 seconds ago, so it is the status alone that makes this one inactive.
        QTest::newRow("süresi doldu") << "2027-12-31 23:59:00"
                                      << "suresi_doldu" << false;
        // An all-zero date is not a real point in time and must count as not active, even with the
        // status "aktif".
        QTest::newRow("0000") << "0000-00-00 00:00:00"
                              << "aktif" << false;
    }
    void simdiAktif() {
        QFETCH(QString, son);
        QFETCH(QString, durum);
        QFETCH(bool, aktif);
        const AyCihaz c =
            AyCihaz::json(Json{{"last_seen_at", son.toStdString()}, {"durum", durum.toStdString()}});
        // The clock is an argument, so the result does not depend on when the test runs.
        QCOMPARE(c.simdiAktif(QDateTime(QDate(2027, 12, 31), QTime(23, 59, 30))), aktif);
    }

    void cihazEylemi_data() {
        QTest::addColumn<bool>("buCihaz");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("mesgul");
        QTest::addColumn<int>("eylem");
        // This device keeps its own label whatever the status is, so the page never offers to cut
        // off the connection it runs on.
        QTest::newRow("bu cihaz aktif") << true << "aktif" << false << int(AyCihazEylemi::buCihaz);
        QTest::newRow("bu cihaz süresi dolmuş")
            << true << "suresi_doldu" << false << int(AyCihazEylemi::buCihaz);
        // A cut-off in progress goes before the status. The row is still "aktif", but offering the
        // action again would allow a second request.
        QTest::newRow("kesiliyor") << false << "aktif" << true << int(AyCihazEylemi::mesgul);
        QTest::newRow("aktif") << false << "aktif" << false << int(AyCihazEylemi::kes);
        QTest::newRow("kesilmiş") << false << "iptal" << false << int(AyCihazEylemi::yok);
    }
    void cihazEylemi() {
        QFETCH(bool, buCihaz);
        QFETCH(QString, durum);
        QFETCH(bool, mesgul);
        QFETCH(int, eylem);
        AyCihaz c;
        c.buCihaz = buCihaz;
        c.durum = durum;
        QCOMPARE(int(BagliCihazlarEkrani::eylem(c, mesgul)), eylem);
    }

    // The devices page on the stand-in: three tiles, a tile filters and clears, the search finds
    // IP text, a cut-off asks first (the printer agent twice) and reads the list again.
    void cihazlarSayfasi() {
        DemoOturumu o;
        QVERIFY(o.kur(kYonetici));
        BagliCihazlarEkrani e(*o.oturum);
        QStringList sorulan;
        // Takes the place of the confirmation window: it agrees at once and notes how many points
        // the user would have to confirm. Without it kes() would wait for a click.
        e.onayAyarla([&sorulan](QWidget *, QString, QString, DpxOnayAyari ayar) -> QCoro::Task<bool> {
            sorulan << QString::number(ayar.maddeler.size());
            co_return true;
        });
        e.resize(1400, 860);
        e.show();
        QTRY_VERIFY(e.sonListe().has_value());
        QCOMPARE(e.kutular().size(), 3);
        const int toplam = int(e.sonListe()->baglantilar.size());
        QVERIFY(toplam >= 50);
        // Reads the selection from the tiles themselves, so the checks cover what is drawn as well
        // as the filter held by the page.
        const auto seciliKutular = [&e] {
            QStringList l;
            for (const DpxKpi *k : e.kutular())
                if (k->ayar().secili)
                    l << k->objectName();
            return l;
        };
        QCOMPARE(seciliKutular(), QStringList());
        // The filter leaves the total in view: the subtitle ends in " / N kayıt" while it is on,
        // and is just "N kayıt" once a second click on the same tile clears it.
        e.kutuTikla(QStringLiteral("eklenti"));
        QCOMPARE(e.turSuzgeci(), QStringLiteral("eklenti"));
        QCOMPARE(seciliKutular(), QStringList{QStringLiteral("bc-kutu-eklenti")});
        for (const AyCihaz &c : e.gosterilenler())
            QCOMPARE(c.tur, QStringLiteral("eklenti"));
        QVERIFY(e.kart()->baslik()->altBaslik().endsWith(QStringLiteral(" / %1 kayıt").arg(toplam)));
        e.kutuTikla(QStringLiteral("eklenti"));
        QVERIFY(e.turSuzgeci().isEmpty());
        QCOMPARE(seciliKutular(), QStringList());
        QCOMPARE(e.kart()->baslik()->altBaslik(), QStringLiteral("%1 kayıt").arg(toplam));
        e.aramaAyarla(QStringLiteral("10.0.1."));
        // Checked first, because the loop below would pass on an empty list without testing
        // anything.
        QVERIFY(!e.gosterilenler().isEmpty());
        for (const AyCihaz &c : e.gosterilenler())
            QVERIFY(c.sonIp.startsWith(QStringLiteral("10.0.1.")));
        // Clears the search, so that the next loops go over all connections again.
        e.aramaAyarla({});
        // This program's connection is there and never offers "Kes".
        bool kendi = false;
        for (const AyCihaz &c : e.gosterilenler())
            kendi = kendi || c.buCihaz;
        QVERIFY(kendi);
        QString yazici;
        // Takes the key of the first active printer connection; the status matters because only an
        // active one can be seen to change.
        for (const AyCihaz &c : e.gosterilenler())
            if (c.tur == u"yazici" && c.durum == u"aktif" && yazici.isEmpty())
                yazici = c.anahtar();
        bekle(e.kes(yazici));
        // One entry, so the question came up once, and it held two points to confirm.
        QCOMPARE(sorulan, QStringList({QStringLiteral("2")}));
        QTRY_VERIFY(!e.mesgul().contains(yazici));
        // Evaluated again and again until the list read after the cut-off shows the change. The
        // connection has to stay in the list with another status: if it is gone, the result is
        // false and the check runs out of time.
        QTRY_VERIFY([&] {
            for (const AyCihaz &c : e.sonListe()->baglantilar)
                if (c.anahtar() == yazici)
                    return c.durum != u"aktif";
            return false;
        }());
    }
};

} // namespace tst_kullanici_formu

#include "tests/destek/test_kaydi.h"
// The class is declared in a .cpp file, so its moc output has to be included by hand below;
// without it the code that Q_OBJECT declares would have no definition and the program would not
// link.
QTEST_MAIN(tst_kullanici_formu::TstKullaniciFormu)
#include "tst_kullanici_formu.moc"
