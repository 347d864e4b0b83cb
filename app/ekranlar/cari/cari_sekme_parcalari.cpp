/*
 * Provides the building blocks of the detail screen's tabs: labels, shortened texts, chips, links,
 * cards, a card grid and the label and value list. The painted widgets share one pattern: the size
 * hint comes from font metrics plus fixed padding, the minimum is smaller, and painting shortens
 * the text with "…" to the width it was given. Font and padding therefore have to agree between
 * hint and paint. Widgets put into a layout belong to its parent widget, and kartiDegistir is the
 * way to swap a card that is already in place.
 */
#include "app/ekranlar/cari/cari_sekme_parcalari.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/uzerinde_dugmesi.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace cari_sekme {

QLabel *yazi(const QString &metin, qreal boyut, int agirlik, const QColor &renk, QWidget *ust) {
    auto *l = dpxDuzEtiket(metin, ust);
    // Plain text, so a value containing "<b>" is shown letter for letter instead of being read as
    // markup.
    l->setTextFormat(Qt::PlainText);
    l->setFont(dpxYazi(boyut, QFont::Weight(agirlik)));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, renk);
    l->setPalette(p);
    return l;
}

QLabel *secilebilirYazi(const QString &metin, qreal boyut, const QColor &renk, QWidget *ust) {
    QLabel *l = yazi(metin, boyut, QFont::Normal, renk, ust);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    l->setCursor(Qt::IBeamCursor);
    return l;
}

KisaYazi::KisaYazi(QString metin, qreal boyut, int agirlik, QColor renk, QWidget *ust)
    : QWidget(ust), metin_(std::move(metin)), yazi_(dpxYazi(boyut, QFont::Weight(agirlik))),
      renk_(std::move(renk)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setToolTip(QString());
}

// The hint depends on the text, so the layout has to be told before the repaint; otherwise a
// longer text would be shortened in the old width. An equal text returns early and costs neither.
void KisaYazi::metinAyarla(QString metin) {
    if (metin == metin_)
        return;
    metin_ = std::move(metin);
    updateGeometry();
    update();
}

QSize KisaYazi::sizeHint() const {
    const QFontMetrics m(yazi_);
    // Two spare pixels keep a text given its full hint from being shortened by rounding.
    return {m.horizontalAdvance(metin_) + 2, m.height()};
}

QSize KisaYazi::minimumSizeHint() const {
    // The layout may squeeze a long text down to 24 px, but one that needs only 18 is not made
    // wider than that.
    return {std::min(24, sizeHint().width()), QFontMetrics(yazi_).height()};
}

void KisaYazi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setFont(yazi_);
    p.setPen(renk_);
    const QString gorunen = QFontMetrics(yazi_).elidedText(metin_, Qt::ElideRight, width());
    p.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft, gorunen);
}

namespace {

// The grey count pill of a card header.
class SayiPili : public QWidget {
public:
    SayiPili(QString metin, QWidget *ust)
        : QWidget(ust), metin_(std::move(metin)), yazi_(dpxYazi(11, QFont::Bold)) {
        // Size and text are settled once here. sizeHint reads metin_ and yazi_, which the
        // initialiser list has already filled.
        setFixedSize(sizeHint());
    }
    // The 14 px leave 7 on each side of the number. The corner radius of 9 in paintEvent is half
    // of the 18 px height, which gives the round ends; change them together.
    QSize sizeHint() const override { return {QFontMetrics(yazi_).horizontalAdvance(metin_) + 14, 18}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(Tema::Palet::gri100));
        p.drawRoundedRect(QRectF(rect()), 9, 9);
        p.setFont(yazi_);
        p.setPen(kGri);
        p.drawText(rect(), Qt::AlignCenter, metin_);
    }

private:
    QString metin_;
    QFont yazi_;
};

} // namespace

Kart::Kart(const QString &baslik, Ikon ikon, QWidget *govde, std::optional<qint64> sayi, QWidget *eylemler,
           QWidget *ust)
    : DpxKart(new QWidget, govde, QMargins(), ust), baslik_(baslik) {
    // Needs the qualified name, because the parameter baslik hides the base class's function.
    QWidget *b = DpxKart::baslik();
    auto *dizi = dpxYatayDuzen(b, 8);
    dizi->addWidget(new IkonEtiketi(ikon, 12, kGri, b));
    auto *ad = new KisaYazi(baslik, 13.6, QFont::Bold, kKoyu, b);
    ad->setObjectName(QStringLiteral("cari-kart-basligi"));
    dizi->addWidget(ad, 0);
    // Only an unset count leaves out the pill; a count of 0 is shown.
    if (sayi) {
        sayiMetni_ = crSayi(double(*sayi), 0);
        dizi->addWidget(new SayiPili(sayiMetni_, b));
    }
    dizi->addStretch(1);
    // The card takes over the given widget through its header. The stretch added before it pushes
    // it to the right edge.
    if (eylemler) {
        eylemler->setParent(b);
        dizi->addWidget(eylemler);
    }
    setObjectName(QStringLiteral("cari-kart"));
}

QSize IzgaraDuzeni::sizeHint() const {
    return minimumSize();
}

// Reports the width of the widest card and a height of 0, as the real height depends on the width
// and comes out of yerlestir.
QSize IzgaraDuzeni::minimumSize() const {
    int w = 0;
    for (QLayoutItem *o : ogeler_)
        w = std::max(w, o->minimumSize().width());
    return {w, 0};
}

// Measures and places with the same arithmetic: with uygula false it only returns the height, with
// true it also sets the geometry. Cards fill rows from the left, and a row is as high as its
// tallest card, while shorter ones keep their own height. Five cards in two columns make rows of
// 2, 2 and 1, so the result is three row heights and two gaps.
int IzgaraDuzeni::yerlestir(const QRect &alan, bool uygula) const {
    const int sutun = sutunSayisi(alan.width());
    const int kartW = kartGenisligi(alan.width());
    int y = alan.y();
    int i = 0;
    const QList<QLayoutItem *> gorunen = gorunenler();
    while (i < gorunen.size()) {
        const int son = std::min(int(gorunen.size()), i + sutun);
        int satirH = 0;
        for (int k = i; k < son; ++k) {
            QLayoutItem *o = gorunen[k];
            const int h = o->hasHeightForWidth() ? o->heightForWidth(kartW) : o->sizeHint().height();
            satirH = std::max(satirH, h);
        }
        if (uygula)
            for (int k = i; k < son; ++k) {
                QLayoutItem *o = gorunen[k];
                const int h = o->hasHeightForWidth() ? o->heightForWidth(kartW) : o->sizeHint().height();
                o->setGeometry(QRect(alan.x() + (k - i) * (kartW + kAra), y, kartW, h));
            }
        y += satirH;
        i = son;
        // The gap goes between rows only, so none is counted below the last.
        if (i < gorunen.size())
            y += kAra;
    }
    return y - alan.y();
}

Izgara::Izgara(QList<QWidget *> kartlar, QWidget *ust) : QWidget(ust), kartlar_(std::move(kartlar)) {
    auto *d = new IzgaraDuzeni(this);
    for (QWidget *k : kartlar_)
        d->addWidget(k);
    // Declares that the grid's height follows from its width, since the layout's hint carries no
    // height.
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

// Returns the background first, then the text colour; callers unpack the pair in that order.
// "neutral" has no branch of its own and gets the grey at the end, as does any unknown tone. The
// table pills take their colours from here too.
std::pair<QColor, QColor> Etiket::renkler(const QString &ton) {
    if (ton == u"out")
        return {QColor(Tema::Palet::mavi50), QColor(Tema::Palet::mavi700)};
    if (ton == u"in")
        return {QColor(Tema::Palet::mor50), QColor(Tema::Palet::mor700)};
    if (ton == u"cash")
        return {QColor(Tema::Palet::yesil50), QColor(Tema::Palet::yesil700)};
    if (ton == u"pay")
        return {QColor(Tema::Palet::turuncu50), QColor(Tema::Palet::turuncu700)};
    if (ton == u"iptal")
        return {QColor(Tema::Palet::kirmizi50), QColor(Tema::Palet::kirmizi700)};
    return {QColor(Tema::Palet::gri100), QColor(Tema::Palet::gri600)};
}

Etiket::Etiket(QString ton, QString metin, QWidget *ust)
    : QWidget(ust), ton_(std::move(ton)), metin_(std::move(metin)) {
    setFont(dpxYazi(11.5, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize Etiket::sizeHint() const {
    // The 16 px are the 8 px that paintEvent leaves free on each side.
    return {QFontMetrics(font()).horizontalAdvance(metin_) + 16, 20};
}

QSize Etiket::minimumSizeHint() const {
    return {std::min(sizeHint().width(), 36), 20};
}

void Etiket::paintEvent(QPaintEvent *) {
    const auto [arka, yazi] = renkler(ton_);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(arka);
    p.drawRoundedRect(QRectF(rect()), 10, 10);
    p.setPen(yazi);
    const QRect ic = rect().adjusted(8, 0, -8, 0);
    p.drawText(ic, Qt::AlignCenter, QFontMetrics(font()).elidedText(metin_, Qt::ElideRight, ic.width()));
}

Baglanti::Baglanti(QString metin, std::function<void()> eylem, const QString &ipucu, QWidget *ust)
    : QAbstractButton(ust), metin_(std::move(metin)), eylem_(std::move(eylem)) {
    setFont(dpxYazi(13, QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);
    // Reachable with the Tab key, while a mouse click doesn't move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (!ipucu.isEmpty())
        setToolTip(ipucu);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // An empty std::function would throw when called, so a link without an action just does
        // nothing.
        if (eylem_)
            eylem_();
    });
}

QSize Baglanti::sizeHint() const {
    const QFontMetrics m(font());
    return {m.horizontalAdvance(metin_) + 2, m.height() + 2};
}

QSize Baglanti::minimumSizeHint() const {
    return {std::min(32, sizeHint().width()), sizeHint().height()};
}

void Baglanti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // A copy of the font, so the hover underline never changes the widget's own font, on which the
    // size hint rests.
    QFont f = font();
    f.setUnderline(uzerinde_);
    p.setFont(f);
    p.setPen(kLinkMavi);
    p.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(f).elidedText(metin_, Qt::ElideRight, width()));
}

void Baglanti::enterEvent(QEnterEvent *) {
    uzerinde_ = true;
    update();
}

void Baglanti::leaveEvent(QEvent *) {
    uzerinde_ = false;
    update();
}

ListeSatiri::ListeSatiri(QWidget *icerik, QWidget *ust) : QWidget(ust), icerik_(icerik) {
    // The bottom margin is one pixel larger than the top one: paintEvent draws the divider in that
    // last pixel row, clear of the content.
    auto *dizi = dpxDikeyDuzen(this, -1, {16, 10, 16, 11});
    icerik->setParent(this);
    dizi->addWidget(icerik);
}

void ListeSatiri::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(QRect(0, height() - 1, width(), 1), QColor(Tema::Palet::gri100));
}

namespace {

class KopyaDugmesi : public UzerindeDugmesi {
public:
    KopyaDugmesi(std::function<void()> eylem, QWidget *ust) : UzerindeDugmesi(ust) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setFixedSize(24, 24);
        // The action is connected as it is, without the check Baglanti makes, so callers must pass
        // one that can be called.
        connect(this, &QAbstractButton::clicked, this, std::move(eylem));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (uzerinde_) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(Tema::Palet::gri100));
            p.drawRoundedRect(QRectF(rect()), 6, 6);
        }
        ikonCiz(p, QRectF(rect()), cari_ikon_sekme::kKopyala, 12, uzerinde_ ? kLinkMavi : kGri);
    }
};

} // namespace

QAbstractButton *kopyaDugmesi(const QString &ipucu, std::function<void()> eylem, QWidget *ust) {
    auto *d = new KopyaDugmesi(std::move(eylem), ust);
    d->setToolTip(ipucu);
    return d;
}

// The returned widget has no parent, so the caller must place or delete it. The rows become its
// children and go with it.
QWidget *satirListesi(const QList<QWidget *> &satirlar) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 0);
    for (QWidget *x : satirlar)
        d->addWidget(x);
    return w;
}

// The refresh bar is added first, so it stays above whatever the caller adds to the returned
// layout.
QVBoxLayout *sayfaGovdesi(QWidget *govde, bool yenileniyor) {
    auto *gd = dpxDikeyDuzen(govde, 10);
    if (yenileniyor)
        gd->addWidget(cariInceBar());
    return gd;
}

void kartiDegistir(QVBoxLayout *dizi, QPointer<QWidget> &kart, QWidget *yeni) {
    // The QPointer turns null by itself when the old card was destroyed elsewhere, so this test
    // also covers that case; the new card is then added at the end. Otherwise it takes the old
    // one's place, which requires the old card to be in dizi or in a layout nested in it.
    if (kart) {
        delete dizi->replaceWidget(kart, yeni); // the layout hands back the old item: ours to delete
        kart->hide();
        kart->setParent(nullptr);
        // Deleted later, not at once: the swap may have been started by a click inside the old
        // card, whose handler is still running.
        kart->deleteLater();
    } else {
        dizi->addWidget(yeni);
    }
    // Remembers the new card, so the next call replaces this one.
    kart = yeni;
}

} // namespace cari_sekme

// Each pair becomes a row of a fixed-width label and a selectable value that takes the rest. The
// copy button is chosen by the label's text, so an entry of kopyalanabilir must equal the label
// exactly, and rows sharing a label all get one.
CariKv::CariKv(QList<Satir> satirlar, QSet<QString> kopyalanabilir, QWidget *ust)
    : QWidget(ust), satirlar_(std::move(satirlar)) {
    auto *dizi = dpxDikeyDuzen(this, 0, {16, 4, 16, 4});
    for (int i = 0; i < satirlar_.size(); ++i) {
        const auto &[etiket, deger] = satirlar_[i];
        auto *satir = new QWidget(this);
        auto *s = dpxYatayDuzen(satir, 8, {0, 8, 0, 8});
        QLabel *e = cari_sekme::yazi(etiket, 12.5, QFont::Normal, cari_sekme::kGri, satir);
        e->setFixedWidth(kEtiketGenisligi);
        e->setWordWrap(true);
        e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Label and value share a first line, also beside the taller copy button.
        e->setContentsMargins(0, 3, 0, 0);
        s->addWidget(e, 0, Qt::AlignTop);
        QLabel *d = cari_sekme::secilebilirYazi(deger, 13, cari_sekme::kKoyu, satir);
        d->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        d->setContentsMargins(0, 3, 0, 0);
        d->setObjectName(QStringLiteral("cari-kv-deger"));
        s->addWidget(d, 1);
        if (kopyalanabilir.contains(etiket)) {
            // The lambda gets its own copy of the value to keep for later clicks.
            const QString metin = deger;
            QAbstractButton *k = cari_sekme::kopyaDugmesi(
                etiket + QStringLiteral(" kopyala"), [this, metin] { tklKopyala(this, metin); }, satir);
            kopyaDugmeleri_ << k;
            s->addWidget(k, 0, Qt::AlignTop);
        }
        dizi->addWidget(satir);
        // Dividers go between rows only: three rows have two.
        if (i + 1 < satirlar_.size()) {
            auto *cizgi = new QFrame(this);
            cizgi->setFixedHeight(1);
            cizgi->setStyleSheet(
                QStringLiteral("background:%1;border:none;").arg(Tema::stilRengi(Tema::Palet::gri100)));
            dizi->addWidget(cizgi);
        }
    }
}

} // namespace tarvix
