#include "app/kit/dpx_hucre_cizici.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_metin_onbellegi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"

#include <QCursor>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QToolTip>
#include <QtTest>

using namespace tarvix;

namespace tst_dpx_tablo {

namespace {

void fareGonder(QWidget *hedef, QEvent::Type tur, const QPoint &nokta, Qt::MouseButton dugme = Qt::NoButton) {
    const Qt::MouseButtons basili = tur == QEvent::MouseButtonPress ? Qt::MouseButtons(dugme) : Qt::NoButton;
    QMouseEvent olay(tur, QPointF(nokta), hedef->mapToGlobal(QPointF(nokta)), dugme, basili, Qt::NoModifier);
    QApplication::sendEvent(hedef, &olay);
}

void tikla(QWidget *hedef, const QPoint &nokta) {
    fareGonder(hedef, QEvent::MouseButtonPress, nokta, Qt::LeftButton);
    fareGonder(hedef, QEvent::MouseButtonRelease, nokta, Qt::LeftButton);
}

QList<DpxSutun> dortSutun() {
    return {{QStringLiteral("Ürün"), std::nullopt, 2, false},
            {QStringLiteral("Tip"), 112.0, 1, false},
            {QStringLiteral("Miktar"), 96.0, 1, true},
            {QStringLiteral("Kullanıcı"), std::nullopt, 1, false}};
}

// Shown, so that the scroll area lays out its viewport as it would on screen.
void goster(DpxTablo &tablo, int genislik, int yukseklik = -1) {
    tablo.resize(genislik, yukseklik > 0 ? yukseklik : std::max(tablo.height(), 10));
    if (!tablo.isVisible()) {
        tablo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tablo));
    }
}

QImage ciz(QWidget &w) {
    QImage resim(w.size(), QImage::Format_ARGB32);
    resim.fill(Qt::white); // the card the table sits on; the window's own background is left out
    w.render(&resim, QPoint(), QRegion(), QWidget::DrawChildren);
    return resim;
}

} // namespace

class TstDpxTablo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void genislik_data();
    void genislik();
    void sutunGenislikleri();
    void sutunEnAzi_data();
    void sutunEnAzi();
    void payVerenSutun_data();
    void payVerenSutun();
    void rakamSutunuKesilmez_data();
    void rakamSutunuKesilmez();
    void hucrelerSutunSayisinaUyar();
    void basliklarBuyukHarf();
    void opakliklar();
    void altSatir();
    void uzerindekiSatir();
    void satirlarYerindeYenilenir_data();
    void satirlarYerindeYenilenir();
    void satirZeminleri();
    void hucreDugmesiVeBaglanti();
    void cizilenParcaVeIpuclari();
    void kisalanMetinIpucu_data();
    void kisalanMetinIpucu();
    void kisalanBaslikIpucu_data();
    void kisalanBaslikIpucu();
    void eylemSutunuGorunurKalir();
    void baslikIkiSatiraSarar();
    void icerikKadarUzun();
    void kendiKaydirir();
    void cokSatirliMetinSatiriUzatir();
    void yukseklikAnahtarBoyuncaKorunur();
    void sayfaImlecAltindaBoyunuAlir_data();
    void sayfaImlecAltindaBoyunuAlir();
    void ilkDolumImlecAltindaGorunur_data();
    void ilkDolumImlecAltindaGorunur();
    void satirDugmesiImlecGidenceBoyunuAlir();
    void sagaYasliHucre();
    void duzHucreAyrimi();
    void uzunTabloArkaPlandaOlcer();
    void kurulanSatirlarGosterildikceYapilir();
    void kurulanAzSatirKendiKaydirinca();
    void sayfaninKaydirdigiKurulanSatirlar_data();
    void sayfaninKaydirdigiKurulanSatirlar();
    void tekBoyluSatirlarCizildikceYapilir();
    void onbellekliMetinYazicininCizdigi_data();
    void onbellekliMetinYazicininCizdigi();
    void onbellekSinirli();
    void onbellekTurBitinceGosterileniTutar();
    void degisenHucreYeniMetniCizer_data();
    void degisenHucreYeniMetniCizer();
};

void TstDpxTablo::genislik_data() {
    QTest::addColumn<int>("sunulan");
    QTest::addColumn<int>("enAz");
    QTest::addColumn<int>("icerik");
    QTest::addColumn<bool>("kayar");
    QTest::newRow("dar: en az genişlikte kalır, yana kayar") << 800 << 1100 << 1100 << true;
    QTest::newRow("geniş: sunulan genişlik, kaymaz") << 1200 << 1100 << 1200 << false;
    QTest::newRow("tam sınırda") << 1100 << 1100 << 1100 << false;
    QTest::newRow("en az yok") << 500 << 0 << 500 << false;
}

void TstDpxTablo::genislik() {
    QFETCH(int, sunulan);
    QFETCH(int, enAz);
    QFETCH(int, icerik);
    QFETCH(bool, kayar);
    DpxTablo tablo(dortSutun(), enAz);
    tablo.satirlariAyarla(
        {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("1"), QStringLiteral("x")}});
    goster(tablo, sunulan);
    QCOMPARE(tablo.icerikGenisligi(), icerik);
    QCOMPARE(tablo.yanaKayar(), kayar);
    QCOMPARE(tablo.horizontalScrollBar()->maximum(), kayar ? icerik - tablo.viewport()->width() : 0);
    // The columns fill the content width exactly, less the row ends.
    const QList<QRectF> sutunlar = tablo.sutunAlanlari();
    QCOMPARE(sutunlar.first().left(), qreal(DpxTablo::kSatirUcu));
    QCOMPARE(sutunlar.last().right(), qreal(icerik - DpxTablo::kSatirUcu));
}

void TstDpxTablo::sutunGenislikleri() {
    DpxTablo tablo(dortSutun());
    goster(tablo, 4 + 400 + 112 + 96 + 4); // 400 px to share 2:1
    const QList<QRectF> s = tablo.sutunAlanlari();
    QCOMPARE(s.size(), 4);
    QCOMPARE(s[0].width(), 267.0);
    QCOMPARE(s[1].width(), 112.0);
    QCOMPARE(s[2].width(), 96.0);
    QCOMPARE(s[3].width(), 133.0);
    QCOMPARE(s[1].left(), s[0].right());

    // Fixed columns wider than the space: the shared ones keep the room of their captions' words
    // ("ÜRÜN", "KULLANICI") and the table scrolls sideways; none goes negative.
    goster(tablo, 150);
    const QList<QRectF> dar = tablo.sutunAlanlari();
    QVERIFY(dar[0].width() > 0);
    QVERIFY(dar[3].width() > dar[0].width());
    QCOMPARE(dar[1].width(), 112.0);
    QVERIFY(tablo.yanaKayar());
    QCOMPARE(tablo.icerikGenisligi(), int(dar.last().right()) + DpxTablo::kSatirUcu);
}

// A shared column's own least width goes first (a text to be read whole), the other shared
// ones take what is left; one that gives way keeps only its own least width, not its caption's
// word. Set in place, it keeps the rows and the current row.
void TstDpxTablo::sutunEnAzi_data() {
    QTest::addColumn<qreal>("urunEnAz");
    QTest::addColumn<bool>("kullaniciKisalir");
    QTest::addColumn<int>("genislik");
    QTest::addColumn<qreal>("urun");
    QTest::addColumn<qreal>("kullanici");
    QTest::addColumn<bool>("kayar");
    // 400 px to share 2:1.
    QTest::newRow("payından dar: payı") << 200.0 << false << 616 << 267.0 << 133.0 << false;
    QTest::newRow("payından geniş: önce o") << 300.0 << false << 616 << 300.0 << 100.0 << false;
    QTest::newRow("kalana başlığı sığmaz: yana kayar") << 380.0 << false << 616 << 380.0 << -1.0 << true;
    QTest::newRow("geri çekilen: başlığı kısalır") << 380.0 << true << 616 << 380.0 << 20.0 << false;
}

void TstDpxTablo::sutunEnAzi() {
    QFETCH(qreal, urunEnAz);
    QFETCH(bool, kullaniciKisalir);
    QFETCH(int, genislik);
    QFETCH(qreal, urun);
    QFETCH(qreal, kullanici);
    QFETCH(bool, kayar);
    QList<DpxSutun> sutunlar = dortSutun();
    sutunlar[3].baslikKisalir = kullaniciKisalir;
    DpxTablo tablo(sutunlar);
    tablo.satirlariAyarla(
        {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("1"), QStringLiteral("x")},
         {QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("2"), QStringLiteral("y")}});
    goster(tablo, genislik);
    tablo.setCurrentIndex(tablo.tabloModeli()->index(1, 0));
    QSignalSpy sifir(tablo.tabloModeli(), &QAbstractItemModel::modelReset);
    tablo.sutunEnAziAyarla(0, urunEnAz);
    QCOMPARE(sifir.count(), 0);
    QCOMPARE(tablo.currentIndex().row(), 1);
    const QList<QRectF> s = tablo.sutunAlanlari();
    QCOMPARE(s[0].width(), urun);
    if (kullanici >= 0)
        QCOMPARE(s[3].width(), kullanici);
    QCOMPARE(tablo.yanaKayar(), kayar);
}

// A fixed column of 150 that gives its room down to 80 beside a shared one offered 200: a name
// that fits leaves it as drawn, a longer one takes what it lacks, a very long one all down to the
// least; a long list's rows (a kurucu's) are not measured and change nothing.
void TstDpxTablo::payVerenSutun_data() {
    QTest::addColumn<int>("uzunluk"); // the name's natural width over the 200 px, -1: fits
    QTest::addColumn<bool>("kurucu");
    QTest::newRow("sığan ad") << -1 << false;
    QTest::newRow("40 px eksik") << 40 << false;
    QTest::newRow("en aza kadar") << 400 << false;
    QTest::newRow("kurucunun satırları") << 40 << true;
}

void TstDpxTablo::payVerenSutun() {
    QFETCH(int, uzunluk);
    QFETCH(bool, kurucu);
    DpxTablo tablo({DpxSutun::esnek(QStringLiteral("Ad")),
                    DpxSutun::sabit(QStringLiteral("Durum"), 150).verirEnAzIle(80)});
    // A name uzunluk px wider than the shared column's 200.
    QString ad = QStringLiteral("Ada");
    while (uzunluk >= 0 && tablo.hucreGenisligi(DpxHucre::metin(ad)) < 200 + uzunluk)
        ad += QLatin1Char(ad.size() % 5 ? 'a' : ' ');
    const qreal gereken = tablo.hucreGenisligi(DpxHucre::metin(ad));
    const DpxSatir satir{DpxHucre::metin(ad), DpxHucre::metin(QStringLiteral("x"))};
    if (kurucu)
        tablo.satirKurucuAyarla(1, [satir](int) { return satir; });
    else
        tablo.satirlariAyarla({satir});
    goster(tablo, 4 + 200 + 150 + 4);
    const QList<QRectF> s = tablo.sutunAlanlari();
    const qreal verilen = uzunluk < 0 || kurucu ? 0 : std::min<qreal>(gereken - 200, 150 - 80);
    QVERIFY2(qAbs(s[0].width() - (200 + verilen)) <= 1, qPrintable(QString::number(s[0].width())));
    QVERIFY2(qAbs(s[1].width() - (150 - verilen)) <= 1, qPrintable(QString::number(s[1].width())));
    QCOMPARE(s[1].right(), qreal(4 + 200 + 150));
    QVERIFY(!tablo.yanaKayar());
}

// A shared right-aligned column (amounts) whose share is narrower than its widest figure takes
// that figure's width, the footer's bold total among them, and the other shared column gives it
// up; where the table has no room it scrolls sideways with the figure whole. A left-aligned column,
// a figure that may wrap and a long list's rows (a kurucu's, not all known) keep the share.
void TstDpxTablo::rakamSutunuKesilmez_data() {
    QTest::addColumn<bool>("sagaYasli");
    QTest::addColumn<bool>("altta"); // the wide figure is the footer's total
    QTest::addColumn<bool>("sarar");
    QTest::addColumn<bool>("kurucu");
    QTest::addColumn<int>("genislik");
    QTest::addColumn<bool>("tutulur");
    QTest::addColumn<bool>("kayar");
    QTest::newRow("satırdaki tutar") << true << false << false << false << 600 << true << false;
    QTest::newRow("alt satırdaki toplam") << true << true << false << false << 600 << true << false;
    QTest::newRow("yer yoksa yana kayar") << true << false << false << false << 200 << true << true;
    QTest::newRow("sola yaslı sütun") << false << false << false << false << 600 << false << false;
    QTest::newRow("sarabilen metin") << true << false << true << false << 600 << false << false;
    QTest::newRow("kurucunun satırları") << true << false << false << true << 600 << false << false;
}

void TstDpxTablo::rakamSutunuKesilmez() {
    QFETCH(bool, sagaYasli);
    QFETCH(bool, altta);
    QFETCH(bool, sarar);
    QFETCH(bool, kurucu);
    QFETCH(int, genislik);
    QFETCH(bool, tutulur);
    QFETCH(bool, kayar);
    DpxTablo tablo({DpxSutun::esnek(QStringLiteral("Ad"), 6),
                    DpxSutun::esnek(QStringLiteral("Değer"), 1, sagaYasli),
                    DpxSutun::sabit(QStringLiteral("Durum"), 70)});
    DpxYaziStili stil;
    stil.enFazlaSatir = sarar ? 2 : 1;
    const DpxHucre rakam = DpxHucre::metin(QStringLiteral("1.281.300.000,00 ₺"), stil);
    const DpxHucre kisa = DpxHucre::metin(QStringLiteral("5 ₺"), stil);
    const DpxSatir satir{QStringLiteral("Vida"), altta ? kisa : rakam, QStringLiteral("Aktif")};
    std::optional<DpxSatir> alt;
    if (altta)
        alt = DpxSatir{QStringLiteral("Toplam"), rakam, QString()};
    if (kurucu)
        tablo.satirKurucuAyarla(
            3, [satir](int) { return satir; }, alt);
    else
        tablo.satirlariAyarla({satir, satir, satir}, alt);
    goster(tablo, genislik);
    const qreal gereken = DpxHucreCizici().dogalGenislik(rakam, altta);
    // Its share: 6 to 1 of what the fixed column leaves.
    const qreal pay = (genislik - 2 * DpxTablo::kSatirUcu - 70) / 7.0;
    QVERIFY(pay < gereken);
    const qreal deger = tablo.sutunAlanlari()[1].width();
    if (tutulur)
        QVERIFY2(deger >= gereken, qPrintable(QStringLiteral("%1 < %2").arg(deger).arg(gereken)));
    else
        QVERIFY2(qAbs(deger - pay) <= 1, qPrintable(QStringLiteral("%1 != %2").arg(deger).arg(pay)));
    QCOMPARE(tablo.yanaKayar(), kayar);
    if (!kayar)
        QCOMPARE(tablo.icerikGenisligi(), tablo.viewport()->width());
}

void TstDpxTablo::hucrelerSutunSayisinaUyar() {
    DpxTablo tablo(dortSutun());
    tablo.satirlariAyarla({{QStringLiteral("iki"), QStringLiteral("hücre")},
                           {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                            QStringLiteral("4"), QStringLiteral("beşinci")}});
    const DpxTabloModeli *m = tablo.tabloModeli();
    QCOMPARE(m->columnCount(), 4);
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("hücre"));
    QVERIFY(m->hucre(0, 2).bos());
    QVERIFY(m->hucre(0, 3).bos());
    QCOMPARE(m->index(1, 3).data().toString(), QStringLiteral("4"));
    QVERIFY(m->hucre(1, 4).bos()); // never shown
    QVERIFY(!m->index(1, 4).isValid());
}

void TstDpxTablo::basliklarBuyukHarf() {
    DpxTablo tablo({{QStringLiteral("fiyat listesi")}, {QStringLiteral("Kullanıcı")}});
    const DpxTabloModeli *m = tablo.tabloModeli();
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("FİYAT LİSTESİ"));
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("KULLANICI"));
}

void TstDpxTablo::opakliklar() {
    DpxTablo tablo(QList<DpxSutun>{DpxSutun(QStringLiteral("A"))});
    QList<DpxSatir> satirlar;
    for (int i = 0; i < 5; ++i)
        satirlar << DpxSatir{QString::number(i)};
    tablo.satirlariAyarla(satirlar, std::nullopt, {0.6, 0.75});
    const DpxTabloModeli *m = tablo.tabloModeli();
    QCOMPARE(m->opaklik(0), 0.6);
    QCOMPARE(m->opaklik(1), 0.75);
    for (int i = 2; i < 5; ++i)
        QCOMPARE(m->opaklik(i), 1.0);
    QCOMPARE(m->index(4, 0).data(DpxTabloModeli::OpaklikRolu).toDouble(), 1.0);

    // Drawn: the faded row's rule is lighter than an opaque row's.
    goster(tablo, 300);
    const QImage resim = ciz(tablo);
    const int y0 = tablo.visualRect(m->index(0, 0)).bottom() + 1;
    const int y2 = tablo.visualRect(m->index(2, 0)).bottom() + 1;
    QCOMPARE(QColor(resim.pixel(150, y2)).rgb(), QColor(0xFFF6F7FA).rgb());
    QVERIFY(QColor(resim.pixel(150, y0)).lightness() > QColor(0xFFF6F7FA).lightness());
}

void TstDpxTablo::altSatir() {
    DpxTablo tablo({{QStringLiteral("Ürün")}, {QStringLiteral("Tutar"), 80.0, 1, true}});
    tablo.satirlariAyarla(
        {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}},
        DpxSatir{QStringLiteral("Toplam"), QStringLiteral("3")}, {0.5, 0.5, 0.5});
    const DpxTabloModeli *m = tablo.tabloModeli();
    QCOMPARE(m->rowCount(), 3);
    QVERIFY(m->altSatirMi(2));
    QVERIFY(!m->altSatirMi(1));
    QCOMPARE(m->index(2, 0).data(DpxTabloModeli::AltSatirRolu).toBool(), true);
    QCOMPARE(m->opaklik(2), 1.0); // opacities are for data rows
    // Two rules instead of one.
    QCOMPARE(tablo.satirYuksekligi(2), tablo.satirYuksekligi(0) + 1);
    // Without footer cells there is no footer row.
    tablo.satirlariAyarla({{QStringLiteral("a")}});
    QCOMPARE(m->rowCount(), 1);
    QVERIFY(!m->altVar());
}

void TstDpxTablo::uzerindekiSatir() {
    DpxTablo tablo({{QStringLiteral("A")}, {QStringLiteral("B")}});
    tablo.satirlariAyarla(
        {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}},
        DpxSatir{QStringLiteral("Toplam")});
    goster(tablo, 400);
    const DpxTabloModeli *m = tablo.tabloModeli();
    QWidget *vp = tablo.viewport();
    const QRect ikinci = tablo.visualRect(m->index(1, 1));
    fareGonder(vp, QEvent::MouseMove, ikinci.center());
    QCOMPARE(tablo.uzerindekiSatir(), 1);

    QImage resim = ciz(tablo);
    // The hovered row lights up across its whole width, the others stay clear.
    QCOMPARE(QColor(resim.pixel(ikinci.right() - 3, ikinci.top() + 3)).rgb(), QColor(0xFFFAFBFC).rgb());
    const QRect birinci = tablo.visualRect(m->index(0, 1));
    QCOMPARE(QColor(resim.pixel(birinci.right() - 3, birinci.top() + 3)).rgb(), QColor(Qt::white).rgb());

    // The header and the footer are not hover rows.
    fareGonder(vp, QEvent::MouseMove, QPoint(10, 5));
    QCOMPARE(tablo.uzerindekiSatir(), -1);
    fareGonder(vp, QEvent::MouseMove, tablo.visualRect(m->index(2, 0)).center());
    QCOMPARE(tablo.uzerindekiSatir(), -1);
    fareGonder(vp, QEvent::MouseMove, ikinci.center());
    QEvent ayrildi(QEvent::Leave);
    QApplication::sendEvent(vp, &ayrildi);
    QCOMPARE(tablo.uzerindekiSatir(), -1);
}

// Rows read again as many as shown are replaced in place: no reset, so the row under the mouse
// and the current row stay, and the new cells are measured (a row grown to two lines is as tall
// as in a fresh table). Another count or a footer that comes or goes sets the rows anew. The
// same holds for the rows of a long list's kurucu.
void TstDpxTablo::satirlarYerindeYenilenir_data() {
    QTest::addColumn<int>("adet");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<bool>("kurucu");
    QTest::addColumn<bool>("yerinde");
    QTest::newRow("aynı sayıda") << 2 << false << false << true;
    QTest::newRow("bir satır fazla") << 3 << false << false << false;
    QTest::newRow("alt satır geldi") << 2 << true << false << false;
    QTest::newRow("kurucu, aynı sayıda") << 2 << false << true << true;
    QTest::newRow("kurucu, bir satır fazla") << 3 << false << true << false;
}

void TstDpxTablo::satirlarYerindeYenilenir() {
    QFETCH(int, adet);
    QFETCH(bool, alt);
    QFETCH(bool, kurucu);
    QFETCH(bool, yerinde);
    const auto kurucuIle = [](QList<DpxSatir> satirlar) {
        return [satirlar](int i) {
            return satirlar.at(i);
        };
    };
    DpxTablo tablo({{QStringLiteral("A")}, {QStringLiteral("B")}});
    const QList<DpxSatir> ilk{{QStringLiteral("a"), QStringLiteral("1")},
                              {QStringLiteral("b"), QStringLiteral("2")}};
    if (kurucu)
        tablo.satirKurucuAyarla(int(ilk.size()), kurucuIle(ilk));
    else
        tablo.satirlariAyarla(ilk);
    goster(tablo, 400);
    DpxTabloModeli *m = tablo.tabloModeli();
    // The pointer over the first row, which stays where it is; the second row grows below it.
    const QPoint nokta = tablo.visualRect(m->index(0, 1)).center();
    QCursor::setPos(tablo.viewport()->mapToGlobal(nokta));
    fareGonder(tablo.viewport(), QEvent::MouseMove, nokta);
    QCOMPARE(tablo.uzerindekiSatir(), 0);
    tablo.setCurrentIndex(m->index(1, 0));
    QSignalSpy sifirlama(m, &QAbstractItemModel::modelReset);
    QSignalSpy degisim(m, &QAbstractItemModel::dataChanged);

    QList<DpxSatir> yeni;
    for (int i = 0; i < adet; ++i) {
        QList<DpxHucreSatiri> satirlar{{DpxParca::metin(QStringLiteral("x%1").arg(i))}};
        if (i == 1)
            satirlar << DpxHucreSatiri{DpxParca::metin(QStringLiteral("ikinci satır"))};
        yeni << DpxSatir{DpxHucre::satirlar(satirlar), QString::number(i * 10)};
    }
    const std::optional<DpxSatir> altSatir =
        alt ? std::optional(DpxSatir{QStringLiteral("Toplam")}) : std::nullopt;
    if (kurucu)
        tablo.satirKurucuYenile(int(yeni.size()), kurucuIle(yeni), altSatir);
    else
        tablo.satirlariYenile(yeni, altSatir);
    QCOMPARE(sifirlama.size(), yerinde ? 0 : 1);
    QCOMPARE(degisim.isEmpty(), !yerinde);
    QCOMPARE(tablo.uzerindekiSatir(), yerinde ? 0 : -1);
    QCOMPARE(tablo.currentIndex().row(), yerinde ? 1 : -1);
    QCOMPARE(m->veriSatiriSayisi(), adet);
    QCOMPARE(m->altVar(), alt);
    QCOMPARE(m->hucre(1, 1).metinHali(), QStringLiteral("10"));
    if (yerinde) {
        // The page around moves the table under the still pointer while it settles: the next
        // paint finds the row now under it.
        const QPoint yer = tablo.pos();
        tablo.move(yer - QPoint(0, tablo.satirYuksekligi(0)));
        QTRY_VERIFY(tablo.pos() != yer);
        tablo.viewport()->repaint();
        QCOMPARE(tablo.uzerindekiSatir(), 1);
    }

    DpxTablo taze({{QStringLiteral("A")}, {QStringLiteral("B")}});
    if (kurucu)
        taze.satirKurucuAyarla(int(yeni.size()), kurucuIle(yeni), altSatir);
    else
        taze.satirlariAyarla(yeni, altSatir);
    goster(taze, 400);
    QTRY_COMPARE(tablo.toplamYukseklik(), taze.toplamYukseklik());
    QCOMPARE(tablo.satirYuksekligi(1), taze.satirYuksekligi(1));
    QVERIFY(tablo.satirYuksekligi(1) > tablo.satirYuksekligi(0));
}

// A row's own background (a selected row's tint) fills it whole, under the mouse too; rows
// without one stay clear, and it stays when the rows are set again.
void TstDpxTablo::satirZeminleri() {
    DpxTablo tablo({{QStringLiteral("A")}, {QStringLiteral("B")}});
    tablo.satirlariAyarla(
        {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}});
    const QColor renk(0xFFEFF6FF);
    tablo.satirZeminleriAyarla({QColor(), renk});
    goster(tablo, 400);
    const DpxTabloModeli *m = tablo.tabloModeli();
    const QRect birinci = tablo.visualRect(m->index(0, 1));
    const QRect ikinci = tablo.visualRect(m->index(1, 1));
    const auto renkler = [&] {
        const QImage resim = ciz(tablo);
        return std::pair{QColor(resim.pixel(birinci.right() - 3, birinci.top() + 3)).rgb(),
                         QColor(resim.pixel(ikinci.right() - 3, ikinci.top() + 3)).rgb()};
    };
    QCOMPARE(renkler(), std::pair(QColor(Qt::white).rgb(), renk.rgb()));
    fareGonder(tablo.viewport(), QEvent::MouseMove, ikinci.center());
    QCOMPARE(renkler().second, renk.rgb());
    tablo.satirlariAyarla(
        {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("3")}});
    QCOMPARE(renkler(), std::pair(QColor(Qt::white).rgb(), renk.rgb()));
}

void TstDpxTablo::hucreDugmesiVeBaglanti() {
    QStringList olanlar;
    DpxTablo tablo({{QStringLiteral("Ürün")}, {QString(), 120.0}});
    DpxParca::Dugme sil;
    sil.simge = Ikon{0xF1F8};
    sil.ipucu = QStringLiteral("Hareketi sil");
    sil.renk = QColor(0xFFDC2626);
    sil.ic = QMargins(8, 5, 8, 5);
    sil.eylem = [&olanlar] {
        olanlar << QStringLiteral("sil");
    };
    tablo.satirlariAyarla({{DpxHucre::parca(DpxParca::ad(QStringLiteral("Kalem"),
                                                         [&olanlar, &tablo] {
                                                             olanlar << QStringLiteral("ad");
                                                             // The action may replace the rows under the
                                                             // view.
                                                             tablo.satirlariAyarla(
                                                                 {{QStringLiteral("yeni")}});
                                                         })),
                            DpxHucre::parca(DpxParca::dugme(sil))}});
    goster(tablo, 400);
    QWidget *vp = tablo.viewport();
    const DpxTabloModeli *m = tablo.tabloModeli();

    // The button sits at the left of its cell, past the cell's inner space.
    const QRect dugmeHucresi = tablo.visualRect(m->index(0, 1));
    const QPoint dugmeNoktasi(dugmeHucresi.left() + 8 + 6, dugmeHucresi.center().y());
    fareGonder(vp, QEvent::MouseMove, dugmeNoktasi);
    QCOMPARE(vp->cursor().shape(), Qt::PointingHandCursor);
    tikla(vp, dugmeNoktasi);
    QCOMPARE(olanlar, QStringList{QStringLiteral("sil")});

    // Empty space of the cell: nothing, and the arrow pointer.
    const QPoint bosluk(dugmeHucresi.right() - 4, dugmeHucresi.center().y());
    fareGonder(vp, QEvent::MouseMove, bosluk);
    QVERIFY(vp->cursor().shape() != Qt::PointingHandCursor);
    tikla(vp, bosluk);
    QCOMPARE(olanlar.size(), 1);

    // A press on the button released elsewhere does nothing.
    fareGonder(vp, QEvent::MouseButtonPress, dugmeNoktasi, Qt::LeftButton);
    fareGonder(vp, QEvent::MouseButtonRelease, bosluk, Qt::LeftButton);
    QCOMPARE(olanlar.size(), 1);

    const QRect adHucresi = tablo.visualRect(m->index(0, 0));
    tikla(vp, QPoint(adHucresi.left() + 8 + 5, adHucresi.center().y()));
    QCOMPARE(olanlar, (QStringList{QStringLiteral("sil"), QStringLiteral("ad")}));
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("yeni"));
}

// A drawn piece with an action is clicked like a button and drawn in its hover look under the
// mouse; a text or a pill without an action still shows its tooltip. A struck-through text is
// no plain cell.
void TstDpxTablo::cizilenParcaVeIpuclari() {
    int tiklandi = 0;
    int uzerindeCizildi = 0;
    DpxParca cip = DpxParca::ozel(QSizeF(40, 16), [](QPainter &, const QRectF &) {});
    auto &o = std::get<DpxParca::Ozel>(cip.icerik);
    o.eylem = [&tiklandi] {
        ++tiklandi;
    };
    o.ipucu = QStringLiteral("Çip");
    o.uzerindeCiz = [&uzerindeCizildi](QPainter &, const QRectF &) {
        ++uzerindeCizildi;
    };
    DpxParca pill = DpxParca::pill({QStringLiteral("İptal"), Qt::white, Qt::red, {}});
    std::get<DpxParca::Pill>(pill.icerik).ipucu = QStringLiteral("Hesaba girmez");
    DpxYaziStili cizili;
    cizili.ustuCizili = true;
    const DpxHucre ciziliHucre = DpxHucre::metin(QStringLiteral("5,00"), cizili);
    QVERIFY(!ciziliHucre.duz());
    QVERIFY(!DpxHucre::parca(pill).etkilesimliVar());
    QVERIFY(DpxHucre::parca(pill).ipucuVar());

    DpxTablo tablo({{QStringLiteral("A"), 120.0}, {QStringLiteral("B"), 120.0}, {QStringLiteral("C")}});
    tablo.satirlariAyarla({{DpxHucre::parca(cip), DpxHucre::parca(pill), ciziliHucre}});
    goster(tablo, 500);
    QWidget *vp = tablo.viewport();
    const DpxTabloModeli *m = tablo.tabloModeli();
    const QRect cipHucresi = tablo.visualRect(m->index(0, 0));
    const QPoint cipNoktasi(cipHucresi.left() + 8 + 10, cipHucresi.center().y());
    fareGonder(vp, QEvent::MouseMove, cipNoktasi);
    QCOMPARE(vp->cursor().shape(), Qt::PointingHandCursor);
    (void)ciz(tablo);
    QVERIFY(uzerindeCizildi > 0);
    tikla(vp, cipNoktasi);
    QCOMPARE(tiklandi, 1);

    const QRect pillHucresi = tablo.visualRect(m->index(0, 1));
    const QPoint pillNoktasi(pillHucresi.left() + 8 + 6, pillHucresi.center().y());
    fareGonder(vp, QEvent::MouseMove, pillNoktasi);
    QVERIFY(vp->cursor().shape() != Qt::PointingHandCursor);
    QHelpEvent yardim(QEvent::ToolTip, pillNoktasi, vp->mapToGlobal(pillNoktasi));
    QApplication::sendEvent(vp, &yardim);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Hesaba girmez"));
    tikla(vp, pillNoktasi);
    QCOMPARE(tiklandi, 1);
}

// A text cut short in its column shows itself whole as the tooltip (an invoice number in a
// narrow column); one that fits has none.
void TstDpxTablo::kisalanMetinIpucu_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("ipucu");
    QTest::newRow("sığmayan") << "TRX2026000000012345"
                              << "TRX2026000000012345";
    QTest::newRow("sığan") << "F-12"
                           << "";
}

void TstDpxTablo::kisalanMetinIpucu() {
    QFETCH(QString, metin);
    QFETCH(QString, ipucu);
    DpxTablo tablo({{QStringLiteral("Belge No"), 90.0}, {QStringLiteral("B")}});
    tablo.satirlariAyarla({{metin, QStringLiteral("1")}});
    goster(tablo, 400);
    QWidget *vp = tablo.viewport();
    const QRect hucre = tablo.visualRect(tablo.tabloModeli()->index(0, 0));
    const QPoint nokta(hucre.left() + 20, hucre.center().y());
    QToolTip::hideText();
    QHelpEvent yardim(QEvent::ToolTip, nokta, vp->mapToGlobal(nokta));
    QApplication::sendEvent(vp, &yardim);
    if (ipucu.isEmpty())
        QVERIFY(!QToolTip::isVisible());
    else
        QTRY_COMPARE(QToolTip::text(), ipucu);
}

// A caption cut short in its column shows itself whole, as a cut cell text does.
void TstDpxTablo::kisalanBaslikIpucu_data() {
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<bool>("sabit");
    QTest::addColumn<QString>("ipucu");
    // The second line cut; never a word: a shared column keeps its caption's longest one too.
    QTest::newRow("sığmayan") << "Kapasite Kullanım Oranı" << false << "KAPASİTE KULLANIM ORANI";
    QTest::newRow("paylı sütun sözcüğü kesmez") << "Kapasite Kullanımı" << false << "";
    QTest::newRow("sığan") << "Tip" << false << "";
    QTest::newRow("iki satıra sığan") << "Ürün Çeşidi" << false << "";
    // A fixed column makes room for its caption's longest word: never "FATU…".
    QTest::newRow("sabit sütun sözcüğü kesmez") << "Fatura" << true << "";
    QTest::newRow("sabit sütun iki satıra açılır") << "Kapasite Kullanımı" << true << "";
}

void TstDpxTablo::kisalanBaslikIpucu() {
    QFETCH(QString, baslik);
    QFETCH(bool, sabit);
    QFETCH(QString, ipucu);
    // Less room than the caption's words ask for either way: a share of the 80 px the fixed
    // column leaves, or a fixed 40 (narrower than "FATURA" with the cell's inner space).
    DpxTablo tablo(sabit ? QList<DpxSutun>{{baslik, 40.0}, {QStringLiteral("B")}}
                         : QList<DpxSutun>{{baslik, std::nullopt, 1}, {QStringLiteral("B"), 312.0}});
    tablo.satirlariAyarla({{QStringLiteral("1"), QStringLiteral("2")}});
    goster(tablo, 400);
    QWidget *vp = tablo.viewport();
    const QPoint nokta(20, tablo.baslikYuksekligi() / 2);
    QToolTip::hideText();
    QHelpEvent yardim(QEvent::ToolTip, nokta, vp->mapToGlobal(nokta));
    QApplication::sendEvent(vp, &yardim);
    if (ipucu.isEmpty())
        QVERIFY(!QToolTip::isVisible());
    else
        QTRY_COMPARE(QToolTip::text(), ipucu);
    {
        QFont yazi = dpxYazi(10.88, QFont::Bold);
        yazi.setLetterSpacing(QFont::AbsoluteSpacing, 0.44);
        const QFontMetricsF olcu(yazi);
        for (const QString &kelime : QLocale(QLocale::Turkish).toUpper(baslik).split(u' '))
            QVERIFY(tablo.sutunAlanlari().first().width() >= olcu.horizontalAdvance(kelime) + 16);
    }
}

// A row's buttons stay in view while its cells scroll sideways: the actions' column (the last,
// without a caption) ends at the view's right edge whatever the scroll, and a click there reaches
// its button. A last column with a caption scrolls with the others.
void TstDpxTablo::eylemSutunuGorunurKalir() {
    QStringList olanlar;
    DpxParca::Dugme sil;
    sil.simge = Ikon{0xF1F8};
    sil.ipucu = QStringLiteral("Sil");
    sil.ic = QMargins(8, 5, 8, 5);
    sil.eylem = [&olanlar] {
        olanlar << QStringLiteral("sil");
    };
    DpxTablo tablo({{QStringLiteral("Ürün")}, {QStringLiteral("Açıklama"), 300.0}, {QString(), 60.0}}, 900);
    tablo.satirlariAyarla(
        {{QStringLiteral("Kalem"), QStringLiteral("uzun"), DpxHucre::parca(DpxParca::dugme(sil))}});
    goster(tablo, 500);
    QWidget *vp = tablo.viewport();
    const DpxTabloModeli *m = tablo.tabloModeli();
    QVERIFY(tablo.yanaKayar());
    QCOMPARE(tablo.sagdaKalanSutun(), 2);
    const int sag = vp->width() - DpxTablo::kSatirUcu;
    for (const int kayma :
         {0, tablo.horizontalScrollBar()->maximum() / 2, tablo.horizontalScrollBar()->maximum()}) {
        tablo.horizontalScrollBar()->setValue(kayma);
        const QRect hucre = tablo.visualRect(m->index(0, 2));
        QCOMPARE(hucre.left() + hucre.width(), sag);
        QCOMPARE(tablo.indexAt(QPoint(hucre.left() + 2, hucre.center().y())), m->index(0, 2));
    }
    tablo.horizontalScrollBar()->setValue(0);
    const QRect hucre = tablo.visualRect(m->index(0, 2));
    tikla(vp, QPoint(hucre.left() + 8 + 6, hucre.center().y()));
    QCOMPARE(olanlar, QStringList{QStringLiteral("sil")});
    // The description's cell under it is not reached through it.
    QVERIFY(tablo.visualRect(m->index(0, 1)).right() > hucre.left());

    DpxTablo baslikli(
        {{QStringLiteral("Ürün")}, {QStringLiteral("Açıklama"), 300.0}, {QStringLiteral("Tutar"), 60.0}},
        900);
    baslikli.satirlariAyarla({{QStringLiteral("Kalem"), QStringLiteral("uzun"), QStringLiteral("1")}});
    goster(baslikli, 500);
    QCOMPARE(baslikli.sagdaKalanSutun(), -1);
    QVERIFY(baslikli.visualRect(baslikli.tabloModeli()->index(0, 2)).left() > baslikli.viewport()->width());
}

// A caption too long for its column's line takes a second one: the header grows by a line for
// every column, and grows back when the column is wide enough again.
void TstDpxTablo::baslikIkiSatiraSarar() {
    DpxTablo tek({{QStringLiteral("Tip"), 80.0}, {QStringLiteral("B")}});
    goster(tek, 400);
    DpxTablo iki({{QStringLiteral("Ürün Çeşidi"), 80.0}, {QStringLiteral("B")}});
    goster(iki, 400);
    QVERIFY(iki.baslikYuksekligi() > tek.baslikYuksekligi());
    DpxTablo genis({{QStringLiteral("Ürün Çeşidi"), 200.0}, {QStringLiteral("B")}});
    goster(genis, 400);
    QCOMPARE(genis.baslikYuksekligi(), tek.baslikYuksekligi());
}

void TstDpxTablo::icerikKadarUzun() {
    DpxTablo tablo(dortSutun(), 1100);
    QList<DpxSatir> satirlar(30, DpxSatir{QStringLiteral("a"), QStringLiteral("b")});
    tablo.satirlariAyarla(satirlar);
    goster(tablo, 1200);
    QCOMPARE(tablo.height(), tablo.toplamYukseklik());
    QCOMPARE(tablo.toplamYukseklik(), tablo.baslikYuksekligi() + 30 * tablo.satirYuksekligi(0));
    QCOMPARE(tablo.verticalScrollBar()->maximum(), 0);
    // Scrolling sideways adds the scroll bar under the rows.
    goster(tablo, 800);
    QVERIFY(tablo.yanaKayar());
    QVERIFY(tablo.height() > tablo.toplamYukseklik());
    // A page's vertical wheel goes on to the page.
    QWheelEvent tekerlek(QPointF(10, 60), tablo.mapToGlobal(QPointF(10, 60)), {}, QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    tekerlek.setAccepted(false);
    QApplication::sendEvent(tablo.viewport(), &tekerlek);
    QVERIFY(!tekerlek.isAccepted());
}

void TstDpxTablo::kendiKaydirir() {
    DpxTablo tablo(QList<DpxSutun>{DpxSutun(QStringLiteral("A"))});
    tablo.kendiKaydirirAyarla(true);
    QList<DpxSatir> satirlar;
    for (int i = 0; i < 1000; ++i)
        satirlar << DpxSatir{QString::number(i)};
    tablo.satirlariAyarla(satirlar);
    goster(tablo, 300, 400);
    QCOMPARE(tablo.height(), 400);
    QScrollBar *dikey = tablo.verticalScrollBar();
    QCOMPARE(dikey->maximum(), tablo.toplamYukseklik() - tablo.viewport()->height());
    dikey->setValue(dikey->maximum());
    // The last row ends at the bottom of the view, the header stays on top.
    const QRect son = tablo.visualRect(tablo.tabloModeli()->index(999, 0));
    QCOMPARE(son.bottom() + 2, tablo.viewport()->height()); // its rule is the last pixel row
    QCOMPARE(tablo.indexAt(QPoint(20, 3)), QModelIndex());
    QCOMPARE(tablo.indexAt(QPoint(20, son.center().y())).row(), 999);
}

void TstDpxTablo::cokSatirliMetinSatiriUzatir() {
    DpxYaziStili ikiSatir;
    ikiSatir.enFazlaSatir = 2;
    DpxTablo tablo({{QStringLiteral("Açıklama"), 120.0}});
    const QString uzun =
        QStringLiteral("çok uzun bir açıklama metni ki sütuna tek satırda sığmaz ve kaydırılır");
    tablo.satirlariAyarla({{QStringLiteral("kısa")},
                           {DpxHucre::metin(uzun, ikiSatir)},
                           {DpxHucre::metin(QStringLiteral("kısa"), ikiSatir)}});
    goster(tablo, 300);
    const int tek = tablo.satirYuksekligi(0);
    QVERIFY(tablo.satirYuksekligi(1) > tek);
    QCOMPARE(tablo.satirYuksekligi(2), tek);
    // Two lines at most, whatever the length.
    DpxHucreCizici cizici;
    const qreal iki = cizici.yukseklik(DpxHucre::metin(uzun, ikiSatir), 120, false);
    const qreal cokUzun = cizici.yukseklik(DpxHucre::metin(uzun + uzun + uzun, ikiSatir), 120, false);
    QCOMPARE(cokUzun, iki);
}

void TstDpxTablo::yukseklikAnahtarBoyuncaKorunur() {
    DpxYaziStili ikiSatir;
    ikiSatir.enFazlaSatir = 2;
    const QString uzun =
        QStringLiteral("çok uzun bir açıklama metni ki sütuna tek satırda sığmaz ve kaydırılır");
    const QList<DpxSatir> kisa{{QStringLiteral("a")}, {QStringLiteral("b")}, {QStringLiteral("c")}};
    const QList<DpxSatir> sarili{
        {QStringLiteral("a")}, {DpxHucre::metin(uzun, ikiSatir)}, {QStringLiteral("c")}};
    DpxTablo tablo({{QStringLiteral("Açıklama"), 120.0}});
    tablo.satirlariAyarla(kisa);
    goster(tablo, 300);
    const int alcak = tablo.maximumHeight();
    QCOMPARE(alcak, tablo.toplamYukseklik());

    // One key: a taller page makes the table taller, a lower one leaves room under its rows.
    tablo.yukseklikKorumasiAyarla(QStringLiteral("süzgeç 1"));
    tablo.satirlariAyarla(sarili);
    const int yuksek = tablo.maximumHeight();
    QVERIFY(yuksek > alcak);
    tablo.satirlariAyarla(kisa);
    QCOMPARE(tablo.toplamYukseklik(), alcak);
    QCOMPARE(tablo.minimumHeight(), yuksek);
    QCOMPARE(tablo.maximumHeight(), yuksek);
    // Another width wraps the rows anew: the height kept goes.
    goster(tablo, 500);
    QCOMPARE(tablo.maximumHeight(), tablo.toplamYukseklik());
    tablo.satirlariAyarla(sarili);
    goster(tablo, 300);
    QCOMPARE(tablo.maximumHeight(), yuksek);

    // Another key, and no key, follow the rows again.
    tablo.yukseklikKorumasiAyarla(QStringLiteral("süzgeç 2"));
    tablo.satirlariAyarla(kisa);
    QCOMPARE(tablo.maximumHeight(), alcak);
    tablo.yukseklikKorumasiAyarla(QStringLiteral("süzgeç 2"));
    tablo.satirlariAyarla(sarili);
    tablo.yukseklikKorumasiAyarla(QString());
    tablo.satirlariAyarla(kisa);
    QCOMPARE(tablo.maximumHeight(), alcak);
}

void TstDpxTablo::sayfaImlecAltindaBoyunuAlir_data() {
    QTest::addColumn<bool>("kart");
    QTest::addColumn<bool>("anahtar");
    QTest::addColumn<bool>("uzar");
    // The list card's own pager, and a pager a screen puts under its table itself; with the
    // payments' height key and without one, each way.
    for (const bool kart : {true, false}) {
        QTest::addRow("%s, uzayan satırlar", kart ? "liste kartı" : "elle sayfalayıcı")
            << kart << false << true;
        QTest::addRow("%s, anahtarlı, uzayan satırlar", kart ? "liste kartı" : "elle sayfalayıcı")
            << kart << true << true;
        QTest::addRow("%s, kısalan satırlar", kart ? "liste kartı" : "elle sayfalayıcı")
            << kart << false << false;
    }
}

// A page turned by a click on the pager below: the next page's rows show at once, taller or lower,
// with the pointer still resting on the pager (a lower page keeps the key's height). Only the
// pointer's own click on a row's control holds a height (satirDugmesiImlecGidenceBoyunuAlir).
void TstDpxTablo::sayfaImlecAltindaBoyunuAlir() {
    QFETCH(bool, kart);
    QFETCH(bool, anahtar);
    QFETCH(bool, uzar);
    DpxYaziStili ikiSatir;
    ikiSatir.enFazlaSatir = 2;
    const QString uzun = QStringLiteral("çok uzun bir açıklama metni ki sütuna tek satırda sığmaz");
    const QList<DpxSatir> kisa{{QStringLiteral("a")}, {QStringLiteral("b")}, {QStringLiteral("c")}};
    const QList<DpxSatir> sarili{{DpxHucre::metin(uzun, ikiSatir)},
                                 {DpxHucre::metin(uzun, ikiSatir)},
                                 {DpxHucre::metin(uzun, ikiSatir)}};
    const QList<DpxSutun> sutun{{QStringLiteral("Açıklama"), 120.0}};

    QWidget pencere;
    pencere.resize(400, 600);
    auto *duzen = new QVBoxLayout(&pencere);
    DpxTablo *tablo = nullptr;
    QWidget *sayfalayici = nullptr;
    const DpxSayfalama::Ayar sayfa = DpxSayfalama::Ayar::hesapla(1, 9, 3, [](int) {});
    if (kart) {
        auto *k = new DpxListeKarti(sutun, 0);
        duzen->addWidget(k);
        k->ayarla({.hal = DpxListeKarti::Hal::liste, .sayfalama = sayfa});
        tablo = k->tablo();
        sayfalayici = k->sayfalama();
    } else {
        tablo = new DpxTablo(sutun);
        duzen->addWidget(tablo);
        sayfalayici = new DpxSayfalama(sayfa);
        duzen->addWidget(sayfalayici);
    }
    duzen->addStretch(1);
    if (anahtar)
        tablo->yukseklikKorumasiAyarla(QStringLiteral("süzgeç"));
    tablo->satirlariAyarla(uzar ? kisa : sarili);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    QVERIFY(sayfalayici);
    // A new page laid out as the event loop would before its frame.
    const auto yerles = [] {
        for (int i = 0; i < 4; ++i) { // the card's nested layouts, one level a pass
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    };
    const auto sayfalayiciY = [&] {
        return sayfalayici->mapToGlobal(QPoint(0, 0)).y();
    };
    yerles();
    const int once = sayfalayiciY();
    const int onceYukseklik = tablo->height();

    QCursor::setPos(sayfalayici->mapToGlobal(sayfalayici->rect().center()));
    tablo->satirlariAyarla(uzar ? sarili : kisa);
    yerles();
    QVERIFY(!tablo->yukseklikBekliyor());
    const int beklenen = uzar || !anahtar ? tablo->toplamYukseklik() : onceYukseklik;
    QCOMPARE(tablo->height(), beklenen);
    if (uzar)
        QVERIFY(sayfalayiciY() > once);
    else if (!anahtar)
        QVERIFY(sayfalayiciY() < once);
    QCursor::setPos(QPoint(0, 0));
}

void TstDpxTablo::ilkDolumImlecAltindaGorunur_data() {
    QTest::addColumn<bool>("kart");
    QTest::addColumn<bool>("anahtar");
    QTest::newRow("liste kartı") << true << false;
    QTest::newRow("liste kartı, anahtarlı") << true << true;
    QTest::newRow("yalın tablo") << false << false;
}

// A list opened while the pointer rests over the page below its header (the palette's way in):
// the empty table is as tall as its header, and the first page's rows show as soon as they come,
// without the pointer moving.
void TstDpxTablo::ilkDolumImlecAltindaGorunur() {
    QFETCH(bool, kart);
    QFETCH(bool, anahtar);
    QScrollArea sayfa;
    sayfa.setWidgetResizable(true);
    sayfa.resize(500, 400);
    auto *icerik = new QWidget;
    auto *duzen = new QVBoxLayout(icerik);
    const QList<DpxSutun> sutun{{QStringLiteral("Emir")}, {QStringLiteral("Tutar"), 120.0, 1, true}};
    DpxTablo *tablo = nullptr;
    if (kart) {
        auto *k = new DpxListeKarti(sutun, 0);
        duzen->addWidget(k);
        k->ayarla({.hal = DpxListeKarti::Hal::liste,
                   .sayfalama = DpxSayfalama::Ayar::hesapla(1, 432, 50, [](int) {})});
        tablo = k->tablo();
    } else {
        tablo = new DpxTablo(sutun);
        duzen->addWidget(tablo);
    }
    duzen->addStretch(1);
    if (anahtar)
        tablo->yukseklikKorumasiAyarla(QStringLiteral("süzgeç"));
    sayfa.setWidget(icerik);
    sayfa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sayfa));
    QCoreApplication::processEvents();
    QCOMPARE(tablo->height(), tablo->baslikYuksekligi() + 2 * tablo->frameWidth());
    // Below the header, over the page's lower half.
    QCursor::setPos(sayfa.mapToGlobal(QPoint(250, 300)));
    QList<DpxSatir> satirlar;
    for (int i = 0; i < 50; ++i)
        satirlar << DpxSatir{QStringLiteral("UE-%1").arg(i), QStringLiteral("%1,00").arg(i)};
    tablo->satirlariAyarla(satirlar);
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    QVERIFY(!tablo->yukseklikBekliyor());
    QCOMPARE(tablo->height(), tablo->toplamYukseklik() + 2 * tablo->frameWidth());
    QVERIFY(tablo->viewport()->height() > tablo->baslikYuksekligi() + tablo->satirYuksekligi(0));
    QCursor::setPos(QPoint(0, 0));
}

// A row's own button that removes its row: the table keeps its height while the pointer stays
// over it, so the pager below and the rows under the pointer stay where they are; once the
// pointer has left the table, it takes the rows' height. A change that came while the pointer
// only rested there (no click on the table) goes at once.
void TstDpxTablo::satirDugmesiImlecGidenceBoyunuAlir() {
    QWidget pencere;
    pencere.resize(400, 600);
    auto *duzen = new QVBoxLayout(&pencere);
    auto *tablo = new DpxTablo({{QStringLiteral("Ürün")}, {QString(), 120.0}});
    duzen->addWidget(tablo);
    auto *sayfalayici = new DpxSayfalama(DpxSayfalama::Ayar::hesapla(1, 9, 3, [](int) {}));
    duzen->addWidget(sayfalayici);
    duzen->addStretch(1);
    QList<QString> adlar{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    std::function<void()> doldur;
    doldur = [&] {
        QList<DpxSatir> satirlar;
        for (int i = 0; i < adlar.size(); ++i) {
            DpxParca::Dugme sil;
            sil.simge = Ikon{0xF1F8};
            sil.ipucu = QStringLiteral("Sil");
            sil.ic = QMargins(8, 5, 8, 5);
            sil.eylem = [&, i] {
                // As a row write does: the rows come again when the answer comes.
                adlar.removeAt(i);
                QTimer::singleShot(0, tablo, doldur);
            };
            satirlar << DpxSatir{DpxHucre(adlar[i]), DpxHucre::parca(DpxParca::dugme(sil))};
        }
        tablo->satirlariAyarla(satirlar);
    };
    doldur();
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    const auto yerles = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    };
    yerles();
    const int once = tablo->height();
    const int sayfalayiciY = sayfalayici->y();

    const QRect hucre = tablo->visualRect(tablo->tabloModeli()->index(1, 1));
    const QPoint dugme(hucre.left() + 8 + 6, hucre.center().y());
    QCursor::setPos(tablo->viewport()->mapToGlobal(dugme));
    fareGonder(tablo->viewport(), QEvent::MouseMove, dugme);
    tikla(tablo->viewport(), dugme);
    QTRY_COMPARE(tablo->tabloModeli()->rowCount(), 3);
    yerles();
    QVERIFY(tablo->yukseklikBekliyor());
    QCOMPARE(tablo->height(), once);
    QCOMPARE(sayfalayici->y(), sayfalayiciY);

    // Gone to the pager: the table is as tall as its three rows.
    QCursor::setPos(sayfalayici->mapToGlobal(sayfalayici->rect().center()));
    QTRY_VERIFY(!tablo->yukseklikBekliyor());
    yerles();
    QCOMPARE(tablo->height(), tablo->toplamYukseklik() + 2 * tablo->frameWidth());
    QVERIFY(sayfalayici->y() < sayfalayiciY);

    // Back over the rows without a click: a reload goes at once.
    QCursor::setPos(tablo->viewport()->mapToGlobal(dugme));
    adlar.removeLast();
    doldur();
    yerles();
    QVERIFY(!tablo->yukseklikBekliyor());
    QCOMPARE(tablo->height(), tablo->toplamYukseklik() + 2 * tablo->frameWidth());
    QCursor::setPos(QPoint(0, 0));
}

void TstDpxTablo::sagaYasliHucre() {
    DpxHucreCizici cizici;
    const QRectF hucre(0, 0, 200, 36);
    const auto sol = cizici.yerlestir(DpxHucre(QStringLiteral("12,50")), hucre, false, false);
    const auto sag = cizici.yerlestir(DpxHucre(QStringLiteral("12,50")), hucre, true, false);
    QCOMPARE(sol[0].alan.left(), 8.0);
    QCOMPARE(sag[0].alan.right(), 192.0);
    // Vertically centred.
    QCOMPARE(sol[0].alan.center().y(), 18.0);
    // A line of a pill and a text is aligned as one.
    const DpxHucre karma = DpxHucre::satirlar({{DpxParca::pill(DpxPill::hareketTipi(QStringLiteral("giris"))),
                                                DpxParca::metin(QStringLiteral("x"))}});
    const auto k = cizici.yerlestir(karma, hucre, true, false);
    QCOMPARE(k.size(), 2);
    QCOMPARE(k[1].alan.right(), 192.0);
    QCOMPARE(k[1].alan.left() - k[0].alan.right(), DpxHucreCizici::kParcaArasi);
}

void TstDpxTablo::duzHucreAyrimi() {
    // The table's own look stays the cheap plain form; anything styled does not.
    QVERIFY(DpxHucre::metin(QStringLiteral("a")).duz());
    DpxYaziStili kalin;
    kalin.agirlik = QFont::Bold;
    QVERIFY(!DpxHucre::metin(QStringLiteral("a"), kalin).duz());
    QCOMPARE(DpxHucre::metin(QStringLiteral("a"), kalin).metinHali(), QStringLiteral("a"));
    QVERIFY(DpxHucre().bos());
    QVERIFY(DpxHucre::satirlar({}).bos());
}

void TstDpxTablo::uzunTabloArkaPlandaOlcer() {
    // Every third row has a second line: the estimate from the first rows is off for many rows,
    // so the measuring has to correct it.
    const int n = DpxTablo::kHemenOlculen * 3;
    DpxYaziStili gri;
    gri.renk = QColor(0xFF94A3B8);
    QList<DpxSatir> satirlar;
    for (int i = 0; i < n; ++i) {
        if (i % 3 == 0 && i >= 300)
            satirlar << DpxSatir{DpxHucre::satirlar(
                {{DpxParca::metin(QString::number(i))}, {DpxParca::metin(QStringLiteral("alt"), gri)}})};
        else
            satirlar << DpxSatir{QString::number(i)};
    }
    DpxTablo tablo(QList<DpxSutun>{DpxSutun(QStringLiteral("A"))});
    tablo.kendiKaydirirAyarla(true);
    goster(tablo, 300, 400);
    tablo.satirlariAyarla(satirlar);
    QVERIFY(tablo.olcumSuruyor());
    // Rows in view are measured at once.
    const int tek = tablo.satirYuksekligi(0);
    QVERIFY(tek > 0);

    // Jump into the unmeasured part: the rows there are measured before they are shown, and the
    // row at the top stays put while the rest are measured.
    QScrollBar *dikey = tablo.verticalScrollBar();
    dikey->setValue(dikey->maximum() / 2);
    const QModelIndex ustteki = tablo.indexAt(QPoint(10, tablo.baslikYuksekligi() + 1));
    QVERIFY(ustteki.isValid());
    const int ustY = tablo.visualRect(ustteki).top();
    const int ciftSatirli = tablo.satirYuksekligi(ustteki.row() - ustteki.row() % 3);
    QVERIFY(ciftSatirli > tek);

    QTRY_VERIFY_WITH_TIMEOUT(!tablo.olcumSuruyor(), 10000);
    QCOMPARE(tablo.visualRect(ustteki).top(), ustY);
    // The same heights as a table measured all at once.
    DpxHucreCizici cizici;
    int beklenen = tablo.baslikYuksekligi();
    for (int i = 0; i < n; ++i)
        beklenen += static_cast<int>(std::ceil(std::max<qreal>(
                        18, cizici.yukseklik(satirlar[i][0], tablo.sutunAlanlari()[0].width(), false)))) +
                    1;
    QCOMPARE(tablo.toplamYukseklik(), beklenen);
    QCOMPARE(dikey->maximum(), beklenen - tablo.viewport()->height());
}

void TstDpxTablo::kurulanAzSatirKendiKaydirinca() {
    // Fewer rows than are measured at once: a table that scrolls itself still makes only a sample
    // and those in view; one as tall as its rows, a window of its own with nothing that cuts it,
    // shows them all and so makes them all, its height their sum.
    const int n = 1500;
    for (const bool kaydirir : {true, false}) {
        QSet<int> yapilan;
        const DpxSatirKurucu kurucu = [&](int i) {
            yapilan.insert(i);
            return DpxSatir{QString::number(i), QStringLiteral("b%1").arg(i)};
        };
        DpxTablo tablo(QList<DpxSutun>{DpxSutun(QStringLiteral("A")), DpxSutun(QStringLiteral("B"))});
        tablo.kendiKaydirirAyarla(kaydirir);
        goster(tablo, 300, 400);
        tablo.satirKurucuAyarla(n, kurucu);
        ciz(tablo);
        QCOMPARE(tablo.tabloModeli()->index(0, 1).data().toString(), QStringLiteral("b0"));
        if (kaydirir) {
            QVERIFY2(yapilan.size() < 400, qPrintable(QString::number(yapilan.size())));
        } else {
            QCOMPARE(yapilan.size(), n);
            QCOMPARE(tablo.toplamYukseklik(), tablo.baslikYuksekligi() + n * tablo.satirYuksekligi(0));
        }
    }
}

void TstDpxTablo::sayfaninKaydirdigiKurulanSatirlar_data() {
    QTest::addColumn<QString>("nasil");
    QTest::newRow("sayfa kayar") << QStringLiteral("kaydir");
    QTest::newRow("pencere uzar") << QStringLiteral("uzat");
    QTest::newRow("üstteki kalkar") << QStringLiteral("kaldir");
}

void TstDpxTablo::sayfaninKaydirdigiKurulanSatirlar() {
    // A page scrolls a list of 5,000 (every other row past the 300th has a second line, so the
    // estimate is off there): only the rows from the top to a screen below what the page shows
    // are made; what brings more into view (the page scrolled, the window made taller, a part
    // above the table taken away) has them made and measured as the layouts settle, and what is
    // on view does not move after.
    QFETCH(QString, nasil);
    const int n = 5000;
    QSet<int> yapilan;
    DpxYaziStili gri;
    gri.renk = QColor(0xFF94A3B8);
    const DpxSatirKurucu kurucu = [&](int i) {
        yapilan.insert(i);
        if (i >= 300 && i % 2 == 0)
            return DpxSatir{DpxHucre::satirlar(
                {{DpxParca::metin(QString::number(i))}, {DpxParca::metin(QStringLiteral("alt"), gri)}})};
        return DpxSatir{QString::number(i)};
    };
    QScrollArea alan;
    alan.setWidgetResizable(true);
    auto *sayfa = new QWidget;
    auto *dizi = new QVBoxLayout(sayfa);
    auto *ustteki = new QWidget(sayfa);
    ustteki->setFixedHeight(nasil == QLatin1String("kaldir") ? 3000 : 100);
    dizi->addWidget(ustteki);
    auto *tablo = new DpxTablo(QList<DpxSutun>{DpxSutun(QStringLiteral("A"))}, 0, sayfa);
    dizi->addWidget(tablo);
    alan.setWidget(sayfa);
    alan.resize(400, 500);
    alan.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alan));
    tablo->satirKurucuAyarla(n, kurucu);
    QCoreApplication::processEvents();
    ciz(alan);
    const int tek = tablo->satirYuksekligi(0);
    QVERIFY2(yapilan.size() < 400, qPrintable(QString::number(yapilan.size())));
    QCOMPARE(tablo->toplamYukseklik(), tablo->baslikYuksekligi() + n * tek);

    // The rows the page shows: each made, and every row above them too.
    const auto gorunenSon = [&] {
        const int y =
            tablo->viewport()->mapFrom(alan.viewport(), QPoint(0, alan.viewport()->height() - 1)).y();
        const QModelIndex i = tablo->indexAt(QPoint(20, y));
        return i.isValid() ? i.row() : -1;
    };
    // The page scrolled to show the rows up to about the 280th, all of one line.
    QScrollBar *dikey = alan.verticalScrollBar();
    QTRY_VERIFY(dikey->maximum() > 1000 * tek);
    dikey->setValue(tablo->y() + tablo->baslikYuksekligi() + 280 * tek - alan.viewport()->height());
    ciz(alan);
    const int once = gorunenSon();
    QVERIFY2(once > 250 && once < 300, qPrintable(QString::number(once)));
    if (nasil == QLatin1String("kaydir"))
        dikey->setValue(dikey->value() + 600 * tek);
    else if (nasil == QLatin1String("uzat"))
        alan.resize(400, 1900);
    else
        ustteki->hide();
    // The layouts around it settle (a window's resize may come a turn later).
    const auto yerles = [] {
        for (int i = 0; i < 8; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };
    yerles();
    QTRY_VERIFY(gorunenSon() > std::max(once, 300));
    yerles();
    const int son = gorunenSon();
    // Each measured as a table that measured them all would: a row of two lines is taller.
    for (int r = 0; r <= son; ++r)
        QVERIFY2((tablo->satirYuksekligi(r) > tek) == (r >= 300 && r % 2 == 0),
                 qPrintable(QString::number(r)));
    QVERIFY2(yapilan.size() < n / 2, qPrintable(QString::number(yapilan.size())));

    // The layout around it settles and paints: the row at the view's bottom stays where it was.
    const QModelIndex sondaki = tablo->tabloModeli()->index(son, 0);
    const QPoint yer = tablo->visualRect(sondaki).topLeft() + tablo->viewport()->mapTo(&alan, QPoint());
    QTest::qWait(20);
    ciz(alan);
    QCOMPARE(tablo->visualRect(sondaki).topLeft() + tablo->viewport()->mapTo(&alan, QPoint()), yer);
    QCOMPARE(gorunenSon(), son);
    QCOMPARE(sondaki.data().toString().section(u' ', 0, 0), QString::number(son));
}

void TstDpxTablo::tekBoyluSatirlarCizildikceYapilir() {
    // Rows of one height in a table as tall as all of them, on a page that scrolls it: the first
    // row alone is made to measure them, then only those the page shows when it is drawn; the
    // footer keeps its own height.
    const int n = 1500;
    QSet<int> yapilan;
    const DpxSatirKurucu kurucu = [&](int i) {
        yapilan.insert(i);
        return DpxSatir{DpxHucre::metin(QString::number(i), {.agirlik = QFont::Bold}),
                        QStringLiteral("b%1").arg(i)};
    };
    QScrollArea sayfa;
    sayfa.setWidgetResizable(true);
    auto *tablo = new DpxTablo(QList<DpxSutun>{DpxSutun(QStringLiteral("A")), DpxSutun(QStringLiteral("B"))});
    tablo->tekBoyAyarla(true);
    sayfa.setWidget(tablo);
    sayfa.resize(320, 400);
    sayfa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sayfa));
    const DpxSatir alt{DpxHucre::satirlar(
        {{DpxParca::metin(QStringLiteral("toplam"))}, {DpxParca::metin(QStringLiteral("iki satır"))}})};
    tablo->satirKurucuAyarla(n, kurucu, alt);
    QCOMPARE(yapilan, QSet<int>{0});
    const int tek = tablo->satirYuksekligi(0);
    QCOMPARE(tablo->satirYuksekligi(n - 1), tek);
    QVERIFY(tablo->satirYuksekligi(n) > tek);
    QCOMPARE(tablo->toplamYukseklik(), tablo->baslikYuksekligi() + n * tek + tablo->satirYuksekligi(n));
    QCOMPARE(tablo->height(), tablo->toplamYukseklik());

    // Drawn at the top and deep down the page: the rows on show, each its own record.
    sayfa.grab();
    QVERIFY2(yapilan.size() < 40, qPrintable(QString::number(yapilan.size())));
    sayfa.verticalScrollBar()->setValue(tablo->baslikYuksekligi() + 1000 * tek);
    sayfa.grab();
    QVERIFY(yapilan.contains(1000) && !yapilan.contains(500));
    QVERIFY2(yapilan.size() < 80, qPrintable(QString::number(yapilan.size())));
    QCOMPARE(tablo->indexAt(tablo->viewport()->mapFrom(&sayfa, QPoint(10, 5))).row(), 1000);
    QCOMPARE(tablo->tabloModeli()->index(1000, 1).data().toString(), QStringLiteral("b1000"));
}

void TstDpxTablo::kurulanSatirlarGosterildikceYapilir() {
    // A hundred thousand records: only the rows shown (and a screen around them) are made and
    // measured, the rest count at the first rows' height until they come into view.
    const int n = 100000;
    QSet<int> yapilan;
    int cagri = 0;
    DpxYaziStili gri;
    gri.renk = QColor(0xFF94A3B8);
    const DpxSatirKurucu kurucu = [&](int i) {
        ++cagri;
        yapilan.insert(i);
        if (i >= 50000 && i % 2 == 0)
            return DpxSatir{DpxHucre::satirlar({{DpxParca::metin(QString::number(i))},
                                                {DpxParca::metin(QStringLiteral("alt"), gri)}}),
                            QStringLiteral("b%1").arg(i)};
        return DpxSatir{QString::number(i), QStringLiteral("b%1").arg(i)};
    };
    DpxTablo tablo(QList<DpxSutun>{DpxSutun(QStringLiteral("A")), DpxSutun(QStringLiteral("B"))});
    tablo.kendiKaydirirAyarla(true);
    goster(tablo, 300, 400);
    tablo.satirKurucuAyarla(n, kurucu);
    QVERIFY(!tablo.olcumSuruyor());
    QCOMPARE(tablo.tabloModeli()->rowCount(), n);
    ciz(tablo);
    QVERIFY2(yapilan.size() < 600, qPrintable(QString::number(yapilan.size())));
    const int tek = tablo.satirYuksekligi(0);
    QCOMPARE(tablo.toplamYukseklik(), tablo.baslikYuksekligi() + n * tek);

    // Deep into the list: the rows there are made and measured as they come into view, the row
    // at the top stays in place, and the cells are those of that record.
    QScrollBar *dikey = tablo.verticalScrollBar();
    dikey->setValue(dikey->maximum() * 3 / 4);
    ciz(tablo);
    const QModelIndex ustteki = tablo.indexAt(QPoint(10, tablo.baslikYuksekligi() + 1));
    QVERIFY(ustteki.row() > 50000);
    const int cift = ustteki.row() - ustteki.row() % 2;
    QVERIFY(tablo.satirYuksekligi(cift) > tek);
    QCOMPARE(tablo.tabloModeli()->index(cift, 1).data().toString(), QStringLiteral("b%1").arg(cift));
    QVERIFY(tablo.toplamYukseklik() > tablo.baslikYuksekligi() + n * tek);
    QVERIFY2(yapilan.size() < 1200, qPrintable(QString::number(yapilan.size())));

    // Back to the top, then a row far from both: each shows its own record.
    dikey->setValue(0);
    ciz(tablo);
    QCOMPARE(tablo.tabloModeli()->index(3, 0).data().toString(), QStringLiteral("3"));
    cagri = 0;
    QCOMPARE(tablo.tabloModeli()->index(3 + DpxTabloModeli::kSaklananSatir, 1).data().toString(),
             QStringLiteral("b%1").arg(3 + DpxTabloModeli::kSaklananSatir));
    QCOMPARE(cagri, 1);
    QCOMPARE(tablo.tabloModeli()->index(3, 0).data().toString(), QStringLiteral("3"));
}

void TstDpxTablo::onbellekliMetinYazicininCizdigi_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QRectF>("alan");
    QTest::addColumn<int>("hizalama");
    QTest::addColumn<bool>("cizili");
    const int solOrta = Qt::AlignLeft | Qt::AlignVCenter;
    // Fractional tops and lefts: the line's place is rounded as the painter rounds it.
    QTest::newRow("sol, kesirli üst")
        << QStringLiteral("Yılmaz Otelcilik") << QRectF(8, 9.64, 150, 17.28) << solOrta << false;
    QTest::newRow("sol, çeyrek üst") << QStringLiteral("Koç Kafe") << QRectF(5.3, 5.25, 90, 17.28) << solOrta
                                     << false;
    QTest::newRow("sağ") << QStringLiteral("13.500 ₺") << QRectF(4, 6.5, 120, 21)
                         << int(Qt::AlignRight | Qt::AlignVCenter) << false;
    QTest::newRow("ortada") << QStringLiteral("İade") << QRectF(3.7, 2.4, 60, 13) << int(Qt::AlignCenter)
                            << false;
    QTest::newRow("yukarıda") << QStringLiteral("Şube") << QRectF(2, 3.5, 60, 30)
                              << int(Qt::AlignLeft | Qt::AlignTop) << false;
    // Taller than its place: the painter clips it to the rectangle.
    QTest::newRow("yerinden taşan") << QStringLiteral("Ğğ Çç") << QRectF(6, 6.4, 40, 9.3) << solOrta << false;
    QTest::newRow("satır sonlu") << QStringLiteral("iki\nsatır") << QRectF(4, 2, 80, 36) << solOrta << false;
    QTest::newRow("üstü çizili") << QStringLiteral("7.500 ₺") << QRectF(4, 4.5, 80, 17.28) << solOrta << true;
    // The header's captions: letter-spaced, the last letter's spacing left out of the alignment.
    QTest::newRow("harf aralıklı, sağda") << QStringLiteral("TUTAR") << QRectF(5.3, 5, 80, 20)
                                          << int(Qt::AlignRight | Qt::AlignVCenter) << false;
    QTest::newRow("harf aralıklı, ortada")
        << QStringLiteral("DÖNEM") << QRectF(5.3, 5, 81, 20) << int(Qt::AlignCenter) << false;
}

// A text drawn from the cache has the pixels of QPainter::drawText, first from the shaping and
// again from what was kept.
void TstDpxTablo::onbellekliMetinYazicininCizdigi() {
    QFETCH(QString, metin);
    QFETCH(QRectF, alan);
    QFETCH(int, hizalama);
    QFETCH(bool, cizili);
    QFont yazi = dpxYazi(12.8, QFont::Bold);
    yazi.setStrikeOut(cizili);
    if (QByteArray(QTest::currentDataTag()).startsWith("harf")) {
        yazi = dpxYazi(10.88, QFont::Bold);
        yazi.setLetterSpacing(QFont::AbsoluteSpacing, 0.44);
    }
    const auto bos = [] {
        QImage r(120, 40, QImage::Format_ARGB32_Premultiplied);
        r.fill(Qt::white);
        return r;
    };
    QImage beklenen = bos();
    {
        QPainter ressam(&beklenen);
        ressam.setFont(yazi);
        ressam.setPen(QColor(40, 50, 60));
        ressam.drawText(alan, hizalama, metin);
    }
    DpxMetinOnbellegi onbellek(yazi);
    for (int tur = 0; tur < 2; ++tur) {
        QImage resim = bos();
        QPainter ressam(&resim);
        ressam.setPen(QColor(40, 50, 60));
        onbellek.ciz(ressam, alan, Qt::Alignment(hizalama), metin);
        ressam.end();
        QCOMPARE(resim, beklenen);
    }
    const QFontMetricsF olcu(yazi);
    QCOMPARE(onbellek.genislik(metin), olcu.horizontalAdvance(metin));
    for (const qreal g : {1000.0, olcu.horizontalAdvance(metin), 30.5, 12.0})
        QCOMPARE(onbellek.kisalt(metin, g), olcu.elidedText(metin, Qt::ElideRight, g));
}

void TstDpxTablo::onbellekSinirli() {
    DpxMetinOnbellegi onbellek(dpxYazi(12.8));
    QImage resim(200, 30, QImage::Format_ARGB32_Premultiplied);
    QPainter ressam(&resim);
    const QFontMetricsF olcu(onbellek.yazi());
    for (int i = 0; i < DpxMetinOnbellegi::kEnFazla + 50; ++i) {
        const QString metin = QStringLiteral("Müşteri %1").arg(i);
        onbellek.ciz(ressam, QRectF(0, 0, 200, 30), Qt::AlignLeft | Qt::AlignVCenter, metin);
        onbellek.kisalt(metin, 40);
        QVERIFY(onbellek.adet() <= 2 * DpxMetinOnbellegi::kEnFazla);
    }
    // Full, it holds its bound rather than starting over, and still answers right.
    QCOMPARE(onbellek.adet(), 2 * DpxMetinOnbellegi::kEnFazla);
    const QString son = QStringLiteral("Müşteri %1").arg(DpxMetinOnbellegi::kEnFazla + 49);
    QCOMPARE(onbellek.genislik(son), olcu.horizontalAdvance(son));
    QCOMPARE(onbellek.kisalt(son, 40), olcu.elidedText(son, Qt::ElideRight, 40));
}

// A list paged through: each page's texts are a round of their own. The cache holds the page
// shown and the two before it, never the pages before those; what every page shows stays, and a
// page back finds its texts still there.
void TstDpxTablo::onbellekTurBitinceGosterileniTutar() {
    DpxMetinOnbellegi onbellek(dpxYazi(12.8));
    QImage resim(200, 30, QImage::Format_ARGB32_Premultiplied);
    QPainter ressam(&resim);
    const QFontMetricsF olcu(onbellek.yazi());
    constexpr int kSayfa = 30;
    const QString ortak = QStringLiteral("Onaylandı");
    const auto metin = [](int sayfa, int satir) {
        return QStringLiteral("Müşteri %1").arg(sayfa * kSayfa + satir);
    };
    // The page's texts drawn, its first one shortened too, and the text that every page shows.
    const auto goster = [&](int sayfa) {
        for (int i = 0; i < kSayfa; ++i)
            onbellek.ciz(ressam, QRectF(0, 0, 200, 30), Qt::AlignLeft | Qt::AlignVCenter, metin(sayfa, i));
        onbellek.kisalt(metin(sayfa, 0), 40);
        onbellek.ciz(ressam, QRectF(0, 0, 200, 30), Qt::AlignLeft | Qt::AlignVCenter, ortak);
        onbellek.kusakBitir();
    };
    goster(0);
    goster(1);
    QCOMPARE(onbellek.adet(), 2 * kSayfa + 3);
    for (int sayfa = 2; sayfa < 3 * DpxMetinOnbellegi::kEnFazla / kSayfa; ++sayfa) {
        goster(sayfa);
        QCOMPARE(onbellek.adet(), 2 * kSayfa + 3);
        // A page back and forth again: its texts were still there, and no more is held.
        goster(sayfa - 1);
        goster(sayfa);
        QCOMPARE(onbellek.adet(), 2 * kSayfa + 3);
    }
    // A text that went is measured and shortened anew, as right as the first time.
    QCOMPARE(onbellek.genislik(metin(0, 0)), olcu.horizontalAdvance(metin(0, 0)));
    QCOMPARE(onbellek.kisalt(metin(0, 0), 40), olcu.elidedText(metin(0, 0), Qt::ElideRight, 40));
}

void TstDpxTablo::degisenHucreYeniMetniCizer_data() {
    QTest::addColumn<DpxHucre>("once");
    QTest::addColumn<DpxHucre>("sonra");
    QTest::addColumn<int>("onceGenislik");
    QTest::addColumn<int>("sonraGenislik");
    const QString uzun = QStringLiteral("Aylık Hizmet Bedeli ve Reklam Bütçesi Ödemesi");
    QTest::newRow("metin değişti") << DpxHucre(QStringLiteral("Koç Kafe"))
                                   << DpxHucre(QStringLiteral("Koç Kafesi")) << 420 << 420;
    QTest::newRow("zengin metin değişti")
        << DpxHucre::metin(QStringLiteral("Bekliyor"), {.agirlik = QFont::Bold})
        << DpxHucre::metin(QStringLiteral("Gecikti"), {.agirlik = QFont::Bold}) << 420 << 420;
    // The same text shortened to another width.
    QTest::newRow("sütun daraldı") << DpxHucre(uzun) << DpxHucre(uzun) << 900 << 300;
    QTest::newRow("sütun genişledi") << DpxHucre(uzun) << DpxHucre(uzun) << 300 << 900;
    QTest::newRow("yazı kalınlaştı") << DpxHucre::metin(QStringLiteral("13.500 ₺"))
                                     << DpxHucre::metin(QStringLiteral("13.500 ₺"), {.agirlik = QFont::Bold})
                                     << 420 << 420;
    QTest::newRow("yazı büyüdü") << DpxHucre::metin(QStringLiteral("12/2026"))
                                 << DpxHucre::metin(QStringLiteral("12/2026"), {.boyut = 15}) << 420 << 420;
    QTest::newRow("çizili oldu") << DpxHucre::metin(QStringLiteral("7.500 ₺"))
                                 << DpxHucre::metin(QStringLiteral("7.500 ₺"), {.ustuCizili = true}) << 420
                                 << 420;
    QTest::newRow("pill değişti") << DpxHucre::pill({QStringLiteral("Bekliyor"), Qt::yellow, Qt::darkYellow})
                                  << DpxHucre::pill(
                                         {QStringLiteral("Tahsil edildi"), Qt::green, Qt::darkGreen})
                                  << 420 << 420;
}

// A table that drew a cell and then draws it changed shows what a table that never drew it shows.
void TstDpxTablo::degisenHucreYeniMetniCizer() {
    QFETCH(DpxHucre, once);
    QFETCH(DpxHucre, sonra);
    QFETCH(int, onceGenislik);
    QFETCH(int, sonraGenislik);
    const QList<DpxSutun> sutunlar{{QStringLiteral("Kalem"), std::nullopt, 1, false},
                                   {QStringLiteral("Tutar"), 96.0, 1, true}};
    DpxTablo tablo(sutunlar);
    tablo.satirlariAyarla({{once, once}});
    goster(tablo, onceGenislik, 120);
    const QImage ilk = ciz(tablo);
    tablo.satirlariAyarla({{sonra, sonra}});
    goster(tablo, sonraGenislik, 120);
    QTRY_COMPARE(tablo.width(), sonraGenislik);

    DpxTablo taze(sutunlar);
    taze.satirlariAyarla({{sonra, sonra}});
    goster(taze, sonraGenislik, 120);
    QTRY_COMPARE(taze.width(), sonraGenislik);
    const QImage beklenen = ciz(taze);
    QCOMPARE(ciz(tablo), beklenen);
    QVERIFY(beklenen != ilk);
}

} // namespace tst_dpx_tablo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dpx_tablo::TstDpxTablo)
#include "tst_dpx_tablo.moc"
