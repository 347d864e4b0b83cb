/*
 * Builds a dialog frame of three bands, title, scrolling body and button row, and keeps its
 * buttons in step with ayar_. The setters write into ayar_ first and then refresh what shows it;
 * for the busy state and the primary button that is dugmeleriGuncelle, which sets label, icon and
 * action together. The close button and the cancel button both go through kapat. The scroll area
 * hides the body's true height from the dialog, so heightForWidth adds up the bands itself, and a
 * watcher on the body's carrier makes the frame's layout ask again when the content changes.
 */
#include "dpx_pencere.h"

#include "app/core/tema.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

// The body grew or shrank while shown (an error line under the fields): the scroll area inside
// would only scroll, so the frame lays itself out again and its dialog asks for the new height.
class GovdeIzleyici : public QObject {
public:
    GovdeIzleyici(QWidget *pencere, QObject *ust) : QObject(ust), pencere_(pencere) {}
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        // This drops the sizes the frame's layout has cached, which were measured with the old
        // body height; the event itself still goes on to the carrier.
        if (olay->type() == QEvent::LayoutRequest && pencere_ && pencere_->layout())
            pencere_->layout()->invalidate();
        return QObject::eventFilter(nesne, olay);
    }

private:
    QPointer<QWidget> pencere_;
};

constexpr QRgb kCizgi = Tema::kartKenari;
constexpr QMargins kGovdeBoslugu{20, 18, 20, 18};
constexpr Ikon kOnayIsareti{0xF00C, IkonStili::Dolu};

// A thin rule between the bands.
class Cizgi : public QWidget {
public:
    explicit Cizgi(QWidget *ust) : QWidget(ust) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor::fromRgba(kCizgi)); }
};

} // namespace

DpxPencere::DpxPencere(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("dpxPencere"));
    setAttribute(Qt::WA_NoSystemBackground);
    setMaximumWidth(static_cast<int>(std::floor(ayar_.enFazlaGenislik)));
    auto *dizi = dpxDikeyDuzen(this, 0);

    baslikBandi_ = new QWidget(this);
    auto *baslikSatiri = dpxYatayDuzen(baslikBandi_, 8, {20, 12, 12, 12});
    auto *baslik = new QLabel(ayar_.baslik, baslikBandi_);
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setTextFormat(Qt::PlainText);
    baslik->setWordWrap(true);
    baslik->setFont(dpxYazi(16, QFont::ExtraBold));
    baslik->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(Tema::Palet::gri900)));
    // The title over its grey line (hidden while there is none), the pair beside the close button.
    auto *baslikSutunu = dpxDikeyDuzen(nullptr, 2);
    baslikSutunu->addWidget(baslik);
    auto *altSatir = new QLabel(baslikBandi_);
    altSatir->setObjectName(QStringLiteral("altBaslik"));
    altSatir->setTextFormat(Qt::PlainText);
    altSatir->setFont(dpxYazi(12.5));
    altSatir->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    // With Ignored the text's length has no say in the width the title column asks for.
    altSatir->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    altBaslik_ = altSatir;
    baslikSutunu->addWidget(altSatir);
    baslikSatiri->addLayout(baslikSutunu, 1);
    auto *kapatma = new DpxKapatDugmesi(baslikBandi_);
    kapatma->setObjectName(QStringLiteral("kapat"));
    connect(kapatma, &QAbstractButton::clicked, this, [this] { kapat(); });
    kapatDugmesi_ = kapatma;
    baslikSatiri->addWidget(kapatma, 0, Qt::AlignTop);
    altBaslikAyarla(ayar_.altBaslik);
    dizi->addWidget(baslikBandi_);
    dizi->addWidget(new Cizgi(this));
    if (ayar_.mesgulCubugu) {
        auto *cubuk = dpxMesgulCizgisi(2, this);
        cubuk->setObjectName(QStringLiteral("mesgulCubugu"));
        cubuk->setStyleSheet(
            QStringLiteral("QProgressBar { border: none; background: %1; }"
                           "QProgressBar::chunk { background: %2; }")
                .arg(Tema::stilRengi(Tema::Palet::mavi50), Tema::stilRengi(Tema::Palet::mavi600)));
        // Its place is kept while hidden, so nothing under it moves when a save starts.
        QSizePolicy yer = cubuk->sizePolicy();
        yer.setRetainSizeWhenHidden(true);
        cubuk->setSizePolicy(yer);
        cubuk->setVisible(ayar_.mesgul);
        mesgulCubugu_ = cubuk;
        dizi->addWidget(cubuk);
    }

    kaydirma_ = dpxDikeyKaydirma(this);
    // Neither the viewport nor the carrier fills itself, so the white that paintEvent draws shows
    // through.
    kaydirma_->viewport()->setAutoFillBackground(false);
    auto *tasiyici = new QWidget;
    tasiyici->setAutoFillBackground(false);
    auto *govdeDizisi = dpxDikeyDuzen(tasiyici, -1, kGovdeBoslugu);
    if (ayar_.govde)
        govdeDizisi->addWidget(ayar_.govde);
    // Must stay the last item: govdeAltinaEkle counts on it to find its place.
    govdeDizisi->addStretch(1);
    kaydirma_->setWidget(tasiyici);
    // The carrier gets a LayoutRequest when something in it changes size; it also owns the
    // watcher, so both go together.
    tasiyici->installEventFilter(new GovdeIzleyici(this, tasiyici));
    dizi->addWidget(kaydirma_, 1);

    dizi->addWidget(new Cizgi(this));
    altBant_ = new QWidget(this);
    auto *alt = dpxYatayDuzen(altBant_, 8, {20, 12, 20, 12});
    // Pushes the two buttons to the right, and keeps what altSolaEkle inserts before it at the
    // left.
    alt->addStretch(1);
    DpxDugme::Ayar vazgecAyari;
    vazgecAyari.etiket = ayar_.vazgecEtiketi;
    vazgec_ = new DpxDugme(vazgecAyari, altBant_);
    vazgec_->setObjectName(QStringLiteral("vazgec"));
    alt->addWidget(vazgec_);
    DpxDugme::Ayar birincilAyari;
    birincilAyari.birincil = true;
    birincil_ = new DpxDugme(birincilAyari, altBant_);
    birincil_->setObjectName(QStringLiteral("birincil"));
    alt->addWidget(birincil_);
    dizi->addWidget(altBant_);
    // Comes last because it touches the buttons and the bar, which must exist by then; the primary
    // button gets its label and action here.
    dugmeleriGuncelle();
}

DpxPencere::~DpxPencere() = default;

void DpxPencere::altBaslikAyarla(const QString &altBaslik) {
    ayar_.altBaslik = altBaslik;
    if (auto *l = qobject_cast<QLabel *>(altBaslik_)) {
        // One line, cut to the widest the frame may be (less the close button).
        const int enFazla = static_cast<int>(std::floor(ayar_.enFazlaGenislik)) - 80;
        // At a widest frame of 560 the line may take 480; below 200 the floor of 120 applies, so
        // 150 gives 120 and not 70. The tooltip keeps the uncut text.
        l->setText(l->fontMetrics().elidedText(altBaslik, Qt::ElideRight, std::max(enFazla, 120)));
        l->setToolTip(altBaslik);
        l->setVisible(!altBaslik.isEmpty());
    }
}

void DpxPencere::vazgecEtiketiAyarla(const QString &etiket) {
    ayar_.vazgecEtiketi = etiket;
    vazgec_->setEtiket(etiket);
}

void DpxPencere::altSolaEkle(QWidget *w) {
    // Each widget goes right after the one added before it, ahead of the stretch, so the order of
    // calls is the order on screen.
    if (auto *alt = qobject_cast<QHBoxLayout *>(altBant_->layout()))
        alt->insertWidget(solEylemSayisi_++, w);
}

void DpxPencere::govdeAltinaEkle(QWidget *w) {
    // Before the stretch that keeps a short body at the top.
    if (auto *dizi = qobject_cast<QVBoxLayout *>(kaydirma_->widget()->layout())) {
        // With the body and the stretch count is 2, so the widget goes in at 1; the next one goes
        // in at 2, under it.
        dizi->insertWidget(dizi->count() - 1, w);
        // heightForWidth reads this list; a widget placed without being noted here would leave the
        // hint too low.
        govdeAlti_.append(w);
    }
}

void DpxPencere::baslikAyarla(const QString &baslik) {
    ayar_.baslik = baslik;
    // Found by the object name given in the constructor; the two must match.
    if (auto *l = baslikBandi_->findChild<QLabel *>(QStringLiteral("baslik")))
        l->setText(baslik);
}

void DpxPencere::mesgulAyarla(bool mesgul) {
    if (ayar_.mesgul == mesgul)
        return;
    ayar_.mesgul = mesgul;
    dugmeleriGuncelle();
}

// May be called while busy: the new label and action are stored and show once mesgulAyarla(false)
// runs.
void DpxPencere::birincilAyarla(QString etiket, std::function<void()> eylem) {
    ayar_.birincilEtiket = std::move(etiket);
    ayar_.birincilEylem = std::move(eylem);
    dugmeleriGuncelle();
}

void DpxPencere::dugmeleriGuncelle() {
    const bool mesgul = ayar_.mesgul;
    if (mesgulCubugu_)
        mesgulCubugu_->setVisible(mesgul);
    kapatDugmesi_->setEnabled(!mesgul);
    // A window whose only way out is closing (a detail) shows no empty primary button.
    birincil_->setVisible(mesgul || !ayar_.birincilEtiket.isEmpty() || bool(ayar_.birincilEylem));
    // Busy shuts the frame's own ways out one by one: close button disabled, both actions emptied,
    // and kapat refusing by itself.
    if (mesgul) {
        vazgec_->setEylem({});
        birincil_->setEtiket(ayar_.mesgulEtiket);
        birincil_->setSimge({});
        birincil_->setEylem({});
    } else {
        vazgec_->setEylem([this] { kapat(); });
        birincil_->setEtiket(ayar_.birincilEtiket);
        birincil_->setSimge(kOnayIsareti);
        if (ayar_.birincilEylem) {
            birincil_->setEylem([this] {
                const auto eylem = ayar_.birincilEylem; // it may close (delete) the frame
                eylem();
            });
        } else {
            birincil_->setEylem({});
        }
    }
}

// Busy refuses, a kapatIstendi handler decides alone whether to close, and without one the dialog
// closes with no value.
void DpxPencere::kapat() {
    if (ayar_.mesgul)
        return;
    if (ayar_.kapatIstendi) {
        const auto iste = ayar_.kapatIstendi; // it may close (delete) the frame
        iste();
        return;
    }
    dpxDiyalogKapat(this);
}

// The sum is title band + 1 + 18 + body + 18 + 1 + button row; with 50, 200 and 60 that is 348.
// The body gets the width less its margins, 560 giving 520.
int DpxPencere::heightForWidth(int genislik) const {
    int govde = 0;
    if (ayar_.govde) {
        const int icGenislik = genislik - kGovdeBoslugu.left() - kGovdeBoslugu.right();
        govde = ayar_.govde->hasHeightForWidth() ? ayar_.govde->heightForWidth(icGenislik) : -1;
        // Negative means the body has no height for a width, so its plain hint is used.
        if (govde < 0)
            govde = ayar_.govde->sizeHint().height();
    }
    // What stands under the body takes its room too, so the window grows rather than scrolls.
    const int icGenislik = genislik - kGovdeBoslugu.left() - kGovdeBoslugu.right();
    const QLayout *dizi = kaydirma_->widget()->layout();
    for (const QPointer<QWidget> &w : govdeAlti_) {
        // isHidden and not isVisible: before the window is shown nothing is visible yet, and the
        // widgets would be missed.
        if (!w || w->isHidden())
            continue;
        const int h = w->hasHeightForWidth() ? w->heightForWidth(icGenislik) : -1;
        govde += (dizi ? std::max(0, dizi->spacing()) : 0) + (h < 0 ? w->sizeHint().height() : h);
    }
    const int baslik = baslikBandi_->hasHeightForWidth() ? baslikBandi_->heightForWidth(genislik)
                                                         : baslikBandi_->sizeHint().height();
    return baslik + 1 + kGovdeBoslugu.top() + govde + kGovdeBoslugu.bottom() + 1 +
           altBant_->sizeHint().height();
}

QSize DpxPencere::sizeHint() const {
    const int genislik = static_cast<int>(std::floor(ayar_.enFazlaGenislik));
    return {genislik, heightForWidth(genislik)};
}

void DpxPencere::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(QColor(Tema::Palet::beyaz));
    ressam.drawRoundedRect(QRectF(rect()), kKose, kKose);
}

} // namespace tarvix
