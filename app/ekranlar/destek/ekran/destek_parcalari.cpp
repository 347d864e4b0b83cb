/*
 * Builds the shared building blocks of the support screens from the theme's palette: card, notice
 * strip, pill badge, the card for a loading or failed panel, a short notice and the resend
 * question. Badges come from three factories that only pick text and colours, and the widget then
 * measures and paints itself. A failure enters as an exception pointer, is turned into a kind and
 * a text, and the kind decides the icon, the title and which buttons are offered. Nothing here
 * keeps state between calls.
 */
#include "app/ekranlar/destek/ekran/destek_parcalari.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/destek/veri/destek_hata_metni.h"
#include "app/ekranlar/destek/veri/destek_kurallari.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_gorunur_tut.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

QString renk(QRgb r) {
    return Tema::stilRengi(r);
}

} // namespace

DestekKart::DestekKart(int ic, QWidget *ust) : QFrame(ust) {
    setObjectName(QStringLiteral("destekKart"));
    // The rule is bound to the object name, so the border and the rounded corners stay on the card
    // and are not repeated on the widgets placed inside it.
    setStyleSheet(QStringLiteral("#destekKart { background: %1; border: 1px solid %2; border-radius: 12px; }")
                      .arg(renk(P::beyaz), renk(P::gri200)));
    dpxDikeyDuzen(this, 10, {ic, ic, ic, ic});
}

DestekSerit::DestekSerit(const QString &metin, bool hata, QWidget *ust) : QFrame(ust) {
    const QRgb yazi = hata ? P::kirmizi700 : P::amber800;
    setObjectName(QStringLiteral("destekSerit"));
    setStyleSheet(QStringLiteral("#destekSerit { background: %1; border: 1px solid %2; border-radius: 9px; }")
                      .arg(renk(hata ? P::kirmizi50 : P::amber50), renk(hata ? P::kirmizi200 : P::amber200)));
    // A notice shown below the fold comes into view: the user looks for what happened.
    dpxGosterilinceGoruneKaydir(this);
    auto *d = dpxYatayDuzen(this, 8, {10, 8, 10, 8});
    // Held at the top so that the triangle stays beside the first line when the text wraps over
    // several.
    d->addWidget(new IkonEtiketi(Ikon{0xf071}, 13, QColor::fromRgb(yazi)), 0, Qt::AlignTop);
    etiket_ = new QLabel(metin);
    // Shown literally: a message that happens to contain markup characters is not read as rich
    // text.
    etiket_->setTextFormat(Qt::PlainText);
    etiket_->setWordWrap(true);
    etiket_->setStyleSheet(QStringLiteral("color: %1;").arg(renk(yazi)));
    d->addWidget(etiket_, 1);
}

void DestekSerit::metinAyarla(const QString &metin) {
    // Compared before the label is changed, or the texts would always be equal. Only a visible
    // strip with new, non-empty text scrolls; a hidden one is left to the hook set in the
    // constructor, which acts when it is shown.
    if (isVisible() && !metin.isEmpty() && metin != etiket_->text())
        dpxGoruneKaydir(this);
    etiket_->setText(metin);
}

QString DestekSerit::metin() const {
    return etiket_->text();
}

// The size is fixed here from the text and the badge's own font, so the font has to be complete
// before the last line. A text set later would not resize the pill; a changed badge is built anew.
DestekRozet::DestekRozet(const QString &metin, QRgb zemin, QRgb yazi, bool nokta, QWidget *ust)
    : QLabel(ust), zemin_(zemin), yazi_(yazi), nokta_(nokta) {
    setTextFormat(Qt::PlainText);
    setText(metin);
    setToolTip(metin);
    // Drawn by itself in a font of its own (a style sheet around it cannot change it after it was
    // measured): a list of 300 rows with two badges each parses no style sheet.
    yaziTipi_ = font();
    yaziTipi_.setPixelSize(11);
    yaziTipi_.setWeight(QFont::DemiBold);
    setFixedSize(sizeHint());
}

QSize DestekRozet::sizeHint() const {
    const QFontMetrics fm(yaziTipi_);
    // 18 is 8 px before the text and 10 after it; the dot adds 6 px for itself and a gap of 4. A
    // text 40 px wide gives a pill of 58 px, or 68 with the dot. These numbers belong to the
    // offsets in paintEvent and change together with them.
    return {fm.horizontalAdvance(text()) + 18 + (nokta_ ? 10 : 0), fm.height() + 4};
}

QSize DestekRozet::minimumSizeHint() const {
    return sizeHint();
}

void DestekRozet::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so that the smoothed edge of the pill is not cut off at the
    // widget's border.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(zemin_));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    qreal x = 8;
    if (nokta_) {
        p.setBrush(QColor::fromRgb(yazi_));
        // With x at 8 the dot covers 8 to 14, and the text then starts at 18.
        p.drawEllipse(QPointF(x + 3, r.center().y()), 3, 3);
        x += 10;
    }
    p.setPen(QColor::fromRgb(yazi_));
    p.setFont(yaziTipi_);
    p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

DestekRozet *DestekRozet::durum(const QString &durum, const QString &etiket, QWidget *ust) {
    const auto [zemin, yazi] = destekDurumRenkleri(durum);
    // Without a label the raw status code is shown, so the badge is not blank as long as the
    // ticket has a status.
    return new DestekRozet(etiket.isEmpty() ? durum : etiket, zemin, yazi, true, ust);
}

DestekRozet *DestekRozet::oncelik(const QString &oncelik, const QString &etiket, QWidget *ust) {
    // Grey stands for each priority not named below, so a code this screen does not know still
    // gets a readable badge.
    QRgb zemin = P::gri100, yazi = P::gri500;
    if (oncelik == u"kritik")
        zemin = P::kirmizi50, yazi = P::kirmizi700;
    else if (oncelik == u"yuksek")
        zemin = P::turuncu50, yazi = P::turuncu700;
    else if (oncelik == u"normal")
        zemin = P::mavi50, yazi = P::mavi700;
    return new DestekRozet(etiket.isEmpty() ? oncelik : etiket, zemin, yazi, true, ust);
}

DestekRozet *DestekRozet::yeni(qint64 n, QWidget *ust) {
    return new DestekRozet(QString::number(n) + QStringLiteral(" yeni"), P::kirmizi600, P::beyaz, false, ust);
}

DestekDurumKarti::DestekDurumKarti(std::exception_ptr hata, std::function<void()> tekrar,
                                   std::function<void()> geri, QString webRotasi, QWidget *ust)
    : QWidget(ust) {
    auto *d = dpxDikeyDuzen(this);
    // No exception means the panel is still loading: the spinner is the whole content, and the
    // callbacks and the web route are not used.
    if (!hata) {
        d->addWidget(DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::ortali));
        return;
    }
    const DestekHataTuru tur = destekHataTuru(hata);
    const QString metin = destekHataMetni(hata);
    DpxDurumKarti::Ayar a{.cerceve = DpxDurumKarti::Cerceve::ortali};
    switch (tur) {
    case DestekHataTuru::yetki:
        a.simge = Ikon{0xf023}, a.ton = P::amber600, a.baslik = QStringLiteral("Erişim yok"), a.metin = metin;
        break;
    case DestekHataTuru::ucYok:
        a.simge = Ikon{0xf1e6}, a.ton = P::gri500, a.baslik = QStringLiteral("Henüz etkin değil"),
        a.metin = metin;
        break;
    case DestekHataTuru::bulunamadi:
        a.simge = Ikon{0xf002}, a.ton = P::gri500, a.baslik = QStringLiteral("Talep bulunamadı");
        a.metin = QStringLiteral("Talep silinmiş olabilir ya da görüntüleme yetkiniz yok.");
        // The message that came with the error goes above the general sentence, on a line of its
        // own, but only when it adds something: an empty one or one that merely repeats the title
        // is dropped.
        if (!metin.isEmpty() && metin != u"Talep bulunamadı." && metin != a.baslik)
            a.metin = metin + u'\n' + a.metin;
        break;
    default:
        a.simge = Ikon{0xf071}, a.ton = P::kirmizi600, a.baslik = QStringLiteral("Yüklenemedi"),
        a.metin = metin;
    }
    if (tur == DestekHataTuru::bulunamadi && geri)
        a.eylemler.append(new DpxDugme({.etiket = QStringLiteral("Listeye dön"), .eylem = geri}));
    // The buttons by kind: no access offers the web panel only, a missing endpoint the web panel
    // and a retry, a ticket not found only the way back, and the remaining kinds only a retry. The
    // way back and the retry also need their callback to be set. The route is captured by value
    // because the click comes long after the constructor has returned.
    if (tur == DestekHataTuru::yetki || tur == DestekHataTuru::ucYok)
        a.eylemler.append(new DpxDugme({.etiket = QStringLiteral("Web panelinde aç"), .eylem = [webRotasi] {
                                            siteyiAc(webRotasi);
                                        }}));
    if (tekrar && tur != DestekHataTuru::bulunamadi && tur != DestekHataTuru::yetki)
        a.eylemler.append(
            new DpxDugme({.etiket = QStringLiteral("Tekrar dene"), .birincil = true, .eylem = tekrar}));
    d->addWidget(new DpxDurumKarti(std::move(a)));
}

void destekBildir(QWidget *baglam, const QString &metin, bool hata) {
    dpxBildirim(baglam, metin, {.hata = hata});
}

QCoro::Task<bool> destekYenidenGonderilsinMi(QWidget *baglam, std::function<QCoro::Task<bool>()> soru,
                                             QString baslik, QString metin) {
    // With a question of the caller's the title and text go unused. All but the context widget are
    // taken by value, so they live in the coroutine and outlast the wait for the answer.
    if (soru)
        co_return co_await soru();
    DpxOnayAyari ayar{.metin = std::move(metin)};
    QString onay = QStringLiteral("Yeniden gönder");
    co_return co_await dpxOnay(baglam, std::move(baslik), std::move(onay), std::move(ayar));
}

} // namespace tarvix
