/*
 * Checks the account information tab and the small widgets it is built from by constructing them
 * directly from hand-filled records, with no server or session. Formatting is tested through
 * static functions that return rows or text, and the widgets through their label texts, card
 * titles, geometry and button clicks. Expected texts are in Turkish number format, with a dot for
 * thousands and a comma for decimals. Copy buttons are judged by what lands on the application's
 * clipboard, which the tests share, so each click comes right before its read.
 */
#include "app/ekranlar/cari/cari_bilgi_sekmesi.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/ekranlar/cari/cari_sekme_parcalari.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QtTest>

using namespace tarvix;

namespace tst_cari_bilgi {

namespace {

// The texts of the labels under w, in order.
QStringList yazilar(const QWidget *w) {
    QStringList sonuc;
    // findChildren descends through the whole widget tree, so labels nested inside cards are
    // listed too.
    for (const QLabel *l : w->findChildren<QLabel *>())
        sonuc << l->text();
    return sonuc;
}

// Gives the first card with exactly this title, or nullptr if there is none; enAzBilgi uses the
// nullptr to show that a card was left out.
cari_sekme::Kart *kart(const QWidget *w, const QString &baslik) {
    for (cari_sekme::Kart *k : w->findChildren<cari_sekme::Kart *>())
        if (k->baslikMetni() == baslik)
            return k;
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name, which then runs once per row.
class TstCariBilgi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void iskonto_data() {
        QTest::addColumn<double>("deger");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("yarım") << 12.5 << "12,5 %";
        QTest::newRow("tam") << 10.0 << "10 %";
        QTest::newRow("iki basamak") << 7.25 << "7,25 %";
        QTest::newRow("sıfır virgül beş") << 0.5 << "0,5 %";
        QTest::newRow("yüz") << 100.0 << "100 %";
        // Zero gives an empty text rather than "0 %"; an empty value is what dolu() drops from a
        // row list.
        QTest::newRow("sıfır satır yok") << 0.0 << "";
        QTest::newRow("binlik") << 1500.0 << "1.500 %";
    }
    void iskonto() {
        QFETCH(double, deger);
        QFETCH(QString, beklenen);
        QCOMPARE(CariBilgiSekmesi::iskontoMetni(deger), beklenen);
    }

    void doluSatirlar() {
        // Values are trimmed before the emptiness check: "   " goes the same way as "", while "  x
        // " stays as "x". The remaining rows keep their order.
        const QList<CariKv::Satir> giris{{"A", "   "}, {"B", "  x  "}, {"C", ""}, {"D", "y"}};
        const QList<CariKv::Satir> beklenen{{"B", "x"}, {"D", "y"}};
        QCOMPARE(CariBilgiSekmesi::dolu(giris), beklenen);
    }

    void ticariBicimler() {
        CariDetay d;
        d.paraBirimi = "USD";
        d.riskLimiti = 2500;
        d.vadeGun = 0;
        const auto satirlar = CariBilgiSekmesi::dolu(CariBilgiSekmesi::ticariSatirlar(d));
        // An opening balance of exactly 0 and a term below one day give no row.
        const QList<CariKv::Satir> beklenen{{"Risk limiti", "2.500,00 $"}};
        QCOMPARE(satirlar, beklenen);
        d.vadeGun = 30;
        d.sabitIskonto = 12.5;
        // mid(1) skips the risk limit row compared above. The expected list is in parentheses
        // because the preprocessor would otherwise split it at the commas inside its braces.
        QCOMPARE(CariBilgiSekmesi::dolu(CariBilgiSekmesi::ticariSatirlar(d)).mid(1),
                 (QList<CariKv::Satir>{{"Vade", "30 gün"}, {"Sabit iskonto", "12,5 %"}}));
    }

    // Only a currency and an id: the cards that always show, and none of the optional ones.
    void enAzBilgi() {
        CariDetay d;
        d.id = 7;
        CariBilgiSekmesi sekme(d);
        QCOMPARE(sekme.kartBasliklari(),
                 (QStringList{"Vergi Bilgileri", "Sınıflandırma", "Kullanıcı Yetkileri", "Kayıt"}));
        const QStringList metinler = yazilar(&sekme);
        QVERIFY(metinler.contains("Sınıflandırma atanmamış."));
        QVERIFY(metinler.contains("Kısıt yok — bu cariyi tüm çalışanlar görebilir."));
        // No currency is assigned above, so this is the text an untouched CariDetay leads to.
        QVERIFY(metinler.contains("TL (₺)"));
        QVERIFY(metinler.contains("#7"));
        QVERIFY(!kart(&sekme, "Notlar"));
        // With nobody on the list the card's count is blank, not "0".
        QVERIFY(kart(&sekme, "Kullanıcı Yetkileri")->sayiMetni().isEmpty());
    }

    void doluBilgi() {
        CariDetay d;
        d.id = 3;
        // The warning checked below needs both values: the account is passive, and 2 invoices were
        // still tied to it.
        d.aktif = false;
        d.pasifFatura30g = 2;
        d.telefon = "  0532 111 22 33 ";
        d.eposta = "a@b.com";
        d.sehir = "İzmir";
        d.ulke = "Türkiye";
        // A reference with an id but no name must still be visible: here it shows as "#9", and the
        // unnamed employee below as "Kullanıcı #5".
        d.siniflandirma2 = CariRef{9, ""};
        d.yetkiliCalisanlar = {CariRef{4, "Ayşe"}, CariRef{5, ""}};
        d.notlar = "satır 1\nsatır 2";
        CariBilgiSekmesi sekme(d);
        QCOMPARE(sekme.kartBasliklari(), (QStringList{"İletişim", "Adres", "Vergi Bilgileri", "Sınıflandırma",
                                                      "Kullanıcı Yetkileri", "Kayıt", "Notlar"}));
        const QStringList metinler = yazilar(&sekme);
        QVERIFY(metinler.contains("0532 111 22 33"));
        QVERIFY(metinler.contains("İzmir / Türkiye"));
        QVERIFY(metinler.contains("#9"));
        QVERIFY(metinler.contains("satır 1\nsatır 2"));
        QCOMPARE(kart(&sekme, "Kullanıcı Yetkileri")->sayiMetni(), QString("2"));
        QStringList piller;
        for (const DpxPill *p : sekme.findChildren<DpxPill *>())
            piller << p->veri().metin;
        QCOMPARE(piller, (QStringList{"Ayşe", "Kullanıcı #5"}));
        const auto *uyari = sekme.findChild<CariUyari *>();
        QVERIFY(uyari);
        QCOMPARE(uyari->metin(),
                 QString("Cari pasif; son 30 günde 2 fatura VKN eşleşmesiyle bu cariye bağlandı."));

        // Copy buttons on the mobile phone and the e-mail, with the label in the tooltip.
        const auto *kv = kart(&sekme, "İletişim")->findChild<CariKv *>();
        QCOMPARE(kv->kopyaDugmeleri().size(), 2);
        QCOMPARE(kv->kopyaDugmeleri().at(1)->toolTip(), QString("E-posta kopyala"));
        kv->kopyaDugmeleri().at(0)->click();
        // The copied number is the trimmed one, without the spaces the record had around it.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("0532 111 22 33"));
    }

    void bankaSatiri_data() {
        QTest::addColumn<QString>("sahip");
        QTest::addColumn<QString>("banka");
        QTest::addColumn<QString>("iban");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("gosterilen");
        QTest::addColumn<bool>("bankaSatiri");
        // The title falls back from owner to bank to a fixed text. The last column is true where
        // the bank name has a label of its own besides the title.
        QTest::newRow("ikisi de") << "Ali Kaya"
                                  << "Ziraat"
                                  << "tr12 0006 2000 1234 5678 9012 34"
                                  << "Ali Kaya"
                                  << "TR12 0006 2000 1234 5678 9012 34" << true;
        QTest::newRow("yalnız banka") << ""
                                      << "Garanti"
                                      << ""
                                      << "Garanti"
                                      << "" << false;
        QTest::newRow("hiçbiri") << ""
                                 << ""
                                 << "TR1200062000"
                                 << "Banka hesabı"
                                 << "TR12 0006 2000" << false;
    }
    void bankaSatiri() {
        QFETCH(QString, sahip);
        QFETCH(QString, banka);
        QFETCH(QString, iban);
        QFETCH(QString, baslik);
        QFETCH(QString, gosterilen);
        QFETCH(bool, bankaSatiri);
        // CariBanka takes bank, IBAN, owner, which is not the order of the table's columns.
        CariBankaSatiri satir(CariBanka{banka, iban, sahip});
        QCOMPARE(satir.baslik(), baslik);
        QCOMPARE(satir.ibanMetni(), gosterilen);
        // When the bank serves as the title its name is among the labels as well, so the
        // inequality rules that case out. With an empty bank name, the check also demands that no
        // label is empty.
        QCOMPARE(yazilar(&satir).contains(banka) && banka != baslik, bankaSatiri);
        auto *kopya = satir.findChild<QAbstractButton *>();
        QCOMPARE(kopya != nullptr, !iban.isEmpty());
        if (kopya) {
            QCOMPARE(kopya->toolTip(), QString("IBAN kopyala"));
            kopya->click();
            const QString pano = QGuiApplication::clipboard()->text();
            QVERIFY(!pano.contains(' '));
            QCOMPARE(pano, pano.toUpper());
            // The IBAN is shown in groups of four but copied without spaces: "TR12 0006 2000" goes
            // out as "TR1200062000". remove() edits in place, hence the temporary copy.
            QCOMPARE(pano, QString(gosterilen).remove(' '));
        }
    }

    void izgara_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("kartGenisligi");
        QTest::addColumn<bool>("yanYana");
        QTest::newRow("dar") << 859 << 859 << false;
        // From 860 pixels the cards share a row with a gap of 12: (860 - 12) / 2 = 424, and (1212
        // - 12) / 2 = 600. One pixel less and each card takes the full width.
        QTest::newRow("sınır") << 860 << 424 << true;
        QTest::newRow("geniş") << 1212 << 600 << true;
    }
    void izgara() {
        QFETCH(int, genislik);
        QFETCH(int, kartGenisligi);
        QFETCH(bool, yanYana);
        auto *a = new QWidget;
        auto *b = new QWidget;
        a->setMinimumHeight(40);
        b->setMinimumHeight(60);
        cari_sekme::Izgara izgara({a, b});
        izgara.resize(genislik, izgara.heightForWidth(genislik));
        // The grid is never shown, so the layout has to be applied by hand before positions and
        // sizes can be read.
        izgara.layout()->activate();
        QCOMPARE(a->width(), kartGenisligi);
        QCOMPARE(b->width(), kartGenisligi);
        if (yanYana) {
            QCOMPARE(b->x(), kartGenisligi + 12);
            QCOMPARE(b->y(), a->y());
        } else {
            QCOMPARE(b->x(), a->x());
            QCOMPARE(b->y(), a->y() + a->height() + 12);
        }
    }

    void tonlar_data() {
        QTest::addColumn<QString>("ton");
        QTest::addColumn<QColor>("yazi");
        QTest::newRow("out") << "out" << QColor(0x1D, 0x4E, 0xD8);
        QTest::newRow("in") << "in" << QColor(0x6D, 0x28, 0xD9);
        QTest::newRow("cash") << "cash" << QColor(0x15, 0x80, 0x3D);
        QTest::newRow("pay") << "pay" << QColor(0xC2, 0x41, 0x0C);
        QTest::newRow("iptal") << "iptal" << QColor(0xB9, 0x1C, 0x1C);
        QTest::newRow("neutral") << "neutral" << QColor(0x47, 0x55, 0x69);
        // Tone names are case-sensitive: "OUT" is not "out" and gets the neutral colour.
        QTest::newRow("bilinmeyen") << "OUT" << QColor(0x47, 0x55, 0x69);
    }
    void tonlar() {
        QFETCH(QString, ton);
        QFETCH(QColor, yazi);
        // Only the second colour of the pair, the text colour, is compared.
        QCOMPARE(cari_sekme::Etiket::renkler(ton).second, yazi);
    }

    void kartSayisi() {
        cari_sekme::Kart k("Faturalar", cari_ikon_sekme::kBelge, new QWidget, 1250);
        QCOMPARE(k.sayiMetni(), QString("1.250"));
    }

    void yukleniyorVeBaglanti() {
        int tekrar = 0;
        std::unique_ptr<DpxDurumKarti> hata(cariDurumKarti(
            std::make_exception_ptr(std::runtime_error("x")), [&tekrar] { ++tekrar; },
            DpxDurumKarti::Cerceve::yok));
        QVERIFY(!hata->metin().isEmpty());
        const auto dugmeler = hata->findChildren<QAbstractButton *>();
        QCOMPARE(dugmeler.size(), 1);
        dugmeler.first()->click();
        QCOMPARE(tekrar, 1);
        // A null exception pointer selects the waiting state, which has neither text nor a retry
        // button.
        std::unique_ptr<DpxDurumKarti> bekliyor(cariDurumKarti(nullptr, {}, DpxDurumKarti::Cerceve::yok));
        QVERIFY(bekliyor->metin().isEmpty());
        QVERIFY(bekliyor->findChildren<QAbstractButton *>().isEmpty());

        int tik = 0;
        cari_sekme::Baglanti b(
            "Tüm ekstre ›", [&tik] { ++tik; }, "ipucu");
        QCOMPARE(b.toolTip(), QString("ipucu"));
        // click() runs the callback before it returns, so the counter can be read at once.
        b.click();
        QCOMPARE(tik, 1);
    }
};

} // namespace tst_cari_bilgi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_cari_bilgi::TstCariBilgi)
#include "tst_cari_bilgi.moc"
