/*
 * Covers the till with a dark lock screen and takes the PIN that opens it. Text typed in the field
 * passes through duzenlendi, where suzgec_ can reject it, while the on-screen keys go through
 * tusaBasildi and bypass that filter. Both ways end in kilidiAc, which checks the length, blocks
 * further input and starts gonder. That coroutine awaits the kilitAc_ callback, clears the field,
 * and then either reports the unlock through acildi_ or shows the reason and gives the field back.
 * oncekiMetin_ mirrors the field for the filter, so code that changes the field must update it
 * too.
 */
#include "app/ekranlar/kasa/kilit/kasa_kilit_katmani.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_satirlara_sigdir.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QFontMetrics>
#include <QGridLayout>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvix {

namespace {

const QString kSil = QStringLiteral("⌫");
const QString kTamam = QStringLiteral("✓");
constexpr int kSutun = 320;
// The error line's room, kept whether or not it shows a message: the keypad under it never moves
// under a finger when an error comes or goes. A longer text is cut, whole in the tooltip.
constexpr int kHataSatiri = 3;

// White at the given opacity (0 … 255), as a style sheet writes it: the cover is dark.
QString beyaz(int opaklik) {
    return Tema::stilRengi(Tema::saydam(Tema::Palet::beyaz, opaklik));
}

QString tusStili(bool yesil) {
    const QString zemin = yesil ? Tema::stilRengi(Tema::Palet::yesil600) : beyaz(25);
    const QString ustunde = yesil ? Tema::stilRengi(Tema::Palet::yesil700) : beyaz(45);
    return QStringLiteral("QPushButton { background: %1; color: %3; border: 1px solid %4;"
                          " border-radius: 12px; font-size: 22px; font-weight: 600; }"
                          "QPushButton:hover { background: %2; }"
                          "QPushButton:disabled { color: %5; }")
        .arg(zemin, ustunde, beyaz(255), beyaz(35), beyaz(89));
}

} // namespace

// True for the keys the PIN field needs: Backspace, Enter and the digits. The text is tested as
// well, so a key whose code is not a digit still passes when it types one. Tab, Escape, arrows and
// function keys do not pass, and the cover keeps those to itself.
bool ksKilitTusuGecer(const QKeyEvent *olay) {
    const int k = olay->key();
    if (k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter ||
        (k >= Qt::Key_0 && k <= Qt::Key_9))
        return true;
    const QString metin = olay->text();
    return metin.size() == 1 && metin.at(0) >= QLatin1Char('0') && metin.at(0) <= QLatin1Char('9');
}

// acildi and oturumuKapat may be empty, as each is tested before it is called.
KasaKilitKatmani::KasaKilitKatmani(QString ad, KilitAc kilitAc, std::function<void()> acildi,
                                   std::function<void()> oturumuKapat, QWidget *ust, KsAnSaati saat)
    : QWidget(ust), kilitAc_(std::move(kilitAc)), acildi_(std::move(acildi)),
      oturumuKapat_(std::move(oturumuKapat)),
      suzgec_(kPinUzunlugu, {}, {.azamiUzunluk = kPinUzunlugu, .saat = std::move(saat)}) {
    setObjectName(QStringLiteral("kasa-kilit-katmani"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_StyledBackground, false);

    auto *dis = new QVBoxLayout(this);
    dis->setAlignment(Qt::AlignCenter);
    auto *sutun = new QWidget(this);
    sutun->setFixedWidth(kSutun);
    dis->addWidget(sutun, 0, Qt::AlignCenter);
    auto *d = dpxDikeyDuzen(sutun, 10);

    d->addWidget(new IkonEtiketi(Ikon{0xF023, IkonStili::Dolu}, 40, QColor(Tema::Palet::beyaz), sutun), 0,
                 Qt::AlignHCenter);
    auto *baslik = new QLabel(QStringLiteral("Kasa kilitli"), sutun);
    baslik->setObjectName(QStringLiteral("kasa-kilit-baslik"));
    baslik->setFont(dpxYazi(22, QFont::DemiBold));
    baslik->setStyleSheet(QStringLiteral("color: %1;").arg(beyaz(255)));
    d->addWidget(baslik, 0, Qt::AlignHCenter);
    auto *satir = new QLabel(ad.isEmpty() ? QStringLiteral("Kasa PIN'inizi girin")
                                          : ad + QStringLiteral(" · kasa PIN'inizi girin"),
                             sutun);
    satir->setObjectName(QStringLiteral("kasa-kilit-satir"));
    // Plain text, so a name holding markup characters is shown as it is and not rendered.
    satir->setTextFormat(Qt::PlainText);
    satir->setAlignment(Qt::AlignHCenter);
    satir->setWordWrap(true);
    satir->setFont(dpxYazi(14));
    satir->setStyleSheet(QStringLiteral("color: %1;").arg(beyaz(191)));
    d->addWidget(satir);
    d->addSpacing(6);

    pin_ = new QLineEdit(sutun);
    pin_->setObjectName(QStringLiteral("kasa-kilit-pin"));
    pin_->setEchoMode(QLineEdit::Password);
    pin_->setPlaceholderText(QStringLiteral("••••••"));
    pin_->setAlignment(Qt::AlignCenter);
    pin_->setFixedHeight(52);
    pin_->setFont(dpxYazi(24, QFont::DemiBold));
    pin_->setContextMenuPolicy(Qt::NoContextMenu);
    // Opaque, so nothing of the sale screen shows through the field.
    pin_->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3;"
                                       " border-radius: 12px; lineedit-password-character: 8226; }"
                                       "QLineEdit:focus { border: 2px solid %4; }")
                            .arg(Tema::stilRengi(Tema::Palet::gri800), beyaz(255), beyaz(63),
                                 Tema::stilRengi(Tema::Palet::mavi400)));
    QPalette ipucu = pin_->palette();
    ipucu.setColor(QPalette::PlaceholderText,
                   QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 0x5A))); // readable on the dark cover
    pin_->setPalette(ipucu);
    pin_->installEventFilter(this);
    // textEdited fires for the user's edits but not for setText or clear, so corrections made from
    // code do not come back into duzenlendi.
    connect(pin_, &QLineEdit::textEdited, this, &KasaKilitKatmani::duzenlendi);
    connect(pin_, &QLineEdit::returnPressed, this, [this] {
        // Enter while the filter is suppressing input belongs to the burst it is holding back: the
        // field is wiped instead of being sent as a PIN.
        if (suzgec_.bastiriyor()) {
            pinTemizle();
            hataAyarla(kTaramaMetni);
            return;
        }
        kilidiAc();
    });
    d->addWidget(pin_);

    hata_ = new QLabel(sutun);
    hata_->setObjectName(QStringLiteral("kasa-kilit-hata"));
    hata_->setTextFormat(Qt::PlainText);
    hata_->setWordWrap(true);
    hata_->setAlignment(Qt::AlignHCenter);
    hata_->setFont(dpxYazi(13, QFont::Medium));
    hata_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi300)));
    // Room for kHataSatiri lines plus two pixels: a line spacing of 18 gives 18 * 3 + 2 = 56.
    hata_->setFixedHeight(QFontMetrics(hata_->font()).lineSpacing() * kHataSatiri + 2);
    d->addWidget(hata_);
    d->addSpacing(4);

    auto *tuslar = new QGridLayout;
    tuslar->setSpacing(10);
    // Listed in reading order for a grid three wide: index 9 lands in row 3, column 0, so the last
    // row reads ⌫, 0, ✓. The label is also the key's identity, as tusaBasildi and tus compare it.
    const QStringList etiketler{QStringLiteral("1"), QStringLiteral("2"),
                                QStringLiteral("3"), QStringLiteral("4"),
                                QStringLiteral("5"), QStringLiteral("6"),
                                QStringLiteral("7"), QStringLiteral("8"),
                                QStringLiteral("9"), kSil,
                                QStringLiteral("0"), kTamam};
    for (int i = 0; i < etiketler.size(); ++i) {
        const QString etiket = etiketler.at(i);
        auto *tus = new QPushButton(etiket, sutun);
        tus->setObjectName(QStringLiteral("kasa-kilit-tus-") + etiket);
        // A click must not take the focus from the PIN field, or digits typed on a keyboard
        // afterwards would miss it.
        tus->setFocusPolicy(Qt::NoFocus);
        tus->setFixedHeight(56);
        tus->setCursor(Qt::PointingHandCursor);
        tus->setStyleSheet(tusStili(etiket == kTamam));
        connect(tus, &QPushButton::clicked, this, [this, etiket] { tusaBasildi(etiket); });
        tuslar->addWidget(tus, i / 3, i % 3);
        tuslar_.append(tus);
    }
    d->addLayout(tuslar);
    d->addSpacing(6);

    cikis_ = new QPushButton(QStringLiteral("Oturumu kapat"), sutun);
    cikis_->setObjectName(QStringLiteral("kasa-kilit-cikis"));
    cikis_->setFocusPolicy(Qt::NoFocus);
    cikis_->setCursor(Qt::PointingHandCursor);
    cikis_->setFlat(true);
    cikis_->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent;"
                                         " border: none; font-size: 14px; text-decoration: underline; }"
                                         "QPushButton:disabled { color: %2; }")
                              .arg(beyaz(204), beyaz(89)));
    connect(cikis_, &QPushButton::clicked, this, [this] {
        if (!mesgul_ && oturumuKapat_)
            oturumuKapat_();
    });
    d->addWidget(cikis_, 0, Qt::AlignHCenter);
}

QString KasaKilitKatmani::hata() const {
    return hataMetni_;
}

// Finds a key by its visible label; null when no key carries it.
QPushButton *KasaKilitKatmani::tus(const QString &metin) const {
    for (QPushButton *t : tuslar_)
        if (t->text() == metin)
            return t;
    return nullptr;
}

// A disabled field cannot take the focus, so this does nothing while an unlock is running.
void KasaKilitKatmani::odakla() {
    if (pin_->isEnabled())
        pin_->setFocus(Qt::OtherFocusReason);
}

void KasaKilitKatmani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // A lock shown anew starts empty: a PIN left from an earlier unlock would open it with Enter.
    // The window coming back from the task bar is the same lock, with what was typed.
    if (!olay->spontaneous()) {
        pinTemizle();
        hataAyarla({});
    }
    // Focus is taken on the next turn of the event loop, once showing is done. The cover may be
    // hidden again by then, hence the check; if it is destroyed first, the call is dropped with
    // it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            odakla();
    });
}

// An opacity of 0xF5 is 245 of 255, about 96 %, so the screen beneath shows through only faintly.
void KasaKilitKatmani::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), QColor::fromRgba(Tema::saydam(Tema::Palet::gri900, 0xF5)));
}

void KasaKilitKatmani::keyPressEvent(QKeyEvent *olay) {
    // Whatever the field left reaches nothing beneath, except the keys the field itself lives on.
    if (ksKilitTusuGecer(olay))
        olay->ignore();
    else
        olay->accept();
}

// Follows the same rule as the press, so both halves of a keystroke go the same way.
void KasaKilitKatmani::keyReleaseEvent(QKeyEvent *olay) {
    if (ksKilitTusuGecer(olay))
        olay->ignore();
    else
        olay->accept();
}

bool KasaKilitKatmani::eventFilter(QObject *nesne, QEvent *olay) {
    // A shortcut of a screen beneath would fire before the field ever saw the key: claim the key
    // for the field, so it comes as a plain press and ends here.
    if (nesne == pin_ && olay->type() == QEvent::ShortcutOverride) {
        auto *tus = static_cast<QKeyEvent *>(olay);
        if (!ksKilitTusuGecer(tus))
            tus->accept();
    }
    // The event is only marked, not swallowed: the field still receives it.
    return QWidget::eventFilter(nesne, olay);
}

// Both are cleared together: a stale oncekiMetin_ would have the filter compare the next edit with
// text that is gone.
void KasaKilitKatmani::pinTemizle() {
    pin_->clear();
    oncekiMetin_.clear();
}

// hataMetni_ keeps the whole message for hata(), while the label gets the lines that fit. An empty
// text clears the line and its tooltip.
void KasaKilitKatmani::hataAyarla(const QString &metin) {
    hataMetni_ = metin;
    const DpxSigan sigan = dpxSatirlaraSigdir(metin, hata_->font(), kSutun, kHataSatiri, 4);
    hata_->setText(sigan.satirlar.join(QLatin1Char('\n')));
    hata_->setToolTip(sigan.kesik ? metin : QString());
}

// Disabling the field also costs it the focus, so whoever ends the busy state and stays on the
// cover has to call odakla afterwards.
void KasaKilitKatmani::mesgulAyarla(bool mesgul) {
    mesgul_ = mesgul;
    pin_->setEnabled(!mesgul);
    for (QPushButton *t : tuslar_)
        t->setEnabled(!mesgul);
    cikis_->setEnabled(!mesgul);
}

void KasaKilitKatmani::duzenlendi(const QString &metin) {
    // The filter hands back the text unchanged when it lets the edit through.
    if (suzgec_.duzenle(oncekiMetin_, metin) != metin) {
        pinTemizle();
        hataAyarla(kTaramaMetni);
        return;
    }
    // Keeps ASCII digits only, up to the PIN's length: "12a3" becomes "123". The field is
    // rewritten only if something was dropped, and the cursor is read first because setText moves
    // it to the end.
    QString rakamlar;
    for (const QChar c : metin)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            rakamlar.append(c);
    rakamlar.truncate(kPinUzunlugu);
    if (rakamlar != metin) {
        const int imlec = std::min<int>(pin_->cursorPosition(), rakamlar.size());
        pin_->setText(rakamlar);
        pin_->setCursorPosition(imlec);
    }
    oncekiMetin_ = rakamlar;
    // An accepted edit removes the old message, except while the filter is still suppressing, so
    // the scan notice is not wiped by the rest of the same burst.
    if (!hata_->text().isEmpty() && !suzgec_.bastiriyor())
        hataAyarla({});
}

// Works on the end of the text wherever the cursor stands. A digit pressed when the field is full
// is ignored, and so is ⌫ on an empty one.
void KasaKilitKatmani::tusaBasildi(const QString &tus) {
    if (mesgul_)
        return;
    if (tus == kTamam) {
        kilidiAc();
        return;
    }
    QString metin = pin_->text();
    if (tus == kSil) {
        if (!metin.isEmpty())
            metin.chop(1);
    } else if (metin.size() < kPinUzunlugu) {
        metin.append(tus);
    }
    pin_->setText(metin);
    // setText does not trigger duzenlendi, so the mirror is brought up to date here; otherwise the
    // next typed key would look to the filter like a jump of several characters.
    oncekiMetin_ = metin;
    hataAyarla({});
    odakla();
}

// Reached from Enter and from ✓; the busy flag keeps a second request from starting while one is
// out.
void KasaKilitKatmani::kilidiAc() {
    if (mesgul_)
        return;
    const QString pin = pin_->text().trimmed();
    if (pin.size() != kPinUzunlugu) {
        hataAyarla(QStringLiteral("Kasa PIN'i 6 haneli olmalı."));
        return;
    }
    // Set before gonder starts: a coroutine runs at once up to its first real wait, and one that
    // finished without waiting would clear the flag before it was set, leaving the cover blocked.
    mesgulAyarla(true);
    hataAyarla({});
    gonder(pin);
}

// Takes the PIN by value because the coroutine outlives the caller's variable. kilidiAc does not
// wait for it, so failures have to end on the error line here.
QCoro::Task<> KasaKilitKatmani::gonder(QString pin) {
    QPointer<KasaKilitKatmani> ben(this);
    std::optional<QString> hata;
    try {
        // Called through a local copy: the callable and what it captured must last until the
        // answer, even if the cover and its kilitAc_ are destroyed meanwhile.
        auto ac = kilitAc_;
        co_await ac(std::move(pin));
    } catch (const KsHata &h) {
        // In these first two cases no PIN can open the lock, so the text points to signing out;
        // other failures show their own message.
        if (h.ucYok())
            hata = QStringLiteral("PIN doğrulaması sunucuda henüz etkin değil. Kilidi açmak için oturumu "
                                  "kapatıp yeniden giriş yapın.");
        else if (h.sebep() == u"PIN_YOK" || h.sebep() == u"pin_yok")
            hata = QStringLiteral(
                "Bu kullanıcı için kasa PIN'i tanımlı değil. Oturumu kapatıp yeniden giriş yapın.");
        else
            hata = h.mesaj();
    } catch (const std::exception &h) {
        hata = ksHataMetni(h);
    }
    if (!ben)
        co_return;
    // Whatever the answer, the PIN does not stay in the field for the next lock.
    ben->pinTemizle();
    if (!hata) {
        // Input is restored before the callback, which may hide or destroy the cover; nothing
        // touches the cover after it.
        ben->mesgulAyarla(false);
        if (ben->acildi_)
            ben->acildi_();
        co_return;
    }
    ben->hataAyarla(*hata);
    // Enabling comes before odakla, which skips a disabled field.
    ben->mesgulAyarla(false);
    ben->odakla();
}

} // namespace tarvix
