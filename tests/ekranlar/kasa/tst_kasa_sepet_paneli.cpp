/*
 * Tests the sale screen's basket panel by itself: a state goes in through ayarla(), and the tests
 * then read the child widgets, found by object name. init() builds a fresh panel for every test
 * row and gives it callbacks that append a short text to kayit_, so a click is checked by the text
 * it leaves there. No callback changes the basket, so the panel stays on the last state pushed
 * until a test pushes another.
 */
#include "app/ekranlar/kasa/kasa_sepet_paneli.h"
#include "app/ekranlar/kasa/kasa_sepet_paneli_parcalari.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/ekranlar/kasa/ks_satir.h"
#include "app/ekranlar/kasa/ks_yazi.h"
#include "tests/destek/tiklama.h"

#include <QtTest>

#include <memory>

using namespace tarvix;
using namespace tarvix::kasa_sepet_paneli;

namespace tst_kasa_sepet_paneli {

namespace {

// A weighed product gets the kg unit along with the flag, since the detail line prints the unit:
// three of them read "3 kg × 12,50 ₺", three plain ones "3 Adet × 12,50 ₺".
KasaUrun urun(qint64 id, double fiyat, bool tartili = false) {
    KasaUrun u;
    u.id = id;
    u.ad = QStringLiteral("Ürün %1").arg(id);
    u.fiyat = fiyat;
    u.fiyatTanimli = true;
    u.stok = 10;
    if (tartili) {
        u.tartili = true;
        u.birim = QStringLiteral("kg");
    }
    return u;
}

// Two lines worth 2 × 12,50 + 1 × 4,00 = 29,00 ₺. The totals, the "Sepet (2)" heading and the
// quantity steps expected below rest on these numbers.
KasaSepet ikiSatir() {
    return KasaSepet().ekle(urun(1, 12.5), 2).ekle(urun(2, 4), 1);
}

// belirsizSorguda is belirsiz with a query to the server under way; ayarla() turns each value into
// the panel's lock, stage and query fields.
enum class Hal { serbest, gonderiliyor, belirsiz, belirsizSorguda };

} // namespace

} // namespace tst_kasa_sepet_paneli

// The macro specialises a Qt template, so it must stand at global scope and ahead of the first use
// of Hal as a test column.
Q_DECLARE_METATYPE(tst_kasa_sepet_paneli::Hal)

namespace tst_kasa_sepet_paneli {

class TstKasaSepetPaneli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void bosSepet();
    void durumlar_data();
    void durumlar();
    void satirAyrintilari_data();
    void satirAyrintilari();
    void indirimVeNot_data();
    void indirimVeNot();
    void eylemler();
    void eylemEtiketleri_data();
    void eylemEtiketleri();
    void satirKimligi();

private:
    // Searches the whole tree under the panel; null when no child has both this name and type T.
    template <class T = QWidget> T *bul(const QString &ad) const { return panel_->findChild<T *>(ad); }
    // isVisibleTo() asks whether the widget would show if the panel did, so the answer does not
    // hang on the window's own state. A name that is not found counts as not visible.
    bool gorunur(const QString &ad) const {
        QWidget *w = bul(ad);
        return w && w->isVisibleTo(panel_.get());
    }
    void ayarla(const KasaSepet &sepet, Hal hal = Hal::serbest, std::optional<QString> secili = {});

    std::unique_ptr<KasaSepetPaneli> panel_;
    QStringList kayit_;
};

void TstKasaSepetPaneli::init() {
    // One test object serves all rows, so the log of the row before is still here.
    kayit_.clear();
    KasaSepetPaneliEylemleri e;
    e.satirSec = [this](const QString &a) {
        kayit_ << QStringLiteral("sec ") + a;
    };
    // arg() writes a whole double without decimals, so a quantity of 3.0 is logged as "3".
    e.miktarAyarla = [this](const QString &a, double m) {
        kayit_ << QStringLiteral("miktar %1 %2").arg(a).arg(m);
    };
    e.satirSil = [this](const QString &a) {
        kayit_ << QStringLiteral("sil ") + a;
    };
    e.ode = [this] {
        kayit_ << QStringLiteral("ode");
    };
    e.beklet = [this] {
        kayit_ << QStringLiteral("beklet");
    };
    e.indirim = [this] {
        kayit_ << QStringLiteral("indirim");
    };
    e.not_ = [this] {
        kayit_ << QStringLiteral("not");
    };
    e.temizle = [this] {
        kayit_ << QStringLiteral("temizle");
    };
    e.tekrarDene = [this] {
        kayit_ << QStringLiteral("tekrar");
    };
    e.birak = [this] {
        kayit_ << QStringLiteral("birak");
    };
    e.gecmis = [this] {
        kayit_ << QStringLiteral("gecmis");
    };
    panel_ = std::make_unique<KasaSepetPaneli>(e, nullptr);
    panel_->resize(420, 760);
    panel_->show();
    // If the window never appears, the failure here makes Qt Test skip the test body.
    QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
}

void TstKasaSepetPaneli::cleanup() {
    panel_.reset();
    // Objects handed to deleteLater() would otherwise wait for an event loop; flushing them here
    // keeps one row's leftovers out of the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Builds the whole state anew each time, so a call without secili also clears an earlier
// selection.
void TstKasaSepetPaneli::ayarla(const KasaSepet &sepet, Hal hal, std::optional<QString> secili) {
    KasaSepetPaneliDurumu d;
    d.sepet = sepet;
    d.seciliAnahtar = secili;
    d.kilitli = hal != Hal::serbest;
    // Both unclear values reach the last branch and share a stage; sorguda alone tells them apart.
    d.asama = hal == Hal::gonderiliyor ? KsAkisAsamasi::gonderiliyor
              : hal == Hal::serbest    ? KsAkisAsamasi::bos
                                       : KsAkisAsamasi::belirsiz;
    d.sorguda = hal == Hal::belirsizSorguda;
    panel_->ayarla(d);
}

// The free, empty case, which durumlar() has no row for: the heading carries no line count, and
// the pay button is disabled but keeps its usual label.
void TstKasaSepetPaneli::bosSepet() {
    ayarla(KasaSepet());
    QVERIFY(gorunur(QStringLiteral("kasa-bos-sepet")));
    QCOMPARE(bul<KsYazi>(QStringLiteral("kasa-sepet-baslik"))->metin(), QStringLiteral("Sepet"));
    QVERIFY(!gorunur(QStringLiteral("kasa-sepet-temizle")));
    QVERIFY(!gorunur(QStringLiteral("kasa-tahmini-etiket")));
    QVERIFY(!gorunur(QStringLiteral("kasa-belirsiz-serit")));
    QCOMPARE(bul<KsYazi>(QStringLiteral("kasa-sepet-toplam"))->metin(), QStringLiteral("0,00 ₺"));
    QVERIFY(bul(QStringLiteral("kasa-beklet"))->isEnabled());
    QVERIFY(!bul(QStringLiteral("kasa-indirim"))->isEnabled());
    QVERIFY(!bul(QStringLiteral("kasa-not"))->isEnabled());
    auto *ode = bul<OdemeDugmesi>(QStringLiteral("kasa-odeme-al"));
    QVERIFY(!ode->isEnabled());
    QCOMPARE(ode->etiket(), QStringLiteral("ÖDEME AL"));
    // An empty basket still offers "Beklet": the screen opens the held list then.
    QTest::mouseClick(bul(QStringLiteral("kasa-beklet")), Qt::LeftButton);
    QCOMPARE(kayit_, QStringList{QStringLiteral("beklet")});
}

void TstKasaSepetPaneli::durumlar_data() {
    QTest::addColumn<Hal>("hal");
    QTest::addColumn<bool>("dolu");
    QTest::addColumn<bool>("serit");
    QTest::addColumn<QString>("odeEtiketi");
    QTest::addColumn<bool>("odeAcik");
    // Covers the retry and release buttons, whose enabled state is checked even while the strip is
    // hidden: the free row expects true without a strip.
    QTest::addColumn<bool>("tekrarAcik");
    QTest::addColumn<bool>("temizle");
    QTest::addColumn<bool>("satirAcik"); // steppers, "Sil", "Beklet", "İndirim", "Not"
    QTest::newRow("dolu, serbest") << Hal::serbest << true << false << "ÖDEME AL" << true << true << true
                                   << true;
    // With an unclear sale the pay button is enabled although the basket is empty, and its label
    // names that sale.
    QTest::newRow("boş, belirsiz") << Hal::belirsiz << false << true << "SONUCU BELİRSİZ SATIŞ" << true
                                   << true << false << false;
    QTest::newRow("dolu, belirsiz") << Hal::belirsiz << true << true << "SONUCU BELİRSİZ SATIŞ" << true
                                    << true << false << false;
    QTest::newRow("gönderiliyor") << Hal::gonderiliyor << true << false << "ÖDEME AL" << false << false
                                  << false << false;
    QTest::newRow("belirsiz, sunucuya soruluyor")
        << Hal::belirsizSorguda << true << true << "SONUCU BELİRSİZ SATIŞ" << false << false << false
        << false;
}

void TstKasaSepetPaneli::durumlar() {
    QFETCH(Hal, hal);
    QFETCH(bool, dolu);
    QFETCH(bool, serit);
    QFETCH(QString, odeEtiketi);
    QFETCH(bool, odeAcik);
    QFETCH(bool, tekrarAcik);
    QFETCH(bool, temizle);
    QFETCH(bool, satirAcik);
    const KasaSepet sepet = dolu ? ikiSatir() : KasaSepet();
    ayarla(sepet, hal);
    QCOMPARE(gorunur(QStringLiteral("kasa-belirsiz-serit")), serit);
    auto *ode = bul<OdemeDugmesi>(QStringLiteral("kasa-odeme-al"));
    QCOMPARE(ode->etiket(), odeEtiketi);
    QCOMPARE(ode->isEnabled(), odeAcik);
    // Disabled wins over the strip: the row where the server is being asked shows the strip, yet
    // expects the palette's disabled colour.
    QCOMPARE(ode->dolgu(), !odeAcik ? KsPalet::acik().pasifDugme
                           : serit  ? QRgb(0xFFD97706)
                                    : QRgb(0xFF16A34A));
    QCOMPARE(bul(QStringLiteral("kasa-belirsiz-tekrar"))->isEnabled(), tekrarAcik);
    QCOMPARE(bul(QStringLiteral("kasa-belirsiz-birak"))->isEnabled(), tekrarAcik);
    QVERIFY(bul(QStringLiteral("kasa-belirsiz-gecmis"))->isEnabled());
    QCOMPARE(gorunur(QStringLiteral("kasa-sepet-temizle")), temizle);
    QCOMPARE(bul(QStringLiteral("kasa-beklet"))->isEnabled(), satirAcik);
    // Discount and note also need a line in the basket, which "Beklet" does not.
    QCOMPARE(bul(QStringLiteral("kasa-indirim"))->isEnabled(), satirAcik && dolu);
    QCOMPARE(bul(QStringLiteral("kasa-not"))->isEnabled(), satirAcik && dolu);
    for (const KasaSepetSatiri &s : sepet.satirlar) {
        QWidget *satir = panel_->satir(s.anahtar);
        QVERIFY(satir);
        QCOMPARE(satir->findChild<QWidget *>(QStringLiteral("azalt"))->isEnabled(), satirAcik);
        QCOMPARE(satir->findChild<QWidget *>(QStringLiteral("artir"))->isEnabled(), satirAcik);
        QCOMPARE(satir->findChild<QWidget *>(QStringLiteral("sil"))->isEnabled(), satirAcik);
        // Selecting works while locked too.
        QTest::mouseClick(satir, Qt::LeftButton, {}, QPoint(70, 10));
        // takeLast() also removes the entry, so the log is empty again before the next click is
        // checked.
        QCOMPARE(kayit_.takeLast(), QStringLiteral("sec ") + s.anahtar);
    }
    if (serit) {
        QTest::mouseClick(bul(QStringLiteral("kasa-belirsiz-gecmis")), Qt::LeftButton);
        QCOMPARE(kayit_.takeLast(), QStringLiteral("gecmis"));
    }
    // Clicked even when disabled: Qt widgets ignore mouse input then, so the log must hold no
    // "ode".
    QTest::mouseClick(ode, Qt::LeftButton);
    QCOMPARE(kayit_.contains(QStringLiteral("ode")), odeAcik);
}

// Every row sells 3 at 12,50 ₺, which is 37,50 ₺; only the kind of line and the amount on its
// scale label differ.
void TstKasaSepetPaneli::satirAyrintilari_data() {
    QTest::addColumn<bool>("tartili");
    QTest::addColumn<QString>("teraziBarkod");
    QTest::addColumn<double>("etiket"); // < 0: none
    // The stepper is expected only on a counted line without a scale barcode.
    QTest::addColumn<bool>("adimlayici");
    QTest::addColumn<QString>("etiketMetni");
    QTest::addColumn<QString>("ayrinti");
    QTest::newRow("adetli") << false << "" << -1.0 << true << ""
                            << "3 Adet × 12,50 ₺";
    QTest::newRow("tartılı ürün") << true << "" << -1.0 << false << ""
                                  << "3 kg × 12,50 ₺";
    // 37.504 shows as 37,50 ₺, the same as the computed amount, so no label text is expected. In
    // the next row 36,00 ₺ differs and is shown.
    QTest::newRow("terazi etiketi, aynı tutar") << false << "2700001005003" << 37.504 << false << ""
                                                << "3 Adet × 12,50 ₺";
    QTest::newRow("terazi etiketi, farklı tutar")
        << false << "2700001005003" << 36.0 << false << "Etiket: 36,00 ₺"
        << "3 Adet × 12,50 ₺";
}

void TstKasaSepetPaneli::satirAyrintilari() {
    QFETCH(bool, tartili);
    QFETCH(QString, teraziBarkod);
    QFETCH(double, etiket);
    QFETCH(bool, adimlayici);
    QFETCH(QString, etiketMetni);
    QFETCH(QString, ayrinti);
    // A negative cell becomes nullopt, a line without a label amount; 0 would count as a real
    // amount.
    const std::optional<double> etiketTutar = etiket < 0 ? std::nullopt : std::optional<double>(etiket);
    const KasaSepet sepet = KasaSepet().ekle(urun(5, 12.5, tartili), 3, {}, teraziBarkod, etiketTutar);
    ayarla(sepet);
    const KasaSepetSatiri &s = sepet.satirlar.first();
    QWidget *satir = panel_->satir(s.anahtar);
    QVERIFY(satir);
    QCOMPARE(satir->objectName(), QStringLiteral("kasa-satir-") + s.anahtar);
    QVERIFY(satir->findChild<QWidget *>(QStringLiteral("kasa-satir-gorsel-") + s.anahtar));
    QCOMPARE(satir->findChild<QWidget *>(QStringLiteral("adimlayici"))->isVisibleTo(satir), adimlayici);
    auto *e = satir->findChild<KsYazi *>(QStringLiteral("kasa-etiket-") + s.anahtar);
    // A hidden label is read as an empty text, so one column covers both whether it shows and what
    // it says.
    QCOMPARE(e->isVisibleTo(satir) ? e->metin() : QString(), etiketMetni);
    QCOMPARE(satir->findChild<KsYazi *>(QStringLiteral("ayrinti"))->metin(), ayrinti);
    // The amount stays price times quantity even when the label disagrees: 37,50 ₺ beside "Etiket:
    // 36,00 ₺".
    QCOMPARE(satir->findChild<KsYazi *>(QStringLiteral("tutar"))->metin(), QStringLiteral("37,50 ₺"));
}

void TstKasaSepetPaneli::indirimVeNot_data() {
    QTest::addColumn<double>("indirim");
    // QFETCH finds a column by the name of its variable, so the two must match, and a variable
    // cannot be called "not", an operator keyword in C++.
    QTest::addColumn<QString>("not_");
    QTest::addColumn<QString>("toplam");
    QTest::newRow("indirimsiz") << 0.0 << ""
                                << "29,00 ₺";
    QTest::newRow("indirimli") << 5.0 << ""
                               << "24,00 ₺";
    QTest::newRow("notlu") << 0.0 << "Poşet istemedi"
                           << "29,00 ₺";
}

void TstKasaSepetPaneli::indirimVeNot() {
    QFETCH(double, indirim);
    QFETCH(QString, not_);
    QFETCH(QString, toplam);
    ayarla(ikiSatir().indirimAyarla(indirim).notAyarla(not_));
    // The heading counts lines, not pieces: this basket has 2 lines but 3 pieces.
    QCOMPARE(bul<KsYazi>(QStringLiteral("kasa-sepet-baslik"))->metin(), QStringLiteral("Sepet (2)"));
    QVERIFY(gorunur(QStringLiteral("kasa-tahmini-etiket")));
    // Without a discount the subtotal would only repeat the total, so both extra rows are expected
    // to stay hidden.
    QCOMPARE(gorunur(QStringLiteral("kasa-ara-toplam")), indirim > 0);
    QCOMPARE(gorunur(QStringLiteral("kasa-indirim-satiri")), indirim > 0);
    if (indirim > 0) {
        QCOMPARE(bul<KsSatir>(QStringLiteral("kasa-ara-toplam"))->deger(), QStringLiteral("29,00 ₺"));
        auto *satir = bul<KsSatir>(QStringLiteral("kasa-indirim-satiri"));
        QCOMPARE(satir->deger(), QStringLiteral("-5,00 ₺"));
        QCOMPARE(satir->degerRengi(), KsPalet::acik().tehlike);
    }
    QCOMPARE(gorunur(QStringLiteral("kasa-sepet-not")), !not_.isEmpty());
    if (!not_.isEmpty())
        QCOMPARE(bul<KsYazi>(QStringLiteral("kasa-sepet-not"))->metin(), QStringLiteral("Not: ") + not_);
    QCOMPARE(bul<KsYazi>(QStringLiteral("kasa-sepet-toplam"))->metin(), toplam);
}

// The buttons report the quantity wanted, not a step. The first line holds 2, so "artir" asks for
// 3; as no new state is pushed in between, "azalt" still starts from 2 and asks for 1.
void TstKasaSepetPaneli::eylemler() {
    const KasaSepet sepet = ikiSatir();
    ayarla(sepet);
    const QString a = sepet.satirlar.at(0).anahtar;
    QWidget *satir = panel_->satir(a);
    QVERIFY(tarvix::test::tiklandi(satir->findChild<QWidget *>(QStringLiteral("artir")), Qt::LeftButton));
    QVERIFY(tarvix::test::tiklandi(satir->findChild<QWidget *>(QStringLiteral("azalt")), Qt::LeftButton));
    QVERIFY(tarvix::test::tiklandi(satir->findChild<QWidget *>(QStringLiteral("sil")), Qt::LeftButton));
    QTest::mouseClick(bul(QStringLiteral("kasa-sepet-temizle")), Qt::LeftButton);
    QTest::mouseClick(bul(QStringLiteral("kasa-indirim")), Qt::LeftButton);
    QTest::mouseClick(bul(QStringLiteral("kasa-not")), Qt::LeftButton);
    QTest::mouseClick(bul(QStringLiteral("kasa-odeme-al")), Qt::LeftButton);
    // The inner parentheses keep the macro from splitting the list at its commas. The order of the
    // entries is checked too.
    QCOMPARE(kayit_, (QStringList{QStringLiteral("miktar %1 3").arg(a), QStringLiteral("miktar %1 1").arg(a),
                                  QStringLiteral("sil ") + a, QStringLiteral("temizle"),
                                  QStringLiteral("indirim"), QStringLiteral("not"), QStringLiteral("ode")}));
}

void TstKasaSepetPaneli::eylemEtiketleri_data() {
    QTest::addColumn<int>("genislik");
    // The sale screen gives the panel 36 % of its width, at least 330 px: beside the sidebar in a
    // 1100 px window it gets that least.
    QTest::newRow("1100 px, kenar çubuğuyla") << 330;
    // Here the whole window counts: 0,36 × 1100 = 396, above the least width.
    QTest::newRow("1100 px, kasiyer") << 396;
    QTest::newRow("en geniş") << 460;
}

// "Beklet", "İndirim" and "Not" keep their whole labels; a key cap gives way first.
void TstKasaSepetPaneli::eylemEtiketleri() {
    QFETCH(int, genislik);
    ayarla(ikiSatir());
    panel_->resize(genislik, 760);
    // A minimum width above the wanted one would stop the resize, so the width is confirmed before
    // the labels are judged.
    QTRY_COMPARE(panel_->width(), genislik);
    for (const char *ad : {"kasa-beklet", "kasa-indirim", "kasa-not"}) {
        auto *e = panel_->findChild<Eylem *>(QLatin1String(ad));
        // The name serves as the failure message and tells which of the three buttons failed.
        QVERIFY2(e, ad);
        QVERIFY2(e->etiketTam(), ad);
    }
}

// Rows are compared by pointer: a row rebuilt for the same line would pass a check of its texts
// but fail here.
void TstKasaSepetPaneli::satirKimligi() {
    KasaSepet sepet = ikiSatir();
    ayarla(sepet, Hal::serbest, sepet.satirlar.at(1).anahtar);
    const QString a = sepet.satirlar.at(0).anahtar;
    const QString b = sepet.satirlar.at(1).anahtar;
    QWidget *ilkA = panel_->satir(a);
    QWidget *ilkB = panel_->satir(b);
    QVERIFY(static_cast<SepetSatiri *>(ilkB)->secili());
    QVERIFY(!static_cast<SepetSatiri *>(ilkA)->secili());
    // A new line, a changed quantity and a removal keep the other rows as they are.
    sepet = sepet.ekle(urun(3, 1), 1).miktarAyarla(a, 5).sil(b);
    // The basket is now the first line and the new one. ilkB is not used after this push, since
    // its line is gone.
    ayarla(sepet);
    QCOMPARE(panel_->satir(a), ilkA);
    QVERIFY(!panel_->satir(b));
    QCOMPARE(panel_->satirSirasi(), (QStringList{a, sepet.satirlar.at(1).anahtar}));
    QCOMPARE(ilkA->findChild<KsYazi *>(QStringLiteral("miktar"))->metin(), QStringLiteral("5"));
    // Reordered lines are shown in the basket's order.
    KasaSepet ters = sepet;
    std::reverse(ters.satirlar.begin(), ters.satirlar.end());
    ayarla(ters);
    QCOMPARE(panel_->satirSirasi(), (QStringList{ters.satirlar.at(0).anahtar, ters.satirlar.at(1).anahtar}));
    // The line went from first to second place, yet its widget must be the same one.
    QCOMPARE(panel_->satir(a), ilkA);
}

} // namespace tst_kasa_sepet_paneli

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_sepet_paneli::TstKasaSepetPaneli)
#include "tst_kasa_sepet_paneli.moc"
