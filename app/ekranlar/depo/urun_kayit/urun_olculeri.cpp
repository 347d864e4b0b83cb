/*
 * Builds the shipping-measures panel and keeps the volumetric desi in step with the three lengths
 * until the user types one. An edit becomes a complete new set of values that goes to the host
 * through bildir; the host stores it and calls degerleriAyarla, which updates the fields, the mode
 * pill, the reset button and the carrier basis. Until that call the panel's own copy stays at the
 * old values. Without a host callback the panel applies the values itself.
 */
#include "app/ekranlar/depo/urun_kayit/urun_olculeri.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_sayi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_karo_duzeni.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_yazi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

namespace tarvix {

namespace {

constexpr Ikon kGeriAl{0xF0E2, IkonStili::Dolu};

DpxGirdi *olcuGirdisi(const QString &metin, const QString &ipucu,
                      std::function<void(const QString &)> degisti) {
    DpxGirdi::Ayar ayar;
    ayar.metin = metin;
    ayar.ipucu = ipucu;
    ayar.sayisal = true;
    ayar.degisti = std::move(degisti);
    return new DpxGirdi(std::move(ayar));
}

// The Ignored width makes the caption and input give up their own width wishes, so the grid alone
// decides how wide a column is.
QWidget *sutun(QWidget *baslik, QWidget *girdi) {
    auto *w = new QWidget;
    // Six equal columns whatever their captions and inputs would ask for.
    w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    w->setMinimumWidth(40);
    auto *dizi = dpxDikeyDuzen(w, 6);
    dizi->addWidget(baslik);
    dizi->addWidget(girdi);
    return w;
}

} // namespace

// The fields start with the given values and the desi is not recomputed here, so a stored desi is
// shown as it came. The closing yenile needs the pill, the reset button and the basis label, so it
// stays after all of them are created.
UrunOlculeri::UrunOlculeri(UrunOlcuMetinleri degerler, Degisti degisti, QWidget *ust)
    : QWidget(ust), degerler_(std::move(degerler)), degisti_(std::move(degisti)) {
    setObjectName(QStringLiteral("urunOlculeri"));
    auto *dizi = dpxDikeyDuzen(this, 10, {14, 12, 14, 12});

    auto *baslik = new QLabel(this);
    baslik->setTextFormat(Qt::RichText);
    baslik->setText(QStringLiteral("<b>Kargo Ölçüleri</b> <span style=\"color:%1\">(opsiyonel)</span>")
                        .arg(Tema::stilRengi(Tema::Palet::gri400)));
    baslik->setFont(dpxYazi(13));
    baslik->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri800)));
    dizi->addWidget(baslik);

    // The text passed in is not used: olcuDegisti reads all four fields again, so one handler
    // serves them all.
    const auto olcu = [this](const QString &) {
        olcuDegisti();
    };
    en_ = olcuGirdisi(degerler_.en, QStringLiteral("0"), olcu);
    boy_ = olcuGirdisi(degerler_.boy, QStringLiteral("0"), olcu);
    yukseklik_ = olcuGirdisi(degerler_.yukseklik, QStringLiteral("0"), olcu);
    agirlik_ = olcuGirdisi(degerler_.agirlik, QStringLiteral("0"), olcu);

    DpxDugme::Ayar sifirlaAyari;
    sifirlaAyari.simge = kGeriAl;
    sifirlaAyari.ipucu = QStringLiteral("Otomatik hesaba dön");
    sifirlaAyari.ic = QMargins(4, 2, 4, 2);
    sifirlaAyari.eylem = [this] {
        otomatigeDon();
    };
    auto *sifirla = new DpxDugme(sifirlaAyari);
    sifirla->setObjectName(QStringLiteral("otomatigeDon"));
    sifirla_ = sifirla;
    DpxGirdi::Ayar desiAyari;
    desiAyari.metin = degerler_.desi;
    desiAyari.ipucu = QStringLiteral("—");
    desiAyari.sayisal = true;
    desiAyari.sonEk = sifirla;
    desiAyari.degisti = [this](const QString &m) {
        desiDegisti(m);
    };
    desi_ = new DpxGirdi(std::move(desiAyari));

    auto *desiBasligi = new QWidget;
    auto *desiSatiri = dpxYatayDuzen(desiBasligi, 4);
    auto *desiEtiketi = new DpxEtiket(QStringLiteral("Hacimsel Desi"));
    desiSatiri->addWidget(desiEtiketi, 1);
    // Created empty; yenile gives it its text and colours.
    kip_ = new DpxPill(DpxPill::Veri{});
    desiSatiri->addWidget(kip_);

    esas_ = new QLabel;
    esas_->setObjectName(QStringLiteral("kargoyaEsas"));
    esas_->setFixedHeight(38);
    esas_->setFont(dpxYazi(13, QFont::Bold));
    esas_->setTextFormat(Qt::PlainText);
    esas_->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border-radius: 9px; padding: 0 10px; }")
            .arg(Tema::stilRengi(Tema::Palet::yesil700), Tema::stilRengi(Tema::Palet::yesil100)));
    // The label must not ask for width by its text, because yenile cuts that text to the width the
    // column gives it. The full text lives in the tooltip.
    esas_->setMinimumWidth(40);
    esas_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    // One row of six equal columns where each has room for the desi's caption beside its pill;
    // in a narrower dialog (a window of 1100 px) two rows of three, so neither is cut.
    auto *izgaraYeri = new QWidget(this);
    // The least column width is the caption, the 4 px spacing of desiSatiri and the pill with
    // "OTOMATİK", the longer of its two texts. Measuring that one keeps the column count the same
    // when the pill switches to "ELLE".
    const int enAzSutun = desiEtiketi->sizeHint().width() + 4 +
                          qCeil(DpxPill::boyut({QStringLiteral("OTOMATİK"), {}, {}, {}}).width());
    auto *izgara = new DpxKaroDuzeni(enAzSutun, 8, izgaraYeri);
    izgara->addWidget(sutun(new DpxEtiket(QStringLiteral("En (cm)")), en_));
    izgara->addWidget(sutun(new DpxEtiket(QStringLiteral("Boy (cm)")), boy_));
    izgara->addWidget(sutun(new DpxEtiket(QStringLiteral("Yükseklik (cm)")), yukseklik_));
    izgara->addWidget(sutun(new DpxEtiket(QStringLiteral("Ağırlık (kg)")), agirlik_));
    izgara->addWidget(sutun(desiBasligi, desi_));
    izgara->addWidget(sutun(new DpxEtiket(QStringLiteral("Kargoya Esas")), esas_));
    dizi->addWidget(izgaraYeri);
    // Each measure's reading, as the save's check reads it, under the grid: the grid's tiles of a
    // line are as tall as the tallest, so a line in one column would open gaps in the others. A
    // line shows only while its text needs one (a separator, a refusal, the two readings of
    // "12.50"), so "12" leaves the panel as it was.
    const std::pair<DpxGirdi *, QString> okunanlar[] = {{en_, QStringLiteral("En")},
                                                        {boy_, QStringLiteral("Boy")},
                                                        {yukseklik_, QStringLiteral("Yükseklik")},
                                                        {agirlik_, QStringLiteral("Ağırlık")},
                                                        {desi_, QStringLiteral("Desi")}};
    // The lines use depoMiktarKurali, the rule urunKayitDenetle applies to these five fields.
    // Another rule here would promise a value that the save refuses or reads differently.
    for (const auto &[girdi, ad] : okunanlar) {
        auto *satir = new DpxSayiSatiri(girdi->alan(), depoMiktarKurali(), this);
        satir->setObjectName(QStringLiteral("olcuSatiri"));
        satir->onEkAyarla(ad + QStringLiteral(" kaydedilecek: "));
        satir->yalnizGerekinceAyarla(true);
        dizi->addWidget(satir);
    }

    auto *not_ = new QLabel(
        QStringLiteral("Hacimsel desi ölçülerden hesaplanır (en × boy × yükseklik ÷ 3000); elle yazarsanız "
                       "otomatik hesap onu "
                       "ezmez. Kargo firmaları hacimsel desi ile ağırlığın BÜYÜĞÜNÜ ücretlendirir."));
    not_->setWordWrap(true);
    not_->setFont(dpxYazi(11.5));
    not_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    dizi->addWidget(not_);
    yenile();
}

// Takes the values as they are, without recomputing the desi or calling bildir, so the host can
// call it from inside its own change callback without starting another round.
void UrunOlculeri::degerleriAyarla(const UrunOlcuMetinleri &degerler) {
    degerler_ = degerler;
    const std::pair<DpxGirdi *, QString> alanlar[] = {{en_, degerler.en},
                                                      {boy_, degerler.boy},
                                                      {yukseklik_, degerler.yukseklik},
                                                      {agirlik_, degerler.agirlik},
                                                      {desi_, degerler.desi}};
    // A field that already shows the right text is left alone, so the one being typed in is not
    // rewritten at each key when the host hands the same text back.
    for (const auto &[girdi, metin] : alanlar)
        if (girdi->metin() != metin)
            girdi->setMetin(metin);
    yenile();
}

QString UrunOlculeri::kipMetni() const {
    return kip_->veri().metin;
}

// The tooltip holds the uncut text; the label itself may show it shortened.
QString UrunOlculeri::esasMetni() const {
    return esas_->toolTip();
}

// The basis text is cut to the label's width, so it has to be cut again when the width changes.
void UrunOlculeri::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    yenile();
}

// Starts from the current values so that the desi and its manual flag survive; olculeriHesapla
// then replaces the desi only when the flag is off.
void UrunOlculeri::olcuDegisti() {
    UrunOlcuMetinleri yeni = degerler_;
    yeni.en = en_->metin();
    yeni.boy = boy_->metin();
    yeni.yukseklik = yukseklik_->metin();
    yeni.agirlik = agirlik_->metin();
    bildir(olculeriHesapla(yeni));
}

// Only the desi and its flag change. The measures are not used here, so clearing the field does
// not refill it under the cursor.
void UrunOlculeri::desiDegisti(const QString &metin) {
    UrunOlcuMetinleri yeni = degerler_;
    yeni.desi = metin;
    // Typing a value makes it the user's; clearing hands the field back to the computation,
    // which fills it at the next change of a measure.
    yeni.desiManuel = !metin.trimmed().isEmpty();
    bildir(yeni);
}

// Works in two reports. With 30 × 20 × 10 and a typed desi of 5, the first report carries 5 with
// the flag off; the second, from the next turn of the event loop, carries the computed 2. The
// second starts from degerler_, so if the host has not handed back the cleared flag, the typed
// desi stays. A panel that is no longer visible sends no second report.
void UrunOlculeri::otomatigeDon() {
    UrunOlcuMetinleri yeni = degerler_;
    yeni.desiManuel = false;
    bildir(yeni);
    // Once the host has shown the flag off, the desi follows the measures again.
    QPointer<UrunOlculeri> ben(this);
    QTimer::singleShot(0, this, [ben] {
        if (ben && ben->isVisible())
            ben->bildir(olculeriHesapla(ben->degerler_));
    });
}

void UrunOlculeri::bildir(const UrunOlcuMetinleri &yeni) {
    if (degisti_) {
        // Called through a copy, so the function object outlives the call even if the host deletes
        // this panel from inside it.
        const auto degisti = degisti_;
        degisti(yeni);
    } else {
        degerleriAyarla(yeni);
    }
}

// Derives everything from degerler_, not from the input fields, so it must run after each change
// of degerler_.
void UrunOlculeri::yenile() {
    const bool elle = degerler_.desiManuel;
    const auto [arka, yazi] =
        DpxPill::pillRenkleri(elle ? QStringLiteral("transfer") : QStringLiteral("muted"));
    kip_->veriAyarla({elle ? QStringLiteral("ELLE") : QStringLiteral("OTOMATİK"), arka, yazi, {}});
    sifirla_->setVisible(elle);
    const QString esas = kargoEsasi(degerler_.agirlik, degerler_.desi);
    // The 20 taken off is the label's 10 px padding on both sides. The lower bound of 20 keeps the
    // available width positive while the label is still narrow.
    esas_->setText(esas_->fontMetrics().elidedText(esas, Qt::ElideRight, qMax(20, esas_->width() - 20)));
    esas_->setToolTip(esas);
}

void UrunOlculeri::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(QColor::fromRgba(Tema::Palet::yesil200), 1));
    ressam.setBrush(QColor::fromRgba(Tema::Palet::yesil50));
    // The half-pixel inset puts the 1 px outline on whole pixels and keeps it inside the widget.
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 11, 11);
}

} // namespace tarvix
