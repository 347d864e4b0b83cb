/*
 * Checks the tray icon's menu, tooltip and label text without showing a tray icon. A test
 * describes the program's state as a TepsiAnligi, bilgi() turns it into the TepsiBilgisi that the
 * functions under test take, and the result is compared as plain text. For menus, ozet flattens
 * the returned tree into indented lines, so one QStringList comparison covers order, nesting,
 * check marks and disabled rows at once. The last tests look at the two switches at the foot of
 * the menu and at the signature that tells whether two menus look different.
 */
#include "app/kabuk/tepsi_menusu.h"
#include "tests/kabuk/tepsi_anligi.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_tepsi_menusu {

namespace {

// A menu as lines a reader can compare: "-" a separator, "[x] key: label" a check box,
// "key: label >" a submenu with its rows indented below, "(kapalı)" a disabled row.
QStringList ozet(const QList<TepsiOgesi> &ogeler, const QString &girinti = {}) {
    QStringList satirlar;
    for (const TepsiOgesi &o : ogeler) {
        QString satir;
        switch (o.tur) {
        // The continue leaves the loop body early, so a separator never gets a key, a label or
        // children in the summary, whatever its other fields hold.
        case TepsiOgeTuru::ayirici:
            satirlar.append(girinti + u'-');
            continue;
        case TepsiOgeTuru::onayKutusu:
            // isaretli is optional: a check box that carries no state is written as unchecked, so
            // a comparison can't tell "not set" from "off".
            satir = QString::fromLatin1(o.isaretli.value_or(false) ? "[x] " : "[ ] ");
            break;
        case TepsiOgeTuru::normal:
        case TepsiOgeTuru::altMenu:
            break;
        }
        // For a check box satir already holds its "[x] " or "[ ] " mark here, for the other types
        // it is still empty; that is why this appends and does not assign.
        satir += o.anahtar + QStringLiteral(": ") + o.etiket;
        if (o.tur == TepsiOgeTuru::altMenu)
            satir += QStringLiteral(" >");
        if (o.devreDisi)
            satir += QStringLiteral(" (kapalı)");
        satirlar.append(girinti + satir);
        // Runs for each row that is not a separator, not just for submenus. An empty child list
        // adds nothing, and children under an ordinary row would show up as indented lines and
        // fail the comparison. Each level adds two spaces, which is where the leading blanks in
        // the expected lists come from.
        satirlar.append(ozet(o.altOgeler, girinti + QStringLiteral("  ")));
    }
    return satirlar;
}

// The tail expected at the end of each menu in menu_data. Its check marks are those of a default
// second argument to tepsiMenusu: background running on, start with the system off. If those
// defaults change, the menu rows fail together.
const QStringList kSon{QStringLiteral("-"),
                       QStringLiteral("[x] arka: Kapatınca arka planda çalış"),
                       QStringLiteral("[ ] oto: Sistem açılışında başlat"),
                       QStringLiteral("guncelle: Güncellemeleri denetle"),
                       QStringLiteral("-"),
                       QStringLiteral("cik: Çıkış")};

// The event id is derived as ten times the reminder id, so the two differ for the ids used here
// and a menu key built from the wrong one shows: reminder 7 belongs to event 70, and its row must
// be "hat:7".
TepsiHatirlatmasi hatirlatma(qint64 id, const QString &zaman, const QString &baslik) {
    return {.id = id,
            .zaman = zaman,
            .baslik = baslik,
            .etkinlikId = id * 10,
            .gun = QStringLiteral("2026-12-17")};
}

// Reference and time both follow from the id, so expected rows can be worked out by hand: id 112
// gives reference 1112 and minute 112 % 60 = 52, shown as "09:52 · Trendyol #1112". Pass ref to
// test a reference that is not a number.
PyBildirim siparis(qint64 id, const QString &ref = {}) {
    PyBildirim b;
    b.id = id;
    b.tur = PyBildirim::kSiparis;
    b.pazaryeriKodu = QStringLiteral("trendyol");
    b.referansId = ref.isEmpty() ? QString::number(1000 + id) : ref;
    // The minute is padded to two digits with a zero, so id 7 gives "09:07:00" and not "09:7:00".
    b.olusturma = QStringLiteral("2026-12-17 09:%1:00").arg(id % 60, 2, 10, QLatin1Char('0'));
    return b;
}

// No creation time is set, and the expected question rows show none: they start with "Soru
// (Hepsiburada)" followed by the text.
PyBildirim soru(qint64 id, const QString &metin) {
    PyBildirim b;
    b.id = id;
    b.tur = PyBildirim::kSoru;
    b.govde = metin;
    b.pazaryeriKodu = QStringLiteral("hepsiburada");
    return b;
}

// Signed in with the alert service running and these alerts.
TepsiAnligi uyarili(const QList<PyBildirim> &liste) {
    // pyTercihi is left at its default, which the expected rows in kPyAnahtarlari take to be both
    // kinds switched on.
    return {.girisYapildi = true, .siparisVar = true, .pyBildirimleri = liste};
}

const QStringList kPyAnahtarlari{QStringLiteral("[x] py_siparis: Sipariş bildirimleri"),
                                 QStringLiteral("[x] py_soru: Müşteri soruları")};

} // namespace

class TstTepsiMenusu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void etiket_data();
    void etiket();
    void ipucu_data();
    void ipucu();
    void menu_data();
    void menu();
    void anahtarlar();
    void imza();
};

void TstTepsiMenusu::etiket_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("beklenen");
    const QString a64(64, u'a');
    QTest::newRow("64 karakter bütün") << a64 << a64;
    // The ellipsis counts towards the limit: 63 letters and one "…" make 64 again.
    QTest::newRow("65 karakter 63 ve üç nokta") << a64 + u'b' << QString(63, u'a') + QStringLiteral("…");
    // A single "&" in a Qt menu label marks the next letter as the shortcut and is not drawn;
    // doubled, it appears as one.
    QTest::newRow("ve işareti ikilenir") << "Ali & Veli"
                                         << "Ali && Veli";
    QTest::newRow("boşluklar tek") << "  Toplantı\n\t saat   3 "
                                   << "Toplantı saat 3";
    // Cutting inside a character made of two units would leave half of it.
    QTest::newRow("iki birimli karakter bölünmez")
        << QString(62, u'a') + QStringLiteral("😀😀") << QString(62, u'a') + QStringLiteral("…");
    // The limit applies before doubling. The text is 63 + 1 = 64 units long and so stays whole,
    // then grows to 65 when "&" becomes "&&". Doubling first would cut it and could split the
    // pair.
    QTest::newRow("sınırdan sonra ikilenir")
        << QString(63, u'a') + QStringLiteral("&") << QString(63, u'a') + "&&";
}

void TstTepsiMenusu::etiket() {
    QFETCH(QString, metin);
    QFETCH(QString, beklenen);
    QCOMPARE(tepsiEtiketi(metin), beklenen);
}

void TstTepsiMenusu::ipucu_data() {
    QTest::addColumn<TepsiBilgisi>("bilgi");
    QTest::addColumn<QString>("beklenen");
    // Both counts are set on purpose: without a signed-in user they must leave no trace in the
    // tooltip.
    QTest::newRow("oturum yok") << TepsiAnligi{.hatirlatmaSayisi = 3, .mesajSayisi = 2}.bilgi() << "Tarvix";
    QTest::newRow("boş oturum") << TepsiAnligi{.girisYapildi = true}.bilgi() << "Tarvix";
    QTest::newRow("hatırlatmalar") << TepsiAnligi{.girisYapildi = true, .hatirlatmaSayisi = 3}.bilgi()
                                   << "Tarvix\n3 okunmamış hatırlatma";
    // The count shows even when the reminder service is not running for this user.
    QTest::newRow("sipariş ve sorular")
        << uyarili({siparis(1), soru(2, QStringLiteral("Kargo?")), soru(3, QStringLiteral("Renk?"))}).bilgi()
        << "Tarvix\n1 yeni sipariş\n2 yeni müşteri sorusu";
    // A list the alert service no longer runs for counts for nothing.
    QTest::newRow("uyarı servisi yok")
        << TepsiAnligi{.girisYapildi = true, .pyBildirimleri = {siparis(1)}}.bilgi() << "Tarvix";
    QTest::newRow("hatırlatma ve mesaj")
        << TepsiAnligi{.girisYapildi = true, .hatirlatmaVar = false, .hatirlatmaSayisi = 1, .mesajSayisi = 12}
               .bilgi()
        << "Tarvix\n1 okunmamış hatırlatma\nTeams: 12 okunmamış mesaj";
    // The lines keep a fixed order, with the message count ahead of the printer, and the badge
    // text is taken over as it stands.
    QTest::newRow("etiket yazıcısı")
        << TepsiAnligi{.girisYapildi = true,
                       .etiketCihazi = true,
                       .yaziciRozeti = QStringLiteral("2 etiket basılmayı bekliyor."),
                       .mesajSayisi = 1}
               .bilgi()
        << "Tarvix\nTeams: 1 okunmamış mesaj\nEtiket yazıcısı: 2 etiket basılmayı bekliyor.";
    // The badge text is filled in, yet etiketCihazi decides: a computer that does not print the
    // labels shows no printer line.
    QTest::newRow("başka bilgisayar basar")
        << TepsiAnligi{.girisYapildi = true, .etiketCihazi = false, .yaziciRozeti = QStringLiteral("x")}
               .bilgi()
        << "Tarvix";
}

void TstTepsiMenusu::ipucu() {
    QFETCH(TepsiBilgisi, bilgi);
    QFETCH(QString, beklenen);
    QCOMPARE(tepsiIpucu(bilgi), beklenen);
    // These two checks don't depend on the data row and repeat with each one. They pin the
    // boundary: 127 characters pass unchanged, 128 become 126 plus the ellipsis, 127 in total.
    QCOMPARE(tepsiIpucuSiniri(QString(127, u'x')), QString(127, u'x'));
    QCOMPARE(tepsiIpucuSiniri(QString(128, u'x')), QString(126, u'x') + QStringLiteral("…"));
}

void TstTepsiMenusu::menu_data() {
    QTest::addColumn<TepsiBilgisi>("bilgi");
    QTest::addColumn<QStringList>("beklenen");

    // Counts without a signed-in user show nothing of them.
    QTest::newRow("oturum yok")
        << TepsiAnligi{.hatirlatmaVar = true, .hatirlatmaSayisi = 3, .mesajSayisi = 4}.bilgi()
        << QStringList{QStringLiteral("ac: Tarvix’u aç")} + kSon;
    // With nothing unread a disabled row takes the place of the submenu, while the calendar row
    // stays usable.
    QTest::newRow("okunmamış hatırlatma yok")
        << TepsiAnligi{.girisYapildi = true, .hatirlatmaVar = true}.bilgi()
        << QStringList{"ac: Tarvix’u aç", "-", "hat_yok: Okunmamış hatırlatma yok (kapalı)",
                       "takvim: Takvimi aç"} +
               kSon;
    // The count and the list are separate inputs. With a count of 3 but no rows, the submenu still
    // opens with its two commands, and no separator stands above them because there is nothing to
    // separate.
    QTest::newRow("üç sayılı, liste boş")
        << TepsiAnligi{.girisYapildi = true, .hatirlatmaVar = true, .hatirlatmaSayisi = 3}.bilgi()
        << QStringList{"ac: Tarvix’u aç",
                       "-",
                       "hat: Hatırlatmalar (3) >",
                       "  hat_tum: Tümünü göster",
                       "  hat_oku: Tümünü okundu say",
                       "takvim: Takvimi aç"} +
               kSon;

    TepsiAnligi on{.girisYapildi = true, .hatirlatmaVar = true, .hatirlatmaSayisi = 10};
    on.hatirlatmalar.append(
        hatirlatma(7, QStringLiteral("Bugün 14:30"), QStringLiteral("Tedarikçi & banka")));
    // Without a time the label is the title alone, with no leading " · ".
    on.hatirlatmalar.append(hatirlatma(8, QString(), QStringLiteral("Saatsiz")));
    // Adds ids 9 to 16, which brings the list to ten. The menu shows eight of them, 7 to 14, and
    // the title still says 10. Unlike the alerts below, no "+2" row stands for the rest.
    for (int i = 9; i < 17; ++i)
        on.hatirlatmalar.append(hatirlatma(i, QStringLiteral("Yarın"), QStringLiteral("H%1").arg(i)));
    QTest::newRow("en çok sekiz hatırlatma")
        << on.bilgi()
        << QStringList{"ac: Tarvix’u aç",           "-",
                       "hat: Hatırlatmalar (10) >", "  hat:7: Bugün 14:30 · Tedarikçi && banka",
                       "  hat:8: Saatsiz",          "  hat:9: Yarın · H9",
                       "  hat:10: Yarın · H10",     "  hat:11: Yarın · H11",
                       "  hat:12: Yarın · H12",     "  hat:13: Yarın · H13",
                       "  hat:14: Yarın · H14",     "  -",
                       "  hat_tum: Tümünü göster",  "  hat_oku: Tümünü okundu say",
                       "takvim: Takvimi aç"} +
               kSon;

    // No reminder service (the calendar may not be viewed): no reminder rows, the messages stay.
    QTest::newRow("hatırlatma servisi yok, mesajlar")
        << TepsiAnligi{.girisYapildi = true, .hatirlatmaSayisi = 2, .mesajSayisi = 5}.bilgi()
        << QStringList{"ac: Tarvix’u aç", "-", "teams: Teams: 5 okunmamış mesaj"} + kSon;

    QList<PyBildirim> oniki;
    // Ids run from 112 down to 101 and the menu keeps the order it is given. Eight rows fit, 112
    // to 105, so 12 - 8 = 4 are left for the "+4 daha" row.
    for (qint64 id = 112; id > 100; --id)
        oniki.append(siparis(id));
    // One question among the orders makes the title name both kinds. Its text also has a run of
    // blanks and an "&", to show that alert rows get the same label treatment as reminders.
    oniki[1] = soru(111, QStringLiteral("Bu ürün   & kutusu ile mi geliyor?"));
    QTest::newRow("on iki uyarı")
        << uyarili(oniki).bilgi()
        << QStringList{"ac: Tarvix’u aç",
                       "-",
                       "py: Yeni siparişler ve sorular (12) >",
                       "  py:112: 09:52 · Trendyol #1112",
                       "  py:111: Soru (Hepsiburada): Bu ürün && kutusu ile mi geliyor?",
                       "  py:110: 09:50 · Trendyol #1110",
                       "  py:109: 09:49 · Trendyol #1109",
                       "  py:108: 09:48 · Trendyol #1108",
                       "  py:107: 09:47 · Trendyol #1107",
                       "  py:106: 09:46 · Trendyol #1106",
                       "  py:105: 09:45 · Trendyol #1105",
                       "  py_daha: +4 daha (kapalı)",
                       "  -",
                       "  py_oku: Tümünü okundu say"} +
               kPyAnahtarlari + kSon;
    // The title names just the kind present; mixed, question-only and order-only lists each have
    // their own wording.
    QTest::newRow("yalnız sorular")
        << uyarili({soru(5, QStringLiteral("İade?")), soru(4, QStringLiteral("Stok?"))}).bilgi()
        << QStringList{"ac: Tarvix’u aç",
                       "-",
                       "py: Yeni müşteri soruları (2) >",
                       "  py:5: Soru (Hepsiburada): İade?",
                       "  py:4: Soru (Hepsiburada): Stok?",
                       "  -",
                       "  py_oku: Tümünü okundu say"} +
               kPyAnahtarlari + kSon;
    TepsiAnligi kapali = uyarili({siparis(7, QStringLiteral("AB-7"))});
    // A preference that is off still keeps its check box, unchecked, so the user can turn it on
    // again from the menu.
    kapali.pyTercihi = {.siparis = true, .soru = false};
    QTest::newRow("yalnız sipariş, soru kapalı") << kapali.bilgi()
                                                 << QStringList{"ac: Tarvix’u aç",
                                                                "-",
                                                                "py: Yeni siparişler (1) >",
                                                                "  py:7: 09:07 · Trendyol #AB-7",
                                                                "  -",
                                                                "  py_oku: Tümünü okundu say",
                                                                "[x] py_siparis: Sipariş bildirimleri",
                                                                "[ ] py_soru: Müşteri soruları"} +
                                                        kSon;
    // The status row is disabled because it only informs; the row below it is the one that opens
    // the screen. The error flag has no visible mark in this summary, since ozet doesn't print it.
    QTest::newRow("etiket yazıcısı")
        << TepsiAnligi{.girisYapildi = true,
                       .etiketCihazi = true,
                       .yaziciRozeti = QStringLiteral("Etiket basılamadı: Yazıcı  &  kağıt"),
                       .rozetHatali = true}
               .bilgi()
        << QStringList{"ac: Tarvix’u aç", "-",
                       "etiket_durum: Etiket yazıcısı: Etiket basılamadı: Yazıcı && kağıt (kapalı)",
                       "etiket: Kargo Etiketi’ni aç"} +
               kSon;
    // An empty list with the service running is not the same as no service: the section stays,
    // with a disabled row and both check boxes.
    QTest::newRow("uyarı yok") << uyarili({}).bilgi()
                               << QStringList{"ac: Tarvix’u aç", "-",
                                              "py_yok: Yeni sipariş bildirimi yok (kapalı)"} +
                                      kPyAnahtarlari + kSon;
}

void TstTepsiMenusu::menu() {
    QFETCH(TepsiBilgisi, bilgi);
    QFETCH(QStringList, beklenen);
    QCOMPARE(ozet(tepsiMenusu(bilgi, {})), beklenen);
}

void TstTepsiMenusu::anahtarlar() {
    // Default information means nobody is signed in, so this also shows that the two switches
    // don't depend on a session. Both are set opposite to their defaults, so a menu that ignored
    // the argument would fail.
    const QStringList satirlar = ozet(tepsiMenusu({}, {.arkaPlan = false, .otoBaslat = true}));
    QVERIFY(satirlar.contains(QStringLiteral("[ ] arka: Kapatınca arka planda çalış")));
    QVERIFY(satirlar.contains(QStringLiteral("[x] oto: Sistem açılışında başlat")));
}

void TstTepsiMenusu::imza() {
    TepsiAnligi bilgi{.girisYapildi = true, .hatirlatmaVar = true, .hatirlatmaSayisi = 1};
    bilgi.hatirlatmalar.append(hatirlatma(1, QStringLiteral("Bugün"), QStringLiteral("A")));
    // The reference value the rest of the test compares with. The line below builds the same menu
    // anew, so a signature that depended on addresses or on the moment of the call would fail
    // there.
    const QString ilk = tepsiImzasi(tepsiMenusu(bilgi.bilgi(), {}));
    QCOMPARE(tepsiImzasi(tepsiMenusu(bilgi.bilgi(), {})), ilk);

    // What the menu does not show (the event behind a row) does not count.
    TepsiAnligi ayniGorunen = bilgi;
    // The helper set this to 1 * 10 = 10. The changed value never reaches a label, key or mark, so
    // the signature must stay equal.
    ayniGorunen.hatirlatmalar[0].etkinlikId = 99;
    QCOMPARE(tepsiImzasi(tepsiMenusu(ayniGorunen.bilgi(), {})), ilk);

    TepsiAnligi baskaEtiket = bilgi;
    baskaEtiket.hatirlatmalar[0].baslik = QStringLiteral("B");
    QVERIFY(tepsiImzasi(tepsiMenusu(baskaEtiket.bilgi(), {})) != ilk);
    QVERIFY(tepsiImzasi(tepsiMenusu(bilgi.bilgi(), {.otoBaslat = true})) != ilk);

    // The signature's own marks inside a label cannot make two menus meet.
    TepsiAnligi x = bilgi, y = bilgi;
    x.hatirlatmalar[0].baslik = QStringLiteral("a|b");
    // The literal holds a, a backslash, a bar and b, so the two titles differ by a single
    // backslash.
    y.hatirlatmalar[0].baslik = QStringLiteral("a\\|b");
    QVERIFY(tepsiImzasi(tepsiMenusu(x.bilgi(), {})) != tepsiImzasi(tepsiMenusu(y.bilgi(), {})));
}

} // namespace tst_tepsi_menusu

#include "tests/destek/test_kaydi.h"
// No GUI application is needed, as the tests compare lists and strings and create no widget.
QTEST_GUILESS_MAIN(tst_tepsi_menusu::TstTepsiMenusu)
#include "tst_tepsi_menusu.moc"
