#include "app/kabuk/tepsi_menusu.h"

#include <QtTest>

using namespace tarvix;

namespace {

// A menu as lines a reader can compare: "-" a separator, "[x] key: label" a check box,
// "key: label >" a submenu with its rows indented below, "(kapalı)" a disabled row.
QStringList ozet(const QList<TepsiOgesi> &ogeler, const QString &girinti = {}) {
    QStringList satirlar;
    for (const TepsiOgesi &o : ogeler) {
        QString satir;
        switch (o.tur) {
        case TepsiOgeTuru::ayirici:
            satirlar.append(girinti + u'-');
            continue;
        case TepsiOgeTuru::onayKutusu:
            satir = QString::fromLatin1(o.isaretli.value_or(false) ? "[x] " : "[ ] ");
            break;
        case TepsiOgeTuru::normal:
        case TepsiOgeTuru::altMenu:
            break;
        }
        satir += o.anahtar + QStringLiteral(": ") + o.etiket;
        if (o.tur == TepsiOgeTuru::altMenu)
            satir += QStringLiteral(" >");
        if (o.devreDisi)
            satir += QStringLiteral(" (kapalı)");
        satirlar.append(girinti + satir);
        satirlar.append(ozet(o.altOgeler, girinti + QStringLiteral("  ")));
    }
    return satirlar;
}

const QStringList kSon{QStringLiteral("-"), QStringLiteral("[x] arka: Kapatınca arka planda çalış"),
                       QStringLiteral("[ ] oto: Sistem açılışında başlat"),
                       QStringLiteral("guncelle: Güncellemeleri denetle"), QStringLiteral("-"),
                       QStringLiteral("cik: Çıkış")};

TepsiHatirlatmasi hatirlatma(qint64 id, const QString &zaman, const QString &baslik) {
    return {.id = id, .zaman = zaman, .baslik = baslik, .etkinlikId = id * 10, .gun = QStringLiteral("2026-12-17")};
}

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
    QTest::newRow("65 karakter 63 ve üç nokta") << a64 + u'b' << QString(63, u'a') + QStringLiteral("…");
    QTest::newRow("ve işareti ikilenir") << "Ali & Veli" << "Ali && Veli";
    QTest::newRow("boşluklar tek") << "  Toplantı\n\t saat   3 " << "Toplantı saat 3";
    // Cutting inside a character made of two units would leave half of it.
    QTest::newRow("iki birimli karakter bölünmez")
        << QString(62, u'a') + QStringLiteral("😀😀") << QString(62, u'a') + QStringLiteral("…");
    QTest::newRow("sınırdan sonra ikilenir") << QString(63, u'a') + QStringLiteral("&") << QString(63, u'a') + "&&";
}

void TstTepsiMenusu::etiket() {
    QFETCH(QString, metin);
    QFETCH(QString, beklenen);
    QCOMPARE(tepsiEtiketi(metin), beklenen);
}

void TstTepsiMenusu::ipucu_data() {
    QTest::addColumn<TepsiBilgisi>("bilgi");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("oturum yok") << TepsiBilgisi{.hatirlatmaSayisi = 3, .mesajSayisi = 2} << "Tarvix";
    QTest::newRow("boş oturum") << TepsiBilgisi{.girisYapildi = true} << "Tarvix";
    QTest::newRow("hatırlatmalar") << TepsiBilgisi{.girisYapildi = true, .hatirlatmaSayisi = 3}
                                   << "Tarvix\n3 okunmamış hatırlatma";
    // The count shows even when the reminder service is not running for this user.
    QTest::newRow("hatırlatma ve mesaj")
        << TepsiBilgisi{.girisYapildi = true, .hatirlatmaVar = false, .hatirlatmaSayisi = 1, .mesajSayisi = 12}
        << "Tarvix\n1 okunmamış hatırlatma\nTeams: 12 okunmamış mesaj";
}

void TstTepsiMenusu::ipucu() {
    QFETCH(TepsiBilgisi, bilgi);
    QFETCH(QString, beklenen);
    QCOMPARE(tepsiIpucu(bilgi), beklenen);
    QCOMPARE(tepsiIpucuSiniri(QString(127, u'x')), QString(127, u'x'));
    QCOMPARE(tepsiIpucuSiniri(QString(128, u'x')), QString(126, u'x') + QStringLiteral("…"));
}

void TstTepsiMenusu::menu_data() {
    QTest::addColumn<TepsiBilgisi>("bilgi");
    QTest::addColumn<QStringList>("beklenen");

    // Counts without a signed-in user show nothing of them.
    QTest::newRow("oturum yok") << TepsiBilgisi{.hatirlatmaVar = true, .hatirlatmaSayisi = 3, .mesajSayisi = 4}
                                << QStringList{QStringLiteral("ac: Tarvix’u aç")} + kSon;
    QTest::newRow("okunmamış hatırlatma yok")
        << TepsiBilgisi{.girisYapildi = true, .hatirlatmaVar = true}
        << QStringList{"ac: Tarvix’u aç", "-", "hat_yok: Okunmamış hatırlatma yok (kapalı)", "takvim: Takvimi aç"} +
               kSon;
    QTest::newRow("üç sayılı, liste boş")
        << TepsiBilgisi{.girisYapildi = true, .hatirlatmaVar = true, .hatirlatmaSayisi = 3}
        << QStringList{"ac: Tarvix’u aç",
                       "-",
                       "hat: Hatırlatmalar (3) >",
                       "  hat_tum: Tümünü göster",
                       "  hat_oku: Tümünü okundu say",
                       "takvim: Takvimi aç"} +
               kSon;

    TepsiBilgisi on{.girisYapildi = true, .hatirlatmaVar = true, .hatirlatmaSayisi = 10};
    on.hatirlatmalar.append(hatirlatma(7, QStringLiteral("Bugün 14:30"), QStringLiteral("Tedarikçi & banka")));
    on.hatirlatmalar.append(hatirlatma(8, QString(), QStringLiteral("Saatsiz")));
    for (int i = 9; i < 17; ++i)
        on.hatirlatmalar.append(hatirlatma(i, QStringLiteral("Yarın"), QStringLiteral("H%1").arg(i)));
    QTest::newRow("en çok sekiz hatırlatma")
        << on
        << QStringList{"ac: Tarvix’u aç",
                       "-",
                       "hat: Hatırlatmalar (10) >",
                       "  hat:7: Bugün 14:30 · Tedarikçi && banka",
                       "  hat:8: Saatsiz",
                       "  hat:9: Yarın · H9",
                       "  hat:10: Yarın · H10",
                       "  hat:11: Yarın · H11",
                       "  hat:12: Yarın · H12",
                       "  hat:13: Yarın · H13",
                       "  hat:14: Yarın · H14",
                       "  -",
                       "  hat_tum: Tümünü göster",
                       "  hat_oku: Tümünü okundu say",
                       "takvim: Takvimi aç"} +
               kSon;

    // No reminder service (the calendar may not be viewed): no reminder rows, the messages stay.
    QTest::newRow("hatırlatma servisi yok, mesajlar")
        << TepsiBilgisi{.girisYapildi = true, .hatirlatmaSayisi = 2, .mesajSayisi = 5}
        << QStringList{"ac: Tarvix’u aç", "-", "teams: Teams: 5 okunmamış mesaj"} + kSon;
}

void TstTepsiMenusu::menu() {
    QFETCH(TepsiBilgisi, bilgi);
    QFETCH(QStringList, beklenen);
    QCOMPARE(ozet(tepsiMenusu(bilgi, {})), beklenen);
}

void TstTepsiMenusu::anahtarlar() {
    const QStringList satirlar = ozet(tepsiMenusu({}, {.arkaPlan = false, .otoBaslat = true}));
    QVERIFY(satirlar.contains(QStringLiteral("[ ] arka: Kapatınca arka planda çalış")));
    QVERIFY(satirlar.contains(QStringLiteral("[x] oto: Sistem açılışında başlat")));
}

void TstTepsiMenusu::imza() {
    TepsiBilgisi bilgi{.girisYapildi = true, .hatirlatmaVar = true, .hatirlatmaSayisi = 1};
    bilgi.hatirlatmalar.append(hatirlatma(1, QStringLiteral("Bugün"), QStringLiteral("A")));
    const QString ilk = tepsiImzasi(tepsiMenusu(bilgi, {}));
    QCOMPARE(tepsiImzasi(tepsiMenusu(bilgi, {})), ilk);

    // What the menu does not show (the event behind a row) does not count.
    TepsiBilgisi ayniGorunen = bilgi;
    ayniGorunen.hatirlatmalar[0].etkinlikId = 99;
    QCOMPARE(tepsiImzasi(tepsiMenusu(ayniGorunen, {})), ilk);

    TepsiBilgisi baskaEtiket = bilgi;
    baskaEtiket.hatirlatmalar[0].baslik = QStringLiteral("B");
    QVERIFY(tepsiImzasi(tepsiMenusu(baskaEtiket, {})) != ilk);
    QVERIFY(tepsiImzasi(tepsiMenusu(bilgi, {.otoBaslat = true})) != ilk);

    // The signature's own marks inside a label cannot make two menus meet.
    TepsiBilgisi x = bilgi, y = bilgi;
    x.hatirlatmalar[0].baslik = QStringLiteral("a|b");
    y.hatirlatmalar[0].baslik = QStringLiteral("a\\|b");
    QVERIFY(tepsiImzasi(tepsiMenusu(x, {})) != tepsiImzasi(tepsiMenusu(y, {})));
}

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(TstTepsiMenusu)
#include "tst_tepsi_menusu.moc"
