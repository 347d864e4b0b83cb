/*
 * Builds the widgets the calculators are put together from: labels, number fields, grid rows,
 * result boxes and notes. The free builder functions return widgets without a parent, so the
 * caller has to place them in a layout or otherwise own them; widgets handed to a builder end up
 * inside the one it returns. AracSayi joins an input with a line showing how its text is read, and
 * aracOkunur tells whether a set of such fields can be computed with. Colours come from the theme
 * palette and fonts from dpxYazi.
 */
#include "app/asistan/araclar/araclar_ortak.h"

#include "app/asistan/araclar/araclar_hesap.h"
#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_yazi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

namespace tarvix::araclar {

AracIpucuYuvarlak::AracIpucuYuvarlak(const QString &ipucu, int cap, bool aninda, QWidget *ust)
    : QWidget(ust), cap_(cap), aninda_(aninda) {
    setToolTip(ipucu);
    setCursor(Qt::WhatsThisCursor);
    setFixedSize(cap, cap);
}

void AracIpucuYuvarlak::enterEvent(QEnterEvent *olay) {
    // Shows the balloon at the bottom centre of the circle without the usual tooltip delay.
    // Without aninda, the tooltip set in the constructor still appears in Qt's normal way.
    if (aninda_)
        QToolTip::showText(mapToGlobal(QPoint(width() / 2, height())), toolTip(), this);
    QWidget::enterEvent(olay);
}

void AracIpucuYuvarlak::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(Tema::Palet::gri300), 1));
    p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
    // The half-pixel inset keeps the 1 px outline inside the widget; on the bare rectangle its
    // outer half would be clipped.
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QColor::fromRgba(Tema::Palet::gri500));
    p.setFont(dpxYazi(cap_ * 0.64, QFont::Bold));
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("?"));
}

QWidget *aracEtiket(const QString &etiket, const QString &ipucu, bool kalin) {
    auto *kap = new QWidget;
    auto *dizi = dpxYatayDuzen(kap, 5);
    auto *yazi = new QLabel(etiket);
    // Keeps a label holding "<" or "&" from being taken for markup.
    yazi->setTextFormat(Qt::PlainText);
    yazi->setFont(dpxYazi(12, kalin ? QFont::Bold : QFont::DemiBold));
    yazi->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri700)));
    dizi->addWidget(yazi);
    if (!ipucu.isEmpty())
        dizi->addWidget(new AracIpucuYuvarlak(ipucu, 14));
    // Takes up the spare width, so the "?" stays right beside the text in a wide field.
    dizi->addStretch(1);
    return kap;
}

QWidget *aracAlan(const QString &etiket, QWidget *kontrol, const QString &ipucu, bool kalin, QWidget *alt) {
    auto *kap = new QWidget;
    auto *dizi = dpxDikeyDuzen(kap, 4);
    dizi->addWidget(aracEtiket(etiket, ipucu, kalin));
    dizi->addWidget(kontrol);
    if (alt)
        dizi->addWidget(alt);
    return kap;
}

// The rule is moved out of ayar first and read from kural_ from then on; ayar.kural must not be
// used in the body. The reading line and deger() get the same rule, so what the user sees as read
// is what the tool computes with.
AracSayi::AracSayi(Ayar ayar, QWidget *ust) : QWidget(ust), kural_(std::move(ayar.kural)) {
    auto *dizi = dpxDikeyDuzen(this, 2);
    DpxGirdi::Ayar g;
    g.metin = ayar.metin;
    g.ipucu = ayar.ipucu;
    g.sayisal = !ayar.ham && ayar.hiza == Qt::AlignLeft;
    g.degisti = std::move(ayar.degisti);
    if (ayar.kalin)
        g.stil = DpxGirdiYazisi{dpxYazi(13, QFont::DemiBold), QColor::fromRgba(Tema::Palet::gri900)};
    girdi_ = new DpxGirdi(std::move(g));
    girdi_->alan()->setAlignment(ayar.hiza | Qt::AlignVCenter);
    if (ayar.ham)
        girdi_->alan()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    dizi->addWidget(girdi_);
    // Made after girdi_, because it is bound to that input's line edit.
    okunan_ = new DpxSayiSatiri(girdi_->alan(), kural_, this);
    okunan_->setObjectName(QStringLiteral("arac-okunan"));
    okunan_->setFont(dpxYazi(11));
    okunan_->onEkAyarla(QStringLiteral("= "));
    okunan_->yalnizGerekinceAyarla(true);
    dizi->addWidget(okunan_);
}

QString AracSayi::metin() const {
    return girdi_->metin();
}

void AracSayi::setMetin(const QString &metin) {
    girdi_->setMetin(metin);
}

QString AracSayi::okunanSatir() const {
    return okunan_->satir();
}

std::optional<double> AracSayi::deger() const {
    // Read afresh on each call, with no stored value, so it is right immediately after setMetin,
    // which does not run degisti.
    return aracOku(girdi_->metin(), kural_);
}

bool aracOkunur(std::initializer_list<const AracSayi *> alanlar) {
    for (const AracSayi *a : alanlar)
        if (a && !a->okunur())
            return false;
    return true;
}

QString aracDuzeltMetni() {
    return QStringLiteral("—");
}

QString aracDuzeltNotu() {
    return QStringLiteral("Altında kırmızı yazı olan alanı düzeltin; hesap o alanla yapılmaz.");
}

DpxGirdi *aracMetin(const QString &metin, std::function<void(const QString &)> degisti) {
    DpxGirdi::Ayar g;
    g.metin = metin;
    g.ipucu = QStringLiteral("ör. Logo tasarımı");
    g.degisti = std::move(degisti);
    return new DpxGirdi(std::move(g));
}

// Spans are added up until the next one would pass 12. Spans 6, 6, 4 give rows 0, 0, 1: the second
// fills the row exactly and still fits. The first element stays in row 0 whatever its span, so no
// empty row is made ahead of it.
QList<int> aracIzgaraSatirlari(const QList<int> &genislikler) {
    QList<int> satirlar;
    int satir = 0, dolu = 0;
    for (qsizetype i = 0; i < genislikler.size(); ++i) {
        const int g = genislikler.at(i);
        if (i > 0 && dolu + g > 12) {
            ++satir;
            dolu = 0;
        }
        dolu += g;
        satirlar.append(satir);
    }
    return satirlar;
}

// genislikler needs an entry for each element of ogeler, since both are read by the same index.
QWidget *aracIzgara(const QList<QWidget *> &ogeler, const QList<int> &genislikler, bool alta) {
    // Twelve columns of equal stretch: an element of span 4 is as wide in every row, with the
    // 8 px gaps it spans inside it.
    auto *kap = new QWidget;
    auto *izgara = new QGridLayout(kap);
    izgara->setContentsMargins(0, 0, 0, 0);
    izgara->setHorizontalSpacing(8);
    izgara->setVerticalSpacing(8);
    for (int c = 0; c < 12; ++c)
        izgara->setColumnStretch(c, 1);
    const QList<int> satirlar = aracIzgaraSatirlari(genislikler);
    int sutun = 0;
    for (qsizetype i = 0; i < ogeler.size(); ++i) {
        // A new row starts again at column 0; within a row, sutun is the sum of the spans already
        // placed.
        if (i > 0 && satirlar.at(i) != satirlar.at(i - 1))
            sutun = 0;
        QWidget *oge = ogeler.at(i);
        // Widths by span alone: a wide hint would otherwise take more than its share.
        QSizePolicy politika = oge->sizePolicy();
        politika.setHorizontalPolicy(QSizePolicy::Ignored);
        oge->setSizePolicy(politika);
        const int genislik = std::clamp(genislikler.at(i), 1, 12);
        izgara->addWidget(oge, satirlar.at(i), sutun, 1, genislik, alta ? Qt::AlignBottom : Qt::AlignTop);
        sutun += genislik;
    }
    return kap;
}

QFrame *aracCercevesi(const QString &ad, QRgb zemin, QRgb kenar, int yaricap) {
    auto *kutu = new QFrame;
    kutu->setObjectName(ad);
    // The "#name" selector limits the border and ground to this frame; without it the widgets
    // inside would be styled too. The name therefore has to be usable as a style sheet id.
    kutu->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
            .arg(ad, Tema::stilRengi(zemin), Tema::stilRengi(kenar), QString::number(yaricap)));
    return kutu;
}

QWidget *aracSonucKutusu(QWidget *icerik) {
    QFrame *kutu =
        aracCercevesi(QStringLiteral("aracSonucKutusu"), Tema::Palet::gri50, Tema::Palet::gri200, 10);
    auto *dizi = dpxDikeyDuzen(kutu, -1, {14, 12, 14, 12});
    icerik->setFont(dpxYazi(13.4));
    dizi->addWidget(icerik);
    return kutu;
}

QLabel *aracDeger(const QString &etiket, const QString &deger) {
    // Both parts are escaped because the label is rich text; only the <b> around the value acts as
    // markup.
    auto *l = new QLabel(etiket.toHtmlEscaped() + QStringLiteral(": <b>") + deger.toHtmlEscaped() +
                         QStringLiteral("</b>"));
    l->setTextFormat(Qt::RichText);
    l->setFont(dpxYazi(13.4));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri800)));
    return l;
}

QString aracNotMetni(const QString &metin) {
    // Splitting on the marks leaves the marked pieces at odd indexes: "a **b** c" gives "a ", "b",
    // " c". A text that opens with a mark yields an empty first piece, so the count still holds.
    // Each piece is escaped before the tags go on.
    const QStringList parcalar = metin.split(QStringLiteral("**"));
    QString html;
    for (qsizetype i = 0; i < parcalar.size(); ++i) {
        const QString parca = parcalar.at(i).toHtmlEscaped();
        html += i % 2 == 1 ? QStringLiteral("<b>") + parca + QStringLiteral("</b>") : parca;
    }
    return html;
}

QLabel *aracNot(const QString &metin, QColor renk) {
    auto *l = new QLabel(aracNotMetni(metin));
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    l->setFont(dpxYazi(11.8));
    // The default argument is an invalid QColor, which stands for the grey of ordinary notes.
    // name() gives "#rrggbb", so an alpha value in renk has no effect.
    const QColor c = renk.isValid() ? renk : QColor::fromRgba(Tema::Palet::gri500);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(c.name()));
    return l;
}

QWidget *aracUyari(const QString &metin) {
    QFrame *kutu = aracCercevesi(QStringLiteral("aracUyari"), Tema::Palet::amber50, Tema::Palet::amber400, 8);
    auto *dizi = dpxDikeyDuzen(kutu, -1, {12, 10, 12, 10});
    // The note goes through aracNot, so "**" marks work in warnings as well.
    dizi->addWidget(aracNot(metin, QColor::fromRgba(Tema::Palet::amber900)));
    return kutu;
}

} // namespace tarvix::araclar
