/*
 * Lays out a form's bottom bar: a state dot with a text, the buttons to the neighbouring tabs,
 * then cancel and save. The owner pushes state in: ayarla sets the buttons for saving, message and
 * tab, kirliAyarla reports unsaved changes, and both end in kirliyiCiz, which draws the state
 * line. Clicks go out through the callbacks in eylemler_; the bar changes no tab and saves nothing
 * itself.
 */
#include "app/ekranlar/cari/cari_form_alt_cubugu.h"

#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_eylem_cubugu.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace tarvix {

CariFormAltCubugu::CariFormAltCubugu(bool yeni, Eylemler eylemler, QWidget *ust)
    : QWidget(ust), yeni_(yeni), eylemler_(std::move(eylemler)) {
    setObjectName(QStringLiteral("cari-form-alt-cubuk"));
    dpxEylemCubuguIsaretle(this);
    // paintEvent fills the whole rectangle, so Qt need not clear it first.
    setAttribute(Qt::WA_NoSystemBackground);
    auto *d = new QHBoxLayout(this);
    d->setContentsMargins(16, 10, 16, 10);
    d->setSpacing(8);
    nokta_ = new QWidget(this);
    nokta_->setFixedSize(8, 8);
    d->addWidget(nokta_, 0, Qt::AlignVCenter);
    durum_ = new QLabel(this);
    durum_->setObjectName(QStringLiteral("durum"));
    durum_->setTextFormat(Qt::PlainText);
    durum_->setFont(dpxYazi(12.5));
    durum_->setWordWrap(true);
    // An ignored width hint keeps a long message from widening the bar; the label takes the room
    // the buttons leave.
    durum_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    d->addWidget(durum_, 1);
    onceki_ = new DpxDugme({.etiket = QStringLiteral("Önceki"), .simge = Ikon{0xf053}}, this);
    onceki_->setObjectName(QStringLiteral("onceki"));
    sonraki_ = new DpxDugme({.etiket = QStringLiteral("Sonraki"), .simge = Ikon{0xf054}}, this);
    sonraki_->setObjectName(QStringLiteral("sonraki"));
    vazgec_ = new DpxDugme({.etiket = QStringLiteral("Vazgeç")}, this);
    vazgec_->setObjectName(QStringLiteral("cari-form-vazgec"));
    kaydet_ = new DpxDugme({.etiket = QString(), .birincil = true}, this);
    kaydet_->setObjectName(QStringLiteral("cari-form-kaydet"));
    d->addWidget(onceki_);
    d->addWidget(sonraki_);
    d->addSpacing(8);
    d->addWidget(vazgec_);
    d->addWidget(kaydet_);
    // Comes last because it touches each of the buttons and labels made above.
    ayarla(false, std::nullopt, 0);
}

void CariFormAltCubugu::ayarla(bool kaydediliyor, const std::optional<QString> &formMesaji, int sekme) {
    kaydediliyor_ = kaydediliyor;
    mesaj_ = formMesaji;
    sekme_ = sekme;
    QPointer<CariFormAltCubugu> ben = this;
    onceki_->setVisible(sekme_ > 0);
    // The tab is read at the click, not captured: with sekme_ at 2 the buttons ask for 1 and 3.
    // sekme_ itself moves only when the owner calls ayarla again.
    onceki_->setEylem([ben] {
        if (ben && ben->eylemler_.sekmeSec)
            ben->eylemler_.sekmeSec(ben->sekme_ - 1);
    });
    sonraki_->setVisible(sekme_ < kSonSekme);
    sonraki_->setEylem([ben] {
        if (ben && ben->eylemler_.sekmeSec)
            ben->eylemler_.sekmeSec(ben->sekme_ + 1);
    });
    if (kaydediliyor_) {
        // Cancel and save lose their actions during a save, so neither can start again from here;
        // the tab buttons keep theirs.
        vazgec_->setEylem({});
        kaydet_->setEtiket(QStringLiteral("Kaydediliyor…"));
        kaydet_->setSimge({});
        kaydet_->setEylem({});
        kaydet_->setToolTip(QString());
    } else {
        vazgec_->setEylem([ben] {
            if (ben && ben->eylemler_.vazgec)
                ben->eylemler_.vazgec();
        });
        kaydet_->setEtiket(yeni_ ? QStringLiteral("Cari Ekle") : QStringLiteral("Değişiklikleri Kaydet"));
        kaydet_->setSimge(Ikon{0xf00c});
        kaydet_->setEylem([ben] {
            if (ben && ben->eylemler_.kaydet)
                ben->eylemler_.kaydet();
        });
        kaydet_->setToolTip(QStringLiteral("Ctrl+S"));
    }
    kirliyiCiz();
}

// The flag is stored even while a message covers it, and shows once ayarla clears the message.
void CariFormAltCubugu::kirliAyarla(bool kirli) {
    if (kirli_ == kirli)
        return;
    kirli_ = kirli;
    kirliyiCiz();
}

// Gives the text as shown, so a long message comes back in its shortened form.
QString CariFormAltCubugu::durumMetni() const {
    return durum_->text();
}

void CariFormAltCubugu::kirliyiCiz() {
    // A message wins over the unsaved state.
    if (mesaj_) {
        nokta_->hide();
        // Two lines at most: a long server message is cut with an ellipsis.
        const QFontMetrics olcu(durum_->font());
        QString metin = *mesaj_;
        // The floor of 120 covers a label that has no real width yet. At 300 wide the text may
        // take 300 * 2 - 24 = 576 pixels over both lines, the 24 leaving some slack for word
        // wrapping. simplified() turns line breaks into spaces; the tooltip keeps the full
        // message.
        const int genislik = std::max(120, durum_->width());
        const QString kesik = olcu.elidedText(metin.simplified(), Qt::ElideRight, genislik * 2 - 24);
        durum_->setText(kesik);
        durum_->setToolTip(*mesaj_);
        durum_->setMaximumHeight(olcu.lineSpacing() * 2 + 2);
        durum_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
        return;
    }
    nokta_->show();
    // A radius of 4 is half the fixed size of 8, which makes the square a round dot.
    nokta_->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;")
                              .arg(Tema::stilRengi(kirli_ ? Tema::Palet::amber500 : Tema::Palet::gri300)));
    durum_->setToolTip(QString());
    durum_->setText(kirli_ ? QStringLiteral("Kaydedilmemiş değişiklikler var. Kaydetmek için Ctrl+S.")
                           : QStringLiteral("Değişiklik yok."));
    durum_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri600)));
}

void CariFormAltCubugu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // The fill comes first, or it would cover the separator line on the top edge.
    p.fillRect(rect(), QColor(Tema::Palet::beyaz));
    p.setPen(QColor::fromRgba(Tema::Palet::gri200));
    p.drawLine(0, 0, width(), 0);
}

} // namespace tarvix
