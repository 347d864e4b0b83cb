/*
 * Draws a label preview in the background and paints the last result. A drawing begins in ciz(),
 * which takes a new generation number and hands copies of the settings to the coroutine
 * cizimGorevi(); when that resumes, it stores a picture or a message and asks for a repaint.
 * paintEvent() reads just this stored state, so resizing the box rescales the picture at hand
 * without calling the renderer again.
 */
#include "app/ekranlar/kargo/etiket/etiket_onizleme.h"

#include "app/core/tema.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/yazdirma/etiket/etiket_cizici.h"
#include "app/yazdirma/etiket/etiket_cizim_hatasi.h"
#include "app/yazdirma/etiket/etiket_sablon_ayari.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

namespace tarvix {

namespace {

constexpr int kKose = 6;
constexpr int kGolge = 4;

} // namespace

// The first drawing starts here at once, even when a delay is set. The spinner has to exist before
// ciz(), which may show it.
EtiketOnizleme::EtiketOnizleme(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    donen_ = DpxDonenSimge::halka(this);
    donen_->hide();
    setFixedSize(sizeHint());
    ciz();
}

EtiketOnizleme::~EtiketOnizleme() {
    // Drawings still on their way find another generation and drop their picture.
    ++nesil_;
}

double EtiketOnizleme::oran() const {
    const EtiketSablonAyari s = EtiketSablonAyari::oku(ayar_.sablon);
    return s.boyMm() > 0 ? s.enMm() / s.boyMm() : 1.0;
}

// A width of 150 with a 100 x 150 mm template gives 150 x 225, or 154 x 229 with the shadow's
// margin.
QSize EtiketOnizleme::sizeHint() const {
    const int pay = ayar_.golge ? kGolge : 0;
    const int w = std::max(ayar_.genislik, 1);
    return {w + pay, int(std::lround(w / oran())) + pay};
}

void EtiketOnizleme::genislikAyarla(int genislik) {
    if (genislik == ayar_.genislik)
        return;
    ayar_.genislik = genislik;
    setFixedSize(sizeHint());
    update();
}

QString EtiketOnizleme::imzaHesapla(const Json &veri, const Json &sablon, int dpi) {
    // A text that is no valid UTF-8 cannot be encoded as it is; replaced, it still tells a change.
    const Json liste = Json::array({veri, sablon, dpi});
    return QString::fromStdString(liste.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void EtiketOnizleme::ayarla(Json veri, Json sablon, int dpi) {
    if (imzaHesapla(veri, sablon, dpi) == imza_)
        return;
    ayar_.veri = std::move(veri);
    ayar_.sablon = std::move(sablon);
    ayar_.dpi = dpi;
    setFixedSize(sizeHint());
    if (ayar_.gecikme < std::chrono::milliseconds(1)) {
        ciz();
        return;
    }
    if (!zamanlayici_) {
        zamanlayici_ = new QTimer(this);
        zamanlayici_->setSingleShot(true);
        connect(zamanlayici_, &QTimer::timeout, this, &EtiketOnizleme::ciz);
    }
    zamanlayici_->start(ayar_.gecikme);
}

// The signature is recorded when the drawing starts, not when it ends, so the same configuration
// arriving meanwhile does not start a second one.
void EtiketOnizleme::ciz() {
    const int nesil = ++nesil_;
    imza_ = imzaHesapla(ayar_.veri, ayar_.sablon, ayar_.dpi);
    ++cizimSayisi_;
    if (resim_.isNull() && hata_.isEmpty())
        donen_->show();
    cizimGorevi(ayar_.veri, ayar_.sablon, ayar_.dpi, nesil);
}

// The parameters are taken by value because the coroutine outlives the call, and ayar_ may change
// while it is suspended.
QCoro::Task<> EtiketOnizleme::cizimGorevi(Json veri, Json sablon, int dpi, int nesil) {
    QPointer<EtiketOnizleme> ben(this);
    QImage yeni;
    QString hata;
    try {
        yeni = co_await EtiketCizici::ciz(std::move(veri), std::move(sablon), dpi);
    } catch (const EtiketCizimHatasi &e) {
        hata = e.mesaj();
    } catch (const std::exception &e) {
        hata = QStringLiteral("Önizleme çizilemedi: ") + QString::fromUtf8(e.what());
    } catch (...) {
        hata = QStringLiteral("Önizleme çizilemedi: bilinmeyen hata");
    }
    // The widget may be gone after the wait, so the pointer is tested first. If drawing 3 ends
    // after drawing 4 has started, its picture or error is dropped and the spinner is left to
    // drawing 4.
    if (!ben || ben->nesil_ != nesil)
        co_return;
    if (hata.isEmpty()) {
        ben->resim_ = std::move(yeni);
        ben->hata_.clear();
    } else {
        // The last picture stays in memory, hidden while the message shows.
        ben->hata_ = hata;
    }
    ben->donen_->hide();
    ben->update();
    Q_EMIT ben->cizildi();
}

void EtiketOnizleme::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int pay = ayar_.golge ? kGolge : 0;
    // The half-pixel inset puts the one-pixel border on whole pixels, which keeps it sharp under
    // antialiasing; the shadow's room is taken from the right and bottom.
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5 - pay, -0.5 - pay);
    if (ayar_.golge) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::saydam(Tema::Palet::siyah, 0x1A)));
        p.drawRoundedRect(kutu.translated(pay / 2.0, pay), kKose, kKose);
    }
    p.setPen(QPen(QColor::fromRgb(Tema::Palet::gri300), 1));
    p.setBrush(QColor::fromRgb(Tema::Palet::beyaz));
    p.drawRoundedRect(kutu, kKose, kKose);
    QPainterPath kirp;
    kirp.addRoundedRect(kutu.adjusted(1, 1, -1, -1), kKose - 1, kKose - 1);
    p.setClipPath(kirp);
    const QRect ic = kutu.adjusted(3, 3, -3, -3).toRect();
    if (!hata_.isEmpty()) {
        p.setPen(QColor::fromRgb(Tema::Palet::kirmizi600));
        QFont f = font();
        f.setPointSizeF(std::max(7.0, f.pointSizeF() - 1));
        p.setFont(f);
        p.drawText(ic, Qt::AlignCenter | Qt::TextWordWrap, hata_);
        return;
    }
    if (resim_.isNull()) {
        // The spinner is a child widget, so it is placed rather than painted, centred in the box
        // without the shadow's margin.
        donen_->move((width() - pay - donen_->width()) / 2, (height() - pay - donen_->height()) / 2);
        return;
    }
    // An 800 x 800 picture in an inner area of 140 x 215 becomes 140 x 140, placed 37 pixels from
    // its top.
    const QSize olcu = resim_.size().scaled(ic.size(), Qt::KeepAspectRatio);
    const QRect hedef(ic.x() + (ic.width() - olcu.width()) / 2, ic.y() + (ic.height() - olcu.height()) / 2,
                      olcu.width(), olcu.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(hedef, resim_);
}

} // namespace tarvix
