/*
 * Separates a barcode reader's typing from a person's and repairs the text it delivers.
 * TaramaKapani filters the application's events while its window is visible and feeds each
 * printable key with its time to TaramaAlgilayici. On Enter the detector either yields a code,
 * which goes to the handler while the key is swallowed, or yields nothing and the key passes on.
 * barkodTemizle trims the detected code; trQDuzelt is a separate step that this path does not
 * apply.
 */
#include "app/ekranlar/paketleme/pk_tarama.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

namespace tarvix {

namespace {

bool kenarBosluk(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Turkish Q's character of a key → the US layout's character of the same key.
char16_t usKarsiligi(char16_t c) {
    // Zero means that the character stays. The dotted and dotless i are separate keys: 'ı' becomes
    // 'i', while 'i' becomes an apostrophe.
    switch (c) {
    case u'"':
        return u'`';
    case u'é':
        return u'~';
    case u'\'':
        return u'@';
    case u'^':
        return u'#';
    case u'+':
        return u'$';
    case u'&':
        return u'^';
    case u'/':
        return u'&';
    case u'(':
        return u'*';
    case u')':
        return u'(';
    case u'=':
        return u')';
    case u'*':
        return u'-';
    case u'?':
        return u'_';
    case u'-':
        return u'=';
    case u'_':
        return u'+';
    case u'.':
        return u'/';
    case u':':
        return u'?';
    case u'ı':
        return u'i';
    case u'ğ':
        return u'[';
    case u'Ğ':
        return u'{';
    case u'ü':
        return u']';
    case u'Ü':
        return u'}';
    case u',':
        return u'\\';
    case u';':
        return u'|';
    case u'ş':
        return u';';
    case u'Ş':
        return u':';
    case u'i':
        return u'\'';
    case u'İ':
        return u'"';
    case u'ö':
        return u',';
    case u'Ö':
        return u'<';
    case u'ç':
        return u'.';
    case u'Ç':
        return u'>';
    default:
        return 0;
    }
}

bool tetikleyici(QChar c) {
    static const QString kTetikleyiciler = QStringLiteral("ıçöşğüÇÖŞĞÜİ*é");
    return kTetikleyiciler.contains(c);
}

// Counts from the first call, so only differences between two readings mean anything.
qint64 sistemSaati() {
    static QElapsedTimer saat = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return saat.elapsed();
}

} // namespace

QString barkodTemizle(const QString &metin) {
    qsizetype bas = 0, son = metin.size();
    while (bas < son && kenarBosluk(metin[bas]))
        ++bas;
    while (son > bas && kenarBosluk(metin[son - 1]))
        --son;
    return metin.mid(bas, son - bas);
}

// Conversion is all or nothing. "ABC-1" has no trigger and stays, while "ABC*1" becomes "ABC-1";
// once a trigger is found, a '-' in the same text turns into '='.
QString trQDuzelt(const QString &metin) {
    if (std::none_of(metin.begin(), metin.end(), tetikleyici))
        return metin;
    QString sonuc = metin;
    for (QChar &c : sonuc)
        if (const char16_t us = usKarsiligi(c.unicode()))
            c = QChar(us);
    return sonuc;
}

// The first character counts as an endless gap and so starts a new code. Characters at 0, 10, 20
// and 30 ms leave hizli_ at 3, enough for a reader. A gap of 40 to 400 ms ends the quick run but
// keeps the text.
void TaramaAlgilayici::karakter(QChar c, qint64 an) {
    const qint64 aralik = son_ ? an - *son_ : std::numeric_limits<qint64>::max();
    if (aralik > kYeniKodMs) {
        metin_.clear();
        hizli_ = 0;
    } else if (aralik < kHizliMs) {
        ++hizli_;
    } else {
        hizli_ = 0;
    }
    metin_ += c;
    son_ = an;
}

bool TaramaAlgilayici::okuyucuGibi() const {
    return hizli_ >= kHizliAralik && metin_.size() >= kEnAzKarakter;
}

std::optional<QString> TaramaAlgilayici::enter(qint64 an) {
    const bool yakin = son_ && an - *son_ <= kEnterMs;
    // Read before sifirla() wipes the state; a code of nothing but blanks comes out empty and
    // counts as none.
    const QString kod = okuyucuGibi() && yakin ? barkodTemizle(metin_) : QString();
    sifirla();
    if (kod.isEmpty())
        return std::nullopt;
    return kod;
}

void TaramaAlgilayici::sifirla() {
    metin_.clear();
    son_.reset();
    hizli_ = 0;
}

TaramaKapani::TaramaKapani(QWidget *pencere, std::function<void(const QString &)> okutuldu,
                           std::function<void()> hataBipi)
    : QObject(pencere), pencere_(pencere), okutuldu_(std::move(okutuldu)), hataBipi_(std::move(hataBipi)),
      saat_(sistemSaati) {
    // This filter stays for the object's life to catch Show and Hide. A window that is already
    // visible sends no new Show, hence the direct call after it.
    pencere->installEventFilter(this);
    dinle(pencere->isVisible());
}

TaramaKapani::~TaramaKapani() {
    dinle(false);
}

void TaramaKapani::dinle(bool acik) {
    // A Show or Hide can arrive through both the window's and the application's filter, so
    // repeated calls must do nothing. qApp is null once the application object is gone.
    if (acik == dinliyor_ || !qApp)
        return;
    dinliyor_ = acik;
    if (acik)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TaramaKapani::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == pencere_ && (olay->type() == QEvent::Show || olay->type() == QEvent::Hide)) {
        dinle(olay->type() == QEvent::Show);
        // Half a code typed before hiding must not join the next one.
        if (olay->type() == QEvent::Hide)
            algilayici_.sifirla();
        return false;
    }
    if (olay->type() != QEvent::KeyPress || !nesne->isWidgetType())
        return false;
    // A key the focused widget leaves goes on to its parents: count each press once, where it
    // first lands.
    QWidget *odak = QApplication::focusWidget();
    // With no focus widget the active window is where the key lands first.
    if (odak ? nesne != odak : nesne != QApplication::activeWindow())
        return false;
    auto *tus = static_cast<QKeyEvent *>(olay);
    const qint64 an = saat_();
    if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
        const std::optional<QString> kod = algilayici_.enter(an);
        if (!kod)
            return false;
        if (okutuldu_)
            okutuldu_(*kod);
        else if (hataBipi_)
            hataBipi_();
        // Swallowed even when neither callback is set. The code's characters have already reached
        // the focused widget; only the Enter is held back.
        return true;
    }
    // Shift alone has no text and Tab is below 32, so neither breaks a reader's run.
    if (const QString t = tus->text(); !t.isEmpty() && t.at(0).unicode() >= 32)
        algilayici_.karakter(t.at(0), an);
    return false;
}

} // namespace tarvix
