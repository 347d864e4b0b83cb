// Canonical carrier names, the strip's counting and ordering, and the strip's chips and clicks.
#include "app/ekranlar/ortak/kargo_adi.h"
#include "app/ekranlar/ortak/kargo_filtresi.h"
#include "app/ekranlar/ortak/kargo_rozeti.h"
#include "tests/destek/meta_tipleri.h"

#include <QAbstractButton>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace tarvix;

namespace tst_kargo_filtresi {

using Kargo = KargoSeridiPlani::Kargo;
using Kargolar = QList<Kargo>;
using Secim = std::optional<QString>;

namespace {

// Spells out a raw order list from name and count pairs: {"Aras", 3}, {"Foo", 1} gives Aras, Aras,
// Aras, Foo. Pairs keep their order, which the plan rows rely on where ties go by first
// appearance.
QStringList tekrarla(std::initializer_list<std::pair<const char *, int>> parcalar) {
    QStringList liste;
    for (const auto &[ad, adet] : parcalar)
        for (int i = 0; i < adet; ++i)
            liste << QString::fromUtf8(ad);
    return liste;
}

// The strip's buttons in the order they stand.
QList<QAbstractButton *> dugmeler(KargoFiltreSeridi &serit) {
    // Layout items without a widget, and widgets that are not buttons, give a null cast and are
    // skipped, so the list holds buttons alone.
    QList<QAbstractButton *> liste;
    for (int i = 0; i < serit.layout()->count(); ++i)
        if (auto *d = qobject_cast<QAbstractButton *>(serit.layout()->itemAt(i)->widget()))
            liste << d;
    return liste;
}

// Object names identify the buttons: "cip:" plus the label for a chip, "digerleri" for the others
// button. Comparing the whole list checks presence and order at once.
QStringList cipAdlari(KargoFiltreSeridi &serit) {
    QStringList adlar;
    for (QAbstractButton *d : dugmeler(serit))
        adlar << d->objectName();
    return adlar;
}

// A widget drawn alone on white, without the window background the style would put under it.
QImage beyazaCiz(QWidget &w) {
    // The widget is never shown, so no layout pass gives it a size; the size hint is applied by
    // hand. The image must be filled before rendering because a new QImage holds uninitialised
    // pixels.
    w.resize(w.sizeHint());
    QImage resim(w.size(), QImage::Format_ARGB32);
    resim.fill(Qt::white);
    w.render(&resim, QPoint(), QRegion(), QWidget::DrawChildren);
    return resim;
}

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white.
// Alpha is ignored, so a tolerance of 24 may be one channel off by 24 or three channels off by 8.
int renkFarki(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Whether some pixel of the rectangle is within tolerance of the colour.
bool renkVar(const QImage &resim, const QRect &alan, QRgb renk, int tolerans = 24) {
    // Clipping to the image keeps pixel() within its bounds. A rectangle wholly outside becomes
    // empty, the loops do not run and the answer is false.
    const QRect r = alan.intersected(resim.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (renkFarki(resim.pixel(x, y), renk) <= tolerans)
                return true;
    return false;
}

// The darkest red channel in the rectangle: how strongly text was drawn there.
int enKoyu(const QImage &resim, const QRect &alan) {
    // 255 is the start value and also the result for an empty area, so it reads as nothing drawn.
    // Red alone serves for dark text on a light ground; on a coloured fill it would measure the
    // fill as well.
    int koyu = 255;
    const QRect r = alan.intersected(resim.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            koyu = std::min(koyu, qRed(resim.pixel(x, y)));
    return koyu;
}

} // namespace

} // namespace tst_kargo_filtresi

// The macro specialises a Qt template and has to stand at global scope, which is why the namespace
// is closed above and opened again below. It must also precede the first use of Kargolar as a test
// column.
Q_DECLARE_METATYPE(tst_kargo_filtresi::Kargolar)

namespace tst_kargo_filtresi {

// QtTest pairs each slot with the one of the same name plus _data and runs it once per row, so
// both must be renamed together. QFETCH finds a column by its name and exact type.
class TstKargoFiltresi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kargoAdi_data() {
        QTest::addColumn<QString>("ham");
        QTest::addColumn<QString>("ad");
        const QString yok = QStringLiteral("Belirtilmemiş");
        // The first rows leave nothing once blanks, dashes and filler words such as Kargo or A.Ş.
        // are taken away. They all end in the same placeholder name, never in an empty string.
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
        // A known name has to match as a whole word: Texas does not become TEX. PTTAVM, MNGX and
        // Groups, which contains "ups", guard the same rule further down.
        QTest::newRow("Texas Lojistik") << QStringLiteral("Texas Lojistik") << QStringLiteral("Texas");
        QTest::newRow("HepsiJET") << QStringLiteral("HepsiJET") << QStringLiteral("HepsiJet");
        QTest::newRow("Hepsi Jet") << QStringLiteral("Hepsi Jet") << QStringLiteral("HepsiJet");
        QTest::newRow("SÜRAT KARGO") << QStringLiteral("SÜRAT KARGO") << QStringLiteral("Sürat");
        QTest::newRow("Surat") << QStringLiteral("Surat Kargo") << QStringLiteral("Sürat");
        // Capitals with the dotted İ are recognised, and so is the plain lower-case "yurtici"
        // below.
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
        // Unknown carriers lose their trailing filler words but keep their own casing, so "foo
        // cargo a.ş" becomes "foo" and not "Foo". Two filler words in a row are both removed.
        QTest::newRow("Foo Kargo A.Ş.") << QStringLiteral("Foo Kargo A.Ş.") << QStringLiteral("Foo");
        QTest::newRow("Foo Kargo AŞ") << QStringLiteral("Foo Kargo AŞ") << QStringLiteral("Foo");
        QTest::newRow("küçük a.ş") << QStringLiteral("foo cargo a.ş") << QStringLiteral("foo");
        QTest::newRow("Marketplace") << QStringLiteral("Bar Marketplace") << QStringLiteral("Bar");
        // Runs of spaces and tabs shrink to one space and the ends are trimmed, while the filler
        // word is dropped: "Mavi Yol" is left.
        QTest::newRow("boşluklar sadeleşir")
            << QStringLiteral("  Mavi   Yol \t Lojistik ") << QStringLiteral("Mavi Yol");
        // From here on, filler words count only when they stand alone. Kargom, ÇKargo and Kargo_1
        // stay whole, so a Turkish letter or an underscore beside the word has to count as part of
        // it.
        QTest::newRow("bitişik kelime kalır")
            << QStringLiteral("Kargom Hızlı") << QStringLiteral("Kargom Hızlı");
        QTest::newRow("Türkçe harf bitişik") << QStringLiteral("ÇKargo Öz") << QStringLiteral("ÇKargo Öz");
        QTest::newRow("alt çizgi bitişik") << QStringLiteral("Kargo_1") << QStringLiteral("Kargo_1");
    }

    void kargoAdi() {
        QFETCH(QString, ham);
        QFETCH(QString, ad);
        // The qualification is required: inside this class the plain name kargoAdi finds the test
        // slot, which hides the free function.
        QCOMPARE(tarvix::kargoAdi(ham), ad);
    }

    void gecerli_data() {
        QTest::addColumn<Secim>("secim");
        QTest::addColumn<QStringList>("hamlar");
        QTest::addColumn<bool>("gecerli");
        const QStringList hamlar{QStringLiteral("Aras Kargo"), QStringLiteral("Foo Kargo")};
        QTest::newRow("seçim yok") << Secim() << QStringList() << true;
        // A carrier from the fixed set stays selectable although no order in the list uses it.
        QTest::newRow("sabit, siparişsiz") << Secim(QStringLiteral("DHL")) << hamlar << true;
        QTest::newRow("listede var") << Secim(QStringLiteral("Foo")) << hamlar << true;
        // Foo is outside the fixed set, so its selection lapses with its last order.
        QTest::newRow("listeden çıkmış")
            << Secim(QStringLiteral("Foo")) << QStringList{QStringLiteral("Aras")} << false;
        // The raw names are made canonical before the comparison, but the selection is not: "Foo
        // Kargo" fails even though that very string is in the list.
        QTest::newRow("ham ad değil, kanonik ad") << Secim(QStringLiteral("Foo Kargo")) << hamlar << false;
        // Having a known canonical name is not enough. MNG is outside the fixed set and, unlike
        // DHL above, needs an order to be valid.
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

        // With no orders, the six fixed carriers still appear with zero, in their fixed order.
        QTest::newRow("siparişsiz") << QStringList() << Kargolar{{"TEX", 0},  {"Sürat", 0}, {"Yurtiçi", 0},
                                                                 {"Aras", 0}, {"PTT", 0},   {"DHL", 0}}
                                    << Kargolar{} << 0;
        // Carriers with orders come first by falling count, then the unused fixed ones in fixed
        // order. That makes seven chips, and all of them still fit.
        QTest::newRow("Aras 3, Foo 1") << tekrarla({{"ARAS KARGO", 3}, {"Foo", 1}})
                                       << Kargolar{{"Aras", 3},    {"Foo", 1}, {"TEX", 0}, {"Sürat", 0},
                                                   {"Yurtiçi", 0}, {"PTT", 0}, {"DHL", 0}}
                                       << Kargolar{} << 0;
        // An eighth carrier is one too many for the chips. DHL, last in the fixed order, moves to
        // the others, and with no orders of its own it leaves their total at 0.
        QTest::newRow("Aras 3, Bar 2, Foo 1")
            << tekrarla({{"Aras", 3}, {"Bar", 2}, {"Foo", 1}})
            << Kargolar{{"Aras", 3},  {"Bar", 2},     {"Foo", 1}, {"TEX", 0},
                        {"Sürat", 0}, {"Yurtiçi", 0}, {"PTT", 0}}
            << Kargolar{{"DHL", 0}} << 0;
        // The empty name and the dash fall together as 2 + 1 = 3. That beats Aras with 1, yet the
        // placeholder goes behind the others button, and its 3 orders make up the total there.
        QTest::newRow("belirtilmemiş hep sonda")
            << tekrarla({{"", 2}, {"-", 1}, {"Aras", 1}, {"MNG", 1}})
            << Kargolar{{"Aras", 1},    {"MNG", 1}, {"TEX", 0}, {"Sürat", 0},
                        {"Yurtiçi", 0}, {"PTT", 0}, {"DHL", 0}}
            << Kargolar{{"Belirtilmemiş", 3}} << 3;
        // At count 2, PTT comes before Zeta and Alfa although it is seen after them, because fixed
        // carriers win ties. At count 1, Yurtiçi leads for the same reason, then Beta, Gama and
        // Delta as first seen. Those seven fill the chips; the four unused fixed carriers and the
        // placeholder remain, and only the placeholder adds to the total.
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
        // The total counts raw entries, so orders without a carrier and those hidden behind the
        // others button are included.
        QCOMPARE(p.toplam, hamlar.size());
        QCOMPARE(p.cipler, cipler);
        QCOMPARE(p.digerleri, digerleri);
        QCOMPARE(p.digerToplam, digerToplam);
    }

    void seritCipleriVeTiklamalar() {
        // The callback writes into this list by reference, so it is declared before the strip and
        // outlives it.
        QList<Secim> gelen;
        const QStringList hamlar = tekrarla({{"Aras", 3}, {"Foo", 1}});
        KargoFiltreSeridi serit(
            hamlar, QStringLiteral("Aras"), [&](Secim s) { gelen << s; }, QColor(0xFF4F46E5));
        QCOMPARE(cipAdlari(serit), (QStringList{"cip:Tümü", "cip:Aras", "cip:Foo", "cip:TEX", "cip:Sürat",
                                                "cip:Yurtiçi", "cip:PTT", "cip:DHL", "digerleri"}));
        auto *tumu = serit.findChild<QAbstractButton *>(QStringLiteral("cip:Tümü"));
        auto *aras = serit.findChild<QAbstractButton *>(QStringLiteral("cip:Aras"));
        auto *foo = serit.findChild<QAbstractButton *>(QStringLiteral("cip:Foo"));
        // "Tümü" carries the count of all orders, 3 + 1 = 4, not the number of carriers.
        QCOMPARE(tumu->property("adet").toInt(), 4);
        QCOMPARE(aras->property("adet").toInt(), 3);
        QVERIFY(!tumu->property("secili").toBool());
        QVERIFY(aras->property("secili").toBool());
        auto *diger = serit.findChild<QPushButton *>(QStringLiteral("digerleri"));
        // All seven carriers have a chip, so nothing is left for the menu. The button keeps its
        // place in the strip but cannot be clicked.
        QVERIFY(!diger->isEnabled());
        QCOMPARE(diger->text(), QStringLiteral("Diğerleri (0)"));
        QCOMPARE(diger->toolTip(), QStringLiteral("Diğer kargolar"));

        aras->click(); // the selected chip clears the selection
        foo->click();
        tumu->click();
        // Clearing is reported as an empty optional, whether it comes from the selected chip or
        // from "Tümü". Foo arrives as the bare canonical name.
        QCOMPARE(gelen, (QList<Secim>{std::nullopt, QStringLiteral("Foo"), std::nullopt}));
    }

    void gecersizSecimTumuGosterir() {
        // Foo has no order here and is not a fixed carrier, so the strip drops it and works as if
        // nothing were selected. The empty callback is fine because nothing is clicked.
        KargoFiltreSeridi serit({QStringLiteral("Aras")}, QStringLiteral("Foo"), {}, Qt::blue);
        QCOMPARE(serit.plan().etkinSecim, std::nullopt);
        QVERIFY(serit.findChild<QAbstractButton *>(QStringLiteral("cip:Tümü"))->property("secili").toBool());

        serit.ayarla({QStringLiteral("Aras")}, QStringLiteral("DHL"));
        QCOMPARE(serit.plan().etkinSecim, Secim(QStringLiteral("DHL")));
        // Deferred deletes wait for an event loop, and none runs here. They are flushed by hand so
        // that findChild cannot return an old chip of the same name still awaiting deletion, which
        // would show the earlier selected state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!serit.findChild<QAbstractButton *>(QStringLiteral("cip:Tümü"))->property("secili").toBool());
        QVERIFY(serit.findChild<QAbstractButton *>(QStringLiteral("cip:DHL"))->property("secili").toBool());
    }

    void digerlerindenSecim() {
        QList<Secim> gelen;
        // Aras, Bar and Foo plus four unused fixed carriers fill the seven chips. DHL with 0 and
        // the placeholder with 2 are left, hence "Diğerleri (2)" below: the number counts orders,
        // not entries.
        const QStringList hamlar = tekrarla({{"Aras", 3}, {"Bar", 2}, {"Foo", 1}, {"", 2}});
        KargoFiltreSeridi serit(
            hamlar, std::nullopt, [&](Secim s) { gelen << s; }, Qt::blue);
        auto *diger = serit.findChild<QPushButton *>(QStringLiteral("digerleri"));
        QVERIFY(diger->isEnabled());
        QCOMPARE(diger->text(), QStringLiteral("Diğerleri (2)"));
        QVERIFY(diger->styleSheet().contains(QStringLiteral("#FFFFFF"), Qt::CaseInsensitive));

        // The click has to return with the menu open rather than wait for a choice, because the
        // lines below look the menu up and trigger its entry from the same thread.
        diger->click();
        auto *menu = serit.findChild<QMenu *>(QStringLiteral("digerleriMenusu"));
        QVERIFY(menu);
        QStringList girisler;
        for (QAction *a : menu->actions())
            girisler << a->text();
        QCOMPARE(girisler, (QStringList{"DHL (0)", "Belirtilmemiş (2)"}));
        // The entry reads "DHL (0)", but what reaches the callback is the carrier name without the
        // count.
        menu->actions().at(0)->trigger();
        QCOMPARE(gelen, QList<Secim>{QStringLiteral("DHL")});
        // Triggering an action from code does not go through the menu's mouse handling, so the
        // popup is closed explicitly before the strip is set up again.
        menu->close();

        serit.ayarla(hamlar, QStringLiteral("DHL"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The button is looked up again after the flush, since the pointer taken before ayarla may
        // refer to a deleted widget.
        diger = serit.findChild<QPushButton *>(QStringLiteral("digerleri"));
        // While the selection lies in the menu, the button shows that carrier and its own count
        // instead of the sum of the others.
        QCOMPARE(diger->text(), QStringLiteral("DHL (0)"));
        QVERIFY(diger->styleSheet().contains(QStringLiteral("#EFF6FF"), Qt::CaseInsensitive));
        // No chip is selected, not even "Tümü": the selection sits behind the others button.
        for (QAbstractButton *d : dugmeler(serit))
            QVERIFY(!d->property("secili").toBool());

        // Choosing the entry that is already selected hands it back again.
        diger->click();
        menu = serit.findChild<QMenu *>(QStringLiteral("digerleriMenusu"));
        menu->actions().at(0)->trigger();
        // This differs from the chips, where clicking the selected one clears the selection.
        QCOMPARE(gelen.last(), Secim(QStringLiteral("DHL")));
        menu->close();
    }

    void rozetler() {
        QCOMPARE(KargoRozeti::kisaMetin(QStringLiteral("Yurtiçi")), QStringLiteral("YK"));
        QCOMPARE(KargoRozeti::kisaMetin(QStringLiteral("Sürat")), QStringLiteral("SÜRAT"));
        QCOMPARE(KargoRozeti::kisaMetin(QStringLiteral("Foo")), QString());
        // A name without a badge has an empty short text but still takes up room, because the
        // truck is drawn in its place.
        QVERIFY(KargoRozeti::boyut(QStringLiteral("Foo")).width() > 0);
    }

    // Names match whole and case-sensitively; anything without a row gets the grey truck.
    void rozetCizimi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("kisa");
        // A zemin of 0 marks a row that expects the truck. Real badge colours are opaque, so their
        // alpha byte keeps them from being 0. The u suffix matters, as each value must have
        // exactly the column's type.
        QTest::addColumn<uint>("zemin");
        QTest::addColumn<uint>("yazi");
        QTest::newRow("Sürat") << QStringLiteral("Sürat") << QStringLiteral("SÜRAT") << 0xFF0B4EA2u
                               << 0xFFFFFFFFu;
        QTest::newRow("Yurtiçi") << QStringLiteral("Yurtiçi") << QStringLiteral("YK") << 0xFF003F87u
                                 << 0xFFFFD200u;
        QTest::newRow("PTT") << QStringLiteral("PTT") << QStringLiteral("PTT") << 0xFFFFCC00u << 0xFF00305Eu;
        QTest::newRow("Geliver") << QStringLiteral("Geliver") << QStringLiteral("GLV") << 0xFF111827u
                                 << 0xFFFFFFFFu;
        QTest::newRow("ARAS büyük harf") << QStringLiteral("ARAS") << QString() << 0u << 0xFF64748Bu;
        QTest::newRow("aras küçük harf") << QStringLiteral("aras") << QString() << 0u << 0xFF64748Bu;
        QTest::newRow("Aras ve boşluk") << QStringLiteral("Aras ") << QString() << 0u << 0xFF64748Bu;
        QTest::newRow("Belirtilmemiş") << QStringLiteral("Belirtilmemiş") << QString() << 0u << 0xFF64748Bu;
        QTest::newRow("bilinmeyen") << QStringLiteral("Foo Lojistik") << QString() << 0u << 0xFF64748Bu;
    }

    void rozetCizimi() {
        QFETCH(QString, ad);
        QFETCH(QString, kisa);
        QFETCH(uint, zemin);
        QFETCH(uint, yazi);
        QCOMPARE(KargoRozeti::kisaMetin(ad), kisa);
        KargoRozeti rozet(ad);
        const QImage resim = beyazaCiz(rozet);
        QVERIFY(!resim.isNull());
        if (zemin) {
            // The probe sits one pixel in at mid height, left of the lettering, where the fill
            // must be exact. The text colour below gets a tolerance of 40 because antialiasing
            // blends thin strokes with the ground.
            QCOMPARE(resim.pixel(1, resim.height() / 2), QRgb(zemin));
            QVERIFY(renkVar(resim, resim.rect(), yazi, 40));
        } else {
            // The truck of size 11, no badge colour anywhere.
            QCOMPARE(rozet.sizeHint().height(), 11);
            QVERIFY(renkVar(resim, resim.rect(), yazi, 12));
            // This red is the one the chip rows expect as the mark of Aras. Finding it would mean
            // that "ARAS", "aras" or "Aras " had been taken for the known name.
            QVERIFY(!renkVar(resim, resim.rect(), 0xFFD71920u, 60));
        }
    }

    // The chip's fill, its leading mark and how strongly its count is drawn, by state.
    void cipCizimi_data() {
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<Secim>("secim");
        QTest::addColumn<uint>("dolgu");
        QTest::addColumn<uint>("isaret");
        QTest::addColumn<bool>("sifir");
        // The test builds its strip with this same accent. Blended at 0.08, red gives 234.6 +
        // 6.32, rounded to 241, green 240 and blue 253: a pale tint that can be told from plain
        // white.
        const uint vurgu = 0xFF4F46E5u;
        // The accent at alpha 0.08 over white.
        const uint acikVurgu = qRgb(qRound(255 * 0.92 + 0x4F * 0.08), qRound(255 * 0.92 + 0x46 * 0.08),
                                    qRound(255 * 0.92 + 0xE5 * 0.08));
        // Only "Tümü" takes the full accent when selected, and its mark turns white to stay
        // readable. A selected carrier gets just the pale tint and keeps its own mark colour.
        QTest::newRow("Tümü seçili") << QStringLiteral("Tümü") << Secim() << vurgu << 0xFFFFFFFFu << false;
        QTest::newRow("Tümü seçili değil")
            << QStringLiteral("Tümü") << Secim(QStringLiteral("Aras")) << 0xFFFFFFFFu << 0xFF334155u << false;
        QTest::newRow("kargo seçili")
            << QStringLiteral("Aras") << Secim(QStringLiteral("Aras")) << acikVurgu << 0xFFD71920u << false;
        QTest::newRow("kargo seçili değil")
            << QStringLiteral("Aras") << Secim() << 0xFFFFFFFFu << 0xFFD71920u << false;
        QTest::newRow("sıfır siparişli kargo")
            << QStringLiteral("TEX") << Secim() << 0xFFFFFFFFu << 0xFFF27A1Au << true;
        // Selection and an empty count are independent: the chip is tinted, yet its zero is still
        // drawn faintly.
        QTest::newRow("sıfır siparişli seçili kargo")
            << QStringLiteral("Sürat") << Secim(QStringLiteral("Sürat")) << acikVurgu << 0xFF0B4EA2u << true;
        QTest::newRow("rozetsiz kargo")
            << QStringLiteral("Foo") << Secim() << 0xFFFFFFFFu << 0xFF64748Bu << false;
    }

    void cipCizimi() {
        QFETCH(QString, etiket);
        QFETCH(Secim, secim);
        QFETCH(uint, dolgu);
        QFETCH(uint, isaret);
        QFETCH(bool, sifir);
        const QStringList hamlar = tekrarla({{"Aras", 3}, {"Foo", 2}});
        KargoFiltreSeridi serit(hamlar, secim, {}, QColor::fromRgba(0xFF4F46E5u));
        auto *cip = serit.findChild<QAbstractButton *>(QStringLiteral("cip:") + etiket);
        QVERIFY(cip);
        // Checks the row against the strip before any pixel is read: Aras has 3 orders, Foo 2 and
        // "Tümü" 5, while TEX and Sürat have none.
        QCOMPARE(cip->property("adet").toInt() == 0, sifir);
        const QImage resim = beyazaCiz(*cip);
        const int orta = resim.height() / 2;
        // Four pixels from the right edge at mid height lies beyond the count, so only the fill
        // shows there. The tolerance of 3 absorbs rounding in the alpha blend, and on failure the
        // colour found is printed in hex.
        QVERIFY2(renkFarki(resim.pixel(resim.width() - 4, orta), dolgu) <= 3,
                 qPrintable(QString::number(resim.pixel(resim.width() - 4, orta), 16)));
        // The mark stands first, from 10 px in.
        QVERIFY(renkVar(resim, QRect(10, 0, 16, resim.height()), isaret, 40));
        // The solid accent chip is left out: its text is light, so the darkest red there would
        // come from the fill. The area read is 8 px wide, ends 10 px before the right edge and
        // stays 3 px off top and bottom, which keeps the outline out of the measurement.
        if (dolgu != 0xFF4F46E5u) {
            // Dark text on a light chip: the count at alpha 0.45 when zero, else 0.75.
            const int koyu = enKoyu(resim, QRect(resim.width() - 18, 3, 8, resim.height() - 6));
            // On white, ink at alpha 0.45 cannot bring red below 255 * 0.55, about 140, whatever
            // its colour. At 0.75 the floor is about 64, so dark strokes fall well under 130. A
            // value between the two limits fails either way, which keeps the two strengths clearly
            // apart.
            if (sifir)
                QVERIFY2(koyu > 140, qPrintable(QString::number(koyu)));
            else
                QVERIFY2(koyu < 130, qPrintable(QString::number(koyu)));
        }
    }
};

} // namespace tst_kargo_filtresi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kargo_filtresi::TstKargoFiltresi)
#include "tst_kargo_filtresi.moc"
