// The two order views offscreen: a group opens into its lines, the price cell stays pinned to the
// right edge while the middle scrolls, finance columns only with the right; the compact table's
// chooser, header box and cursor scrolling.
#include "app/ekranlar/pazaryeri/pzm_sip_tablo.h"
#include "app/ekranlar/pazaryeri/pzm_sip_web.h"
#include "app/kit/dpx_hucre_cizici.h"
#include "tests/destek/test_kaydi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QtTest>

using namespace tarvix;

namespace tst_pazaryeri_sip_gorunum {

namespace {

// Builds an order through the same JSON parser the views' data type offers, so the tests depend on
// its field names. Each line costs 10 and the order total follows the count: kalem = 3 gives tutar
// 30 with titles "Ürün 0" to "Ürün 2". The order-level profit stays 3 and 4 however many lines
// there are. One line yields a plain row, several yield a group.
PzmSiparisSatiri siparis(const QString &no, int kalem) {
    Json kalemler = Json::array();
    for (int i = 0; i < kalem; ++i)
        kalemler.push_back(Json{{"baslik", QStringLiteral("Ürün %1").arg(i).toStdString()},
                                {"adet", 1},
                                {"fiyat", 10},
                                {"tutar", 10},
                                {"finans",
                                 {{"adet", 1},
                                  {"kar_adet", 1},
                                  {"siparis_fiyati", 10},
                                  {"komisyon", 2},
                                  {"net_kar", 3},
                                  {"ara_kar", 4},
                                  {"maliyet_kaynak", "stok"}}}});
    return PzmSiparisSatiri::json(Json{{"siparis_no", no.toStdString()},
                                       {"durum", "yeni"},
                                       {"tutar", 10 * kalem},
                                       {"kar", {{"net_kar", 3}, {"ara_kar", 4}}},
                                       {"kalemler", kalemler}});
}

QString metinleri(const DpxHucre &h) {
    return h.metinHali();
}

// The tooltips of a cell's pieces, in order.
QStringList ipuclari(const DpxHucre &h) {
    QStringList l;
    // The pointer is null when the cell has no rich lines; the result is then an empty list, so a
    // contains check fails instead of crashing.
    if (const QList<DpxHucreSatiri> *satirlar = h.zenginSatirlar())
        for (const DpxHucreSatiri &s : *satirlar)
            for (const DpxParca &p : s)
                if (!p.ipucu().isEmpty())
                    l << p.ipucu();
    return l;
}

// Where in the viewport the left block of a row draws the piece with this tooltip (as the list
// lays it out: after the check box and the picture), or an invalid point.
QPoint parcaYeri(const PzmSiparisListesiWeb &w, int satir, const QString &ipucu) {
    // A group header has no picture, so its text starts at 36; other rows start at 36 + 54 + 10 =
    // 100. The height check in kopyaSatirlariVeRozetler uses the same sum, and both must follow
    // the list's own layout or the hits land beside the pieces.
    const qreal x0 = 36 + (w.gorselSatirlar()[satir].grup ? 0 : 54 + 10);
    const QRectF ic(x0, 8, PzmSiparisListesiWeb::kSol - x0 - 10, w.satirYuksekligi(satir) - 16);
    const DpxHucre h = w.solHucre(satir);
    // Tries points on a 2 pixel grid from the top left and asks the painter which piece lies under
    // each, so the first match is near the piece's upper left corner. x and y count from the row's
    // own top left; the header height and the row's top are added only to the returned point.
    for (int y = 8; y < w.satirYuksekligi(satir) - 8; y += 2)
        for (int x = int(x0); x < PzmSiparisListesiWeb::kSol - 10; x += 2) {
            const DpxParca *p = DpxHucreCizici::parcaAl(h, w.cizici().parcaBul(h, ic, false, QPointF(x, y)));
            if (p && p->ipucu() == ipucu)
                return QPoint(x, PzmSipIzgara::kBaslik + w.satirUstu(satir) + y);
        }
    // A default QPoint is (0, 0), which isNull() reports as true. A real hit has x of at least 36,
    // so callers can tell the two apart.
    return {};
}

// One order line as JSON. An empty barkod or sku is sent as an empty string, not left out. adet is
// written both on the line and under finans, while iade and acik exist only under finans.
Json kalemJson(const QString &baslik, qint64 adet, const QString &barkod, const QString &sku, qint64 iade,
               qint64 acik) {
    return Json{{"baslik", baslik.toStdString()},
                {"adet", adet},
                {"barkod", barkod.toStdString()},
                {"sku", sku.toStdString()},
                {"tutar", 10},
                {"finans", {{"adet", adet}, {"iade_adet", iade}, {"acik_adet", acik}, {"net_kar", 3}}}};
}

} // namespace

// Each test fills a view directly through ayarla, with no server behind it, and reads the result
// from its rows, cells or pixels. The lists that callbacks write to are declared before the
// widget, so they outlive it.
class TstPazaryeriSipGorunum : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A group's header opens into one row per line and closes again; a click on a line opens the order.
    void grupAcilir() {
        QStringList acilan;
        PzmSiparisListesiWeb w({.onAc = [&](const QString &no) {
            acilan << no;
        }});
        w.resize(1300, 700);
        // Groups start closed, so these two orders give two rows although they hold four lines.
        w.ayarla({.siparisler = {siparis(QStringLiteral("G"), 3), siparis(QStringLiteral("T"), 1)},
                  .karGor = true});
        w.show();
        QCOMPARE(w.gorselSatirlar().size(), 2);
        QVERIFY(w.gorselSatirlar()[0].grup);
        // Reads the row's top again on each call, because opening or closing a group moves the
        // rows below it. x = 200 lies beyond the check box and the picture.
        const auto tikla = [&](int satir) {
            QTest::mouseClick(w.viewport(), Qt::LeftButton, {},
                              QPoint(200, PzmSipIzgara::kBaslik + w.satirUstu(satir) + 20));
        };
        tikla(0);
        // Two rows plus three opened lines: row 0 is the header, rows 1 to 3 are the lines of G
        // and row 4 is T. Row 3 therefore holds line index 2.
        QCOMPARE(w.gorselSatirlar().size(), 5);
        QCOMPARE(w.gorselSatirlar()[3].kalem, 2);
        QVERIFY(metinleri(w.solHucre(1)).contains(QStringLiteral("Ürün 0")));
        QVERIFY(acilan.isEmpty());
        tikla(2);
        // The callback gets the number of the order, not of the line. The list still has one
        // entry, so the header click opened nothing.
        QCOMPARE(acilan, QStringList{QStringLiteral("G")});
        tikla(0);
        QCOMPARE(w.gorselSatirlar().size(), 2);
    }

    // A line's codes each on a copy line, its returned and asked-back quantities and its quantity
    // as badges, the multi-line mark on a group's lines; a copy button copies without opening the
    // order; every row's left block fits its height.
    void kopyaSatirlariVeRozetler_data() {
        // Both data rows run the same checks: codes, badges and copy buttons must not depend on
        // the finance right, even though the returned quantities arrive under finans.
        QTest::addColumn<bool>("karGor");
        QTest::newRow("finanslı") << true;
        QTest::newRow("finanssız") << false;
    }
    void kopyaSatirlariVeRozetler() {
        QFETCH(bool, karGor);
        QStringList acilan;
        PzmSiparisListesiWeb w({.onAc = [&](const QString &no) {
            acilan << no;
        }});
        w.resize(1300, 900);
        // Quantity 3, returned 1 and asked back 2 all differ, so each badge text can come from one
        // field only. The title is too long for its row, which puts the height check below to use.
        const PzmSiparisSatiri tek = PzmSiparisSatiri::json(Json{
            {"siparis_no", "10294573939"},
            {"durum", "yeni"},
            {"musteri", "Ayşe Yılmaz"},
            {"il", "İzmir"},
            {"tekrar_musteri", {{"onceki_siparis", 2}}},
            {"kalemler",
             Json::array({kalemJson(QStringLiteral("Uzun adlı bir ürün başlığı ki satıra sığmaz "
                                                   "ve kesilir, kesilmesi gerekir"),
                                    3, QStringLiteral("8690000012345"), QStringLiteral("SKU-77"), 1, 2)})}});
        const PzmSiparisSatiri cok = PzmSiparisSatiri::json(
            Json{{"siparis_no", "555"},
                 {"durum", "yeni"},
                 {"toplam_adet", 2},
                 {"kalemler",
                  Json::array({kalemJson(QStringLiteral("A"), 1, QStringLiteral("111"), QString(), 0, 0),
                               kalemJson(QStringLiteral("B"), 1, QString(), QString(), 0, 0)})}});
        // With no lines to add up, the "4 Adet" expected later can come only from toplam_adet.
        const PzmSiparisSatiri bos = PzmSiparisSatiri::json(
            Json{{"siparis_no", "777"}, {"durum", "yeni"}, {"toplam_adet", 4}, {"kalemler", Json::array()}});
        w.ayarla({.siparisler = {tek, cok, bos}, .karGor = karGor});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const DpxHucre h = w.solHucre(0);
        QVERIFY2(metinleri(h).contains(QStringLiteral("Sipariş No: 10294573939")), qPrintable(metinleri(h)));
        QVERIFY(metinleri(h).contains(QStringLiteral("Barkod: 8690000012345")));
        QVERIFY(metinleri(h).contains(QStringLiteral("SKU: SKU-77")));
        QVERIFY(metinleri(h).contains(QStringLiteral("1 İade")));
        QVERIFY(metinleri(h).contains(QStringLiteral("2 Talep")));
        QVERIFY(metinleri(h).contains(QStringLiteral("3 Adet")));
        QVERIFY(metinleri(h).contains(QStringLiteral("Ayşe Yılmaz · İzmir")));
        const QStringList ipucu = ipuclari(h);
        QVERIFY(ipucu.contains(QStringLiteral("Sipariş numarasını kopyala")));
        QVERIFY(ipucu.contains(QStringLiteral("Barkodu kopyala")));
        QVERIFY(ipucu.contains(QStringLiteral("SKU kopyala")));
        QVERIFY(ipucu.contains(QStringLiteral("İade onaylandı: 1 adet kâr hesabı dışında")));
        QVERIFY(ipucu.contains(
            QStringLiteral("Müşteri iade talebi açtı, henüz onaylanmadı — kâr hesabına DAHİLDİR")));
        // The mark belongs to lines of a group; this order has a single line.
        QVERIFY(!ipucu.contains(QStringLiteral("Bu siparişte birden çok kalem var")));

        // The group opens; its first line carries the mark, its second no barcode line.
        QTest::mouseClick(w.viewport(), Qt::LeftButton, {},
                          QPoint(200, PzmSipIzgara::kBaslik + w.satirUstu(1) + 12));
        // Row 0 is the single order, row 1 the group header, rows 2 and 3 its lines and row 4 the
        // order without lines.
        QCOMPARE(w.gorselSatirlar().size(), 5);
        QVERIFY(ipuclari(w.solHucre(2)).contains(QStringLiteral("Bu siparişte birden çok kalem var")));
        QVERIFY(metinleri(w.solHucre(2)).contains(QStringLiteral("Barkod: 111")));
        QVERIFY(!metinleri(w.solHucre(3)).contains(QStringLiteral("Barkod")));
        // The header shows the order's total of 2, while each line below it has a quantity of 1.
        QVERIFY(metinleri(w.solHucre(1)).contains(QStringLiteral("2 Adet")));
        // An order without lines still shows its number to copy and its quantity.
        QVERIFY(metinleri(w.solHucre(4)).contains(QStringLiteral("Sipariş No: 777")));
        QVERIFY(metinleri(w.solHucre(4)).contains(QStringLiteral("4 Adet")));

        // Runs while the group is open, so single, header, group line and empty order rows are all
        // measured.
        for (int r = 0; r < w.gorselSatirlar().size(); ++r) {
            const qreal x0 = 36 + (w.gorselSatirlar()[r].grup ? 0 : 54 + 10);
            // The height is measured at the width the row really leaves for text, since a narrower
            // block may need more of it. The 16 taken off the row height is a margin of 8 above
            // and 8 below.
            const qreal yuk =
                w.cizici().yukseklik(w.solHucre(r), PzmSiparisListesiWeb::kSol - x0 - 10, false);
            QVERIFY2(
                yuk <= w.satirYuksekligi(r) - 16,
                qPrintable(QStringLiteral("%1: %2 > %3").arg(r).arg(yuk).arg(w.satirYuksekligi(r) - 16)));
        }

        // The clipboard outlives a data row, so without clearing it the barcode copied in the
        // first run could satisfy the second.
        QGuiApplication::clipboard()->clear();
        const QPoint barkod = parcaYeri(w, 0, QStringLiteral("Barkodu kopyala"));
        QVERIFY(!barkod.isNull());
        QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, barkod);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("8690000012345"));
        QVERIFY(acilan.isEmpty());
        const QPoint siparisNo = parcaYeri(w, 0, QStringLiteral("Sipariş numarasını kopyala"));
        QVERIFY(!siparisNo.isNull());
        QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, siparisNo);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("10294573939"));
        QVERIFY(acilan.isEmpty());
        // Elsewhere on the row a click opens the order.
        QTest::mouseClick(w.viewport(), Qt::LeftButton, {},
                          QPoint(PzmSiparisListesiWeb::kSol - 14, barkod.y()));
        // One entry in total also shows that neither copy click reached onAc.
        QCOMPARE(acilan, QStringList{QStringLiteral("10294573939")});
    }

    // The price cell stays at the right edge after a sideways scroll; the middle moves under it.
    void fiyatSagdaKalir() {
        PzmSiparisListesiWeb w({});
        w.resize(1000, 600);
        w.ayarla({.siparisler = {siparis(QStringLiteral("T"), 1)}, .karGor = true});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QScrollBar *y = w.horizontalScrollBar();
        // The comparison below needs a middle wider than its space; a width of 1000 must leave
        // something to scroll.
        QVERIFY(y->maximum() > 0);
        const QRect sag(w.sagX(), 0, PzmSiparisListesiWeb::kSag, w.viewport()->height());
        const QRect orta(PzmSiparisListesiWeb::kSol, 0, 200, w.viewport()->height());
        const QImage once = w.viewport()->grab().toImage();
        y->setValue(y->maximum());
        const QImage sonra = w.viewport()->grab().toImage();
        QCOMPARE(w.sagX(), w.viewport()->width() - PzmSiparisListesiWeb::kSag);
        // A grabbed image is in device pixels while the rectangles are in widget units. At a ratio
        // of 2 the 200 wide middle strip covers 400 image pixels.
        const qreal o = w.viewport()->devicePixelRatioF();
        const auto parca = [o](const QImage &i, const QRect &r) {
            return i.copy(QRectF(QPointF(r.topLeft()) * o, QSizeF(r.size()) * o).toRect());
        };
        QCOMPARE(parca(sonra, sag), parca(once, sag));
        // Proves that the content did scroll; without it, two unchanged pictures would satisfy the
        // check on the price cell.
        QVERIFY(parca(sonra, orta) != parca(once, orta));
    }

    // Finance columns and profit only with the right, whatever the server sent.
    void finansYetkisi_data() {
        QTest::addColumn<bool>("karGor");
        QTest::newRow("yetkili") << true;
        QTest::newRow("yetkisiz") << false;
    }
    void finansYetkisi() {
        QFETCH(bool, karGor);
        PzmSiparisListesiWeb w({});
        w.resize(1000, 600);
        // The order carries finance values in both runs, so karGor alone decides what appears.
        w.ayarla({.siparisler = {siparis(QStringLiteral("T"), 1)}, .karGor = karGor});
        w.show();
        QCOMPARE(w.ortaGenislik() > 0, karGor);
        QCOMPARE(w.horizontalScrollBar()->maximum() > 0, karGor);
        QCOMPARE(metinleri(w.sagHucre(0)).contains(QStringLiteral("Ara kâr")), karGor);
        PzmSiparisTablosu t({});
        t.resize(1000, 600);
        t.ayarla(
            {.siparisler = {siparis(QStringLiteral("T"), 1)},
             .secilenSutunlar = {QStringLiteral("net_kar"), QStringLiteral("marj"), QStringLiteral("tarih")},
             .karGor = karGor});
        // Without the right, net_kar and marj drop out of the three chosen columns and only tarih
        // remains.
        QCOMPARE(t.sutunGenislikleri().size(), karGor ? 3 : 1);
    }

    // The chooser: a chosen key goes, another is added last, the only one cannot be removed.
    void sutunSecici_data() {
        QTest::addColumn<QStringList>("secilen");
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QStringList>("sonuc"); // empty: ignored
        QTest::newRow("sona eklenir") << QStringList{"durum"} << "tutar" << QStringList{"durum", "tutar"};
        QTest::newRow("çıkarılır") << QStringList{"durum", "tutar"} << "durum" << QStringList{"tutar"};
        QTest::newRow("tek kalan kalır") << QStringList{"durum"} << "durum" << QStringList{};
    }
    void sutunSecici() {
        QFETCH(QStringList, secilen);
        QFETCH(QString, anahtar);
        QFETCH(QStringList, sonuc);
        // An ignored change comes back without a value, which value_or turns into the empty list
        // used in the data rows.
        const auto l = PzmSutunSecici::degistir(secilen, anahtar);
        QCOMPARE(l.value_or(QStringList{}), sonuc);
    }

    // The header box selects all loaded rows, then none; the cursor below the view scrolls just
    // enough; the last column stretches on a wide table.
    void tablo() {
        QList<bool> hepsi;
        PzmSiparisTablosu t({.onTumunuSec = [&](bool h) {
            hepsi << h;
        }});
        QList<PzmSiparisSatiri> satirlar;
        for (int i = 0; i < 60; ++i)
            satirlar << siparis(QString::number(i), 1);
        t.resize(1600, 500);
        t.ayarla(
            {.siparisler = satirlar, .secilenSutunlar = {QStringLiteral("durum"), QStringLiteral("tutar")}});
        t.show();
        // On this wide table the second and last column takes all that is left of the viewport
        // after kSol and 132.
        QCOMPARE(t.sutunGenislikleri().last(), t.viewport()->width() - PzmSiparisTablosu::kSol - 132);
        QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(hepsi, QList<bool>{true});
        // Starts from the table's current inputs, so the second ayarla changes only the selection
        // and the cursor and keeps the rows and columns.
        PzmSiparisTablosu::Girdiler g = t.girdiler();
        // The header click only reported true and this callback merely records it, so the test
        // marks the rows itself. With every number in secili, the next click must report false.
        for (const PzmSiparisSatiri &s : satirlar)
            g.secili.insert(s.siparisNo);
        g.imlec = 20;
        t.ayarla(g);
        QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(hepsi, (QList<bool>{true, false}));
        // The scroll may come after ayarla has returned, hence the wait.
        QVERIFY(QTest::qWaitFor([&] { return t.verticalScrollBar()->value() > 0; }, 1000));
        const int gorunen = t.viewport()->height() - PzmSipIzgara::kBaslik;
        // Row 20 counts from zero, so its lower edge is at 21 row heights. Subtracting the visible
        // height, header excluded, gives the smallest scroll that shows the whole row.
        QCOMPARE(t.verticalScrollBar()->value(), 21 * PzmSiparisTablosu::kSatir - gorunen);
    }
};

} // namespace tst_pazaryeri_sip_gorunum

// The moc include must stay after the class, as Q_OBJECT is used in a source file and its
// generated code needs the full declaration.
QTEST_MAIN(tst_pazaryeri_sip_gorunum::TstPazaryeriSipGorunum)
#include "tst_pazaryeri_sip_gorunum.moc"
