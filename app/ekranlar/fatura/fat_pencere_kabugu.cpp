/*
 * Lays out and paints the common frame of the invoice dialogs and opens it as a modal whose result
 * is awaited. The constructor stacks header, scrolling body and buttons; heightForWidth then adds
 * up the same layout with the body at its full height, so the dialog grows with its content up to
 * the limit and scrolls beyond it. An event filter on the body starts this sum again when the
 * content changes. fatPencereAc ties closing to the busy flag, and fatBelirsizSor builds a
 * three-button question on top of it.
 */
#include "app/ekranlar/fatura/fat_pencere_kabugu.h"

#include "app/core/tema.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

QLabel *yazi(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    auto *e = dpxDuzEtiket(metin, ust);
    e->setFont(dpxYazi(boyut, agirlik));
    e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    return e;
}

} // namespace

FatPencereKabugu::FatPencereKabugu(Ayar ayar, QWidget *ust)
    : QWidget(ust), baslik_(ayar.baslik), enFazlaGenislik_(ayar.enFazlaGenislik), mesgul_(ayar.mesgul),
      govde_(ayar.govde) {
    setMaximumWidth(enFazlaGenislik_);
    setMaximumHeight(kEnFazlaYukseklik);
    auto *dizi = dpxDikeyDuzen(this, 14, {20, 18, 20, 16});

    auto *baslikSatiri = new QHBoxLayout;
    baslikSatiri->setSpacing(12);
    simgeKutusu_ = new QWidget(this);
    simgeKutusu_->setFixedSize(38, 38);
    auto *kutuDizi = dpxYatayDuzen(simgeKutusu_);
    simge_ = new IkonEtiketi(ayar.simge, 16, QColor::fromRgba(ayar.renk), simgeKutusu_);
    kutuDizi->addWidget(simge_, 0, Qt::AlignCenter);
    // Needs both the tile and the icon to exist, since it styles the two together.
    renkAyarla(ayar.renk);
    baslikSatiri->addWidget(simgeKutusu_, 0, Qt::AlignTop);
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(2);
    baslikEtiketi_ = yazi(QString(), 15, QFont::Bold, Tema::Palet::gri900, this);
    baslikEtiketi_->setWordWrap(true);
    // Comes after the label has its font and wrapping: the cut is measured with that font.
    baslikYaz();
    const QFontMetricsF olcu(baslikEtiketi_->font());
    // The width left for text beside the icon: margins of 20 and 20, the 38 px tile and the 12 px
    // gap, so 440 - 90 = 350 at the default width. baslikYaz uses the same sum; a change to the
    // margins, tile or gap must reach both.
    const qreal genislik = enFazlaGenislik_ - 20 - 20 - 38 - 12;
    metinler->addWidget(baslikEtiketi_);
    if (!ayar.altBaslik.isEmpty()) {
        QLabel *a = yazi(olcu.elidedText(ayar.altBaslik, Qt::ElideRight, genislik), 12, QFont::Normal,
                         Tema::Palet::gri500, this);
        a->setToolTip(ayar.altBaslik);
        metinler->addWidget(a);
    }
    baslikSatiri->addLayout(metinler, 1);
    dizi->addLayout(baslikSatiri);

    kaydirma_ = fatKaydirma(this);
    // The frame gives the scroll area its body's height: a short body must not be held at the
    // scroll area's own least height, which the layout would take from the buttons under it.
    kaydirma_->setMinimumHeight(1);
    // A frame without a body is allowed; the scroll area then stays empty.
    if (govde_) {
        kaydirma_->setWidget(govde_);
        // After setWidget, which turns the body's own fill on: the frame's white shows through.
        govde_->setAutoFillBackground(false);
        kaydirma_->viewport()->setAutoFillBackground(false);
        govde_->installEventFilter(this);
    }
    // The only part with stretch, so it takes the spare height and gives way first when the frame
    // reaches its limit.
    dizi->addWidget(kaydirma_, 1);

    if (!ayar.eylemler.isEmpty()) {
        auto *alt = new QHBoxLayout;
        // Pushes the button group to the right edge; the wrapping layout inside it breaks the row
        // when the buttons do not fit.
        alt->addStretch(1);
        auto *dugmeler = new QWidget(this);
        auto *sarma = new SarmaliDuzen(8, 8, false, dugmeler);
        for (QWidget *w : ayar.eylemler)
            sarma->addWidget(w);
        alt->addWidget(dugmeler);
        dizi->addLayout(alt);
    }
}

void FatPencereKabugu::baslikYaz() {
    // At most two lines of title, cut with an ellipsis.
    const QFontMetricsF olcu(baslikEtiketi_->font());
    const qreal genislik = enFazlaGenislik_ - 20 - 20 - 38 - 12;
    QString kisa = baslik_;
    // Two lines hold 2 * 350 = 700 px at the default width. A longer title is cut to 700 less four
    // average characters, because wrapping at words leaves some of the first line unused and the
    // text could otherwise need a third.
    if (olcu.horizontalAdvance(kisa) > 2 * genislik)
        kisa = olcu.elidedText(kisa, Qt::ElideRight, 2 * genislik - olcu.averageCharWidth() * 4);
    baslikEtiketi_->setText(kisa);
    // The full title is offered as a tooltip only when it was cut; the empty string clears one
    // left by an earlier, longer title.
    baslikEtiketi_->setToolTip(kisa != baslik_ ? baslik_ : QString());
    baslikEtiketi_->setMaximumHeight(int(2 * olcu.lineSpacing() + 2));
}

void FatPencereKabugu::baslikAyarla(const QString &baslik) {
    baslik_ = baslik;
    baslikYaz();
}

// Tile and icon take their colour from the same value; the tile gets the see-through variant, so
// the icon stands out on it.
void FatPencereKabugu::renkAyarla(QRgb renk) {
    simgeKutusu_->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;")
                                    .arg(Tema::stilRengi(Tema::saydam(renk, 0x1A))));
    simge_->renkAyarla(QColor::fromRgba(renk));
}

int FatPencereKabugu::heightForWidth(int genislik) const {
    // The scroll area would ask for little: the body counts whole, up to the height limit.
    const QMargins k = layout()->contentsMargins();
    const int ic = genislik - k.left() - k.right();
    int govde = 0;
    if (govde_) {
        // -1 stands for a body whose height does not depend on its width; its size hint is used
        // then, as it is when the body itself answers with a negative number.
        govde = govde_->hasHeightForWidth() ? govde_->heightForWidth(ic) : -1;
        if (govde < 0)
            govde = govde_->sizeHint().height();
    }
    int toplam = k.top() + k.bottom();
    // Relies on the constructor having set a vertical box layout; another kind of layout would
    // make this cast invalid.
    auto *dizi = static_cast<QVBoxLayout *>(layout());
    int parca = 0;
    for (int i = 0; i < dizi->count(); ++i) {
        QLayoutItem *oge = dizi->itemAt(i);
        // The scroll area is replaced by the body's height plus 2 px. With a header of 38, a body
        // of 100 and buttons of 32 the sum is 34 for the margins + 38 + 102 + 32 + 2 * 14 for the
        // gaps = 234.
        if (oge->widget() == kaydirma_) {
            toplam += govde + 2;
        } else if (!oge->isEmpty()) {
            toplam += oge->hasHeightForWidth() ? oge->heightForWidth(ic) : oge->sizeHint().height();
        } else {
            // An empty item adds no height and is not counted in parca, so no gap is added for it
            // either.
            continue;
        }
        ++parca;
    }
    toplam += std::max(0, parca - 1) * dizi->spacing();
    return std::min(kEnFazlaYukseklik, toplam);
}

QSize FatPencereKabugu::sizeHint() const {
    // The height is worked out for the very width that is asked for, so wrapped text is measured
    // as it will be shown.
    return {enFazlaGenislik_, heightForWidth(enFazlaGenislik_)};
}

bool FatPencereKabugu::eventFilter(QObject *nesne, QEvent *olay) {
    // The body grew or shrank while shown (a notice, a list of candidates): the scroll area inside
    // would only scroll, so the frame asks for its new height, up to its limit.
    if (nesne == govde_ && olay->type() == QEvent::LayoutRequest)
        layout()->invalidate();
    // The event is only observed, never swallowed: the body still has to lay itself out.
    return QWidget::eventFilter(nesne, olay);
}

// Paints the rounded surface itself; the labels, the body and the viewport above it stay unfilled
// so that it shows through.
void FatPencereKabugu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(Tema::yuzey));
    p.drawRoundedRect(rect(), Tema::diyalogKoseYaricapi, Tema::diyalogKoseYaricapi);
}

QCoro::Task<QVariant> fatPencereAc(QWidget *baglam, FatPencereKabugu *kabuk, bool disariKapatir,
                                   std::function<bool()> kapatmaIzni) {
    QPointer<FatPencereKabugu> k = kabuk;
    DpxDiyalogAyari ayar;
    ayar.disariTiklaKapatir = disariKapatir;
    // Busy is tested first, so izin, which may put a question to the user, is not called during a
    // running operation. The frame is held weakly: if it has gone, nothing is left to protect and
    // closing is allowed.
    ayar.kapatmaIzni = [k, izin = std::move(kapatmaIzni)] {
        return !k || (k->kapanabilir() && (!izin || izin()));
    };
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, kabuk, ayar);
    co_return sonuc;
}

// The texts are taken by value because this is a coroutine: references to a caller's temporaries
// could be gone after the wait.
QCoro::Task<FatBelirsizSecim> fatBelirsizSor(QWidget *baglam, QString kaydedilen, QString uyari, QString ozet,
                                             QString metin) {
    using namespace Tema::Palet;
    // Made without a parent; the frame's scroll area takes it over.
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 8, {0, 0, 0, 6});
    if (!uyari.isEmpty())
        d->addWidget(fatYazi(uyari, 13, kirmizi600, govde, QFont::DemiBold));
    if (!ozet.isEmpty())
        d->addWidget(fatYazi(ozet, 12.5, gri600, govde));
    d->addWidget(
        fatYazi(metin + QStringLiteral("\n\n“Kaydedilmemiş — aynı işlemle yeniden gönder” aynı isteği aynı "
                                       "işlem numarasıyla gönderir; çift kayıt oluşmaz."),
                13, gri700, govde));
    const auto dugme = [](const QString &ad, const QString &etiket, bool birincil, FatBelirsizSecim deger) {
        auto *b = new DpxDugme({.etiket = etiket, .birincil = birincil});
        b->setObjectName(ad);
        QPointer<DpxDugme> bp = b;
        // The choice travels as a number in the dialog's result: vazgec is 0, kaydedilmis 1,
        // yeniden 2. The button itself leads dpxDiyalogKapat to its dialog, so it is held weakly
        // and checked first.
        b->setEylem([bp, deger] {
            if (bp)
                dpxDiyalogKapat(bp, int(deger));
        });
        return b;
    };
    auto *kabuk = new FatPencereKabugu(
        {.baslik = QStringLiteral("Sonuç belirsiz"),
         .simge = Ikon{0xf071},
         .renk = turuncu600,
         .govde = govde,
         .eylemler =
             {dugme(QStringLiteral("vazgec"), QStringLiteral("Vazgeç"), false, FatBelirsizSecim::vazgec),
              dugme(QStringLiteral("fo-kaydedilmis"), QStringLiteral("Kaydedilmiş (") + kaydedilen + u')',
                    false, FatBelirsizSecim::kaydedilmis),
              dugme(QStringLiteral("onay"), QStringLiteral("Kaydedilmemiş — aynı işlemle yeniden gönder"),
                    true, FatBelirsizSecim::yeniden)},
         .enFazlaGenislik = 700});
    kabuk->setObjectName(QStringLiteral("fat-belirsiz"));
    const QVariant secim = co_await fatPencereAc(baglam, kabuk);
    // Closing without a button gives no value and counts as 0. Any number other than the two
    // tested below also ends as vazgec, so the request is repeated only on an explicit choice.
    const int deger = secim.isValid() ? secim.toInt() : 0;
    co_return deger == int(FatBelirsizSecim::yeniden) ? FatBelirsizSecim::yeniden
    : deger == int(FatBelirsizSecim::kaydedilmis)     ? FatBelirsizSecim::kaydedilmis
                                                      : FatBelirsizSecim::vazgec;
}

} // namespace tarvix
