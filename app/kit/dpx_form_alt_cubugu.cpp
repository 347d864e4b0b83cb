/*
 * Lays out the save row and redraws it from stored state. ayarla stores the busy flag, message and
 * page, updates the buttons and ends in kirliyiCiz, which draws the status area. The page count
 * and read-only setters change their own value and send the stored rest through ayarla again; the
 * dirty setters go straight to kirliyiCiz. Clicks leave through eylemler_, and sayfa_ moves only
 * when the owner calls ayarla.
 */
#include "app/kit/dpx_form_alt_cubugu.h"

#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_eylem_cubugu.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace tarvix {

DpxFormAltCubugu::DpxFormAltCubugu(Ayar ayar, Eylemler eylemler, QWidget *ust)
    : QWidget(ust), ayar_(std::move(ayar)), eylemler_(std::move(eylemler)) {
    setObjectName(ayar_.ad + QStringLiteral("-alt-cubuk"));
    dpxEylemCubuguIsaretle(this);
    setAttribute(Qt::WA_NoSystemBackground);
    auto *d = dpxYatayDuzen(this, 8, {16, 10, 16, 10});
    nokta_ = new QWidget(this);
    nokta_->setFixedSize(8, 8);
    d->addWidget(nokta_, 0, Qt::AlignVCenter);
    durum_ = new QLabel(this);
    durum_->setObjectName(QStringLiteral("durum"));
    durum_->setTextFormat(Qt::PlainText);
    durum_->setFont(dpxYazi(12.5));
    durum_->setWordWrap(true);
    // With its width hint ignored, a long text cannot widen the row; the label takes the room the
    // stretch gives it.
    durum_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    d->addWidget(durum_, 1);
    onceki_ = new DpxDugme({.etiket = QStringLiteral("Önceki"), .simge = Ikon{0xf053}}, this);
    onceki_->setObjectName(QStringLiteral("onceki"));
    sonraki_ = new DpxDugme({.etiket = QStringLiteral("Sonraki"), .simge = Ikon{0xf054}}, this);
    sonraki_->setObjectName(QStringLiteral("sonraki"));
    vazgec_ = new DpxDugme({.etiket = QStringLiteral("Vazgeç")}, this);
    vazgec_->setObjectName(ayar_.ad + QStringLiteral("-vazgec"));
    kaydet_ = new DpxDugme({.etiket = QString(), .birincil = true}, this);
    kaydet_->setObjectName(ayar_.ad + QStringLiteral("-kaydet"));
    d->addWidget(onceki_);
    d->addWidget(sonraki_);
    d->addSpacing(8);
    d->addWidget(vazgec_);
    d->addWidget(kaydet_);
    // Gives the buttons their first callbacks and the save button its label, left empty above.
    ayarla(false, std::nullopt, 0);
}

void DpxFormAltCubugu::sayfaSayisiAyarla(int sayfaSayisi) {
    // A count of 0 becomes 1, so on page 0 the test 0 < 0 keeps "Sonraki" hidden.
    ayar_.sayfaSayisi = std::max(1, sayfaSayisi);
    ayarla(kaydediliyor_, mesaj_, sayfa_);
}

void DpxFormAltCubugu::saltOkunurAyarla(bool saltOkunur) {
    saltOkunur_ = saltOkunur;
    ayarla(kaydediliyor_, mesaj_, sayfa_);
}

void DpxFormAltCubugu::ayarla(bool kaydediliyor, const std::optional<QString> &formMesaji, int sayfa) {
    kaydediliyor_ = kaydediliyor;
    mesaj_ = formMesaji;
    sayfa_ = sayfa;
    // The callbacks hold a guarded pointer and read sayfa_ at the click, not when they are set.
    QPointer<DpxFormAltCubugu> ben = this;
    onceki_->setVisible(sayfa_ > 0);
    onceki_->setEylem([ben] {
        if (ben && ben->eylemler_.sayfaSec)
            ben->eylemler_.sayfaSec(ben->sayfa_ - 1);
    });
    // With three pages, page 1 passes 1 < 2 and shows the button; page 2 hides it.
    sonraki_->setVisible(sayfa_ < ayar_.sayfaSayisi - 1);
    sonraki_->setEylem([ben] {
        if (ben && ben->eylemler_.sayfaSec)
            ben->eylemler_.sayfaSec(ben->sayfa_ + 1);
    });
    kaydet_->setVisible(!saltOkunur_);
    if (kaydediliyor_) {
        // Both callbacks stay empty for the length of the save; the next call with kaydediliyor
        // false sets them again.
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
        kaydet_->setEtiket(ayar_.kaydetEtiketi);
        kaydet_->setSimge(Ikon{0xf00c});
        kaydet_->setEylem([ben] {
            if (ben && ben->eylemler_.kaydet)
                ben->eylemler_.kaydet();
        });
        kaydet_->setToolTip(QStringLiteral("Ctrl+S"));
    }
    kirliyiCiz();
}

void DpxFormAltCubugu::kirliAyarla(bool kirli) {
    if (kirli_ == kirli)
        return;
    kirli_ = kirli;
    kirliyiCiz();
}

void DpxFormAltCubugu::kirliMetniAyarla(const QString &metin) {
    if (kirliMetni_ == metin)
        return;
    kirliMetni_ = metin;
    kirliyiCiz();
}

QString DpxFormAltCubugu::durumMetni() const {
    return durum_->text();
}

void DpxFormAltCubugu::kirliyiCiz() {
    // A message outranks the dirty state: kirli_ is still stored meanwhile and shows once the
    // message is gone.
    if (mesaj_) {
        nokta_->hide();
        // Two lines at most: a long server message is cut with an ellipsis.
        const QFontMetrics olcu(durum_->font());
        // The floor serves a label that is still very narrow. At width 300 the text may take 300 *
        // 2 - 24 = 576 pixels across both lines.
        const int genislik = std::max(120, durum_->width());
        const QString kesik = olcu.elidedText(mesaj_->simplified(), Qt::ElideRight, genislik * 2 - 24);
        durum_->setText(kesik);
        // The tooltip keeps the whole message, with the line breaks that simplified() folds away
        // above.
        durum_->setToolTip(*mesaj_);
        durum_->setMaximumHeight(olcu.lineSpacing() * 2 + 2);
        durum_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
        return;
    }
    nokta_->show();
    nokta_->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;")
                              .arg(Tema::stilRengi(kirli_ ? Tema::Palet::amber500 : Tema::Palet::gri300)));
    durum_->setToolTip(QString());
    durum_->setText(!kirli_ ? QStringLiteral("Değişiklik yok.")
                    : !kirliMetni_.isEmpty()
                        ? kirliMetni_
                        : QStringLiteral("Kaydedilmemiş değişiklikler var. Kaydetmek için Ctrl+S."));
    durum_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri600)));
}

void DpxFormAltCubugu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // The constructor sets WA_NoSystemBackground, so this fill has to cover the whole row before
    // the top line is drawn.
    p.fillRect(rect(), QColor(Tema::Palet::beyaz));
    p.setPen(QColor::fromRgba(Tema::Palet::gri200));
    p.drawLine(0, 0, width(), 0);
}

} // namespace tarvix
