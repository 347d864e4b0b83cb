/*
 * Builds the box of the message dialogs and the pieces that go into it. The box paints its own
 * rounded surface and offers an empty vertical layout, while the static helpers only create a
 * badge or a label under the given parent. Placing those pieces in the layout is left to the
 * caller.
 */
#include "mesaj_kutusu.h"

#include "app/core/tema.h"
#include "app/kit/dpx_kirilan_etiket.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

class IkonRozeti : public QWidget {
public:
    IkonRozeti(Ikon simge, QColor renk, QColor zemin, QWidget *ust)
        : QWidget(ust), simge_(simge), renk_(std::move(renk)), zemin_(std::move(zemin)) {
        setFixedSize(kCap, kCap);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(zemin_);
        ressam.drawEllipse(QRectF(rect()));
        // A 22 px glyph in the 52 px circle leaves about 15 px on each side.
        ikonCiz(ressam, QRectF(rect()), simge_, 22, renk_);
    }

private:
    static constexpr int kCap = 52;
    Ikon simge_;
    QColor renk_;
    QColor zemin_;
};

// A wrapped plain-text line of the box in its font and colour; a word wider than the box (a long
// file name) breaks rather than showing only its middle.
QLabel *kutuMetni(const QString &metin, const QString &ad, const QFont &yazi, QRgb renk, Qt::Alignment hiza,
                  QWidget *ust) {
    auto *e = new DpxKirilanEtiket(metin, ust);
    e->setObjectName(ad);
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(true);
    e->setAlignment(hiza);
    e->setFont(yazi);
    // The sheet names only a colour and a background, so the font set above stays in force.
    e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    return e;
}

} // namespace

MesajKutusu::MesajKutusu(int genislik, QWidget *ust) : QWidget(ust), dizi_(new QVBoxLayout(this)) {
    setFixedWidth(genislik);
    // Qt does not fill the widget first, so the corners outside the rounded surface stay
    // unpainted.
    setAttribute(Qt::WA_NoSystemBackground);
    // The side margins take 48 px of the fixed width: a box of 400 leaves 352 for its contents.
    dizi_->setContentsMargins(24, 24, 24, 22);
    // Pieces touch each other unless the caller adds the gaps.
    dizi_->setSpacing(0);
}

QWidget *MesajKutusu::ikonRozeti(Ikon simge, const QColor &renk, const QColor &zemin, QWidget *ust) {
    return new IkonRozeti(simge, renk, zemin, ust);
}

QLabel *MesajKutusu::baslikEtiketi(const QString &metin, Qt::Alignment hiza, QWidget *ust) {
    return kutuMetni(metin, QStringLiteral("baslik"), dpxYazi(17, QFont::Bold), Tema::Palet::gri900, hiza,
                     ust);
}

QLabel *MesajKutusu::aciklamaEtiketi(const QString &metin, Qt::Alignment hiza, QWidget *ust) {
    return kutuMetni(metin, QStringLiteral("aciklama"), dpxYazi(13), Tema::Palet::gri500, hiza, ust);
}

// Only a dynamic property is set; the focus does not move here.
void MesajKutusu::ilkOdak(QWidget *w) {
    w->setProperty("dpxIlkOdak", true);
}

void MesajKutusu::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(QColor::fromRgba(Tema::yuzey));
    ressam.drawRoundedRect(QRectF(rect()), Tema::diyalogKoseYaricapi, Tema::diyalogKoseYaricapi);
}

} // namespace tarvix
