/*
 * Checks the user and group settings at three levels: reading and deciding on plain values, the
 * client's calls against a demo server, and whole screens driven as a user would drive them. The
 * value tests pair a data table with a short body and need no session. The other tests build their
 * own DemoOturumu, sign in by user id, and then read both what the screen shows and the log of
 * requests that reached the server. Screens load asynchronously, so a test first waits for the
 * read list or for a state of the card, and compares figures, rows or counts after that. The
 * helpers at the top run tasks to their end and turn table rows into the tooltips of their
 * buttons.
 */
#include "app/ekranlar/ayarlar/ekran/kullanici_gruplari_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/kullanicilar_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/sifre_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/ekranlar/ayarlar/veri/ay_cihaz.h"
#include "app/ekranlar/ayarlar/veri/ay_kullanici.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/ekranlar/ayarlar/veri/ayar_hata.h"
#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_liste_ekrani.h"
#include "app/kit/dpx_secici.h"
#include "demo_sunucu/demo_yanit.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;
using Json = nlohmann::ordered_json;

// The data tables carry Json values in their columns, which needs the type known to Qt's meta-type
// system. The macro specialises a Qt template, so it stands outside every namespace and before the
// first use in addColumn.
Q_DECLARE_METATYPE(Json)

namespace tst_kullanicilar {

namespace {

// Runs the task to its end and gives the code of the AyarHata it raised. A call that succeeds
// gives an empty optional, so comparing with 403 or 422 also proves that the call was refused at
// all.
std::optional<int> kodu(QCoro::Task<QString> gorev) {
    const std::optional<AyarHata> h = istisna<AyarHata>(bekle(hatasi(std::move(gorev))));
    return h ? h->kod() : std::optional<int>();
}

// The pointer leads into the caller's list: keep that list alive and unchanged while it is used.
// An unknown id gives null, which is why callers test the pointer before they read a field.
const AyKullanici *bul(const QList<AyKullanici> &liste, qint64 id) {
    for (const AyKullanici &k : liste)
        if (k.id == id)
            return &k;
    return nullptr;
}

// Collects the texts in the order the screen holds its figures. yoneticiSayfasi compares them by
// position with total, active, passive and groups, so reordering the figures on the screen breaks
// that comparison.
QStringList figurDegerleri(const KullanicilarEkrani &e) {
    QStringList d;
    for (const DpxKpi *f : e.figurler())
        d << f->ayar().deger;
    return d;
}

// The tooltips of the buttons in the row of the user with that e-mail; none when it is not shown.
std::optional<QStringList> satirDugmeleri(const KullanicilarEkrani &e, const QString &eposta) {
    // Without a shown table there is no row to look in, and the answer is the same as for an
    // e-mail that is not listed.
    DpxTablo *t = e.kart()->gosterilenTablo();
    if (!t)
        return std::nullopt;
    const DpxTabloModeli *m = t->tabloModeli();
    for (int r = 0; r < m->veriSatiriSayisi(); ++r) {
        // Column 2 holds the e-mail and column 7 the actions. Both are fixed positions, so
        // inserting a column before them means changing these numbers too.
        if (m->hucre(r, 2).metinHali() != eposta)
            continue;
        // A cell is made of lines and a line of parts. Parts that do not react to the user are
        // left out, so a button drawn as disabled does not appear in the result.
        QStringList ipuclari;
        for (const DpxHucreSatiri &s : m->hucre(r, 7).satirlar())
            for (const DpxParca &p : s)
                if (p.etkilesimli())
                    ipuclari << p.ipucu();
        // An empty list means the row is there but offers nothing, while nullopt means the row is
        // missing. The owner's row relies on the first meaning and the check after a removal on
        // the second.
        return ipuclari;
    }
    return std::nullopt;
}

} // namespace

// Qt Test runs the private slots in the order they are declared; a slot ending in _data is not a
// test but fills the rows for its namesake. No session is shared between tests, so a deactivation
// or removal in one cannot change the numbers another one expects.
class TstKullanicilar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Lenient reading: ids of 0, empty or unreadable text are no group; an empty status is active.
    void okuma_data() {
        QTest::addColumn<Json>("j");
        QTest::addColumn<bool>("grupVar");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("adSoyad");
        // The id arrives as text and still counts as a group. The blanks around the first name go,
        // so " Ali " and "Kaya" join to "Ali Kaya" with one blank between them.
        QTest::newRow("tam") << Json{{"role_id", "4"},
                                     {"status", "suspended"},
                                     {"first_name", " Ali "},
                                     {"last_name", "Kaya"}}
                             << true << QStringLiteral("suspended") << QStringLiteral("Ali Kaya");
        // With the first name missing, the full name is the last name alone, without a leading
        // blank.
        QTest::newRow("sifir") << Json{{"role_id", 0}, {"status", ""}, {"last_name", "Kaya"}} << false
                               << QStringLiteral("active") << QStringLiteral("Kaya");
        // nlohmann reads a braced list of pairs that begin with a string as an object, so this one
        // pair becomes an object with the single key role_id.
        QTest::newRow("bos") << Json{{"role_id", ""}} << false << QStringLiteral("active") << QString();
        QTest::newRow("yazi") << Json{{"role_id", "abc"}} << false << QStringLiteral("active") << QString();
        // A negative id is no group either, which leaves negative numbers free for special filter
        // choices such as the -1 used in yoneticiSayfasi.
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
        // aktif() has to agree with the status text: a suspended user is not active, and one whose
        // status is empty or absent is.
        QCOMPARE(k.aktif(), durum == QLatin1String("active"));
        QCOMPARE(k.adSoyad(), adSoyad);
    }

    // The search folds Turkish letters both ways and covers name, user id and e-mail only.
    void arama_data() {
        QTest::addColumn<QString>("sorgu");
        QTest::addColumn<bool>("eslesir");
        // A query of nothing but blanks is no query, so it matches everyone.
        QTest::newRow("bos") << QStringLiteral("   ") << true;
        QTest::newRow("noktasiz-I") << QStringLiteral("IŞIK") << true;
        QTest::newRow("noktali-İ") << QStringLiteral("İPEK") << true;
        // "Ipek" folds to "ıpek" with a dotless ı, which occurs nowhere in this user's texts.
        // Plain case-insensitive matching would wrongly accept it.
        QTest::newRow("I-i-sayilmaz") << QStringLiteral("Ipek") << false;
        QTest::newRow("kullanici-kodu") << QStringLiteral("u1007") << true;
        QTest::newRow("eposta") << QStringLiteral("ipek@ornek") << true;
        // The query runs across the blank between first and last name, so the search has to look
        // at the joined name and not at each part on its own.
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

    // "Active now" on a fixed clock: seen within ten minutes, status "aktif", a readable time.
    void cihazSimdiAktif_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("son");
        QTest::addColumn<bool>("aktif");
        // The clock in the test stands at 12:00:00. 11:50:00 is exactly 600 seconds back and still
        // counts; 11:49:59 is 601 seconds back and does not.
        QTest::newRow("tam-sinir") << "aktif"
                                   << "2026-03-10 11:50:00" << true;
        QTest::newRow("bir-saniye-once") << "aktif"
                                         << "2026-03-10 11:49:59" << false;
        QTest::newRow("T-ile") << "aktif"
                               << "2026-03-10T11:59:00" << true;
        // An empty status is taken as active, so the time alone decides here.
        QTest::newRow("bos-durum-aktif") << ""
                                         << "2026-03-10 11:55:00" << true;
        // Five minutes ago is recent enough, yet the status rules it out: both conditions must
        // hold.
        QTest::newRow("suresi-doldu") << "suresi_doldu"
                                      << "2026-03-10 11:55:00" << false;
        // The all-zero date is no calendar date. Like the word in the next row it cannot be read
        // as a time, and a device without a readable time is never active now.
        QTest::newRow("sifir-tarih") << "aktif"
                                     << "0000-00-00 00:00:00" << false;
        QTest::newRow("okunmaz") << "aktif"
                                 << "dün" << false;
    }
    void cihazSimdiAktif() {
        QFETCH(QString, durum);
        QFETCH(QString, son);
        QFETCH(bool, aktif);
        // The JSON library takes std::string and not QString, so the columns are converted to
        // UTF-8 first.
        const AyCihaz c =
            AyCihaz::json(Json{{"durum", durum.toStdString()}, {"last_seen_at", son.toStdString()}});
        // The present moment is passed in instead of read from the system, which keeps the
        // boundary rows exact on whatever day the test runs.
        QCOMPARE(c.simdiAktif(QDateTime(QDate(2026, 3, 10), QTime(12, 0))), aktif);
    }

    // Kinds fall back to the three known ones; keys tell kinds apart; the search folds letters.
    void cihazListesi() {
        // With an empty answer the names come from the built-in kinds. A code outside those is
        // shown as it is, so "saat" stays "saat" and does not turn into an empty label.
        const AyCihazListesi bos = AyCihazListesi::json(Json::object());
        QCOMPARE(bos.turAdi(QStringLiteral("yazici")), QStringLiteral("Yazıcı Ajanı"));
        QCOMPARE(bos.turAdi(QStringLiteral("saat")), QStringLiteral("saat"));
        // The answer mixes what a tolerant reader must accept: ids and counts as text or number, a
        // flag as "1", a list item that is no object, and a kind without a code.
        const AyCihazListesi l = AyCihazListesi::json(
            Json{{"baglantilar",
                  {{{"tur", "yazici"}, {"id", "12"}, {"cihaz", "DEPO-PC"}, {"kullanici", "Işıl"}},
                   {{"tur", "mobil"}, {"id", 12}, {"platform", "Windows"}, {"bu_cihaz", "1"}},
                   "bozuk"}},
                 {"aktif_sayilar", {{"mobil", "3"}}},
                 {"turler", {{{"kod", "mobil"}, {"ad", ""}}, {{"kod", ""}, {"ad", "x"}}}}});
        // Three items go in and two come out, because the plain string "bozuk" is skipped without
        // spoiling its neighbours.
        QCOMPARE(l.baglantilar.size(), 2);
        // Both devices have the id 12, once as text and once as a number. The kind in front of it,
        // as in "yazici:12", is what keeps their keys apart.
        QCOMPARE(l.baglantilar[0].anahtar(), QStringLiteral("yazici:12"));
        QVERIFY(l.baglantilar[0].anahtar() != l.baglantilar[1].anahtar());
        QVERIFY(l.baglantilar[1].masaustu() && l.baglantilar[1].buCihaz);
        QVERIFY(!l.baglantilar[0].masaustu());
        QCOMPARE(l.aktifSayilar.value(QStringLiteral("mobil")), 3);
        // The kind with an empty code is dropped. The other has a code but an empty name, and the
        // next line shows that its code then serves as its name.
        QCOMPARE(l.turler.size(), 1);
        QCOMPARE(l.turAdi(QStringLiteral("mobil")), QStringLiteral("mobil"));
        QVERIFY(l.baglantilar[0].eslesir(QStringLiteral("IŞIL")));
        QVERIFY(l.baglantilar[0].eslesir(QStringLiteral("depo-pc")));
        // The kind is not among the searched texts, although the row is a "yazici".
        QVERIFY(!l.baglantilar[0].eslesir(QStringLiteral("yazici")));
    }

    // What each row offers: the owner's row seen by another admin has edit and password disabled
    // with the reason; nobody deactivates or removes the owner or themselves; a passive user
    // is not deactivated again, a suspended one is.
    void satirEylemleri_data() {
        // The user looked at has the id 5 in every row. ben is the viewer: 5 is the user
        // themselves, 9 somebody else, and 0 stands for no signed-in user.
        QTest::addColumn<bool>("sahip");
        QTest::addColumn<qint64>("ben");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("duzenle");
        QTest::addColumn<QString>("duzenleIpucu");
        QTest::addColumn<bool>("sifreyiAcar");
        QTest::addColumn<bool>("pasiflestir");
        QTest::addColumn<bool>("kaldir");
        const QString sahipNotu = QStringLiteral("Şirket sahibinin şifresini yalnız kendisi değiştirebilir.");
        QTest::newRow("sahip-baskasi")
            << true << qint64(9) << "active" << false << sahipNotu << false << false << false;
        // The owner may use the edit button on their own row, but it opens the password window,
        // and the tooltip says so.
        QTest::newRow("sahip-kendisi")
            << true << qint64(5) << "active" << true << "Düzenle (yalnız şifre)" << true << false << false;
        QTest::newRow("kendisi") << false << qint64(5) << "active" << true << "Düzenle" << false << false
                                 << false;
        QTest::newRow("baskasi") << false << qint64(9) << "active" << true << "Düzenle" << false << true
                                 << true;
        QTest::newRow("askida") << false << qint64(9) << "suspended" << true << "Düzenle" << false << true
                                << true;
        QTest::newRow("pasif") << false << qint64(9) << "inactive" << true << "Düzenle" << false << false
                               << true;
        // The id 0 equals no user's id, so the row is treated like one seen by somebody else.
        QTest::newRow("oturumsuz") << false << qint64(0) << "active" << true << "Düzenle" << false << true
                                   << true;
    }
    void satirEylemleri() {
        QFETCH(bool, sahip);
        QFETCH(qint64, ben);
        QFETCH(QString, durum);
        // The user is filled in by hand with the three values that vary, so the result does not
        // depend on the JSON reading tested above.
        AyKullanici k;
        k.id = 5;
        k.sahip = sahip;
        k.durum = durum;
        const AySatirEylemleri e = aySatirEylemleri(k, ben);
        QTEST(e.duzenleEtkin, "duzenle");
        // Edit and password share the column "duzenle", because the two are enabled or disabled
        // together in each of these cases.
        QTEST(e.sifreEtkin, "duzenle");
        QTEST(e.duzenleIpucu, "duzenleIpucu");
        QTEST(e.duzenleSifreyiAcar, "sifreyiAcar");
        QTEST(e.pasiflestir, "pasiflestir");
        QTEST(e.kaldir, "kaldir");
    }

    // Suspended users count as passive; the group figure counts distinct group ids. The avatar
    // letter of an empty text is "?", and "i" upper-cases by the general rule.
    void sayilarVeAvatar() {
        QList<AyKullanici> l;
        // The size is read before the new entry is added, so the group ids run 1, 2, 1, 2 and give
        // two distinct groups for four users.
        for (const char *d : {"active", "suspended", "inactive", "active"})
            l << AyKullanici::json(Json{{"status", d}, {"role_id", l.size() % 2 + 1}});
        // A fifth user without a group raises the total and the active count but not the group
        // figure: 5 in all, 3 active, 2 passive, 2 groups.
        l << AyKullanici::json(Json{{"status", "active"}});
        const AyKullaniciSayilari s = ayKullaniciSayilari(l);
        QCOMPARE(s.toplam, 5);
        QCOMPARE(s.aktif, 3);
        QCOMPARE(s.pasif, 2);
        QCOMPARE(s.grup, 2);
        QCOMPARE(ayAvatarHarfi(QStringLiteral("  ")), QStringLiteral("?"));
        QCOMPARE(ayAvatarHarfi(QStringLiteral(" ilker")), QStringLiteral("I"));
        QCOMPARE(ayAvatarRengi(QStringLiteral("A")), QColor(0xFF15803D)); // 65 % 8 = 1
    }

    // Without the right: the no-permission card and not one request for the list.
    void yetkisizIstekYapmaz() {
        DemoOturumu o;
        QVERIFY(o.kur(211));
        KullanicilarEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        // There is no event to wait for when nothing should happen. The pause gives a request sent
        // by mistake the time to reach the log before it is checked.
        QTest::qWait(100);
        QVERIFY(!e.yetkili());
        QVERIFY(!e.kart());
        QVERIFY(o.istekler.filter(QStringLiteral("/settings/")).isEmpty());
    }

    // The right the session holds, refused by the server: the refused card alone, with neither
    // "Yeni Kullanıcı" (nor "Yenile") in the header nor the search and filter boxes over nothing.
    void sunucuReddedinceBirSeySunmaz() {
        DemoOturumu o;
        QVERIFY(o.kur(210));
        // The route is replaced before the screen exists, so that its very first read already
        // meets the refusal.
        o.sunucu.yol(QStringLiteral("GET"), QStringLiteral("/settings/users"), [](const demo::DemoIstek &) {
            return demo::zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."));
        });
        KullanicilarEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        // isVisible() is false for every child of a window that is not shown. Without a window on
        // screen the checks for hidden widgets below would pass without proving anything.
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        // The session itself still holds the right, so what follows is the reaction to the
        // server's answer and not the no-permission page.
        QVERIFY(e.yetkili());
        QTRY_COMPARE(e.kart()->hal(), DpxListeKarti::Hal::yetkiYok);
        QVERIFY(e.kart()->govde()->isVisible());
        auto *yeni = e.findChild<DpxDugme *>(QStringLiteral("kullanicilar-yeni"));
        // Checking the pointer first turns a renamed button into a failed test instead of a crash
        // in the next line.
        QVERIFY(yeni);
        QVERIFY(!yeni->isVisible());
        QVERIFY(!e.findChild<DpxDugme *>(QStringLiteral("kullanicilar-yenile"))->isVisible());
        auto *ara = e.findChild<DpxGirdi *>(QStringLiteral("kullanici-ara"));
        QVERIFY(ara);
        QVERIFY(!ara->isVisible());
        for (const DpxSeciciTaban *s : e.findChildren<DpxSeciciTaban *>())
            QVERIFY(!s->isVisible());
        // Nothing to count either.
        for (const DpxKpi *f : e.figurler())
            QVERIFY(!f->isVisible());
        // The title and the tabs stay.
        QVERIFY(e.findChild<DpxListeEkrani *>()->baslik()->isVisible());
    }

    // The administrator's page: figures, the count with and without a filter, the search with
    // Turkish letters, "Grupsuz", the owner's row without actions, and a deactivation and a
    // removal that ask first and show the list read again.
    void yoneticiSayfasi() {
        DemoOturumu o;
        QVERIFY(o.kur(210));
        KullanicilarEkrani e(*o.oturum);
        QStringList sorulan;
        // Stands in for the confirmation window: it notes the title and says yes if the question
        // is marked as dangerous. Should the screen drop that mark, the answer becomes no and the
        // checks on the changed list fail.
        e.onayAyarla([&sorulan](QWidget *, QString baslik, QString, DpxOnayAyari ayar) -> QCoro::Task<bool> {
            sorulan << baslik;
            co_return ayar.tehlike;
        });
        e.resize(1400, 860);
        e.show();
        QTRY_VERIFY(e.durum().sonListe.has_value());
        // A copy, because the screen replaces its list after each change and the size before the
        // changes is needed again after the removal.
        const QList<AyKullanici> liste = *e.durum().sonListe;
        const AyKullaniciSayilari s = ayKullaniciSayilari(liste);
        // The expected numbers come from the function that sayilarVeAvatar pins down, so this line
        // tests what the screen makes of them.
        QCOMPARE(figurDegerleri(e), QStringList({QString::number(s.toplam), QString::number(s.aktif),
                                                 QString::number(s.pasif), QString::number(s.grup)}));
        QVERIFY(s.pasif > 0 && s.toplam >= 40);
        const QString toplam = QString::number(liste.size());
        QCOMPARE(e.kart()->baslik()->altBaslik(), toplam + QStringLiteral(" kayıt"));

        // Blanks do not count as a filter, so the subtitle stays "N kayıt" and does not become "N
        // / N kayıt".
        e.aramaAyarla(QStringLiteral("   "));
        QCOMPARE(e.kart()->baslik()->altBaslik(), toplam + QStringLiteral(" kayıt"));
        // "Firma Yöneticisi": a capital dotted İ in the query finds the small i.
        e.aramaAyarla(QStringLiteral("FİRMA YÖNETİCİSİ"));
        QCOMPARE(e.kart()->baslik()->altBaslik(), QStringLiteral("1 / ") + toplam + QStringLiteral(" kayıt"));
        // An active user still has no deactivate or remove button here, as in the "kendisi" case
        // of satirEylemleri.
        QCOMPARE(satirDugmeleri(e, QStringLiteral("yonetici@tarvix.local")),
                 QStringList({QStringLiteral("Düzenle"), QStringLiteral("Şifre")}));
        e.aramaAyarla(QStringLiteral("kimsebulunmaz"));
        QCOMPARE(e.kart()->hal(), DpxListeKarti::Hal::bos);
        QCOMPARE(e.kart()->baslik()->altBaslik(), QStringLiteral("0 / ") + toplam + QStringLiteral(" kayıt"));
        e.temizle();
        // -1 selects the users without a group. The list must not be empty, or the loop after it
        // would check nothing and still pass.
        e.grupSuzgeci(-1);
        const QList<AyKullanici> grupsuz = e.durum().gosterilenler();
        QVERIFY(!grupsuz.isEmpty());
        for (const AyKullanici &k : grupsuz)
            QVERIFY(!k.grupId);
        e.temizle();

        // The owner's row offers nothing to deactivate or remove.
        QCOMPARE(satirDugmeleri(e, QStringLiteral("demo@tarvix.local")), QStringList());
        QCOMPARE(satirDugmeleri(e, QStringLiteral("kasa@tarvix.local")),
                 QStringList({QStringLiteral("Düzenle"), QStringLiteral("Şifre"),
                              QStringLiteral("Pasifleştir"), QStringLiteral("Kaldır")}));

        bekle(e.pasiflestir(2));
        QCOMPARE(sorulan, QStringList({QStringLiteral("Kullanıcı pasifleştirilsin mi?")}));
        // The lambda is called anew on each try, and the list is tested for presence first, so it
        // is not dereferenced while it is absent.
        QTRY_VERIFY(e.durum().sonListe && [&] {
            for (const AyKullanici &k : *e.durum().sonListe)
                if (k.id == 2)
                    return k.durum == QLatin1String("inactive");
            return false;
        }());
        // No id may stay marked as busy after the action.
        QVERIFY(e.durum().mesgul.isEmpty());
        QCOMPARE(satirDugmeleri(e, QStringLiteral("kasa@tarvix.local")),
                 QStringList({QStringLiteral("Düzenle"), QStringLiteral("Şifre"), QStringLiteral("Kaldır")}));

        bekle(e.kaldir(2));
        QTRY_COMPARE(e.durum().sonListe->size(), liste.size() - 1);
        // The whole row is gone, not just its buttons: nullopt and an empty list are told apart
        // here.
        QVERIFY(!satirDugmeleri(e, QStringLiteral("kasa@tarvix.local")));
        QCOMPARE(o.istekler.filter(QStringLiteral("POST /api/mobile/settings/user/remove")).size(), 1);
    }

    // The search box filters once typing rests, by the box's text; emptying it shows every user
    // again. The rows shown come from the one read: no search asks the server.
    void aramaKutusu() {
        DemoOturumu o;
        QVERIFY(o.kur(210));
        KullanicilarEkrani e(*o.oturum);
        e.resize(1400, 860);
        e.show();
        QTRY_VERIFY(e.durum().sonListe.has_value());
        const QString hepsi = QString::number(e.durum().sonListe->size()) + QStringLiteral(" kayıt");
        // The number of reads so far is the baseline. The last line of the test compares with it
        // to show that neither typing nor clearing caused another.
        const qsizetype okumalar = o.istekler.filter(QStringLiteral("/settings/users")).size();
        auto *kutu = e.findChild<DpxGirdi *>(QStringLiteral("kullanici-ara"));
        QVERIFY(kutu);
        const QString metin = QStringLiteral("yonetici@tarvix.local");
        // Counts the matches straight from the list, independently of the screen's own filter.
        const qsizetype uyan =
            std::count_if(e.durum().sonListe->cbegin(), e.durum().sonListe->cend(),
                          [&metin](const AyKullanici &k) { return k.eposta.contains(metin); });
        // If no user or every user matched, the test could not tell a working filter from one that
        // shows nothing or everything.
        QVERIFY(uyan > 0 && uyan < e.durum().sonListe->size());
        QTest::keyClicks(kutu->alan(), metin);
        // Directly after the last key the count is still unfiltered, which shows the delay. A wait
        // put between typing and this line would let the filter run and break it.
        QCOMPARE(e.kart()->baslik()->altBaslik(), hepsi);
        QTRY_COMPARE(e.kart()->baslik()->altBaslik(), QString::number(uyan) + QStringLiteral(" / ") + hepsi);
        QCOMPARE(e.durum().arama, metin);
        // Selecting all and deleting empties the box with a single key press.
        kutu->alan()->selectAll();
        QTest::keyClick(kutu->alan(), Qt::Key_Delete);
        QTRY_COMPARE(e.kart()->baslik()->altBaslik(), hepsi);
        QCOMPARE(o.istekler.filter(QStringLiteral("/settings/users")).size(), okumalar);
    }

    // Passwords are checked exactly as typed: blanks count and must repeat.
    void sifreDenetimi_data() {
        QTest::addColumn<bool>("sahipKendisi");
        QTest::addColumn<QString>("eski");
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<QString>("tekrar");
        QTest::addColumn<QString>("alan"); // empty: passes
        QTest::newRow("yonetici") << false << ""
                                  << "abc12345"
                                  << "abc12345"
                                  << "";
        // When the owner changes their own password, the missing current one is reported, although
        // both new fields are in order.
        QTest::newRow("sahip-eskisiz") << true << ""
                                       << "abc12345"
                                       << "abc12345"
                                       << "old_password";
        QTest::newRow("sahip") << true << "eski"
                               << "abc12345"
                               << "abc12345"
                               << "";
        // Seven characters are refused. The row after it adds one blank to reach eight and passes,
        // so blanks count towards the length.
        QTest::newRow("kisa") << false << ""
                              << "abc1234"
                              << "abc1234"
                              << "new_password";
        QTest::newRow("bosluk-sayilir") << false << ""
                                        << "abc1234 "
                                        << "abc1234 "
                                        << "";
        // Nine characters against eight: the blank at the end makes the two differ, and the fault
        // is reported on the repeated field.
        QTest::newRow("bosluk-tekrarlanmali") << false << ""
                                              << "abc12345 "
                                              << "abc12345"
                                              << "new_password_confirm";
        // A single blank counts as a given current password. Whether it is the right one is left
        // to the server.
        QTest::newRow("yalniz-bosluk-eski") << true << " "
                                            << "abc12345"
                                            << "abc12345"
                                            << "";
    }
    void sifreDenetimi() {
        QFETCH(bool, sahipKendisi);
        QFETCH(QString, eski);
        QFETCH(QString, yeni);
        QFETCH(QString, tekrar);
        QFETCH(QString, alan);
        const auto h = SifrePenceresi::denetle(sahipKendisi, eski, yeni, tekrar);
        // The check gives the name of the field at fault with its message, or nothing when all is
        // well. Nothing is mapped to an empty text to match the table.
        QCOMPARE(h ? h->first : QString(), alan);
    }

    // The window against the stand-in: an administrator's has two fields and sends the password
    // as typed; the owner's own has three, and a wrong current password lands under its field.
    void sifrePenceresi() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        AyKullanici kasa;
        kasa.id = 2;
        kasa.ad = QStringLiteral("Kasa");
        {
            // The last argument tells whether the owner is changing their own password. With false
            // there is no field for the current one, and eskiGirdisi() is null.
            SifrePenceresi p(*o.oturum, kasa, false);
            QVERIFY(!p.eskiGirdisi());
            p.yeniGirdisi()->setMetin(QStringLiteral("Kasa 1234 "));
            p.tekrarGirdisi()->setMetin(QStringLiteral("Kasa 1234"));
            bekle(p.kaydet());
            QCOMPARE(p.alanHatasi(QStringLiteral("new_password_confirm")),
                     std::optional<QString>(QStringLiteral("Yeni şifre ve tekrarı eşleşmiyor.")));
            // The mismatch is found in the window itself, so no password has gone to the server
            // yet.
            QVERIFY(o.istekler.filter(QStringLiteral("/settings/user/password")).isEmpty());
            p.tekrarGirdisi()->setMetin(QStringLiteral("Kasa 1234 "));
            bekle(p.kaydet());
            QVERIFY(p.sonuc());
            QCOMPARE(p.sonuc()->mesaj, QStringLiteral("Şifre güncellendi."));
        }
        // Looks into the demo server's own data to show that the blank at the end survived the
        // whole way and was not trimmed before it was stored.
        const Json *giris = o.sunucu.veri().kullanici(2);
        QVERIFY(giris);
        QCOMPARE(QString::fromStdString(giris->value("password", std::string())),
                 QStringLiteral("Kasa 1234 "));

        AyKullanici sahip;
        sahip.id = 1;
        sahip.sahip = true;
        SifrePenceresi p(*o.oturum, sahip, true);
        QVERIFY(p.eskiGirdisi());
        // A filled field passes the check in the window, so this wrong password does reach the
        // server and the refusal comes from there.
        p.eskiGirdisi()->setMetin(QStringLiteral("yanlis"));
        p.yeniGirdisi()->setMetin(QStringLiteral("Yeni12345"));
        p.tekrarGirdisi()->setMetin(QStringLiteral("Yeni12345"));
        bekle(p.kaydet());
        QVERIFY(!p.sonuc());
        QVERIFY(p.alanHatasi(QStringLiteral("old_password")));
        // The message belongs to one field and is not repeated as a general error. The window is
        // also no longer busy, so another try is possible.
        QVERIFY(p.genelHata().isEmpty());
        QVERIFY(!p.mesgul());
    }

    // Groups: nothing fetched without the right; system groups have no delete and the server
    // refuses a forced one; a delete asks with the users' count and reads the groups again.
    void gruplar() {
        DemoOturumu p;
        QVERIFY(p.kur(211));
        KullaniciGruplariEkrani yetkisiz(*p.oturum);
        yetkisiz.show();
        QTest::qWait(100);
        QVERIFY(!yetkisiz.kart());
        QVERIFY(p.istekler.filter(QStringLiteral("/settings/")).isEmpty());

        // A second session with a request log of its own, so the empty log checked above is not
        // mixed with the reads of this screen.
        DemoOturumu o;
        QVERIFY(o.kur(210));
        KullaniciGruplariEkrani e(*o.oturum);
        QStringList maddeler;
        // Keeps the title and the listed consequences of the latest question together, so one
        // comparison covers all that the user is told, in order.
        e.onayAyarla([&maddeler](QWidget *, QString baslik, QString, DpxOnayAyari ayar) -> QCoro::Task<bool> {
            maddeler = QStringList{baslik} + ayar.maddeler;
            co_return true;
        });
        e.resize(1100, 700);
        e.show();
        QTRY_VERIFY(e.sonListe().has_value());
        QCOMPARE(e.sonListe()->size(), 8);
        QCOMPARE(e.kart()->baslik()->altBaslik(), QStringLiteral("8 grup"));
        const DpxTabloModeli *m = e.kart()->gosterilenTablo()->tabloModeli();
        // Row r is compared with entry r of the list, so the table has to show the groups in the
        // order they were read.
        for (int r = 0; r < m->veriSatiriSayisi(); ++r) {
            bool silVar = false;
            for (const DpxHucreSatiri &sat : m->hucre(r, 3).satirlar())
                for (const DpxParca &parca : sat)
                    silVar = silVar || parca.ipucu() == QLatin1String("Sil");
            QCOMPARE(silVar, !e.sonListe()->at(r).sistem);
        }
        const AyGrup sistem = e.sonListe()->at(0);
        QVERIFY(sistem.sistem);
        // Goes past the screen straight to the client, so the refusal with 403 is the server's
        // own.
        QCOMPARE(kodu(ayarlarIstemciProvider(*o.oturum).grupSil(sistem.id)), std::optional<int>(403));

        const AyGrup hedef = e.sonListe()->at(3);
        // A group with users is needed here, because a group without any is asked about with the
        // other sentence, tested at the end.
        QVERIFY(hedef.kullaniciSayisi > 0);
        bekle(e.sil(hedef.id));
        QCOMPARE(
            maddeler,
            QStringList({u'"' + hedef.ad + QStringLiteral("\" grubu silinsin mi?"),
                         QStringLiteral("Bu gruptaki %1 kullanıcı grupsuz kalır.").arg(hedef.kullaniciSayisi),
                         QStringLiteral("Grubun yetki tanımı silinir; geri alınamaz.")}));
        // One of eight groups is gone once the list has been read again.
        QTRY_COMPARE(e.sonListe()->size(), 7);
        QVERIFY(e.mesgul().isEmpty());
        AyGrup bos;
        QCOMPARE(KullaniciGruplariEkrani::silmeMaddeleri(bos).first(),
                 QStringLiteral("Bu grupta kullanıcı yok."));
    }

    // The server refuses what the screen hides, when a client sends it anyway: the list and every
    // write without the right, the owner's deactivation and removal, one's own removal, the
    // owner's password set by someone else or with a wrong current password.
    void zorlananIstekler() {
        DemoOturumu calisan;
        QVERIFY(calisan.kur(211));
        AyarlarIstemci &ci = ayarlarIstemciProvider(*calisan.oturum);
        // kodu() takes tasks that give a text. This one gives a list, so its error is unwrapped by
        // hand.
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
        // User 1 is the owner, which the refusals after this depend on.
        QVERIFY(bul(liste, 1) && bul(liste, 1)->sahip);
        QCOMPARE(kodu(yi.pasiflestir(1)), std::optional<int>(403));
        QCOMPARE(kodu(yi.kaldir(1)), std::optional<int>(403));
        // 210 is the id this session signed in with, so this is an attempt to remove oneself.
        QCOMPARE(kodu(yi.kaldir(210)), std::optional<int>(403));
        QCOMPARE(kodu(yi.sifreBelirle(1, QStringLiteral("Yeni12345"), QStringLiteral("Yeni12345"))),
                 std::optional<int>(403));
        // The last argument is the owner's real current password, accepted further down in the
        // owner's own session. Knowing it gives an administrator no right to change it.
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
        // Two users were changed, yet the list is just one shorter, because a deactivated user
        // stays in it.
        QCOMPARE(sonra.size(), liste.size() - 1);

        // The owner sets their own password only with the current one.
        DemoOturumu sahip;
        QVERIFY(sahip.kur(1));
        AyarlarIstemci &si = ayarlarIstemciProvider(*sahip.oturum);
        // The whole error is kept and not just its code, since the field it names decides where
        // the window shows the message.
        const std::optional<AyarHata> yanlis = istisna<AyarHata>(bekle(hatasi(si.sifreBelirle(
            1, QStringLiteral("Yeni12345"), QStringLiteral("Yeni12345"), QStringLiteral("yanlis")))));
        QVERIFY(yanlis);
        QCOMPARE(yanlis->alan(), QStringLiteral("old_password"));
        // The same change with the right current password goes through, so the failed attempt
        // before it has not blocked the account.
        QCOMPARE(bekle(si.sifreBelirle(1, QStringLiteral("Yeni12345"), QStringLiteral("Yeni12345"),
                                       QStringLiteral("Demo1234!"))),
                 QStringLiteral("Şifre güncellendi."));
    }
};

} // namespace tst_kullanicilar

#include "tests/destek/test_kaydi.h"
// The class is defined in a .cpp file and has Q_OBJECT, so the code moc generates for it is
// included below, after the full class definition.
QTEST_MAIN(tst_kullanicilar::TstKullanicilar)

#include "tst_kullanicilar.moc"
