/*
 * Feeds one scan field from keys typed elsewhere and submits fast input by itself. The event
 * filter puts a printable key into the field by hand and reports the new text through degisti_,
 * while Enter goes out through enter_. The burst guard is told of text changes and calls gonder_
 * when its single-shot timer runs out. The two classes hold no reference to each other; their
 * owner joins them through the callbacks.
 */
#include "app/ekranlar/siparis_kontrol/sk_tus_yakalayici.h"

#include "app/kit/dpx_diyalog.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

#include <limits>

namespace tarvix {

namespace {

constexpr qint64 kHizliMs = 40;
constexpr int kOtomatikMs = 250;

} // namespace

SkPatlamaBekcisi::SkPatlamaBekcisi(std::function<void()> gonder, QObject *ust)
    : QObject(ust), gonder_(std::move(gonder)), saat_([] { return QDateTime::currentMSecsSinceEpoch(); }),
      zamanlayici_(new QTimer(this)) {
    zamanlayici_->setSingleShot(true);
    zamanlayici_->setInterval(kOtomatikMs);
    connect(zamanlayici_, &QTimer::timeout, this, [this] {
        if (gonder_)
            gonder_();
    });
}

void SkPatlamaBekcisi::degisti(const QString &metin) {
    const qint64 simdi = saat_();
    // The first change follows a time far in the past and counts as slow. Changes at 0, 10, 20 and
    // 30 ms thus give 0, 1, 2 and 3, and the fourth can start the timer; one at 100 ms sets the
    // count back to 0.
    hizli_ = simdi - son_ < kHizliMs ? hizli_ + 1 : 0;
    son_ = simdi;
    // Stopped on every change, so a slow keystroke after a burst also cancels the pending
    // submission.
    zamanlayici_->stop();
    if (hizli_ >= 3 && metin.size() >= 4)
        zamanlayici_->start();
}

void SkPatlamaBekcisi::sifirla() {
    zamanlayici_->stop();
    hizli_ = 0;
}

bool SkPatlamaBekcisi::bekliyor() const {
    return zamanlayici_->isActive();
}

SkTusYakalayici::SkTusYakalayici(QLineEdit *alan, QWidget *ekran, std::function<void()> enter,
                                 std::function<void(const QString &)> degisti, QObject *ust)
    : QObject(ust), alan_(alan), ekran_(ekran), enter_(std::move(enter)), degisti_(std::move(degisti)) {
    qApp->installEventFilter(this);
}

SkTusYakalayici::~SkTusYakalayici() {
    qApp->removeEventFilter(this);
}

// The walk goes up from the focus widget because the focus may sit on a child inside an editor.
// The nearest editor decides, and a read-only one does not count, since it takes no typing.
bool SkTusYakalayici::baskaAlanOdakta(const QLineEdit *alan) {
    QWidget *odak = QApplication::focusWidget();
    if (!odak || odak == alan)
        return false;
    for (QWidget *w = odak; w; w = w->parentWidget()) {
        if (const auto *e = qobject_cast<QLineEdit *>(w))
            return !e->isReadOnly();
        if (const auto *e = qobject_cast<QTextEdit *>(w))
            return !e->isReadOnly();
        if (const auto *e = qobject_cast<QPlainTextEdit *>(w))
            return !e->isReadOnly();
        if (const auto *e = qobject_cast<QAbstractSpinBox *>(w))
            return !e->isReadOnly();
    }
    return false;
}

bool SkTusYakalayici::enUstte(const QWidget *ekran) {
    if (!ekran || !ekran->isVisible())
        return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    return !DpxDiyalogKatmani::enUstteki(ekran->window());
}

bool SkTusYakalayici::eventFilter(QObject *nesne, QEvent *olay) {
    // Runs for every event of the program: leave at once for all but a first key press.
    if (olay->type() != QEvent::KeyPress)
        return false;
    auto *tus = static_cast<QKeyEvent *>(olay);
    if (tus->isAutoRepeat() || !alan_ || !ekran_ || !ekran_->isVisible())
        return false;
    // Each press reaches the filter once for every object it passes on its way up; only the
    // one sent to the focus (or the window without one) counts.
    if (QWidget *odak = QApplication::focusWidget(); odak ? nesne != odak : !nesne->isWidgetType())
        return false;
    if (alan_->hasFocus() || !ekran_->isAncestorOf(alan_) || !alan_->isVisible())
        return false;
    if (!enUstte(ekran_) || baskaAlanOdakta(alan_))
        return false;
    // Shift is left out on purpose of the mask: capitals and shifted signs are ordinary input.
    if (tus->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
        // With nothing to submit, Enter goes on to the focused widget, such as a button.
        if (alan_->text().trimmed().isEmpty())
            return false;
        if (enter_)
            enter_();
        return true;
    }
    const QString metin = tus->text();
    // Arrows and lone modifiers carry no text; Tab, Escape, Backspace and Delete carry control
    // characters. They keep their usual effect.
    if (metin.isEmpty() || metin.at(0).unicode() < 0x20 || metin.at(0).unicode() == 0x7F)
        return false;
    alan_->setFocus(Qt::OtherFocusReason);
    alan_->setText(alan_->text() + metin);
    alan_->setCursorPosition(int(alan_->text().size()));
    // setText() does not emit textEdited, so the change is reported here.
    if (degisti_)
        degisti_(alan_->text());
    return true;
}

} // namespace tarvix
