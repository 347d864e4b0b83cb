/*
 * Checks the kit's display widgets by comparing what they compute and paint with fixed
 * expectations. Tables of literal values pin down the colours, labels and icons; layout tests give
 * widgets chosen widths and compare heights and positions; pixel tests render a widget to an image
 * with ciz and sample single points. Widgets whose behaviour depends on being visible are shown
 * first, while the others are only built and resized. The tests share nothing but the application
 * itself, whose style sheet one of them sets and clears again.
 */
#include "app/core/tema.h"
#include "app/kit/dpx_bar.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_kisalan_etiket.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kose_rozeti.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_menu_ogesi.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_renk.h"
#include "app/kit/dpx_sarmali_etiket.h"
#include "app/kit/dpx_yuvarlak_kutu.h"
#include "app/kit/iki_satir_etiket.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidgetAction>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace tarvix;

namespace tst_dpx_gosterim {

namespace {

// Paints a widget without putting it on screen. The image takes the widget's current size, so the
// caller resizes first. Polishing beforehand applies style and font, and pixels the widget leaves
// alone keep alpha 0.
QImage ciz(QWidget &w) {
    w.ensurePolished();
    QImage resim(w.size(), QImage::Format_ARGB32);
    resim.fill(Qt::transparent);
    w.render(&resim);
    return resim;
}

} // namespace

class TstDpxGosterim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void renkTonlari_data();
    void renkTonlari();
    void pillRenkleri_data();
    void pillRenkleri();
    void hareketTipi_data();
    void hareketTipi();
    void pillGenisligiIcerikKadar();
    void barDolulugu_data();
    void barDolulugu();
    void barRengi_data();
    void barRengi();
    void kpiBasligiBuyukHarf();
    void kpiUzunDegerKuculur();
    void kpiDarBaslikSimgesiz();
    void kpiDokunma();
    void sarmaliEtiketQLabelGibiOlcer_data();
    void sarmaliEtiketQLabelGibiOlcer();
    void sarmaliEtiketMetinDegisince();
    void kesilenEtiket_data();
    void kesilenEtiket();
    void yuvarlakKutuAyniPikseller_data();
    void yuvarlakKutuAyniPikseller();
    void kartBaslikliVeBasliksiz();
    void kartSarilanIcerikKadar_data();
    void kartSarilanIcerikKadar();
    void bosBlok();
    void baslikliBosSigar_data();
    void baslikliBosSigar();
    void menuOgesiRengi_data();
    void menuOgesiRengi();
    void koseRozeti();
    void kareUstundekiRozet_data();
    void kareUstundekiRozet();
    void donenHalka();
};

// Each tone pairs a pale colour (acik) with a strong one (koyu), and its text form carries the
// class name as a prefix.
void TstDpxGosterim::renkTonlari_data() {
    QTest::addColumn<int>("ton");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QRgb>("acik");
    QTest::addColumn<QRgb>("koyu");
    QTest::newRow("mavi") << int(DpxRenk::mavi) << "DpxRenk.mavi" << QRgb(0xFFEFF6FF) << QRgb(0xFF2563EB);
    QTest::newRow("amber") << int(DpxRenk::amber) << "DpxRenk.amber" << QRgb(0xFFFFF7ED) << QRgb(0xFFD97706);
    QTest::newRow("kirmizi") << int(DpxRenk::kirmizi) << "DpxRenk.kirmizi" << QRgb(0xFFFEF2F2)
                             << QRgb(0xFFDC2626);
    QTest::newRow("yesil") << int(DpxRenk::yesil) << "DpxRenk.yesil" << QRgb(0xFFF0FDF4) << QRgb(0xFF15803D);
    QTest::newRow("mor") << int(DpxRenk::mor) << "DpxRenk.mor" << QRgb(0xFFF5F3FF) << QRgb(0xFF6D28D9);
    QTest::newRow("camgobegi") << int(DpxRenk::camgobegi) << "DpxRenk.camgobegi" << QRgb(0xFFF0FDFA)
                               << QRgb(0xFF0F766E);
    QTest::newRow("gri") << int(DpxRenk::gri) << "DpxRenk.gri" << QRgb(0xFFF8FAFC) << QRgb(0xFF64748B);
}

void TstDpxGosterim::renkTonlari() {
    QFETCH(int, ton);
    QFETCH(QString, ad);
    QFETCH(QRgb, acik);
    QFETCH(QRgb, koyu);
    // The row carries the tone as an int, so it is cast back to the enum here. The same number
    // then serves as the index into degerler below.
    const DpxRenk r(static_cast<DpxRenk::Ton>(ton));
    QCOMPARE(r.toString(), ad);
    QCOMPARE(r.acik().rgba(), acik);
    QCOMPARE(r.koyu().rgba(), koyu);
    // The declared order is part of the contract (screens iterate the tones).
    QCOMPARE(int(DpxRenk::degerler[ton]), ton);
}

void TstDpxGosterim::pillRenkleri_data() {
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<QRgb>("arka");
    QTest::addColumn<QRgb>("yazi");
    QTest::newRow("giris") << "giris" << QRgb(0xFFF0FDF4) << QRgb(0xFF15803D);
    QTest::newRow("cikis") << "cikis" << QRgb(0xFFFEF2F2) << QRgb(0xFFDC2626);
    QTest::newRow("transfer") << "transfer" << QRgb(0xFFEFF6FF) << QRgb(0xFF1D4ED8);
    QTest::newRow("sayim") << "sayim" << QRgb(0xFFF5F3FF) << QRgb(0xFF6D28D9);
    QTest::newRow("fire") << "fire" << QRgb(0xFFFFF7ED) << QRgb(0xFFC2410C);
    QTest::newRow("iade") << "iade" << QRgb(0xFFF0FDFA) << QRgb(0xFF0F766E);
    QTest::newRow("muted") << "muted" << QRgb(0xFFF8FAFC) << QRgb(0xFF94A3B8);
    // An empty key, an unlisted one and one with a capital letter all get the colours of "muted".
    // Keys are matched exactly, case included.
    QTest::newRow("boş") << "" << QRgb(0xFFF8FAFC) << QRgb(0xFF94A3B8);
    QTest::newRow("listede yok") << "rezerve" << QRgb(0xFFF8FAFC) << QRgb(0xFF94A3B8);
    QTest::newRow("büyük harf") << "Giris" << QRgb(0xFFF8FAFC) << QRgb(0xFF94A3B8);
}

void TstDpxGosterim::pillRenkleri() {
    QFETCH(QString, anahtar);
    QFETCH(QRgb, arka);
    QFETCH(QRgb, yazi);
    // The pair comes with the fill first and the text colour second.
    const auto [a, y] = DpxPill::pillRenkleri(anahtar);
    QCOMPARE(a.rgba(), arka);
    QCOMPARE(y.rgba(), yazi);
}

void TstDpxGosterim::hareketTipi_data() {
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("etiket");
    QTest::addColumn<QRgb>("yazi");
    QTest::addColumn<uint>("ikon");
    QTest::addColumn<int>("stil");
    const int dolu = int(IkonStili::Dolu);
    QTest::newRow("giris") << "giris"
                           << "Giriş" << QRgb(0xFF15803D) << 0xF0ABu << dolu;
    QTest::newRow("cikis") << "cikis"
                           << "Çıkış" << QRgb(0xFFDC2626) << 0xF0AAu << dolu;
    QTest::newRow("transfer") << "transfer"
                              << "Transfer" << QRgb(0xFF1D4ED8) << 0xF0D1u << dolu;
    QTest::newRow("sayim") << "sayim"
                           << "Sayım" << QRgb(0xFF6D28D9) << 0xF46Cu << dolu;
    QTest::newRow("fire") << "fire"
                          << "Fire" << QRgb(0xFFC2410C) << 0xF06Du << dolu;
    QTest::newRow("iade") << "iade"
                          << "İade" << QRgb(0xFF0F766E) << 0xF2EAu << dolu;
    // The two production types share one icon; only label and colour tell them apart, green for
    // entry and red for exit as with giris and cikis.
    QTest::newRow("uretim_giris") << "uretim_giris"
                                  << "Üretim Girişi" << QRgb(0xFF15803D) << 0xF013u << dolu;
    QTest::newRow("uretim_cikis") << "uretim_cikis"
                                  << "Üretim Çıkışı" << QRgb(0xFFDC2626) << 0xF013u << dolu;
    QTest::newRow("siparis_kesinti") << "siparis_kesinti"
                                     << "Sipariş Kesinti" << QRgb(0xFFDC2626) << 0xF218u << dolu;
    // An unknown type is still shown: its raw key becomes the label, in grey, with an outline icon
    // where the listed types use filled ones. The row after this one shows that a capital letter
    // is enough to miss the list.
    QTest::newRow("listede yok") << "rezerve"
                                 << "rezerve" << QRgb(0xFF94A3B8) << 0xF111u << int(IkonStili::Cizgi);
    QTest::newRow("büyük G") << "Giris"
                             << "Giris" << QRgb(0xFF94A3B8) << 0xF111u << int(IkonStili::Cizgi);
}

void TstDpxGosterim::hareketTipi() {
    QFETCH(QString, tip);
    QFETCH(QString, etiket);
    QFETCH(QRgb, yazi);
    QFETCH(uint, ikon);
    QFETCH(int, stil);
    const DpxPill::Veri v = DpxPill::hareketTipi(tip);
    QCOMPARE(v.metin, etiket);
    QCOMPARE(v.yazi.rgba(), yazi);
    QCOMPARE(uint(v.ikon.kod), ikon);
    QCOMPARE(int(v.ikon.stil), stil);
}

void TstDpxGosterim::pillGenisligiIcerikKadar() {
    DpxPill kisa(DpxPill::hareketTipi(QStringLiteral("fire")));
    DpxPill uzun(DpxPill::hareketTipi(QStringLiteral("siparis_kesinti")));
    DpxPill ikonsuz(QStringLiteral("Fire"), Qt::white, Qt::black);
    QVERIFY(kisa.sizeHint().width() < uzun.sizeHint().width());
    // Both pills say "Fire", so the difference in width comes from the icon alone.
    QVERIFY(ikonsuz.sizeHint().width() < kisa.sizeHint().width());
    QCOMPARE(kisa.sizeHint().height(), uzun.sizeHint().height());

    // Drawn in its colours: the fill at the middle of the left end.
    kisa.resize(kisa.sizeHint());
    const QImage resim = ciz(kisa);
    // The point lies 3 px in at half height, inside the left padding: clear of the curved corners
    // and not yet at the icon.
    QCOMPARE(QColor(resim.pixel(3, resim.height() / 2)).rgb(), QColor(0xFFFFF7ED).rgb());
}

// The percentage becomes a share from 0 to 1 and is clamped: 135 would be 1.35 and gives 1, -5
// gives 0. NaN, which compares false with everything, is expected to count as empty.
void TstDpxGosterim::barDolulugu_data() {
    QTest::addColumn<double>("yuzde");
    QTest::addColumn<double>("pay");
    QTest::newRow("yarım") << 50.0 << 0.5;
    QTest::newRow("135 tam") << 135.0 << 1.0;
    QTest::newRow("-5 boş") << -5.0 << 0.0;
    QTest::newRow("NaN boş") << std::nan("") << 0.0;
}

void TstDpxGosterim::barDolulugu() {
    QFETCH(double, yuzde);
    QFETCH(double, pay);
    QCOMPARE(DpxBar::doluluk(yuzde), pay);

    DpxBar bar(yuzde, QStringLiteral("warn"));
    // At a width of 100 a pixel's x can be read as a percentage.
    bar.resize(100, DpxBar::kYukseklik);
    const QImage resim = ciz(bar);
    // Sample a quarter in and near the far end: filled up to pay × width, track beyond.
    for (const int x : {25, 95}) {
        // With a share of 0.5 the fill reaches x = 50, so 25 is coloured and 95 shows the track.
        // With 1 both are coloured, with 0 neither is.
        const QRgb beklenen = x < pay * 100 ? 0xFFD97706 : 0xFFF1F5F9;
        QCOMPARE(QColor(resim.pixel(x, DpxBar::kYukseklik / 2)).rgb(), QColor(beklenen).rgb());
    }
}

void TstDpxGosterim::barRengi_data() {
    QTest::addColumn<QString>("ton");
    QTest::addColumn<QRgb>("renk");
    QTest::newRow("err") << "err" << QRgb(0xFFDC2626);
    QTest::newRow("warn") << "warn" << QRgb(0xFFD97706);
    // Only the exact words err and warn have colours of their own. A longer word that begins like
    // one of them falls back to blue, as does an empty tone.
    QTest::newRow("error değil err") << "error" << QRgb(0xFF2563EB);
    QTest::newRow("boş") << "" << QRgb(0xFF2563EB);
}

void TstDpxGosterim::barRengi() {
    QFETCH(QString, ton);
    QFETCH(QRgb, renk);
    QCOMPARE(DpxBar::renk(ton).rgba(), renk);
}

void TstDpxGosterim::kpiBasligiBuyukHarf() {
    DpxKpi kpi(
        {Ikon{0xF0AB}, DpxRenk::yesil, QStringLiteral("fiyat listesi"), QStringLiteral("12"), {}, {}, {}});
    // Turkish upper case turns i into İ; the ordinary rule would give "FIYAT LISTESI".
    QCOMPARE(kpi.gorunenBaslik(), QStringLiteral("FİYAT LİSTESİ"));
    // The last field, the tap handler, is empty here, so the tile must not look clickable.
    // kpiDokunma covers the other case.
    QVERIFY(kpi.cursor().shape() != Qt::PointingHandCursor);
}

void TstDpxGosterim::kpiUzunDegerKuculur() {
    DpxKpi kpi({Ikon{0xF0AB},
                DpxRenk::mavi,
                QStringLiteral("Ciro"),
                QStringLiteral("1.234.567.890.123,45"),
                QStringLiteral("₺"),
                {},
                {}});
    // Wide enough for the value at full size, which gives the starting point for the narrowing
    // below.
    kpi.resize(400, kpi.sizeHint().height());
    QCOMPARE(kpi.degerOlcegi(), 1.0);
    const int yukseklik = kpi.sizeHint().height();
    kpi.resize(170, yukseklik);
    // The value is scaled down to fit at 170 px. It has to stay above zero, so it gets smaller but
    // does not vanish.
    QVERIFY(kpi.degerOlcegi() < 1.0);
    QVERIFY(kpi.degerOlcegi() > 0.0);
    // Shrinking never makes the tile taller (no wrapping).
    QCOMPARE(kpi.sizeHint().height(), yukseklik);
}

// A caption that would be cut beside the square takes the square's room instead.
void TstDpxGosterim::kpiDarBaslikSimgesiz() {
    DpxKpi kpi({Ikon{0xF0AB},
                DpxRenk::mavi,
                QStringLiteral("Bugünkü Hareket"),
                QStringLiteral("5"),
                QStringLiteral("işlem"),
                {},
                {}});
    kpi.resize(320, kpi.sizeHint().height());
    QVERIFY(kpi.simgeGorunur());
    kpi.resize(152, kpi.sizeHint().height());
    QVERIFY(!kpi.simgeGorunur());
    // The short value still fits at full size, so a narrow tile loses its icon square without its
    // number shrinking: the two reactions are separate.
    QCOMPARE(kpi.degerOlcegi(), 1.0);
}

void TstDpxGosterim::sarmaliEtiketQLabelGibiOlcer_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("kenar");
    QTest::addColumn<int>("punto");
    const QString uzun =
        QStringLiteral("Taraflar bu sözleşmeden doğan uyuşmazlıklarda İstanbul mahkemelerinin "
                       "yetkili olduğunu kabul eder; bildirimler yazılı yapılır. ")
            .repeated(4);
    QTest::newRow("bos") << QString() << 0 << 10;
    QTest::newRow("tek-kelime") << QStringLiteral("Gizlilik") << 0 << 10;
    QTest::newRow("uzun") << uzun << 0 << 10;
    QTest::newRow("uzun-kenarli") << uzun << 7 << 10;
    QTest::newRow("uzun-buyuk-yazi") << uzun << 0 << 15;
    // There is no space to break at, so wrapping between words cannot help with the width.
    QTest::newRow("bolunmez-sozcuk") << QStringLiteral("a").repeated(300) << 0 << 10;
    // Line ends in the text count as well, including the empty third line, and the margin of 3
    // comes on top.
    QTest::newRow("satir-sonlu") << QStringLiteral("Birinci satır\nİkinci satır\n\nDördüncü") << 3 << 10;
}

// Its height for a width is QLabel's at every width a layout may ask, so nothing is cut or gapped.
void TstDpxGosterim::sarmaliEtiketQLabelGibiOlcer() {
    QFETCH(QString, metin);
    QFETCH(int, kenar);
    QFETCH(int, punto);
    QFont yazi;
    yazi.setPointSize(punto);
    DpxSarmaliEtiket e(metin);
    QLabel l(metin);
    // QLabel guesses the format by default; plain text makes the reference treat its content
    // literally.
    l.setTextFormat(Qt::PlainText);
    l.setWordWrap(true);
    for (QLabel *x : {static_cast<QLabel *>(&e), &l}) {
        x->setFont(yazi);
        x->setContentsMargins(kenar, kenar, kenar, kenar);
    }
    // The widths test remembered results as well as the measuring. 120 and 121, like 440 and 441,
    // are neighbours that must not be mixed up, and 120 comes back at the end after other widths
    // have been asked for. 0 is the lower edge.
    for (int genislik : {0, 40, 120, 121, 300, 440, 441, 900, 120})
        QCOMPARE(e.heightForWidth(genislik), l.heightForWidth(genislik));
    QCOMPARE(e.sizeHint(), l.sizeHint());
}

// A new text, font or margin is measured afresh, not answered from before.
void TstDpxGosterim::sarmaliEtiketMetinDegisince() {
    DpxSarmaliEtiket e(QStringLiteral("kısa"));
    const int tek = e.heightForWidth(200);
    e.metinAyarla(QStringLiteral("uzun bir metin ").repeated(20));
    // Twenty repeats need more than two lines at 200 px, so an answer kept from the short text
    // would fail here.
    QVERIFY(e.heightForWidth(200) > 2 * tek);
    const int once = e.heightForWidth(200);
    QFont buyuk = e.font();
    // Doubling the point size relies on a font that is set in points; QFont returns -1 for one set
    // in pixels.
    buyuk.setPointSize(buyuk.pointSize() * 2);
    e.setFont(buyuk);
    QVERIFY(e.heightForWidth(200) > once);
    const int yazili = e.heightForWidth(200);
    e.setContentsMargins(0, 10, 0, 10);
    // Only the top and bottom margins change, so the lines break as before and the height grows by
    // exactly 10 + 10.
    QCOMPARE(e.heightForWidth(200), yazili + 20);
}

void TstDpxGosterim::kesilenEtiket_data() {
    QTest::addColumn<bool>("ikiSatir");
    QTest::newRow("one line") << false;
    QTest::newRow("two lines") << true;
}

// A cut label shows its whole text where it fits and a form ending in "…" where it does not, keeps
// the whole text as its tooltip, and cuts again at a new width and with a new font.
void TstDpxGosterim::kesilenEtiket() {
    QFETCH(bool, ikiSatir);
    const QString tam =
        QStringLiteral("Kesilmeden sığmayacak kadar uzun bir etiket metni. ").repeated(4).trimmed();
    // Both labels are held through their common base, so the same steps run on the one-line and
    // the two-line form.
    std::unique_ptr<KesilenEtiket> e;
    if (ikiSatir)
        e = std::make_unique<IkiSatirEtiket>(tam);
    else
        e = std::make_unique<DpxKisalanEtiket>(tam);
    // 5000 px hold the whole text on one line, even with the doubled font used further down.
    e->resize(5000, 300);
    e->show();
    QVERIFY(QTest::qWaitForWindowExposed(e.get()));
    // text() returns what is shown at the moment, cut or not; tamMetin returns the whole text
    // whatever the width.
    QCOMPARE(e->text(), tam);
    QCOMPARE(e->toolTip(), tam);
    e->resize(160, 300);
    QVERIFY(e->text().endsWith(u'…'));
    const QString dar = e->text();
    QFont buyuk = e->font();
    buyuk.setPointSize(buyuk.pointSize() * 2);
    e->setFont(buyuk);
    QVERIFY(e->text().endsWith(u'…'));
    // At the same 160 px fewer of the larger letters fit, so the text must have been cut anew from
    // the whole and not kept.
    QVERIFY(e->text() != dar);
    e->resize(5000, 300);
    QCOMPARE(e->text(), tam);
    QCOMPARE(e->tamMetin(), tam);
}

void TstDpxGosterim::kpiDokunma() {
    int dokunma = 0;
    DpxKpi kpi({Ikon{0xF0AB},
                DpxRenk::kirmizi,
                QStringLiteral("Geciken"),
                QStringLiteral("3"),
                {},
                QColor(Qt::red),
                [&dokunma] {
                    ++dokunma;
                }});
    kpi.resize(kpi.sizeHint());
    QCOMPARE(kpi.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&kpi, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(dokunma, 1);
    // A press that leaves the tile before release does nothing.
    QTest::mousePress(&kpi, Qt::LeftButton, {}, QPoint(10, 10));
    // The release lands 20 px left of the tile. A tap therefore needs both press and release
    // inside it, and the count stays at 1.
    QTest::mouseRelease(&kpi, Qt::LeftButton, {}, QPoint(-20, 10));
    QCOMPARE(dokunma, 1);
}

// The kit's rounded boxes are put together from a corner picture: the pixels must be those of the
// antialiased rounded rectangle the cards and fields drew before, on any background, at any
// place, and when the painter is one the pieces cannot serve (it falls back to drawing).
void TstDpxGosterim::yuvarlakKutuAyniPikseller_data() {
    QTest::addColumn<QSize>("boyut");
    QTest::addColumn<qreal>("kose");
    QTest::addColumn<QRgb>("kenar");
    QTest::addColumn<QRgb>("dolgu");
    QTest::addColumn<QRgb>("zemin");
    QTest::addColumn<QPointF>("kayma");
    QTest::addColumn<qreal>("olcek");
    QTest::newRow("card") << QSize(900, 240) << 14.0 << QRgb(Tema::kartKenari) << QRgb(Tema::Palet::beyaz)
                          << QRgb(Tema::Palet::gri100) << QPointF(3, 2) << 1.0;
    QTest::newRow("field, focused") << QSize(300, 40) << 10.0 << QRgb(Tema::Palet::mavi300)
                                    << QRgb(Tema::Palet::beyaz) << QRgb(Tema::Palet::beyaz) << QPointF(0, 0)
                                    << 1.0;
    QTest::newRow("read-only on a dark ground")
        << QSize(120, 36) << 10.0 << QRgb(Tema::alanKenari) << QRgb(Tema::Palet::gri50)
        << QRgb(Tema::Palet::mavi700) << QPointF(5, 7) << 1.0;
    // With a see-through fill, pieces that overlapped would blend twice and come out denser, which
    // an opaque fill would hide.
    QTest::newRow("translucent fill")
        << QSize(200, 60) << 14.0 << QRgb(Tema::kartKenari) << qRgba(255, 0, 0, 90)
        << QRgb(Tema::Palet::gri100) << QPointF(1, 1) << 1.0;
    // Two corners of 14 take 28 of the 31 px, so only 3 px of straight edge are left between them.
    QTest::newRow("just room for the corners")
        << QSize(31, 31) << 14.0 << QRgb(Tema::kartKenari) << QRgb(Tema::Palet::beyaz)
        << QRgb(Tema::Palet::gri100) << QPointF(2, 2) << 1.0;
    // Two corners of 10 need 20 px but the box is 16 high, so the corner pieces cannot be fitted
    // together.
    QTest::newRow("too small: drawn")
        << QSize(20, 16) << 10.0 << QRgb(Tema::kartKenari) << QRgb(Tema::Palet::beyaz)
        << QRgb(Tema::Palet::gri100) << QPointF(2, 2) << 1.0;
    // Shifted by half a pixel, ready-made pieces would not fall on whole pixels.
    QTest::newRow("half-pixel place: drawn")
        << QSize(200, 60) << 10.0 << QRgb(Tema::kartKenari) << QRgb(Tema::Palet::beyaz)
        << QRgb(Tema::Palet::gri100) << QPointF(2.5, 2) << 1.0;
    QTest::newRow("scaled: drawn") << QSize(200, 60) << 10.0 << QRgb(Tema::kartKenari)
                                   << QRgb(Tema::Palet::beyaz) << QRgb(Tema::Palet::gri100) << QPointF(0, 0)
                                   << 1.5;
}

void TstDpxGosterim::yuvarlakKutuAyniPikseller() {
    QFETCH(QSize, boyut);
    QFETCH(qreal, kose);
    QFETCH(QRgb, kenar);
    QFETCH(QRgb, dolgu);
    QFETCH(QRgb, zemin);
    QFETCH(QPointF, kayma);
    QFETCH(qreal, olcek);
    // Leaves room for the box wherever a row puts it. It starts at (2, 3), and the largest shift
    // of (5, 7) moves its end 7 px right and 10 px down, within the 12 px added.
    const QSize alan = (QSizeF(boyut + QSize(12, 12)) * olcek).toSize();
    QImage beklenen(alan, QImage::Format_ARGB32_Premultiplied);
    beklenen.fill(zemin);
    // Copied after the fill, so both pictures start from the same ground and any difference comes
    // from the drawing.
    QImage cizilen = beklenen;
    const QRect kutu(QPoint(2, 3), boyut);
    // Both painters get the same transform. Shifting before scaling keeps the shift in image
    // pixels, not multiplied by the scale.
    const auto hazirla = [&](QPainter &p) {
        p.translate(kayma);
        p.scale(olcek, olcek);
    };
    {
        // Each painter has a block of its own, so it has finished with its image before the pixels
        // are read.
        QPainter p(&beklenen);
        hazirla(p);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(kenar), 1));
        p.setBrush(QColor::fromRgba(dolgu));
        // Half a pixel inwards centres the 1 px line on the outermost pixels: a left edge at 2 is
        // drawn along 2.5 and covers exactly 2 to 3. Without it the line would straddle two pixels
        // and blur.
        p.drawRoundedRect(QRectF(kutu).adjusted(0.5, 0.5, -0.5, -0.5), kose, kose);
    }
    {
        QPainter p(&cizilen);
        hazirla(p);
        // A marker that the function has to leave in place; it is looked for again after the call,
        // as is the antialiasing hint that was not switched on.
        p.setPen(Qt::red);
        dpxYuvarlakKutuCiz(p, kutu, kose, QColor::fromRgba(kenar), QColor::fromRgba(dolgu));
        // What the caller set stays set.
        QCOMPARE(p.pen().color(), QColor(Qt::red));
        QVERIFY(!p.testRenderHint(QPainter::Antialiasing));
    }
    // Collects the largest difference found in any channel of any pixel, so a single wrong pixel
    // is enough to fail.
    int enBuyuk = 0;
    for (int y = 0; y < alan.height(); ++y)
        for (int x = 0; x < alan.width(); ++x) {
            const QRgb a = beklenen.pixel(x, y), b = cizilen.pixel(x, y);
            enBuyuk = std::max({enBuyuk, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                                qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))});
        }
    // Rounding of the premultiplied corners may differ by a level or two; a shape or a colour
    // out of place differs by far more.
    QVERIFY2(enBuyuk <= 2, qPrintable(QString::number(enBuyuk)));
}

void TstDpxGosterim::kartBaslikliVeBasliksiz() {
    auto *govde = new QLabel(QStringLiteral("gövde"));
    govde->setFixedHeight(40);
    DpxKart basliksiz(govde);
    basliksiz.resize(300, basliksiz.sizeHint().height());
    QCOMPARE(basliksiz.sizeHint().height(), 40 + 2); // the border

    auto *govde2 = new QLabel(QStringLiteral("gövde"));
    govde2->setFixedHeight(40);
    auto *baslik = new DpxKartBasligi(Ikon{0xF0AB}, Qt::blue, QStringLiteral("Son Hareketler"),
                                      QStringLiteral("(30 gün)"));
    DpxKart baslikli(baslik, govde2, QMargins(4, 4, 4, 4));
    // The body is 40, its margins add 4 + 4 and the border 2, which makes 50. Anything above 66
    // therefore leaves more than 16 px that only the header can account for.
    QVERIFY(baslikli.sizeHint().height() > 40 + 2 + 24);
    QCOMPARE(baslik->baslik(), QStringLiteral("Son Hareketler"));
    QCOMPARE(baslik->altBaslik(), QStringLiteral("(30 gün)"));
    // The title takes the header band's look: bold, 13.6 px.
    auto *etiket = baslik->findChild<QLabel *>();
    QVERIFY(etiket);
    QCOMPARE(etiket->font().weight(), QFont::Bold);
    // QFontInfo reports whole pixels, so 13.6 appears as 14 or, depending on the font found, one
    // off.
    QVERIFY(qAbs(QFontInfo(etiket->font()).pixelSize() - 14) <= 1);

    // A card is no taller than its content.
    QCOMPARE(basliksiz.sizePolicy().verticalPolicy(), QSizePolicy::Maximum);

    // A plain label as the header takes the header look too, also under an application style
    // sheet (which stops fonts passing from parent to child).
    qApp->setStyleSheet(QStringLiteral("QPushButton { padding: 4px; }"));
    auto *duzBaslik = new QLabel(QStringLiteral("Özet"));
    DpxKart kart(duzBaslik, new QLabel(QStringLiteral("gövde")));
    kart.show();
    QCOMPARE(duzBaslik->font().weight(), QFont::Bold);
    // The style sheet applies to the whole application; left in place, its padding would change
    // the size of the buttons in later tests.
    qApp->setStyleSheet(QString());
}

namespace {

// Boxes that wrap onto more rows the narrower they are laid, hinted on one row, as a row of chips
// or a grid hints.
class SarilanKutular : public QWidget {
public:
    explicit SarilanKutular(int adet) : adet_(adet) {
        QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
        p.setHeightForWidth(true);
        setSizePolicy(p);
    }
    bool hasHeightForWidth() const override { return true; }
    // The row count is rounded up. With 20 boxes, a width of 298 gives 5 columns and (20 + 4) / 5
    // = 4 rows, so 200 px; 898 gives 17 columns and 2 rows, so 100 px. At least one column is
    // assumed, which avoids a division by zero below 50 px.
    int heightForWidth(int w) const override {
        const int sutun = std::max(1, w / kKutu);
        return (adet_ + sutun - 1) / sutun * kKutu;
    }
    // Deliberately at odds with the wrapped height: 20 boxes hint 1000 by 50, so a card that
    // trusted the hint would be only 50 px tall inside.
    QSize sizeHint() const override { return {adet_ * kKutu, kKutu}; }

    static constexpr int kKutu = 50;

private:
    int adet_;
};

} // namespace

// The page opens at the first width and then changes to the second. The first row keeps 300
// throughout, so there the layout has to be right from the start.
void TstDpxGosterim::kartSarilanIcerikKadar_data() {
    QTest::addColumn<int>("ilkGenislik");
    QTest::addColumn<int>("sonGenislik");
    QTest::newRow("dar açılır") << 300 << 300;
    QTest::newRow("daralır") << 900 << 300;
    QTest::newRow("genişler") << 300 << 900;
}

// Laid narrower than its body's hint, the card is as tall as the wrapped body, right under what
// stands above it; so again after its width changes.
void TstDpxGosterim::kartSarilanIcerikKadar() {
    QFETCH(int, ilkGenislik);
    QFETCH(int, sonGenislik);
    QWidget sayfa;
    auto *dizi = new QVBoxLayout(&sayfa);
    dizi->setContentsMargins(0, 0, 0, 0);
    dizi->setSpacing(0);
    auto *ust = new QWidget;
    // A fixed strip of 30 px above the card gives the exact y at which the card has to begin.
    ust->setFixedHeight(30);
    dizi->addWidget(ust);
    auto *govde = new SarilanKutular(20);
    auto *kart = new DpxKart(govde);
    dizi->addWidget(kart);
    // Takes up what is left of the 2000 px page, so spare height goes below the card and not
    // between or into the widgets.
    dizi->addStretch(1);
    sayfa.resize(ilkGenislik, 2000);
    sayfa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sayfa));
    sayfa.resize(sonGenislik, 2000);
    // Layouts settle through events after a resize, so the height is polled until it suits the
    // width the body really got. The two checks that follow depend on this.
    QTRY_COMPARE(govde->height(), govde->heightForWidth(govde->width()));
    QCOMPARE(kart->y(), 30);
    QCOMPARE(kart->height(), govde->height() + 2); // the border
}

void TstDpxGosterim::bosBlok() {
    DpxBos bos(Ikon{0xF49E}, QStringLiteral("Son 30 günde hareket yok."));
    QCOMPARE(bos.metin(), QStringLiteral("Son 30 günde hareket yok."));
    // The order is left, top, right, bottom: 16 px at the sides, 40 above and below.
    QCOMPARE(bos.layout()->contentsMargins(), QMargins(16, 40, 16, 40));
}

void TstDpxGosterim::baslikliBosSigar_data() {
    QTest::addColumn<int>("genislik");
    QTest::newRow("dar sütun") << 300;
    QTest::newRow("kart") << 620;
    QTest::newRow("geniş") << 900;
}

// A titled empty block (the hub's "Sunucuda henüz etkin değil") in a column of the width, given
// the height its layout asks for at that width: every line of the text is drawn whole and the
// icon, the title, the text and the buttons never lie over one another.
void TstDpxGosterim::baslikliBosSigar() {
    QFETCH(int, genislik);
    QWidget kap;
    auto *d = new QVBoxLayout(&kap);
    d->setContentsMargins(0, 0, 0, 0);
    auto *bos =
        new DpxBos({.simge = Ikon{0xF1E6},
                    .baslik = QStringLiteral("Sunucuda henüz etkin değil"),
                    .metin = QStringLiteral("Bu özellik sunucuda henüz etkin değil. Sunucu güncellendikten "
                                            "sonra yeniden deneyin; o zamana kadar web panelini "
                                            "kullanabilirsiniz."),
                    .eylemler = {new QPushButton(QStringLiteral("Web panelinde aç")),
                                 new QPushButton(QStringLiteral("Tekrar dene"))}});
    d->addWidget(bos);
    d->addStretch(1);
    kap.resize(genislik, 200);
    kap.show();
    // The height is asked for at the real width, because the text wraps differently in each
    // column. A layout whose height does not depend on width answers -1, and then the minimum size
    // decides.
    kap.resize(genislik, qMax(kap.layout()->heightForWidth(genislik), kap.minimumSizeHint().height()));
    QApplication::processEvents();
    QList<QWidget *> parcalar;
    for (QWidget *w : bos->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            parcalar << w;
    // Icon, title, text and two buttons. The fixed count makes sure that a missing part cannot
    // slip through the overlap check unseen.
    QCOMPARE(parcalar.size(), 5);
    // Compares each pair once, ten pairs for five parts.
    for (int i = 0; i < parcalar.size(); ++i)
        for (int j = i + 1; j < parcalar.size(); ++j)
            QVERIFY2(!parcalar[i]->geometry().intersects(parcalar[j]->geometry()),
                     qPrintable(QStringLiteral("%1 ile %2 üst üste").arg(i).arg(j)));
    for (QLabel *l : bos->findChildren<QLabel *>()) {
        // A wrapping label needs its height for the width it was given; for one that does not
        // wrap, the size hint is the measure.
        const int gereken = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        // In width a label has to have its full hint or, when that is more than the column allows,
        // at least the column less 48 px: 252 in the column of 300.
        QVERIFY2(l->height() >= gereken && l->width() >= qMin(l->sizeHint().width(), genislik - 48),
                 qPrintable(l->text() +
                            QStringLiteral(" %1 yükseklikte, %2 gerekir").arg(l->height()).arg(gereken)));
    }
}

// A menu entry's label takes its colour, not only its icon: the label's pixels are of that hue
// (red for "Kalıcı sil", the accent for the current type); a plain entry's label stays dark.
// The menu still reports the entry when it is chosen.
void TstDpxGosterim::menuOgesiRengi_data() {
    QTest::addColumn<QColor>("renk");
    QTest::newRow("tehlike") << QColor(0xFFDC2626);
    QTest::newRow("seçili") << QColor(0xFF2563EB);
    // An invalid colour stands for an entry that has none of its own.
    QTest::newRow("düz") << QColor();
}

void TstDpxGosterim::menuOgesiRengi() {
    QFETCH(QColor, renk);
    QMenu menu;
    QAction *a = dpxMenuOgesiEkle(&menu, {.etiket = QStringLiteral("Kalıcı sil"), .renk = renk, .veri = 7});
    QCOMPARE(a->data().toInt(), 7);
    // The row is a widget placed in the menu through a QWidgetAction, and the cast depends on
    // that. It is drawn by itself here, without opening the menu.
    QWidget *satir = static_cast<QWidgetAction *>(a)->defaultWidget();
    satir->resize(satir->sizeHint());
    const QImage resim = ciz(*satir);
    // The label begins after the icon slot; its darkest pixel tells its colour.
    QColor koyu(Qt::white);
    // Columns below 44 hold the icon, whose colour would pass the test even with a dark label.
    // Letter edges are blended with the ground, so the darkest opaque pixel is the one closest to
    // the true text colour.
    for (int x = 44; x < resim.width(); ++x)
        for (int y = 0; y < resim.height(); ++y)
            if (qAlpha(resim.pixel(x, y)) == 255 && QColor(resim.pixel(x, y)).value() < koyu.value())
                koyu = QColor(resim.pixel(x, y));
    if (renk.isValid()) {
        // The hue may be off by 6 degrees, and the saturation floor rules out a grey that happens
        // to have a matching hue.
        QVERIFY2(qAbs(koyu.hue() - renk.hue()) <= 6 && koyu.saturation() > 120, qPrintable(koyu.name()));
    } else {
        QVERIFY2(koyu.saturation() < 80 && koyu.value() < 80, qPrintable(koyu.name()));
    }
    // Connected before the trigger, so the signal is not missed.
    QSignalSpy secilen(&menu, &QMenu::triggered);
    a->trigger();
    QCOMPARE(secilen.size(), 1);
}

// The filters button's count: a round badge with the number over the button's top-right corner,
// following it as it moves and hides.
void TstDpxGosterim::koseRozeti() {
    QWidget ekran;
    ekran.resize(300, 120);
    auto *dugme = new QPushButton(QStringLiteral("Diğer Filtreler"), &ekran);
    dugme->setGeometry(40, 40, 140, 32);
    auto *rozet = new DpxKoseRozeti(dugme, 2);
    ekran.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ekran));
    QCOMPARE(rozet->sayi(), 2);
    QVERIFY(rozet->isVisible());
    // Badge and button can be compared directly only because both use the coordinates of ekran.
    // The button's top right pixel is (40 + 140 - 1, 40) = (179, 40), so the badge must cover
    // (177, 42).
    QVERIFY(rozet->geometry().contains(dugme->geometry().topRight() + QPoint(-2, 2)));
    QCOMPARE(rozet->width(), rozet->height()); // one digit: round
    dugme->move(100, 60);
    // No events are processed in between: the badge has to follow within the move itself. The
    // point to cover is now (237, 62).
    QVERIFY(rozet->geometry().contains(dugme->geometry().topRight() + QPoint(-2, 2)));
    dugme->hide();
    QVERIFY(!rozet->isVisible());
    const QImage resim = ciz(*rozet);
    // Taken 3 px below the top in the middle column, where the fill shows above the digit.
    QCOMPARE(QColor(resim.pixel(rozet->width() / 2, 3)).rgb(), QColor(0xFF2563EB).rgb());
}

void TstDpxGosterim::kareUstundekiRozet_data() {
    QTest::addColumn<QString>("metin");
    QTest::newRow("bir hane") << QStringLiteral("7");
    QTest::newRow("üç karakter") << QStringLiteral("99+");
}

// A top-bar button's count: over the corner of the square inside the button, reaching 6 px beyond
// it up and right whatever its width (a longer count grows to the left), hidden while empty.
void TstDpxGosterim::kareUstundekiRozet() {
    QFETCH(QString, metin);
    QWidget ekran;
    ekran.resize(300, 120);
    auto *dugme = new QPushButton(&ekran);
    dugme->setGeometry(100, 40, 60, 40);
    // Given in the button's own coordinates, unlike the badge's geometry, which is in those of
    // ekran.
    const QRect kare(10, 2, 36, 36);
    auto *rozet = new DpxKoseRozeti(dugme, kare, Tema::Palet::kirmizi500);
    ekran.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ekran));
    // Built without a text, the badge stays hidden although its screen is visible.
    QVERIFY(!rozet->isVisible());
    rozet->metinAyarla(metin);
    QVERIFY(rozet->isVisible());
    QCOMPARE(rozet->text(), metin);
    // The right edge is fixed at 100 + 45 + 6 = 151 for both rows, so "99+" can only grow to the
    // left. The top is 40 + 2 - 6 = 36.
    QCOMPARE(rozet->geometry().right(), dugme->x() + kare.right() + 6);
    QCOMPARE(rozet->y(), dugme->y() + kare.top() - 6);
    QCOMPARE(ciz(*rozet).pixelColor(rozet->width() / 2, 3).rgb(), QColor(Tema::Palet::kirmizi500).rgb());
    rozet->metinAyarla(QString());
    QVERIFY(!rozet->isVisible());
}

// The ring a view shows while it loads turns while shown, and only then: a page in the background
// costs no frames.
void TstDpxGosterim::donenHalka() {
    // The factory returns a bare pointer to a widget without a parent here, so the test takes
    // ownership.
    std::unique_ptr<DpxDonenSimge> halka(DpxDonenSimge::halka());
    QCOMPARE(halka->bicim(), DpxDonenSimge::Bicim::halka);
    QVERIFY(!halka->donuyor());
    halka->show();
    QVERIFY(QTest::qWaitForWindowExposed(halka.get()));
    QVERIFY(halka->donuyor());
    const qreal ilk = halka->aci();
    // A started state alone does not prove motion; this waits until the angle has really changed.
    QTRY_VERIFY(halka->aci() != ilk);
    halka->hide();
    // Hiding has to stop the turning at once, without waiting for events.
    QVERIFY(!halka->donuyor());
}

} // namespace tst_dpx_gosterim

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dpx_gosterim::TstDpxGosterim)
#include "tst_dpx_gosterim.moc"
