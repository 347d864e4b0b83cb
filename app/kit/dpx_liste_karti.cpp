/*
 * Shows one state of a list at a time inside a painted frame. The constructor stacks fixed places
 * in their order on screen, and later calls only fill, empty, show or hide them. ayarla drives the
 * change: it stores the state, makes a new widget for any state but the rows, updates the parts
 * around the table, which is kept, and signals last. The visibility of the owner's filters and the
 * table's own background both derive from the state and from which parts are hidden, so they are
 * worked out again after those change.
 */
#include "app/kit/dpx_liste_karti.h"

#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/dpx_yuvarlak_kutu.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kFis{0xf1e6};
constexpr Ikon kUyari{0xf071};

// The card's own frame: the kit card's white face and border, painted around whatever the states
// make of its height (a wrapping filter bar, a table that grows).
class Cerceve : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *olay) override {
        QPainter ressam(this);
        // Behind a table's rows (a page turned, a row under the mouse) the frame is its white face
        // alone: the outline and its corners lie outside that band, and stroking the whole outline
        // again for it was a good part of such a paint.
        const int kose = DpxKart::kKose + 2;
        // The test takes the bounding box of the region to repaint, so a paint that touches the
        // outer pixel at a side or the corner bands at top and bottom falls through to the full
        // outline.
        if (rect().adjusted(1, kose, -1, -kose).contains(olay->region().boundingRect())) {
            ressam.fillRect(olay->region().boundingRect(), QColor(Tema::Palet::beyaz));
            return;
        }
        dpxYuvarlakKutuDuzCiz(ressam, QRectF(rect()), DpxKart::kKose, QColor::fromRgba(Tema::kartKenari),
                              QColor(Tema::Palet::beyaz));
    }
};

// Makes an empty place with a layout of its own, which yereKoy relies on. The place stays put in
// the card while its content changes.
QWidget *yer(QWidget *ust, QMargins kenar = {}) {
    auto *w = new QWidget(ust);
    dpxDikeyDuzen(w, 0, kenar);
    return w;
}

// Empties the place, then puts w in it; null leaves it empty and hidden. The old widget is hidden
// at once but deleted later, so a button in it can finish the click that led here. w must not be
// the widget already there, which would be marked for deletion with the old content.
void yereKoy(QWidget *yer, QWidget *w) {
    QLayout *d = yer->layout();
    while (QLayoutItem *o = d->takeAt(0)) {
        if (QWidget *eski = o->widget()) {
            eski->hide();
            eski->deleteLater();
        }
        // takeAt hands over the layout item, and deleting it does not delete the widget it held.
        delete o;
    }
    if (w) {
        d->addWidget(w);
        w->show();
    }
    yer->setVisible(w != nullptr);
}

} // namespace

DpxListeKarti::DpxListeKarti(QList<DpxSutun> sutunlar, qreal enAzGenislik, QWidget *ust) : QWidget(ust) {
    auto *dis = dpxDikeyDuzen(this);
    auto *cerceve = new Cerceve(this);
    dis->addWidget(cerceve);
    // One pixel for the border, which the frame paints outside its content.
    dizi_ = dpxDikeyDuzen(cerceve, 0, {1, 1, 1, 1});

    baslikYeri_ = yer(cerceve, QMargins(16, 12, 16, 4));
    baslikYeri_->hide();
    dizi_->addWidget(baslikYeri_);
    ustYeri_ = yer(cerceve);
    ustYeri_->hide();
    dizi_->addWidget(ustYeri_);

    notYeri_ = new QWidget(cerceve);
    notYeri_->setObjectName(QStringLiteral("dpx-liste-yenileme-hatasi"));
    auto *nd = dpxYatayDuzen(notYeri_, 8, {16, 10, 16, 6});
    nd->addWidget(new IkonEtiketi(kUyari, 12, QColor(Tema::Palet::kirmizi600), notYeri_), 0, Qt::AlignTop);
    notMetni_ = dpxPikselEtiketi(QString(), 12, QFont::Normal, Tema::Palet::kirmizi600, notYeri_);
    // The failure's text is shown literally, whatever characters it holds. altToplam_ below is
    // rich text instead, because ayarla marks its figure in bold.
    notMetni_->setTextFormat(Qt::PlainText);
    notMetni_->setWordWrap(true);
    nd->addWidget(notMetni_, 1);
    notYeri_->hide();
    dizi_->addWidget(notYeri_);

    durumYeri_ = yer(cerceve);
    durumYeri_->hide();
    dizi_->addWidget(durumYeri_);

    // One parent for everything that belongs to the rows, so ayarla shows or hides them in one
    // step while each part keeps its own hidden flag.
    satirlar_ = new QWidget(cerceve);
    satirlar_->setObjectName(QStringLiteral("dpx-liste-satirlari"));
    auto *sd = dpxDikeyDuzen(satirlar_, 0);
    tabloUstuYeri_ = yer(satirlar_);
    tabloUstuYeri_->hide();
    sd->addWidget(tabloUstuYeri_);
    tablo_ = new DpxTablo(std::move(sutunlar), enAzGenislik, satirlar_);
    sd->addWidget(tablo_);
    altToplam_ = new QLabel(satirlar_);
    altToplam_->setObjectName(QStringLiteral("dpx-liste-alt-toplam"));
    altToplam_->setTextFormat(Qt::RichText);
    altToplam_->setFont(dpxYazi(12.5));
    altToplam_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    altToplam_->setContentsMargins(16, 8, 16, 8);
    altToplam_->setStyleSheet(
        QStringLiteral("color: %1; border-top: 1px solid %2;")
            .arg(Tema::stilRengi(Tema::Palet::gri700), Tema::stilRengi(Tema::Palet::gri200)));
    altToplam_->hide();
    sd->addWidget(altToplam_);
    sayfalama_ = new DpxSayfalama({}, satirlar_);
    sayfalama_->setObjectName(QStringLiteral("dpx-liste-sayfalama"));
    // A QWidget subclass paints a style sheet's border only with this attribute. The selector by
    // object name keeps the border off the pager's children.
    sayfalama_->setAttribute(Qt::WA_StyledBackground);
    sayfalama_->setStyleSheet(QStringLiteral("#dpx-liste-sayfalama { border-top: 1px solid %1; }")
                                  .arg(Tema::stilRengi(Tema::Palet::gri200)));
    sayfalama_->hide();
    sd->addWidget(sayfalama_);
    satirlar_->hide();
    dizi_->addWidget(satirlar_);
    // Under the rows, or under the empty state of the rows loaded so far (a filter of the screen's
    // own may hide them all while the server has more).
    daha_ = new DpxDahaYukle(cerceve);
    daha_->setAttribute(Qt::WA_StyledBackground);
    daha_->setStyleSheet(QStringLiteral("#dpx-daha-yukle { border-top: 1px solid %1; }")
                             .arg(Tema::stilRengi(Tema::Palet::gri200)));
    dizi_->addWidget(daha_);
}

DpxListeKarti::~DpxListeKarti() = default;

void DpxListeKarti::baslikAyarla(Ikon simge, const QColor &renk, const QString &baslik,
                                 const QString &altBaslik) {
    // Title and subtitle alone decide whether the heading is made again; the icon and colour are
    // those of the call that made it.
    if (baslik_ && baslik_->baslik() == baslik && baslik_->altBaslik() == altBaslik)
        return;
    baslik_ = new DpxKartBasligi(simge, renk, baslik, altBaslik);
    yereKoy(baslikYeri_, baslik_);
}

void DpxListeKarti::ustKoy(QWidget *ust) {
    yereKoy(ustYeri_, ust);
    // yereKoy has just shown the place for any widget, so the rule for a refused list must be
    // applied after it.
    ustuGoster();
}

void DpxListeKarti::ustuGoster() {
    // Filters over a list the server refused would filter nothing.
    ustYeri_->setVisible(ustYeri_->layout()->count() > 0 && hal_ != Hal::yetkiYok);
}

// The shape is kept in an optional, so an empty name is still a shape. Calling twice with the same
// one runs yap once; if yap gave null, the next call runs it again.
void DpxListeKarti::tabloUstuKoy(QString sekil, const std::function<QWidget *()> &yap) {
    if (!yap) {
        tabloUstuSekli_.reset();
        tabloUstu_ = nullptr;
        yereKoy(tabloUstuYeri_, nullptr);
        return;
    }
    if (tabloUstu_ && tabloUstuSekli_ == sekil)
        return;
    tabloUstuSekli_ = std::move(sekil);
    tabloUstu_ = yap();
    yereKoy(tabloUstuYeri_, tabloUstu_);
}

// The margins go to the state's place and the rows' part; the heading, the owner's part, the
// failed reload's note and the load-more foot keep theirs.
void DpxListeKarti::govdeKenariAyarla(QMargins kenar) {
    durumYeri_->layout()->setContentsMargins(kenar);
    satirlar_->layout()->setContentsMargins(kenar);
}

void DpxListeKarti::tabloZemininiBoyasin(bool boyasin) {
    tabloZemini_ = boyasin;
    tabloZemininiAyarla();
}

void DpxListeKarti::tabloZemininiAyarla() {
    // The card's face is white under the rows; where the table ends the card its corners are the
    // frame's, rounded.
    const bool altindaVar = !altToplam_->isHidden() || !sayfalama_->isHidden() || !daha_->isHidden();
    tablo_->zeminAyarla(tabloZemini_ && hal_ == Hal::liste && altindaVar ? QColor(Tema::Palet::beyaz)
                                                                         : QColor());
}

DpxTablo *DpxListeKarti::gosterilenTablo() const {
    return hal_ == Hal::liste ? tablo_ : nullptr;
}

DpxSayfalama *DpxListeKarti::sayfalama() const {
    return hal_ == Hal::liste && !sayfalama_->isHidden() ? sayfalama_ : nullptr;
}

QString DpxListeKarti::yenilemeNotu() const {
    return notYeri_->isHidden() ? QString() : notMetni_->text();
}

// Takes the view by value and moves pieces out of it, so each moved piece is read once. Every call
// makes the state's widget anew, even for the same state; the table, the pager and the foot are
// only given new settings.
void DpxListeKarti::ayarla(Gorunum g) {
    const Hal onceki = hal_;
    // Set before ustuGoster and tabloZemininiAyarla, which both read it.
    hal_ = g.hal;
    tekrar_ = g.tekrar;
    ustuGoster();

    // The note of a failed reload, over the rows still shown.
    const bool notVar = !g.yenilemeHatasi.isEmpty() && (g.hal == Hal::liste || g.hal == Hal::bos);
    notMetni_->setText(notVar ? g.yenilemeHatasi : QString());
    // Made again on each call, since the retry action may have changed. deleteLater lets the old
    // button outlive its own click.
    if (notDugmesi_) {
        notDugmesi_->hide();
        notDugmesi_->deleteLater();
        notDugmesi_ = nullptr;
    }
    if (notVar && tekrar_) {
        notDugmesi_ = DpxDurumKarti::tekrarDeneDugmesi(tekrar_);
        notYeri_->layout()->addWidget(notDugmesi_);
    }
    notYeri_->setVisible(notVar);

    QWidget *durum = nullptr;
    switch (g.hal) {
    case Hal::yukleniyor:
        durum = DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::yok);
        break;
    case Hal::hata:
        durum = DpxDurumKarti::hata(g.metin, g.tekrar, DpxDurumKarti::Cerceve::yok);
        break;
    case Hal::yetkiYok:
        durum = DpxDurumKarti::yetkisiz(g.metin, DpxDurumKarti::Cerceve::yok);
        break;
    case Hal::sunucudaYok: {
        DpxDurumKarti::Ayar a{.simge = kFis,
                              .baslik = QStringLiteral("Sunucuda henüz etkin değil"),
                              .metin = g.metin,
                              .ton = Tema::Palet::amber600,
                              .cerceve = DpxDurumKarti::Cerceve::yok};
        if (g.tekrar)
            a.eylemler << DpxDurumKarti::tekrarDeneDugmesi(g.tekrar);
        durum = new DpxDurumKarti(std::move(a));
        break;
    }
    case Hal::bos:
        durum = new DpxBos(std::move(g.bos));
        if (!g.bosAdi.isEmpty())
            durum->setObjectName(g.bosAdi);
        break;
    case Hal::liste:
        break;
    }
    // A widget that brings no object name gets the common one, while a name from bosAdi stays.
    if (durum)
        durum->setObjectName(durum->objectName().isEmpty() ? QStringLiteral("dpx-liste-durumu")
                                                           : durum->objectName());
    // For the rows durum is null, which empties and hides the state's place. durum_ follows at
    // once, so it does not point at the widget waiting to be deleted.
    yereKoy(durumYeri_, durum);
    durum_ = durum;

    const bool satirlarda = g.hal == Hal::liste;
    satirlar_->setVisible(satirlarda);
    // The figure after the caption in bold; the text is the owner's, escaped.
    if (const qsizetype ayrac = g.altToplam.indexOf(QStringLiteral(": ")); ayrac >= 0)
        altToplam_->setText(g.altToplam.left(ayrac + 2).toHtmlEscaped() + QStringLiteral("<b>") +
                            g.altToplam.mid(ayrac + 2).toHtmlEscaped() + QStringLiteral("</b>"));
    else
        altToplam_->setText(g.altToplam.toHtmlEscaped());
    altToplam_->setVisible(satirlarda && !g.altToplam.isEmpty());
    if (satirlarda && g.sayfalama) {
        // The pager gets its new settings before it is shown, so it does not appear with the old
        // ones.
        sayfalama_->ayarla(std::move(*g.sayfalama));
        sayfalama_->show();
    } else {
        sayfalama_->hide();
    }
    daha_->ayarla(satirlarda || g.hal == Hal::bos ? g.daha : std::nullopt);
    // Has to follow the total, the pager and the foot, whose hidden flags it reads.
    tabloZemininiAyarla();
    govde_ = satirlarda ? satirlar_ : durum_;
    // Sent last, so a listener finds the card complete. A first call with yukleniyor sends
    // nothing, as hal_ starts there.
    if (hal_ != onceki)
        Q_EMIT halDegisti(hal_);
}

} // namespace tarvix
