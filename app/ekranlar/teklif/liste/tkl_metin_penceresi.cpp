/*
 * Asks the user for a piece of text in a window and returns it through a coroutine. The two public
 * functions each build their own body and a function that reads its text, then hand both to
 * metinPenceresi, which opens the window, watches for changes and waits for the result. The reader
 * functions hold guarded pointers, because the window may call them when the field is already
 * gone.
 */
#include "app/ekranlar/teklif/liste/tkl_metin_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_yazi.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The text window: the editor window with its title and confirm button over a body the caller
// built; the text is read from metin when confirmed (the button or Ctrl+S). A text changed from
// the one it opened with asks before Esc, × or "Vazgeç" drop it.
QCoro::Task<std::optional<QString>> metinPenceresi(QWidget *baglam, QString baslik, QString onay,
                                                   qreal genislik, QWidget *govde,
                                                   std::function<QString()> metin, QWidget *odak) {
    auto *pencere = new DpxFormPenceresi(
        {.baslik = std::move(baslik), .govde = govde, .enFazlaGenislik = genislik, .birincilEtiket = onay});
    pencere->setObjectName(QStringLiteral("tkl-metin-penceresi"));
    const QPointer<DpxFormPenceresi> p(pencere);
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, pencere, [p, metin] {
        // The trimmed text becomes the window's result and resumes the co_await below.
        if (p)
            p->bitir(metin().trimmed());
    });
    // The starting text is read back from the field rather than taken from the caller, so line
    // breaks the editor normalised do not count as a change. The comparison is untrimmed: "abc"
    // with a space added asks before closing, although confirming it gives "abc" again.
    const QString ilk = metin();
    pencere->kirliIslevAyarla([metin, ilk] { return metin() != ilk; });
    // The focus waits for the next turn of the event loop, when the window has been opened. It has
    // to be queued before the co_await, since the code after that runs once the window is
    // finished. With odak as context, the timer is dropped if the field dies first.
    if (odak)
        QTimer::singleShot(0, odak, [odak] { odak->setFocus(Qt::OtherFocusReason); });
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    // Cancelling is told apart by an invalid QVariant, not by empty text: a confirmed empty string
    // is a valid variant and is returned as "".
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toString();
}

} // namespace

QCoro::Task<std::optional<QString>> tklDurumNotuSor(QWidget *baglam, QString eski, QString yeni) {
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 10);
    auto *satir = new QWidget(govde);
    auto *yatay = dpxYatayDuzen(satir, 0);
    QLabel *e = dpxDuzEtiket(eski, satir);
    e->setFont(dpxYazi(13, QFont::Bold));
    QLabel *ok = dpxDuzEtiket(QStringLiteral("  →  "), satir);
    QLabel *y = dpxDuzEtiket(yeni, satir);
    y->setFont(dpxYazi(13, QFont::Bold));
    y->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::birincil)));
    yatay->addWidget(e);
    yatay->addWidget(ok);
    yatay->addWidget(y);
    yatay->addStretch(1);
    dizi->addWidget(satir);
    QLabel *baslik = dpxDuzEtiket(QStringLiteral("Not (isteğe bağlı)"), govde);
    baslik->setFont(dpxYazi(12, QFont::DemiBold));
    dizi->addWidget(baslik);
    auto *girdi = new DpxGirdi({.ipucu = QStringLiteral("Değişikliğin nedeni…")}, govde);
    girdi->setObjectName(QStringLiteral("tkl-durum-notu"));
    dizi->addWidget(girdi);
    QPointer<DpxGirdi> gp = girdi;
    // Gives an empty string once the field has been destroyed.
    std::function<QString()> metin = [gp] {
        return gp ? gp->metin() : QString();
    };
    co_return co_await metinPenceresi(baglam, QStringLiteral("Durum değişikliği"), QStringLiteral("Değiştir"),
                                      440, govde, std::move(metin), girdi);
}

QCoro::Task<std::optional<QString>> tklNotPenceresi(QWidget *baglam, QString mevcut, QString baslik) {
    auto *alan = new QPlainTextEdit;
    alan->setObjectName(QStringLiteral("tkl-ic-not"));
    alan->setPlainText(mevcut);
    alan->setPlaceholderText(QStringLiteral("Yalnız ekibinizin göreceği not…"));
    // The height follows the font, from four to eight lines plus 16 px: with a line spacing of 20
    // that is 96 to 176 px, and longer notes scroll.
    const int satir = alan->fontMetrics().lineSpacing();
    alan->setMinimumHeight(satir * 4 + 16);
    alan->setMaximumHeight(satir * 8 + 16);
    QPointer<QPlainTextEdit> ap = alan;
    std::function<QString()> metin = [ap] {
        return ap ? ap->toPlainText() : QString();
    };
    // The editor is both the whole body and the widget that gets the focus. Clearing an existing
    // note and confirming returns "", which differs from cancelling.
    co_return co_await metinPenceresi(baglam, std::move(baslik), QStringLiteral("Kaydet"), 460, alan,
                                      std::move(metin), alan);
}

} // namespace tarvix
