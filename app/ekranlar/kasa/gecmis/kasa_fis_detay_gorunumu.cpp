/*
 * Builds the full view of one receipt in the constructor: a head, a scrolling body of lines and
 * totals, and a row of buttons. Nothing here listens for changes, so a new detail or a change of
 * the printing state needs a new widget. The two actions come from the caller and are moved into
 * the buttons.
 */
#include "app/ekranlar/kasa/gecmis/kasa_fis_detay_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/ks_satir.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr QRgb kSoluk = Tema::Palet::gri500;
constexpr QRgb kAyrac = Tema::Palet::gri200;

// Makes a label with its size in pixels and its colour from a style sheet. The background is
// transparent so that whatever the parent paints shows behind the text.
QLabel *yazi(const QString &metin, int boy, bool kalin = false, QRgb renk = Tema::Palet::gri900) {
    auto *l = dpxDuzEtiket(metin);
    QFont f = l->font();
    f.setPixelSize(boy);
    f.setBold(kalin);
    l->setFont(f);
    l->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(QColor::fromRgba(renk).name()));
    // Names and notes come from data: as plain text, a "<" or "&" in them is shown as it stands
    // and is not read as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QFrame *ayrac() {
    auto *c = new QFrame;
    c->setFixedHeight(1);
    c->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(QColor::fromRgba(kAyrac).name()));
    return c;
}

// A receipt without a number goes by its sale id: an empty fisNo with satisId 57 gives "#57".
QString fisAdi(const KasaGecmisSatiri &s) {
    return s.fisNo.isEmpty() ? QStringLiteral("#") + QString::number(s.satisId) : s.fisNo;
}

// A grid of two columns: the name above its quantity line on the left, the amount on the right.
// The stretch on column 0 gives the name the spare width, and a longer name wraps.
QWidget *kalemSatiri(const KasaFisSatiri &s) {
    auto *w = new QWidget;
    auto *izgara = new QGridLayout(w);
    izgara->setContentsMargins(0, 4, 0, 4);
    izgara->setHorizontalSpacing(12);
    izgara->setVerticalSpacing(2);
    auto *ad = yazi(s.ad, 13, true);
    ad->setWordWrap(true);
    // The quantity and unit are written for each line; the unit price and the returned quantity
    // join them just when above zero.
    QString alt = ksMiktar(s.miktar) + QLatin1Char(' ') + s.birim;
    if (s.birimFiyat > 0)
        alt += QStringLiteral(" × ") + ksPara(s.birimFiyat);
    if (s.iadeEdilen > 0)
        alt += QStringLiteral(" · ") + ksMiktar(s.iadeEdilen) + QStringLiteral(" iade");
    auto *tutar = yazi(ksPara(s.tutar), 13, true);
    tutar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    izgara->addWidget(ad, 0, 0);
    izgara->addWidget(yazi(alt, 12, false, kSoluk), 1, 0);
    // Spans both rows, so the amount is centred against the name and the quantity line together.
    izgara->addWidget(tutar, 0, 1, 2, 1);
    izgara->setColumnStretch(0, 1);
    return w;
}

} // namespace

KasaFisDetayGorunumu::KasaFisDetayGorunumu(const KasaFisDetayi &d, bool yazdiriliyor,
                                           std::function<void()> yazdir, std::function<void()> iadeEt,
                                           QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("kasa-detay"));
    auto *dizi = dpxDikeyDuzen(this, 10);

    // Head.
    auto *bas = new QHBoxLayout;
    auto *basSol = new QVBoxLayout;
    basSol->setSpacing(2);
    auto *no = yazi(fisAdi(d.satir), 16, true);
    no->setObjectName(QStringLiteral("kasa-detay-no"));
    basSol->addWidget(no);
    QString tarih = ksTarihSaat(d.satir.tarih);
    if (!d.satir.kasiyer.isEmpty())
        tarih += QStringLiteral(" · ") + d.satir.kasiyer;
    basSol->addWidget(yazi(tarih, 12, false, kSoluk));
    bas->addLayout(basSol, 1);
    if (d.satir.iadeMi())
        bas->addWidget(new DpxPill(DpxPill::hareketTipi(QStringLiteral("iade"))), 0, Qt::AlignTop);
    dizi->addLayout(bas);

    // Body.
    auto *kaydirma = dpxDikeyKaydirma();
    auto *govde = new QWidget;
    govde->setObjectName(QStringLiteral("kasa-detay-govde"));
    auto *g = dpxDikeyDuzen(govde, 2, {0, 0, 4, 0});
    for (const KasaFisSatiri &s : d.satirlar)
        g->addWidget(kalemSatiri(s));
    g->addSpacing(6);
    g->addWidget(ayrac());
    g->addSpacing(6);
    // Adds one label and amount row to the body and returns it, so that the total can be given an
    // object name for lookup.
    const auto satir = [g](const QString &etiket, double tutar, bool vurgulu = false) {
        KsSatir::Ayar ayar;
        ayar.etiket = etiket;
        ayar.deger = ksPara(tutar);
        ayar.vurgulu = vurgulu;
        auto *k = new KsSatir(std::move(ayar));
        g->addWidget(k);
        return k;
    };
    // Discount, tax and change are left out at zero; the total below is shown whatever its value.
    if (d.indirim > 0)
        satir(QStringLiteral("İndirim"), d.indirim);
    if (d.kdv > 0)
        satir(QStringLiteral("KDV (dahil)"), d.kdv);
    satir(d.satir.iadeMi() ? QStringLiteral("İade toplamı") : QStringLiteral("Toplam"), d.satir.toplam, true)
        ->setObjectName(QStringLiteral("kasa-detay-toplam"));
    if (!d.odemeler.isEmpty())
        g->addSpacing(8);
    for (const KasaOdeme &o : d.odemeler)
        satir(o.tip.etiket(), o.tutar);
    if (d.paraUstu > 0)
        satir(QStringLiteral("Para üstü"), d.paraUstu);
    if (!d.not_.isEmpty()) {
        auto *not_ = yazi(QStringLiteral("Not: ") + d.not_, 11, false, kSoluk);
        not_->setWordWrap(true);
        g->addSpacing(6);
        g->addWidget(not_);
    }
    g->addStretch(1);
    kaydirma->setWidget(govde);
    // The frame's white shows through, not the style's window grey.
    kaydirma->viewport()->setAutoFillBackground(false);
    // This has to follow setWidget, because QScrollArea switches the background fill of the widget
    // it is given on.
    kaydirma->widget()->setAutoFillBackground(false);
    dizi->addWidget(kaydirma, 1);

    // Buttons.
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    // With an empty action no button is made and iade_ stays null, so callers of iadeDugmesi()
    // must check the pointer.
    if (iadeEt) {
        iade_ = new DpxDugme(
            {.etiket = QStringLiteral("İade et"), .simge = {0xF2EA}, .eylem = std::move(iadeEt)});
        iade_->setObjectName(QStringLiteral("kasa-detay-iade"));
        dugmeler->addWidget(iade_);
    }
    yazdir_ = new DpxDugme(
        {.etiket = yazdiriliyor ? QStringLiteral("Yazdırılıyor…") : QStringLiteral("Yeniden yazdır"),
         .simge = {0xF02F},
         .birincil = true,
         .eylem = std::move(yazdir)});
    yazdir_->setObjectName(QStringLiteral("kasa-detay-yazdir"));
    // A running print shows in the label and blocks a second click until the view is built again.
    yazdir_->setEnabled(!yazdiriliyor);
    dugmeler->addWidget(yazdir_);
    dizi->addLayout(dugmeler);
}

} // namespace tarvix
