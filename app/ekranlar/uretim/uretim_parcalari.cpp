/*
 * Holds the small widgets the production screens are built from, the frame of their windows, the
 * quantity field and the shared course of a write. Labels, badges and rows are styled on creation
 * and not updated afterwards, so a change means building a new one and swapping it in. The window
 * swaps its body and its buttons the same way and works out its own height from them. Old widgets
 * are removed with deleteLater, since the swap may be started from inside one of them. The write
 * helper sends through the given writer and tells the user how it ended.
 */
#include "app/ekranlar/uretim/uretim_parcalari.h"

#include "app/core/tema.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/ekranlar/uretim/uretim_okuyucular.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/api/api_exception.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

// Plain text format keeps markup in a product or recipe name from being interpreted. The pixel
// size is rounded, so 10.5 becomes 11 and 11.5 becomes 12.
QLabel *urEtiket(const QString &metin, qreal px, int agirlik, QRgb renk, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPixelSize(qRound(px));
    f.setWeight(QFont::Weight(agirlik));
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(Tema::stilRengi(renk)));
    return l;
}

QLabel *urRozet(const QString &metin, QRgb renk, QWidget *ust) {
    QLabel *l = urEtiket(metin, 11, QFont::Bold, renk, ust);
    l->setObjectName(QStringLiteral("urRozet"));
    // Setting a style sheet replaces the one from urEtiket() as a whole, so the text colour has to
    // be given again.
    l->setStyleSheet(QStringLiteral("color:%1;background:%2;border-radius:9px;padding:2px 8px;")
                         .arg(Tema::stilRengi(renk), Tema::stilRengi(Tema::saydam(renk, 0x1A))));
    // Keeps the badge at the size of its text; a layout would otherwise stretch the coloured pill.
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

QLabel *urBaslik(const QString &metin, QWidget *ust) {
    // QString::toUpper maps without a locale: "i" becomes "I", never the dotted capital.
    QLabel *l = urEtiket(metin.toUpper(), 11, QFont::Bold, gri500, ust);
    l->setObjectName(QStringLiteral("urBaslik"));
    return l;
}

// A small heading over its value; without a colour the value is drawn in the dark default.
QWidget *urDeger(const QString &baslik, const QString &deger, std::optional<QRgb> renk) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 2);
    d->addWidget(urEtiket(baslik.toUpper(), 10.5, QFont::DemiBold, gri500));
    QLabel *v = urEtiket(deger, 14, QFont::ExtraBold, renk.value_or(gri900));
    v->setObjectName(QStringLiteral("urDegerMetni"));
    d->addWidget(v);
    return w;
}

// The selector by object name keeps the border and background off the widgets placed inside the
// panel.
UrPanel::UrPanel(QWidget *ust) : QFrame(ust) {
    setObjectName(QStringLiteral("urPanel"));
    setStyleSheet(QStringLiteral("#urPanel{background:%1;border:1px solid %2;border-radius:14px;}")
                      .arg(Tema::stilRengi(beyaz), Tema::stilRengi(gri200)));
}

UrSatirOgesi::UrSatirOgesi(Ayar ayar, QWidget *ust) : QFrame(ust), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("urSatirOgesi"));
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("#urSatirOgesi{background:transparent;border-radius:8px;}"
                                 "#urSatirOgesi:hover{background:%1;}")
                      .arg(Tema::stilRengi(gri100)));
    auto *d = dpxYatayDuzen(this, -1, {10, 6, 10, 6});
    auto *metin = dpxDikeyDuzen(nullptr, 1);
    QLabel *b = urEtiket(ayar_.baslik, 13, QFont::DemiBold, gri900);
    b->setObjectName(QStringLiteral("urSatirBasligi"));
    metin->addWidget(b);
    if (!ayar_.alt.isEmpty())
        metin->addWidget(urEtiket(ayar_.alt, 11.5, QFont::Normal, gri500));
    // The stretch gives the text all spare width and so pushes the badge to the right edge.
    d->addLayout(metin, 1);
    if (!ayar_.rozet.isEmpty())
        d->addWidget(urRozet(ayar_.rozet, ayar_.rozetRengi));
}

void UrSatirOgesi::tikla() const {
    if (ayar_.tikla)
        ayar_.tikla();
}

// Acts on release inside the row, so dragging off before letting go cancels the click. The base
// handler still runs afterwards, so the callback must not delete the row on the spot.
void UrSatirOgesi::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        tikla();
    QFrame::mouseReleaseEvent(olay);
}

UrPencere::UrPencere(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("urPencere"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#urPencere{background:%1;border-radius:16px;}").arg(Tema::stilRengi(beyaz)));
    // The same 920 and 820 appear in sizeHint() and heightForWidth(); change them together.
    setMaximumSize(920, 820);
    auto *d = dpxDikeyDuzen(this, 0);
    auto *ustBant = dpxYatayDuzen(nullptr, -1, {20, 14, 14, 12});
    baslik_ = urEtiket(QString(), 16, QFont::Bold, gri900);
    baslik_->setObjectName(QStringLiteral("urPencereBasligi"));
    ustBant->addWidget(baslik_, 1);
    auto *kapatDugmesi = new DpxKapatDugmesi;
    kapatDugmesi->setObjectName(QStringLiteral("urKapat"));
    connect(kapatDugmesi, &QAbstractButton::clicked, this, [this] { kapat(); });
    ustBant->addWidget(kapatDugmesi);
    d->addLayout(ustBant);
    auto *c1 = new QFrame;
    c1->setFixedHeight(1);
    c1->setStyleSheet(QStringLiteral("background:%1;").arg(Tema::stilRengi(gri200)));
    d->addWidget(c1);
    kaydirma_ = dpxDikeyKaydirma();
    // Neither the viewport nor the scroll area paints, so the window's own white shows through.
    kaydirma_->viewport()->setAutoFillBackground(false);
    kaydirma_->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    d->addWidget(kaydirma_, 1);
    cizgi_ = new QFrame;
    cizgi_->setFixedHeight(1);
    cizgi_->setStyleSheet(QStringLiteral("background:%1;").arg(Tema::stilRengi(gri200)));
    d->addWidget(cizgi_);
    eylemBandi_ = new QWidget;
    eylemBandi_->setObjectName(QStringLiteral("urEylemler"));
    auto *sd = new SarmaliDuzen(8, 8, false, eylemBandi_);
    sd->yatayHizaAyarla(Qt::AlignRight);
    sd->setContentsMargins(20, 12, 20, 14);
    d->addWidget(eylemBandi_);
    // Starts without actions, which hides the band and the line above it.
    eylemlerAyarla({});
}

void UrPencere::baslikAyarla(const QString &baslik) {
    baslik_->setText(baslik);
}

QString UrPencere::baslik() const {
    return baslik_->text();
}

// Takes ownership of the new body; a body that already has an object name keeps it.
void UrPencere::govdeAyarla(QWidget *govde) {
    // Taken out first because setWidget() would delete the old body at once, perhaps while one of
    // its own handlers is still running.
    QWidget *eski = kaydirma_->takeWidget();
    govde->setObjectName(govde->objectName().isEmpty() ? QStringLiteral("urGovde") : govde->objectName());
    kaydirma_->setWidget(govde);
    govde_ = govde;
    // Has to follow setWidget(), which switches the automatic background fill on.
    govde->setAutoFillBackground(false);
    if (eski)
        eski->deleteLater();
    // The dialog places the box again on its layout request: the new body's height counts.
    updateGeometry();
    layout()->invalidate();
}

// The widgets of the previous call are deleted, so each call needs newly made ones. When busy, a
// spinner stands in front of them.
void UrPencere::eylemlerAyarla(QList<QWidget *> eylemler, bool mesgul) {
    QLayout *l = eylemBandi_->layout();
    // takeAt() hands over the layout item but not its widget, so the two are disposed of
    // separately. Hiding comes first because the deletion waits for the event loop.
    while (QLayoutItem *o = l->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    eylemler_ = eylemler;
    if (mesgul)
        l->addWidget(new DpxDonenSimge(16, mavi600));
    for (QWidget *w : eylemler)
        l->addWidget(w);
    // A busy window keeps the band even without buttons, as the spinner sits there.
    const bool var = mesgul || !eylemler.isEmpty();
    eylemBandi_->setVisible(var);
    cizgi_->setVisible(var);
}

void UrPencere::kapat(bool sonuc) {
    dpxDiyalogKapat(this, sonuc);
}

QSize UrPencere::sizeHint() const {
    return {920, heightForWidth(920)};
}

// The 26 is the title band's top and bottom margin, 14 + 12, and the 1 its dividing line. A title
// of 20 over a body of 400 with no actions gives 447; a body of 50 would give 97 and is raised to
// 200, one of 900 would give 947 and is cut to 820, where the body scrolls.
int UrPencere::heightForWidth(int genislik) const {
    int h = baslik_->sizeHint().height() + 26 + 1;
    if (govde_)
        h += govde_->hasHeightForWidth() ? govde_->heightForWidth(genislik) : govde_->sizeHint().height();
    // isHidden() asks only about the band itself. isVisible() would be false before the window is
    // shown, and the first height would lack the band.
    if (!eylemBandi_->isHidden())
        h += 1 + eylemBandi_->layout()->heightForWidth(genislik);
    return std::min(std::max(h, 200), 820);
}

void UrPencere::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(QColor::fromRgba(beyaz));
    ressam.drawRoundedRect(QRectF(rect()), 16, 16);
}

QWidget *urBekleme() {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("urBekleme"));
    auto *d = new QVBoxLayout(w);
    d->addStretch();
    d->addWidget(new DpxDonenSimge(22, mavi600), 0, Qt::AlignHCenter);
    d->addStretch();
    return w;
}

// The caller's pointer is passed by reference and names the widget on show. A null pointer means
// nothing is there yet, and the new widget is appended.
void urYerineKoy(QLayout *dizi, QWidget *&eski, QWidget *yeni) {
    if (eski) {
        // The layout hands back the old widget's item: ours to delete.
        delete dizi->replaceWidget(eski, yeni);
        // The old widget has left the layout but lives until the event loop runs; hidden, it
        // cannot show through meanwhile.
        eski->hide();
        eski->deleteLater();
    } else {
        dizi->addWidget(yeni);
    }
    // The next call replaces this widget in turn.
    eski = yeni;
}

QWidget *urHataGovdesi(const QString &metin) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("urHataGovdesi"));
    auto *d = new QVBoxLayout(w);
    d->addStretch();
    QLabel *l = urEtiket(metin, 13, QFont::Normal, gri500);
    l->setObjectName(QStringLiteral("urHataMetni"));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    d->addWidget(l);
    d->addStretch();
    return w;
}

// Offers two ways to settle a write whose outcome is unknown: send the same one again, or declare
// it not saved.
UrBelirsizBant::UrBelirsizBant(std::function<void()> yeniden, std::function<void()> vazgec, QWidget *ust)
    : BelirsizBant({.ad = QStringLiteral("urBelirsiz"),
                    .dugmeler = {{QStringLiteral("Aynı işlemi tekrar gönder"),
                                  QStringLiteral("urTekrarGonder"), std::move(yeniden)},
                                 {QStringLiteral("Kaydedilmemiş, vazgeç"), QStringLiteral("urVazgec"),
                                  std::move(vazgec)}}},
                   ust) {}

namespace {

// Rewrites the field with the reading of its text when the focus leaves it.
class UrMiktarOkuyucu final : public QObject {
public:
    // The field is the filter's parent, so the filter lives exactly as long as the field it
    // watches.
    UrMiktarOkuyucu(DpxGirdi *girdi) : QObject(girdi), girdi_(girdi) {
        girdi->alan()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *olay) override {
        // A text the reader refuses or asks about stays as typed, so its sentence can be shown.
        if (olay->type() == QEvent::FocusOut)
            if (const std::optional<double> d = dpxSayiOku(girdi_->metin(), urMiktarKurali()))
                girdi_->setMetin(urSayi(*d, 6));
        // The event is only observed; the field still handles its own loss of focus.
        return false;
    }

private:
    DpxGirdi *girdi_;
};

} // namespace

// One rule for reading, checking and rewriting a quantity. Its six decimals match the six used
// when the field is rewritten, so that rewriting loses none of them.
DpxSayiKurali urMiktarKurali() {
    return DpxSayiKurali::miktar(6);
}

// Refused text also gives 0; only urMiktarHatasi() tells it apart from a typed zero.
double urMiktarOku(const QString &metin) {
    return dpxSayiOku(metin, urMiktarKurali()).value_or(0);
}

std::optional<QString> urMiktarHatasi(const QString &metin) {
    return dpxSayiHatasi(metin, urMiktarKurali());
}

DpxGirdi *urMiktarGirdisi(const QString &metin, const QString &ipucu, QWidget *ust) {
    auto *g = new DpxGirdi({.metin = metin, .ipucu = ipucu, .sayisal = true}, ust);
    // Not kept anywhere: the object installs itself on the field and is owned by it.
    new UrMiktarOkuyucu(g);
    return g;
}

// Sends through the writer, reports the result over the given widget and returns the outcome.
// Outcomes without a branch below show nothing here and are left to the caller.
QCoro::Task<UrYazici::Sonuc> urYaz(QWidget *baglam, UrYazici *yazici, Json govde, Json ek, QString basari) {
    // The window may be closed while the write is under way. After the first co_await only these
    // guarded pointers may be used, not the parameters.
    QPointer<QWidget> b(baglam);
    QPointer<UrYazici> y(yazici);
    const UrYazici::Sonuc s = co_await yazici->gonder(std::move(govde), std::move(ek));
    // With the widget or the writer gone there is nowhere to report, but the caller still learns
    // the outcome.
    if (!b || !y)
        co_return s;
    if (s == UrYazici::Sonuc::kaydedildi) {
        const std::optional<UrYazmaSonucu> &sonuc = y->sonuc();
        // The server's own message wins; the caller's text stands in when it is empty.
        const QString mesaj = sonuc && !sonuc->mesaj.isEmpty() ? sonuc->mesaj : basari;
        dpxBildirim(b, mesaj);
    } else if (s == UrYazici::Sonuc::reddedildi) {
        const QString metin = y->hataMetni();
        co_await dpxHata(b, QStringLiteral("İşlem yapılamadı"),
                         metin.isEmpty() ? api_hata::kIslemTamamlanamadi : metin);
    } else if (s == UrYazici::Sonuc::bekliyor) {
        co_await dpxHata(b, QStringLiteral("İşlem yapılamadı"),
                         QStringLiteral("Önceki işlemin sonucu belirsiz: önce onu sonuçlandırın."));
    }
    // In the two refused cases this is reached only once the awaited error dialog is done.
    co_return s;
}

} // namespace tarvix
