// Canonical carrier names, the strip's counting and ordering, and the strip's chips and clicks.
#include "app/ekranlar/ortak/kargo_adi.h"
#include "app/ekranlar/ortak/kargo_filtresi.h"
#include "app/ekranlar/ortak/kargo_rozeti.h"

#include <QAbstractButton>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace tarvix;

using Kargo = KargoSeridiPlani::Kargo;
using Kargolar = QList<Kargo>;
using Secim = std::optional<QString>;

namespace {

QStringList tekrarla(std::initializer_list<std::pair<const char *, int>> parcalar) {
    QStringList liste;
    for (const auto &[ad, adet] : parcalar)
        for (int i = 0; i < adet; ++i)
            liste << QString::fromUtf8(ad);
    return liste;
}

// The strip's buttons in the order they stand.
QList<QAbstractButton *> dugmeler(KargoFiltreSeridi &serit) {
    QList<QAbstractButton *> liste;
    for (int i = 0; i < serit.layout()->count(); ++i)
        if (auto *d = qobject_cast<QAbstractButton *>(serit.layout()->itemAt(i)->widget()))
            liste << d;
    return liste;
}

QStringList cipAdlari(KargoFiltreSeridi &serit) {
    QStringList adlar;
    for (QAbstractButton *d : dugmeler(serit))
        adlar << d->objectName();
    return adlar;
}

} // namespace

Q_DECLARE_METATYPE(Kargolar)
Q_DECLARE_METATYPE(Secim)

class TstKargoFiltresi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kargoAdi_data() {
        QTest::addColumn<QString>("ham");
        QTest::addColumn<QString>("ad");
        const QString yok = QStringLiteral("Belirtilmemiş");
        QTest::newRow("boş") << QString() << yok;
        QTest::newRow("boşluklar") << QStringLiteral("   ") << yok;
        QTest::newRow("tire") << QStringLiteral(" - ") << yok;
        QTest::newRow("uzun tire") << QStringLiteral("—") << yok;
        QTest::newRow("yalnız Kargo") << QStringLiteral("Kargo") << yok;
        QTest::newRow("yalnız A.Ş.") << QStringLiteral("A.Ş.") << yok;
        QTest::newRow("Trendyol Express") << QStringLiteral("Trendyol Express") << QStringLiteral("TEX");
        QTest::newRow("TRENDYOLEXPRESS bitişik")
            << QStringLiteral("TRENDYOLEXPRESS") << QStringLiteral("TEX");
        QTest::newRow("TEX") << QStringLiteral("TEX") << QStringLiteral("TEX");
        QTest::newRow("tex kargo") << QStringLiteral("tex kargo") << QStringLiteral("TEX");
        QTest::newRow("Texas Lojistik") << QStringLiteral("Texas Lojistik") << QStringLiteral("Texas");
        QTest::newRow("HepsiJET") << QStringLiteral("HepsiJET") << QStringLiteral("HepsiJet");
        QTest::newRow("Hepsi Jet") << QStringLiteral("Hepsi Jet") << QStringLiteral("HepsiJet");
        QTest::newRow("SÜRAT KARGO") << QStringLiteral("SÜRAT KARGO") << QStringLiteral("Sürat");
        QTest::newRow("Surat") << QStringLiteral("Surat Kargo") << QStringLiteral("Sürat");
        QTest::newRow("YURTİÇİ KARGO") << QStringLiteral("YURTİÇİ KARGO") << QStringLiteral("Yurtiçi");
        QTest::newRow("Yurtiçi Kargo A.Ş.")
            << QStringLiteral("Yurtiçi Kargo A.Ş.") << QStringLiteral("Yurtiçi");
        QTest::newRow("yurtici") << QStringLiteral("yurtici") << QStringLiteral("Yurtiçi");
        QTest::newRow("Yurt İçi") << QStringLiteral("Yurt İçi") << QStringLiteral("Yurtiçi");
        QTest::newRow("YURTICI KARGO") << QStringLiteral("YURTICI KARGO") << QStringLiteral("YURTICI");
        QTest::newRow("Aras") << QStringLiteral("Aras") << QStringLiteral("Aras");
        QTest::newRow("ARAS KARGO") << QStringLiteral("ARAS KARGO") << QStringLiteral("Aras");
        QTest::newRow("PTT") << QStringLiteral("PTT") << QStringLiteral("PTT");
        QTest::newRow("PTT Kargo") << QStringLiteral("PTT Kargo") << QStringLiteral("PTT");
        QTest::newRow("PTTAVM") << QStringLiteral("PTTAVM") << QStringLiteral("PTTAVM");
        QTest::newRow("DHL Express") << QStringLiteral("DHL Express") << QStringLiteral("DHL");
        QTest::newRow("MNG") << QStringLiteral("MNG") << QStringLiteral("MNG");
        QTest::newRow("MNG Kargo") << QStringLiteral("MNG Kargo") << QStringLiteral("MNG");
        QTest::newRow("MNGX") << QStringLiteral("MNGX") << QStringLiteral("MNGX");
        QTest::newRow("Kolay Gelsin") << QStringLiteral("Kolay Gelsin") << QStringLiteral("Kolay Gelsin");
        QTest::newRow("Sendeo") << QStringLiteral("SENDEO") << QStringLiteral("Sendeo");
        QTest::newRow("UPS Kargo") << QStringLiteral("UPS Kargo") << QStringLiteral("UPS");
        QTest::newRow("Groups") << QStringLiteral("Groups") << QStringLiteral("Groups");
        QTest::newRow("Horoz Lojistik") << QStringLiteral("Horoz Lojistik") << QStringLiteral("Horoz");
        QTest::newRow("Borusan") << QStringLiteral("Borusan Lojistik") << QStringLiteral("Borusan");
        QTest::newRow("NKolay") << QStringLiteral("NKolay") << QStringLiteral("N Kolay");
        QTest::newRow("Navlungo") << QStringLiteral("Navlungo") << QStringLiteral("Navlungo");
        QTest::newRow("Geliver") << QStringLiteral("geliver") << QStringLiteral("Geliver");
        QTest::newRow("Foo Kargo A.Ş.") << QStringLiteral("Foo Kargo A.Ş.") << QStringLiteral("Foo");
        QTest::newRow("Foo Kargo AŞ") << QStringLiteral("Foo Kargo AŞ") << QStringLiteral("Foo");
        QTest::newRow("küçük a.ş") << QStringLiteral("foo cargo a.ş") << QStringLiteral("foo");
        QTest::newRow("Marketplace") << QStringLiteral("Bar Marketplace") << QStringLiteral("Bar");
        QTest::newRow("boşluklar sadeleşir")
            << QStringLiteral("  Mavi   Yol \t Lojistik ") << QStringLiteral("Mavi Yol");
        QTest::newRow("bitişik kelime kalır")
            << QStringLiteral("Kargom Hızlı") << QStringLiteral("Kargom Hızlı");
        QTest::newRow("Türkçe harf bitişik") << QStringLiteral("ÇKargo Öz") << QStringLiteral("ÇKargo Öz");
        QTest::newRow("alt çizgi bitişik") << QStringLiteral("Kargo_1") << QStringLiteral("Kargo_1");
    }

    void kargoAdi() {
        QFETCH(QString, ham);
        QFETCH(QString, ad);
        QCOMPARE(tarvix::kargoAdi(ham), ad);
    }

    void gecerli_data() {
        QTest::addColumn<Secim>("secim");
        QTest::addColumn<QStringList>("hamlar");
        QTest::addColumn<bool>("gecerli");
        const QStringList hamlar{QStringLiteral("Aras Kargo"), QStringLiteral("Foo Kargo")};
        QTest::newRow("seçim yok") << Secim() << QStringList() << true;
        QTest::newRow("sabit, siparişsiz") << Secim(QStringLiteral("DHL")) << hamlar << true;
        QTest::newRow("listede var") << Secim(QStringLiteral("Foo")) << hamlar << true;
        QTest::newRow("listeden çıkmış")
            << Secim(QStringLiteral("Foo")) << QStringList{QStringLiteral("Aras")} << false;
        QTest::newRow("ham ad değil, kanonik ad") << Secim(QStringLiteral("Foo Kargo")) << hamlar << false;
        QTest::newRow("sabit dışı bilinen") << Secim(QStringLiteral("MNG")) << hamlar << false;
    }

    void gecerli() {
        QFETCH(Secim, secim);
        QFETCH(QStringList, hamlar);
        QFETCH(bool, gecerli);
        QCOMPARE(KargoFiltreSeridi::gecerli(secim, hamlar), gecerli);
    }

    void plan_data() {
        QTest::addColumn<QStringList>("hamlar");
        QTest::addColumn<Kargolar>("cipler");
        QTest::addColumn<Kargolar>("digerleri");
        QTest::addColumn<int>("digerToplam");

        QTest::newRow("siparişsiz") << QStringList() << Kargolar{{"TEX", 0},  {"Sürat", 0}, {"Yurtiçi", 0},
                                                                 {"Aras", 0}, {"PTT", 0},   {"DHL", 0}}
                                    << Kargolar{} << 0;
        QTest::newRow("Aras 3, Foo 1") << tekrarla({{"ARAS KARGO", 3}, {"Foo", 1}})
                                       << Kargolar{{"Aras", 3},    {"Foo", 1}, {"TEX", 0}, {"Sürat", 0},
                                                   {"Yurtiçi", 0}, {"PTT", 0}, {"DHL", 0}}
                                       << Kargolar{} << 0;
        QTest::newRow("Aras 3, Bar 2, Foo 1")
            << tekrarla({{"Aras", 3}, {"Bar", 2}, {"Foo", 1}})
            << Kargolar{{"Aras", 3},  {"Bar", 2},     {"Foo", 1}, {"TEX", 0},
                        {"Sürat", 0}, {"Yurtiçi", 0}, {"PTT", 0}}
            << Kargolar{{"DHL", 0}} << 0;
        QTest::newRow("belirtilmemiş hep sonda")
            << tekrarla({{"", 2}, {"-", 1}, {"Aras", 1}, {"MNG", 1}})
            << Kargolar{{"Aras", 1},    {"MNG", 1}, {"TEX", 0}, {"Sürat", 0},
                        {"Yurtiçi", 0}, {"PTT", 0}, {"DHL", 0}}
            << Kargolar{{"Belirtilmemiş", 3}} << 3;
        QTest::newRow("eşitlikte sabit önce, dışarıdakiler ilk görülme sırasıyla")
            << tekrarla({{"Zeta", 2},
                         {"Alfa", 2},
                         {"PTT", 2},
                         {"Beta", 1},
                         {"Gama", 1},
                         {"Yurtiçi", 1},
                         {"Delta", 1},
                         {"—", 1}})
            << Kargolar{{"PTT", 2},  {"Zeta", 2}, {"Alfa", 2}, {"Yurtiçi", 1},
                        {"Beta", 1}, {"Gama", 1}, {"Delta", 1}}
            << Kargolar{{"TEX", 0}, {"Sürat", 0}, {"Aras", 0}, {"DHL", 0}, {"Belirtilmemiş", 1}} << 1;
    }

    void plan() {
        QFETCH(QStringList, hamlar);
        QFETCH(Kargolar, cipler);
        QFETCH(Kargolar, digerleri);
        QFETCH(int, digerToplam);
        const KargoSeridiPlani p = KargoFiltreSeridi::planla(hamlar, std::nullopt);
        QCOMPARE(p.toplam, hamlar.size());
        QCOMPARE(p.cipler, cipler);
        QCOMPARE(p.digerleri, digerleri);
        QCOMPARE(p.digerToplam, digerToplam);
    }

    void seritCipleriVeTiklamalar() {
        QList<Secim> gelen;
        const QStringList hamlar = tekrarla({{"Aras", 3}, {"Foo", 1}});
        KargoFiltreSeridi serit(
            hamlar, QStringLiteral("Aras"), [&](Secim s) { gelen << s; }, QColor(0xFF4F46E5));
        QCOMPARE(cipAdlari(serit), (QStringList{"cip:Tümü", "cip:Aras", "cip:Foo", "cip:TEX", "cip:Sürat",
                                                "cip:Yurtiçi", "cip:PTT", "cip:DHL", "digerleri"}));
        auto *tumu = serit.findChild<QAbstractButton *>(QStringLiteral("cip:Tümü"));
        auto *aras = serit.findChild<QAbstractButton *>(QStringLiteral("cip:Aras"));
        auto *foo = serit.findChild<QAbstractButton *>(QStringLiteral("cip:Foo"));
        QCOMPARE(tumu->property("adet").toInt(), 4);
        QCOMPARE(aras->property("adet").toInt(), 3);
        QVERIFY(!tumu->property("secili").toBool());
        QVERIFY(aras->property("secili").toBool());
        auto *diger = serit.findChild<QPushButton *>(QStringLiteral("digerleri"));
        QVERIFY(!diger->isEnabled());
        QCOMPARE(diger->text(), QStringLiteral("Diğerleri (0)"));
        QCOMPARE(diger->toolTip(), QStringLiteral("Diğer kargolar"));

        aras->click(); // the selected chip clears the selection
        foo->click();
        tumu->click();
        QCOMPARE(gelen, (QList<Secim>{std::nullopt, QStringLiteral("Foo"), std::nullopt}));
    }

    void gecersizSecimTumuGosterir() {
        KargoFiltreSeridi serit({QStringLiteral("Aras")}, QStringLiteral("Foo"), {}, Qt::blue);
        QCOMPARE(serit.plan().etkinSecim, std::nullopt);
        QVERIFY(serit.findChild<QAbstractButton *>(QStringLiteral("cip:Tümü"))->property("secili").toBool());

        serit.ayarla({QStringLiteral("Aras")}, QStringLiteral("DHL"));
        QCOMPARE(serit.plan().etkinSecim, Secim(QStringLiteral("DHL")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!serit.findChild<QAbstractButton *>(QStringLiteral("cip:Tümü"))->property("secili").toBool());
        QVERIFY(serit.findChild<QAbstractButton *>(QStringLiteral("cip:DHL"))->property("secili").toBool());
    }

    void digerlerindenSecim() {
        QList<Secim> gelen;
        const QStringList hamlar = tekrarla({{"Aras", 3}, {"Bar", 2}, {"Foo", 1}, {"", 2}});
        KargoFiltreSeridi serit(
            hamlar, std::nullopt, [&](Secim s) { gelen << s; }, Qt::blue);
        auto *diger = serit.findChild<QPushButton *>(QStringLiteral("digerleri"));
        QVERIFY(diger->isEnabled());
        QCOMPARE(diger->text(), QStringLiteral("Diğerleri (2)"));
        QVERIFY(diger->styleSheet().contains(QStringLiteral("#FFFFFF"), Qt::CaseInsensitive));

        diger->click();
        auto *menu = serit.findChild<QMenu *>(QStringLiteral("digerleriMenusu"));
        QVERIFY(menu);
        QStringList girisler;
        for (QAction *a : menu->actions())
            girisler << a->text();
        QCOMPARE(girisler, (QStringList{"DHL (0)", "Belirtilmemiş (2)"}));
        menu->actions().at(0)->trigger();
        QCOMPARE(gelen, QList<Secim>{QStringLiteral("DHL")});
        menu->close();

        serit.ayarla(hamlar, QStringLiteral("DHL"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        diger = serit.findChild<QPushButton *>(QStringLiteral("digerleri"));
        QCOMPARE(diger->text(), QStringLiteral("DHL (0)"));
        QVERIFY(diger->styleSheet().contains(QStringLiteral("#EFF6FF"), Qt::CaseInsensitive));
        // No chip is selected, not even "Tümü": the selection sits behind the others button.
        for (QAbstractButton *d : dugmeler(serit))
            QVERIFY(!d->property("secili").toBool());

        // Choosing the entry that is already selected hands it back again.
        diger->click();
        menu = serit.findChild<QMenu *>(QStringLiteral("digerleriMenusu"));
        menu->actions().at(0)->trigger();
        QCOMPARE(gelen.last(), Secim(QStringLiteral("DHL")));
        menu->close();
    }

    void rozetler() {
        QCOMPARE(KargoRozeti::kisaMetin(QStringLiteral("Yurtiçi")), QStringLiteral("YK"));
        QCOMPARE(KargoRozeti::kisaMetin(QStringLiteral("Sürat")), QStringLiteral("SÜRAT"));
        QCOMPARE(KargoRozeti::kisaMetin(QStringLiteral("Foo")), QString());
        QVERIFY(KargoRozeti::boyut(QStringLiteral("Foo")).width() > 0);
    }
};

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(TstKargoFiltresi)
#include "tst_kargo_filtresi.moc"
