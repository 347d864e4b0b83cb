/*
 * Builds the widgets the account form is made of: filtered text boxes that paint their own frame,
 * labelled field blocks, a wrapping row layout, cards, text buttons and a spinner. What the user
 * types goes from the inner editor through duzenlendi to the listener, while text set by
 * metinAyarla does not emit it. Errors travel the other way: CariAlanBlogu::hataAyarla stores the
 * message and yenile updates the line below and the frame of the box together. The input filters
 * clean the text in place instead of refusing it.
 */
#include "app/ekranlar/cari/cari_form_parcalari.h"

#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

// Keeps the characters tut accepts, moves the caret with them; at most enFazla of the counted
// ones stay (the later ones go).
QValidator::State suz(QString &metin, int &konum, const std::function<bool(QChar)> &tut,
                      const std::function<bool(QChar)> &sayilir, int enFazla) {
    QString temiz;
    temiz.reserve(metin.size());
    // The caret moves back by one for each dropped character in front of it: "12a3" with the caret
    // at 4 becomes "123" with the caret at 3.
    int yeniKonum = konum;
    int sayi = 0;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        bool kalir = tut(c);
        // With enFazla 0 there is no limit and sayilir is not called. Otherwise the first
        // characters win: with a limit of 3, typing 9 after the 2 in "123" gives "1293", which is
        // cut to "129".
        if (kalir && enFazla > 0 && sayilir(c)) {
            if (sayi >= enFazla)
                kalir = false;
            else
                ++sayi;
        }
        if (kalir)
            temiz += c;
        else if (i < konum)
            --yeniKonum;
    }
    metin = temiz;
    konum = std::clamp(yeniKonum, 0, int(temiz.size()));
    // The text is already clean at this point. Returning Invalid would make the line edit reject
    // the whole change, so a paste with one stray character would do nothing.
    return QValidator::Acceptable;
}

bool rakam(QChar c) {
    // Compares with ASCII digits only; QChar::isDigit would also let digits of other scripts
    // through.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool asciiHarf(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

constexpr int kKutuYuksekligi = 36;

} // namespace

QValidator::State CariSayiSuzgeci::validate(QString &metin, int &konum) const {
    return suz(
        metin, konum,
        [](QChar c) {
            // Only the kind of character is checked, not its place, so "1-,2" stays in the field;
            // whether it is a number is decided when the text is read.
            return rakam(c) || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('-');
        },
        [](QChar) { return false; }, 0);
}

QValidator::State CariVergiNoSuzgeci::validate(QString &metin, int &konum) const {
    // Digits are both the kept and the counted characters, so a pasted "123 456" becomes "123456"
    // before the limit applies.
    return suz(metin, konum, rakam, rakam, kEnFazla);
}

QValidator::State CariIbanSuzgeci::validate(QString &metin, int &konum) const {
    // Spaces are kept but not counted, so an IBAN typed in groups has room for as many letters and
    // digits as one typed without spaces. Small letters stay as typed.
    return suz(
        metin, konum, [](QChar c) { return rakam(c) || asciiHarf(c) || c == QLatin1Char(' '); },
        [](QChar c) { return c != QLatin1Char(' '); }, kEnFazla);
}

// ---------------------------------------------------------------------------------------------

CariMetinKutusu::CariMetinKutusu(Ayar ayar, QWidget *ust)
    : QWidget(ust), satirSayisi_(std::max(1, ayar.satir)) {
    // The box paints only a rounded frame, so the area outside its corners has to keep showing the
    // parent.
    setAttribute(Qt::WA_NoSystemBackground);
    auto *dizi = new QHBoxLayout(this);
    dizi->setSpacing(4);
    const QString yalin =
        QStringLiteral("background: transparent; border: none; padding: 0px; margin: 0px; color: %1;")
            .arg(Tema::stilRengi(Tema::Palet::gri900));
    // Exactly one of coklu_ and satir_ is created here, and the other methods tell the two kinds
    // apart by which pointer is set.
    if (satirSayisi_ >= 2) {
        coklu_ = new QPlainTextEdit(this);
        coklu_->setFrameShape(QFrame::NoFrame);
        coklu_->setStyleSheet(QStringLiteral("QPlainTextEdit { %1 }").arg(yalin));
        coklu_->setPlaceholderText(ayar.ipucu);
        coklu_->setFont(dpxYazi(13.5));
        // Tab moves on to the next field, as in the single-line boxes, instead of being typed into
        // the text.
        coklu_->setTabChangesFocus(true);
        coklu_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        coklu_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        coklu_->installEventFilter(this);
        dizi->setContentsMargins(10, 6, 6, 6);
        dizi->addWidget(coklu_, 1);
        // textChanged also fires for text set by the program, so kendim_ is checked before
        // reporting an edit. The height follows in both cases.
        connect(coklu_, &QPlainTextEdit::textChanged, this, [this] {
            yukseklikAyarla();
            if (!kendim_)
                Q_EMIT duzenlendi(coklu_->toPlainText());
        });
        setFocusProxy(coklu_);
        yukseklikAyarla();
    } else {
        satir_ = new QLineEdit(this);
        satir_->setFrame(false);
        satir_->setStyleSheet(QStringLiteral("QLineEdit { %1 }").arg(yalin));
        satir_->setPlaceholderText(ayar.ipucu);
        satir_->setFont(dpxYazi(13.5));
        satir_->installEventFilter(this);
        // A filter passed in takes precedence over the number filter. The line edit becomes its
        // parent and deletes it, so one filter object must not be shared between boxes.
        QValidator *suzgec = ayar.suzgec;
        if (!suzgec && ayar.sayi)
            suzgec = new CariSayiSuzgeci;
        if (suzgec) {
            suzgec->setParent(satir_);
            satir_->setValidator(suzgec);
        }
        if (ayar.sayi)
            satir_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        dizi->setContentsMargins(10, 0, ayar.sonEk ? 4 : 10, 0);
        dizi->addWidget(satir_, 1);
        // textEdited fires only for the user's changes, not for setText, so this editor needs no
        // kendim_ check.
        connect(satir_, &QLineEdit::textEdited, this, [this](const QString &m) { Q_EMIT duzenlendi(m); });
        setFocusProxy(satir_);
        setFixedHeight(kKutuYuksekligi);
    }
    if (ayar.sonEk) {
        ayar.sonEk->setParent(this);
        ayar.sonEk->setMinimumWidth(std::max(30, ayar.sonEk->minimumWidth()));
        dizi->addWidget(ayar.sonEk, 0, Qt::AlignVCenter);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString CariMetinKutusu::metin() const {
    return satir_ ? satir_->text() : coklu_->toPlainText();
}

void CariMetinKutusu::metinAyarla(const QString &metin) {
    if (satir_) {
        // A stored value is shown as it is; the filter is for what the user types.
        QValidator *suzgec = const_cast<QValidator *>(satir_->validator());
        // With the filter in place, setText would run it and strip the stored text, for example
        // letters in a number field. setValidator does not delete the old filter, so it can be put
        // back. The user's next edit is then filtered over the whole text, the stored part
        // included.
        satir_->setValidator(nullptr);
        satir_->setText(metin);
        satir_->setValidator(suzgec);
    } else {
        // Silences duzenlendi while the text is replaced; textChanged still runs and fits the
        // height.
        kendim_ = true;
        coklu_->setPlainText(metin);
        kendim_ = false;
    }
}

void CariMetinKutusu::hataAyarla(bool hata) {
    if (hata_ == hata)
        return;
    hata_ = hata;
    update();
}

bool CariMetinKutusu::odakta() const {
    const QWidget *e = editor();
    return e && e->hasFocus();
}

void CariMetinKutusu::ipucuAyarla(const QString &ipucu) {
    if (satir_)
        satir_->setPlaceholderText(ipucu);
    else
        coklu_->setPlaceholderText(ipucu);
}

QWidget *CariMetinKutusu::editor() const {
    return satir_ ? static_cast<QWidget *>(satir_) : static_cast<QWidget *>(coklu_);
}

void CariMetinKutusu::yukseklikAyarla() {
    if (!coklu_)
        return;
    const QFontMetrics olcu(coklu_->font());
    const int satirYuksekligi = olcu.lineSpacing();
    int satirlar = 0;
    // Counts lines as wrapped on screen, not just paragraphs. A block that has not been laid out
    // yet reports 0 lines, hence the minimum of 1.
    for (QTextBlock b = coklu_->document()->begin(); b.isValid(); b = b.next())
        satirlar += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
    // The box grows by at most three lines over its starting size: one made for 3 lines shows 6
    // when the text needs 8, and the rest scrolls.
    satirlar = std::clamp(satirlar, satirSayisi_, satirSayisi_ + 3);
    const int yukseklik = satirlar * satirYuksekligi + 12 + 10;
    // Setting the height resizes the editor, whose resize event calls this method again; the
    // comparison ends that loop once the height fits.
    if (height() != yukseklik)
        setFixedHeight(yukseklik);
}

// The focus lies on the inner editor while the frame is painted by the box, so the box has to
// watch the editor's events to repaint. A resize matters only for the multi-line editor, because a
// new width wraps the text differently. Passing the event on leaves the editor's own handling
// intact.
bool CariMetinKutusu::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == editor()) {
        if (olay->type() == QEvent::FocusIn) {
            update();
        } else if (olay->type() == QEvent::FocusOut) {
            update();
            Q_EMIT odakBitti();
        } else if (olay->type() == QEvent::Resize && coklu_) {
            yukseklikAyarla();
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void CariMetinKutusu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool odak = odakta();
    QRgb kenar = Tema::alanKenari;
    // An error outranks focus: the frame stays red while the user corrects the field, only in a
    // stronger shade.
    if (hata_)
        kenar = odak ? Tema::Palet::kirmizi500 : Tema::Palet::kirmizi300;
    else if (odak)
        kenar = Tema::Palet::mavi400;
    p.setPen(QPen(QColor::fromRgba(kenar), odak ? 1.5 : 1.0));
    p.setBrush(QColor(Tema::Palet::beyaz));
    // The inset is half of the 1.5 pixel focus pen, so the widest stroke still falls inside the
    // widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 8, 8);
}

// ---------------------------------------------------------------------------------------------

CariAlanBlogu::CariAlanBlogu(const QString &baslik, CariMetinKutusu *kutu, bool zorunlu, QString notMetni,
                             QWidget *ust)
    : QWidget(ust), kutu_(kutu), not_(std::move(notMetni)) {
    auto *dizi = dpxDikeyDuzen(this, 5);
    dizi->addWidget(new DpxEtiket(baslik, zorunlu, this));
    // The block becomes the parent of the box and so deletes it. kutu_ must not be null, because
    // yenile and the layout use it directly.
    kutu_->setParent(this);
    dizi->addWidget(kutu_);
    alt_ = new QLabel(this);
    alt_->setTextFormat(Qt::PlainText);
    alt_->setWordWrap(true);
    alt_->setFont(dpxYazi(11.5));
    alt_->setObjectName(QStringLiteral("alt"));
    dizi->addWidget(alt_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Runs last because it needs both the box and the alt_ label.
    yenile();
}

// Only for a block whose box is single-line, since the new row is tied to that line editor. It is
// placed just before alt_, so the error or note stays at the bottom, and the block owns the
// returned widget.
DpxSayiSatiri *CariAlanBlogu::sayiSatiriKoy(const DpxSayiKurali &kural) {
    auto *satir = new DpxSayiSatiri(kutu_->satirEditoru(), kural, this);
    auto *dizi = qobject_cast<QVBoxLayout *>(layout());
    dizi->insertWidget(dizi->indexOf(alt_), satir);
    return satir;
}

void CariAlanBlogu::hataAyarla(const std::optional<QString> &hata) {
    if (hata_ == hata)
        return;
    hata_ = hata;
    yenile();
}

void CariAlanBlogu::notAyarla(const QString &notMetni) {
    if (not_ == notMetni)
        return;
    not_ = notMetni;
    yenile();
}

QString CariAlanBlogu::altSatir() const {
    // isHidden tells whether yenile hid the line itself; isVisible would also be false while the
    // window is not shown yet.
    return alt_->isHidden() ? QString() : alt_->text();
}

void CariAlanBlogu::yenile() {
    // An error with an empty text counts as no error. While there is an error it takes the place
    // of the note, and the note comes back when the error is cleared.
    hataVar_ = hata_ && !hata_->isEmpty();
    kutu_->hataAyarla(hataVar_);
    const QString metin = hataVar_ ? *hata_ : not_;
    alt_->setText(metin);
    alt_->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                            .arg(Tema::stilRengi(hataVar_ ? Tema::Palet::kirmizi600 : Tema::Palet::gri500)));
    // An empty line is hidden so that it takes no height or spacing in the layout.
    alt_->setHidden(metin.isEmpty());
}

// ---------------------------------------------------------------------------------------------

CariSatirDuzeni::CariSatirDuzeni(int enAz, QWidget *ust) : CariYerlesim(ust), enAz_(enAz) {}

int CariSatirDuzeni::sutunSayisi(int genislik, int enAz, int oge) {
    if (oge <= 0)
        return 1;
    // n columns need n * enAz + (n - 1) * kAra pixels, and adding one kAra to both sides gives
    // this division. If kAra were 10, a width of 640 with enAz 200 would give 650 / 210 = 3
    // columns. The clamp keeps at least one column and no more than there are items, so a few
    // items share the full width.
    const int sutun = (genislik + kAra) / std::max(1, enAz + kAra);
    return std::clamp(sutun, 1, oge);
}

int CariSatirDuzeni::sutunGenisligi(int genislik, int sutun) {
    // The gaps are taken off before dividing. The division rounds down, so a few pixels can stay
    // free at the right: with a gap of 10, 640 in 3 columns gives 206 each and leaves 2.
    return std::max(0, (genislik - kAra * (sutun - 1)) / std::max(1, sutun));
}

QSize CariSatirDuzeni::sizeHint() const {
    return {enAz_, heightForWidth(enAz_)};
}

QSize CariSatirDuzeni::minimumSize() const {
    // The minimum width is capped at 160, so a row with a larger enAz can still be squeezed and
    // falls back to one column.
    return {std::min(enAz_, 160), heightForWidth(std::min(enAz_, 160))};
}

// Measures and places with the same arithmetic, so the height reported for a width is the one the
// placement uses. With uygula false nothing is moved. Hidden items do not take a cell.
int CariSatirDuzeni::yerlestir(const QRect &alan, bool uygula) const {
    const QList<QLayoutItem *> gorunen = gorunenler();
    if (gorunen.isEmpty())
        return 0;
    const int sutun = sutunSayisi(alan.width(), enAz_, int(gorunen.size()));
    const int genislik = sutunGenisligi(alan.width(), sutun);
    int y = alan.y();
    for (qsizetype bas = 0; bas < gorunen.size(); bas += sutun) {
        int satirYuksekligi = 0;
        for (qsizetype i = bas; i < std::min(gorunen.size(), bas + sutun); ++i) {
            QLayoutItem *oge = gorunen[i];
            const int h = oge->hasHeightForWidth() ? oge->heightForWidth(genislik) : oge->sizeHint().height();
            // The tallest item sets where the next row starts; shorter items keep their own height
            // and stay at the top of the row.
            satirYuksekligi = std::max(satirYuksekligi, h);
        }
        for (qsizetype i = bas; i < std::min(gorunen.size(), bas + sutun); ++i) {
            QLayoutItem *oge = gorunen[i];
            const int x = alan.x() + int(i - bas) * (genislik + kAra);
            const int h = oge->hasHeightForWidth() ? oge->heightForWidth(genislik) : oge->sizeHint().height();
            if (uygula)
                oge->setGeometry(QRect(x, y, genislik, h));
        }
        y += satirYuksekligi + kAra;
    }
    // The loop adds a gap after the last row too, which is taken off here: rows of 60 and 40 with
    // a gap of 10 give 110.
    return y - kAra - alan.y();
}

QWidget *cariSatir(const QList<QWidget *> &ogeler, int enAz, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = new CariSatirDuzeni(enAz, w);
    for (QWidget *o : ogeler)
        d->addWidget(o);
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return w;
}

QLabel *cariFormYazisi(const QString &metin, QRgb renk, qreal boyut, QWidget *ust) {
    auto *e = dpxDuzEtiket(metin, ust);
    // Plain text shows markup characters in the message as they are instead of interpreting them.
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(true);
    e->setFont(dpxYazi(boyut));
    e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    return e;
}

void cariDuzeniBosalt(QLayout *duzen) {
    // takeAt hands the item over to the caller, so each one is deleted below; for a nested layout
    // the item is the layout itself, emptied first by the recursion.
    while (QLayoutItem *oge = duzen->takeAt(0)) {
        if (QWidget *w = oge->widget()) {
            // The widget is hidden at once because deleteLater acts only when control is back in
            // the event loop. That delay lets a widget be removed from within its own signal
            // handler.
            w->hide();
            w->deleteLater();
        } else if (QLayout *alt = oge->layout()) {
            cariDuzeniBosalt(alt);
        }
        delete oge;
    }
}

QWidget *cariBolumBasligi(const QString &baslik, QWidget *sag, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxYatayDuzen(w, 8, {0, 0, 0, 12});
    auto *b = new QLabel(baslik, w);
    b->setObjectName(QStringLiteral("bolumBasligi"));
    b->setTextFormat(Qt::PlainText);
    b->setFont(dpxYazi(15, QFont::Bold));
    b->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri900)));
    d->addWidget(b, 1);
    if (sag) {
        sag->setParent(w);
        d->addWidget(sag, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    return w;
}

QWidget *cariBilgiKutusu(const QString &metin, QWidget *ust) {
    auto *dis = new QWidget(ust);
    auto *dd = dpxDikeyDuzen(dis, -1, {0, 0, 0, 14});
    auto *kutu = new QFrame(dis);
    kutu->setObjectName(QStringLiteral("cariBilgi"));
    // The selector names this one frame, so the border and background do not spread to the label
    // inside. The outer widget only adds the space below.
    kutu->setStyleSheet(
        QStringLiteral("QFrame#cariBilgi { background: %1; border: 1px solid %2; border-radius: 8px; }")
            .arg(Tema::stilRengi(Tema::Palet::gri50), Tema::stilRengi(Tema::Palet::gri200)));
    auto *kd = dpxDikeyDuzen(kutu, -1, {12, 10, 12, 10});
    QLabel *y = cariFormYazisi(metin, Tema::Palet::gri600, 12.5, kutu);
    y->setObjectName(QStringLiteral("bilgiMetni"));
    kd->addWidget(y);
    dd->addWidget(kutu);
    return dis;
}

// ---------------------------------------------------------------------------------------------

CariMetinDugmesi::CariMetinDugmesi(const QString &metin, Ikon simge, QRgb renk, std::function<void()> eylem,
                                   QWidget *ust)
    : QAbstractButton(ust), metin_(metin), simge_(simge), renk_(renk), eylem_(std::move(eylem)) {
    setFont(dpxYazi(12.5, QFont::DemiBold));
    // The button can be reached with Tab but does not take the focus on a click, so a field being
    // edited keeps it.
    setFocusPolicy(Qt::TabFocus);
    setCursor(eylem_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAccessibleName(metin);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (eylem_) {
            // The action may replace eylem_ or destroy this button while it runs, as removing a
            // card can do. The local copy keeps the running function alive until it returns.
            const auto e = eylem_;
            e();
        }
    });
}

void CariMetinDugmesi::eylemAyarla(std::function<void()> eylem) {
    // An empty function leaves the button visible but dimmed, with an arrow cursor and no effect
    // on a click.
    eylem_ = std::move(eylem);
    setCursor(eylem_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

QSize CariMetinDugmesi::sizeHint() const {
    const QFontMetrics olcu(font());
    const int ikon = simge_.bos() ? 0 : 18;
    // Must agree with paintEvent: with an icon the text starts at 5 + 18 = 23, so a text 40 wide
    // gets 68 pixels in all, 5 of them free at the right.
    return {ikon + olcu.horizontalAdvance(metin_) + 10, std::max(26, olcu.height() + 8)};
}

void CariMetinDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor renk = QColor::fromRgba(renk_);
    if (!eylem_)
        renk.setAlphaF(0.45);
    // The hover background is drawn only when a click would do something.
    if (underMouse() && eylem_) {
        QColor zemin = renk;
        zemin.setAlphaF(0.08);
        p.setPen(Qt::NoPen);
        p.setBrush(zemin);
        p.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    int x = 5;
    if (!simge_.bos()) {
        ikonCiz(p, QRectF(x, 0, 14, height()), simge_, 11.5, renk);
        x += 18;
    }
    p.setPen(renk);
    p.setFont(font());
    p.drawText(QRect(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, metin_);
}

// ---------------------------------------------------------------------------------------------

CariCark::CariCark(int boyut, QWidget *ust) : QWidget(ust), boyut_(boyut) {
    setObjectName(QStringLiteral("cark"));
    setFixedSize(boyut, boyut);
    // The timer belongs to the widget and stops with it. Steps of 30 degrees every 80 ms make a
    // full turn in about a second.
    auto *saat = new QTimer(this);
    connect(saat, &QTimer::timeout, this, [this] {
        aci_ = (aci_ + 30) % 360;
        update();
    });
    saat->start(80);
}

void CariCark::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    p.setPen(QPen(QColor::fromRgba(Tema::Palet::gri200), 2));
    p.drawEllipse(r);
    p.setPen(QPen(QColor::fromRgba(Tema::Palet::mavi500), 2, Qt::SolidLine, Qt::RoundCap));
    // drawArc takes sixteenths of a degree and counts anticlockwise, so the minus makes the 100
    // degree arc turn clockwise.
    p.drawArc(r, -aci_ * 16, 100 * 16);
}

// ---------------------------------------------------------------------------------------------

CariTekrarKarti::CariTekrarKarti(const QString &baslik, std::function<void()> kaldir, QWidget *icerik,
                                 QWidget *ust)
    : QWidget(ust) {
    setAttribute(Qt::WA_NoSystemBackground);
    auto *dizi = dpxDikeyDuzen(this, 8, {14, 10, 14, 14});
    auto *ilk = new QHBoxLayout;
    ilk->setSpacing(8);
    baslik_ = new QLabel(baslik, this);
    baslik_->setObjectName(QStringLiteral("kartBasligi"));
    baslik_->setFont(dpxYazi(12.5, QFont::Bold));
    baslik_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri600)));
    ilk->addWidget(baslik_, 1);
    // Running kaldir may delete this card and the button with it, which is why the button calls a
    // copy of its action.
    kaldir_ = new CariMetinDugmesi(QStringLiteral("Kaldır"), Ikon{0xf00d}, Tema::Palet::kirmizi600,
                                   std::move(kaldir), this);
    kaldir_->setObjectName(QStringLiteral("kaldir"));
    ilk->addWidget(kaldir_);
    dizi->addLayout(ilk);
    if (icerik) {
        // The content becomes a child of the card, so the row structs need to delete only the card
        // to remove their fields.
        icerik->setParent(this);
        dizi->addWidget(icerik);
    }
}

void CariTekrarKarti::baslikAyarla(const QString &baslik) {
    baslik_->setText(baslik);
}

QString CariTekrarKarti::baslik() const {
    return baslik_->text();
}

void CariTekrarKarti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(Tema::Palet::gri200), 1));
    p.setBrush(QColor::fromRgba(Tema::Palet::gri50));
    // Half a pixel of inset centres the 1 pixel pen on whole pixels and keeps the border from
    // being cut off.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

} // namespace tarvix
