/*
 * Puts a toolbar over a plain-text field and keeps the field's markup in step with stored HTML.
 * Buttons and shortcuts end in sar or listele, which read text and selection into a
 * TklZenginDenetci, change them there and write them back. Leaving the field or Ctrl+S starts
 * _kaydet, which compares the text with kayitli_ and moves kayitli_ on only after a successful
 * save. New values from outside come in through ayarla, and goster redraws the widget from
 * saltOkunur and kaydediliyor_.
 */
#include "app/ekranlar/teklif/editor/tkl_zengin_alan.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/editor/tkl_zengin_girdi.h"
#include "app/ekranlar/teklif/editor/tkl_zengin_metin.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Draws the markup's bold and italic as they will print; the markers stay, light, so what is
// shown is what is stored. Plain while an input method composes.
class ZenginVurgu : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString &metin) override {
        // Returning before any setFormat leaves the block plain. The layout is tested first
        // because its preedit text is read through that pointer.
        if (metin.isEmpty() || !currentBlock().layout() ||
            !currentBlock().layout()->preeditAreaText().isEmpty())
            return;
        QTextCharFormat isaret;
        isaret.setForeground(QColor::fromRgba(Tema::Palet::gri300));
        QTextCharFormat kalin;
        kalin.setFontWeight(QFont::Bold);
        QTextCharFormat italik;
        italik.setFontItalic(true);
        // Positions count from the start of the block, as setFormat expects: "**ab** c" gives a
        // marker at 0, bold at 2 and a marker at 4, each 2 long.
        for (const TklZenginDenetci::Parca &p : TklZenginDenetci::parcalar(metin)) {
            const QTextCharFormat &b = p.bicim == TklZenginDenetci::Bicim::isaret  ? isaret
                                       : p.bicim == TklZenginDenetci::Bicim::kalin ? kalin
                                                                                   : italik;
            setFormat(p.bas, p.uzunluk, b);
        }
    }
};

} // namespace

TklZenginAlan::TklZenginAlan(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("tk-zengin-alan"));
    setAttribute(Qt::WA_StyledBackground);
    auto *dizi = dpxDikeyDuzen(this, 0, {1, 1, 1, 1});
    auto *arac = dpxYatayDuzen(nullptr, 4, {8, 4, 8, 4});
    QPointer<TklZenginAlan> ben(this);
    const auto dugme = [&](Ikon simge, const QString &ipucu, std::function<void(TklZenginAlan &)> is) {
        auto *d = new TklSimgeDugme(
            simge, ipucu,
            [ben, is] {
                // Read at click time, so a later ayarla takes effect on buttons built here.
                if (ben && !ben->ayar_.saltOkunur)
                    is(*ben);
            },
            std::nullopt, 12, this);
        // A button that took the focus would make the field lose it, and each click on the toolbar
        // would start a save.
        d->setFocusPolicy(Qt::NoFocus);
        dugmeler_.append(d);
        arac->addWidget(d);
    };
    dugme(Ikon{0xf032}, QStringLiteral("Kalın (Ctrl+B)"),
          [](TklZenginAlan &a) { a.sar(QStringLiteral("**")); });
    dugme(Ikon{0xf033}, QStringLiteral("İtalik (Ctrl+I)"),
          [](TklZenginAlan &a) { a.sar(QStringLiteral("_")); });
    dugme(Ikon{0xf0ca}, QStringLiteral("Madde işaretli liste"), [](TklZenginAlan &a) { a.listele(false); });
    dugme(Ikon{0xf0cb}, QStringLiteral("Numaralı liste"), [](TklZenginAlan &a) { a.listele(true); });
    arac->addStretch(1);
    donen_ = new DpxDonenSimge(10, Tema::Palet::gri500, this);
    QSizePolicy yerTut = donen_->sizePolicy();
    // Keeps the spinner's place while it is hidden, so the toolbar doesn't shift when a save
    // starts or ends.
    yerTut.setRetainSizeWhenHidden(true);
    donen_->setSizePolicy(yerTut);
    arac->addWidget(donen_);
    dizi->addLayout(arac);
    dizi->addWidget(tklCizgi(this));

    girdi_ = new QPlainTextEdit(this);
    girdi_->setObjectName(QStringLiteral("tk-zengin-girdi"));
    girdi_->setFrameShape(QFrame::NoFrame);
    girdi_->setFont(dpxYazi(12.8));
    girdi_->setPlaceholderText(ayar_.ipucu);
    girdi_->setTabChangesFocus(true);
    girdi_->installEventFilter(this);
    new ZenginVurgu(girdi_->document());
    const QString ilk = tklHtmldenIsaretleme(ayar_.deger);
    girdi_->setPlainText(ilk);
    // Held as markup, not as the HTML it came from, because _kaydet compares it with the field's
    // text.
    kayitli_ = ilk;
    const int satir = qRound(girdi_->fontMetrics().height() * 1.5);
    girdi_->setMinimumHeight(4 * satir + 12);
    // It grows with its text, so the page scrolls and the field never hides lines inside.
    connect(girdi_->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this, satir](const QSizeF &boyut) {
                // A plain-text document layout reports its height in lines, not pixels, hence the
                // factor. With satir 24 and a line spacing of 17, 10 lines give 186, while 3 lines
                // give 67 and the minimum of 108 holds.
                const int yukseklik =
                    qMax(4 * satir + 12, int(boyut.height() * girdi_->fontMetrics().lineSpacing()) + 16);
                girdi_->setFixedHeight(yukseklik);
            });
    // The text was set before the connection above, so this gives the height until the layout next
    // reports a size.
    girdi_->setFixedHeight(4 * satir + 12);
    dizi->addWidget(girdi_);
    goster();
}

QString TklZenginAlan::metin() const {
    return girdi_->toPlainText();
}

TklZenginDenetci TklZenginAlan::denetci() const {
    return tklZenginOku(girdi_);
}

void TklZenginAlan::uygula(const TklZenginDenetci &d) {
    tklZenginYaz(girdi_, d);
}

void TklZenginAlan::sar(const QString &isaret) {
    // Needed besides the button's own check, since the shortcuts and outside callers come here
    // directly.
    if (ayar_.saltOkunur)
        return;
    TklZenginDenetci d = denetci();
    d.sar(isaret);
    uygula(d);
}

void TklZenginAlan::listele(bool numarali) {
    if (ayar_.saltOkunur)
        return;
    TklZenginDenetci d = denetci();
    d.listele(numarali);
    uygula(d);
}

void TklZenginAlan::baslat() {
    // Dropping the task doesn't cancel it: the coroutine runs on by itself, and _kaydet guards
    // against the widget's end with its QPointer.
    QCoro::Task<> is = _kaydet();
    Q_UNUSED(is);
}

QCoro::Task<> TklZenginAlan::_kaydet() {
    if (ayar_.saltOkunur || kaydediliyor_ || !ayar_.kaydet)
        co_return;
    const QString t = metin();
    // Spaces or line breaks added only at the ends don't count as a change.
    if (t.trimmed() == kayitli_.trimmed())
        co_return;
    QPointer<TklZenginAlan> ben(this);
    kaydediliyor_ = true;
    goster();
    // A local copy, so the function and what it captured outlive the widget if that is destroyed
    // during the wait.
    const Kaydet kaydet = ayar_.kaydet;
    QCoro::Task<bool> is = kaydet(tklIsaretlemedenHtml(t));
    const bool tamam = co_await std::move(is);
    if (!ben)
        co_return;
    kaydediliyor_ = false;
    // The text as sent, not as it is now: what was typed during the save still differs from
    // kayitli_ and goes out at the next trigger.
    if (tamam)
        kayitli_ = t;
    goster();
}

void TklZenginAlan::ayarla(const QString &deger, bool saltOkunur) {
    const bool degisti = deger != ayar_.deger;
    ayar_.deger = deger;
    ayar_.saltOkunur = saltOkunur;
    if (degisti && !girdi_->hasFocus()) {
        const QString yeni = tklHtmldenIsaretleme(deger);
        // Setting equal text again would still reset the cursor and the undo history.
        if (yeni != metin())
            girdi_->setPlainText(yeni);
        kayitli_ = yeni;
    }
    goster();
}

void TklZenginAlan::goster() {
    const bool ro = ayar_.saltOkunur;
    girdi_->setReadOnly(ro);
    for (TklSimgeDugme *d : std::as_const(dugmeler_))
        d->setEnabled(!ro);
    donen_->setVisible(kaydediliyor_);
    setStyleSheet(
        QStringLiteral("#tk-zengin-alan { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(Tema::stilRengi(ro ? Tema::Palet::gri50 : Tema::Palet::beyaz),
                 Tema::stilRengi(Tema::Palet::gri200)));
    girdi_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; color: %1; }")
                              .arg(Tema::stilRengi(ro ? Tema::Palet::gri500 : Tema::Palet::gri900)));
}

bool TklZenginAlan::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == girdi_) {
        if (olay->type() == QEvent::FocusOut) {
            baslat();
        } else if (olay->type() == QEvent::ShortcutOverride || olay->type() == QEvent::KeyPress) {
            auto *t = static_cast<QKeyEvent *>(olay);
            if (t->modifiers() == Qt::ControlModifier &&
                (t->key() == Qt::Key_B || t->key() == Qt::Key_I || t->key() == Qt::Key_S)) {
                // Accepting the override makes Qt deliver the keys as an ordinary KeyPress,
                // handled below, instead of firing a shortcut of the window that uses the same
                // keys.
                if (olay->type() == QEvent::ShortcutOverride) {
                    olay->accept();
                    return true;
                }
                if (t->key() == Qt::Key_S)
                    baslat();
                else
                    sar(t->key() == Qt::Key_B ? QStringLiteral("**") : QStringLiteral("_"));
                return true;
            }
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

} // namespace tarvix
