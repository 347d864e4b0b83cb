/*
 * Builds the assistant's panel and keeps it in step with two session objects it doesn't own: the
 * conversation and the watched summary. Typed text, quick questions, summary cards and chips
 * without an address end in gonder(), which hands the question to the conversation. The
 * conversation's change signal comes back to sohbetDegisti(), which renews the bubbles, the busy
 * state and the scroll position. The summary's signal goes to ozetDegisti(), for the subtitle and
 * the strip. Whether an answer is pending is read from the messages at each use, so the panel
 * stores no busy flag.
 */
#include "app/asistan/asistan_paneli.h"

#include "app/asistan/asistan_durumu.h"
#include "app/asistan/asistan_ogeleri.h"
#include "app/asistan/zelpa_orb.h"
#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

// Limits what the input holds; a text passed straight to gonder() isn't cut.
constexpr int kGirdiSiniri = 1000;

// One pending message anywhere makes the conversation busy. The send button, "Yeni sohbet", the
// chips and the Enter key go by this.
bool mesgulMu(const AsistanSohbet &s) {
    for (const AsistanMesaj &m : s.mesajlar())
        if (m.bekliyor)
            return true;
    return false;
}

// Only the user's messages count: a conversation holding nothing but the assistant's own still
// offers the quick questions.
bool soruVar(const AsistanSohbet &s) {
    for (const AsistanMesaj &m : s.mesajlar())
        if (m.kullanicidan)
            return true;
    return false;
}

// The parent given owns the button; ad becomes its object name, by which it can be found in the
// widget tree.
DpxDugme *simgeDugmesi(char32_t kod, const QString &ipucu, const char *ad, std::function<void()> eylem,
                       QWidget *ust) {
    auto *d = new DpxDugme({.simge = Ikon{kod, IkonStili::Dolu},
                            .eylem = std::move(eylem),
                            .ipucu = ipucu,
                            .ic = QMargins(8, 6, 8, 6)},
                           ust);
    d->setObjectName(QLatin1String(ad));
    return d;
}

} // namespace

// The summary is watched from the initialiser list on, so its state is there when the strip is
// built. The signals are connected last, once the widgets their slots touch exist.
AsistanPaneli::AsistanPaneli(Kapsayici &oturum, std::function<void()> kapat, QWidget *ust)
    : QWidget(ust), oturum_(oturum), sohbet_(asistanSohbetProvider(oturum)), kapat_(std::move(kapat)),
      ozet_(asistanOzetProvider(oturum).izle(0)), kaydirma_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("AsistanPaneli"));
    // A QWidget subclass doesn't paint a style sheet background by itself, so the grey comes from
    // the palette, which has to be copied, changed and set back.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(P::gri50));
    setPalette(pal);

    auto *kok = dpxDikeyDuzen(this, 0);

    // Header
    auto *baslik = new QWidget(this);
    baslik->setObjectName(QStringLiteral("asistanBaslik"));
    auto *b = dpxYatayDuzen(baslik, 10, {14, 12, 10, 10});
    b->addWidget(new ZelpaOrb(38, true, baslik), 0, Qt::AlignTop);
    auto *yazilar = dpxDikeyDuzen(nullptr, 2);
    auto *ad = dpxYatayDuzen(nullptr, 6);
    ad->addWidget(dpxPikselEtiketi(QStringLiteral("Zelpa AI"), 15, QFont::Bold, Tema::baslikMetni, baslik));
    QLabel *beta = dpxPikselEtiketi(QStringLiteral("beta"), 10, QFont::DemiBold, P::mor700, baslik);
    beta->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 6px; padding: 0 5px;")
                            .arg(Tema::stilRengi(P::mor700), Tema::stilRengi(P::mor100)));
    ad->addWidget(beta);
    ad->addWidget(dpxPikselEtiketi(QStringLiteral("●"), 9, QFont::Normal, P::yesil500, baslik));
    ad->addWidget(dpxPikselEtiketi(QStringLiteral("Aktif"), 11, QFont::Normal, P::yesil700, baslik));
    ad->addStretch(1);
    yazilar->addLayout(ad);
    altBaslik_ = dpxPikselEtiketi(QString(), 12, QFont::Normal, P::gri500, baslik);
    altBaslik_->setObjectName(QStringLiteral("asistanAltBaslik"));
    yazilar->addWidget(altBaslik_);
    b->addLayout(yazilar, 1);
    b->addWidget(simgeDugmesi(
                     0xF021, QStringLiteral("Özeti yenile"), "asistanOzetiYenile",
                     [this] { asistanOzetProvider(oturum_).yenile(); }, baslik),
                 0, Qt::AlignTop);
    // Kept in a member because mesgulGoster() disables it while an answer is pending.
    yeniSohbet_ = simgeDugmesi(
        0xF044, QStringLiteral("Yeni sohbet"), "asistanYeniSohbet", [this] { sohbet_.temizle(); }, baslik);
    b->addWidget(yeniSohbet_, 0, Qt::AlignTop);
    b->addWidget(simgeDugmesi(
                     0xF00D, QStringLiteral("Kapat (Esc)"), "panelKapat",
                     [this] {
                         // The panel may be built without a close action, and calling an empty
                         // std::function throws.
                         if (kapat_)
                             kapat_();
                     },
                     baslik),
                 0, Qt::AlignTop);
    kok->addWidget(baslik);

    serit_ = new AsistanOzetSeridi(
        ozet_.durum(), [this](const QString &s) { gonder(s); }, this);
    kok->addWidget(serit_);

    auto *cizgi = new QWidget(this);
    cizgi->setFixedHeight(1);
    cizgi->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(Tema::ayirici)));
    kok->addWidget(cizgi);

    // Conversation
    liste_ = dpxDikeyKaydirma(this);
    liste_->setObjectName(QStringLiteral("asistanMesajlari"));
    listeIcerigi_ = new QWidget;
    listeIcerigi_->setObjectName(QStringLiteral("asistanMesajIcerigi"));
    auto *icerik = dpxDikeyDuzen(listeIcerigi_, 10, {14, 12, 14, 12});
    // The bubbles have a layout of their own inside the content's, so a bubble appended later
    // still lands above the quick questions.
    balonYerlesimi_ = dpxDikeyDuzen(nullptr, 10);
    icerik->addLayout(balonYerlesimi_);
    hizliSorular_ = new QWidget(listeIcerigi_);
    hizliSorular_->setObjectName(QStringLiteral("asistanHizliSorular"));
    auto *hizli = new SarmaliDuzen(6, 6, false, hizliSorular_);
    hizli->setContentsMargins(32, 0, 0, 0);
    for (const QString &s : kHizliSorular) {
        auto *d = new AsistanCipDugmesi(s, false, hizliSorular_);
        // The handler asks etkin() itself, so a chip switched off by mesgulGoster() sends nothing
        // even if a click gets through. The text is captured by value.
        connect(d, &QAbstractButton::clicked, this, [this, d, s] {
            if (d->etkin())
                gonder(s);
        });
        hizli->addWidget(d);
        hizliDugmeler_.append(d);
    }
    icerik->addWidget(hizliSorular_);
    // Takes up the spare height, so a short conversation stays at the top instead of spreading
    // out.
    icerik->addStretch(1);
    // The scroll area takes ownership of the content and turns its background filling on. The two
    // calls that turn filling off therefore come after this one, or the panel's grey would be
    // covered.
    liste_->setWidget(listeIcerigi_);
    listeIcerigi_->setAutoFillBackground(false);
    liste_->viewport()->setAutoFillBackground(false);
    kok->addWidget(liste_, 1);

    // Input
    auto *alt = new QWidget(this);
    alt->setObjectName(QStringLiteral("asistanGirdiSatiri"));
    alt->setAutoFillBackground(true);
    QPalette altPal = alt->palette();
    altPal.setColor(QPalette::Window, QColor(Tema::yuzey));
    alt->setPalette(altPal);
    auto *a = dpxYatayDuzen(alt, 8, {12, 10, 12, 12});
    girdi_ = new QPlainTextEdit(alt);
    girdi_->setObjectName(QStringLiteral("asistanGirdi"));
    girdi_->setPlaceholderText(QStringLiteral("Bir şey sorun…"));
    // Tab moves on to the next control instead of putting a tab character into the question.
    girdi_->setTabChangesFocus(true);
    girdi_->setFont(dpxYazi(13));
    girdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    girdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    girdi_->setStyleSheet(
        QStringLiteral("QPlainTextEdit { border: 1px solid %1; border-radius: 10px; "
                       "padding: 4px 6px; background: %2; }"
                       "QPlainTextEdit:focus { border-color: %3; }")
            .arg(Tema::stilRengi(Tema::ayirici), Tema::stilRengi(Tema::yuzey), Tema::stilRengi(P::mavi400)));
    // Key presses go to the text field, not to the panel, so Enter has to be caught by a filter.
    girdi_->installEventFilter(this);
    connect(girdi_, &QPlainTextEdit::textChanged, this, [this] {
        // At most 1000 characters: what goes beyond (a paste) is cut off, no counter shown.
        const QString m = girdi_->toPlainText();
        // A paste that brings the text to 1200 characters has everything after the first 1000
        // selected and removed. Cutting through a cursor keeps the undo history, which
        // setPlainText() would drop. The removal emits textChanged again; that nested call finds
        // the text within the limit and only sets the height. The caret ends up at the end of what
        // is left.
        if (m.size() > kGirdiSiniri) {
            QTextCursor c = girdi_->textCursor();
            c.movePosition(QTextCursor::Start);
            c.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, kGirdiSiniri);
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            c.removeSelectedText();
            girdi_->setTextCursor(c);
        }
        girdiBoyunuAyarla();
    });
    a->addWidget(girdi_, 1, Qt::AlignBottom);
    gonderDugmesi_ = new DpxDugme({.simge = Ikon{0xF1D8, IkonStili::Dolu},
                                   .birincil = true,
                                   .eylem = [this] { gonder(); },
                                   .ipucu = QStringLiteral("Gönder"),
                                   .ic = QMargins(0, 0, 0, 0)},
                                  alt);
    gonderDugmesi_->setObjectName(QStringLiteral("asistanGonder"));
    // As tall as the input at its lowest, 42; both are aligned to the bottom, so the button stays
    // beside the last line as the input grows.
    gonderDugmesi_->setFixedSize(42, 42);
    a->addWidget(gonderDugmesi_, 0, Qt::AlignBottom);
    kok->addWidget(alt);
    girdiBoyunuAyarla();

    kaydirma_->setDuration(260);
    kaydirma_->setEasingCurve(QEasingCurve::OutCubic);
    connect(kaydirma_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { liste_->verticalScrollBar()->setValue(v.toInt()); });

    connect(&sohbet_, &AsistanSohbet::degisti, this, &AsistanPaneli::sohbetDegisti);
    connect(&ozet_.sinyal(), &SaglayiciSinyali::degisti, this, &AsistanPaneli::ozetDegisti);
    // The conversation outlives the panel and may already hold messages, and the summary may
    // already be read, so both slots run once by hand instead of waiting for a change.
    sohbetDegisti();
    ozetDegisti();
}

// The members go before the child widgets: ozet_ ends its watch on the summary, while the
// conversation is only a reference and lives on.
AsistanPaneli::~AsistanPaneli() = default;

// A null text means "take the input's", an empty one doesn't: gonder() sends what was typed, while
// a text that is empty but not null, or only spaces, returns without sending or moving the focus.
void AsistanPaneli::gonder(const QString &metin) {
    const bool girdiden = metin.isNull();
    const QString soru = (girdiden ? girdi_->toPlainText() : metin).trimmed();
    if (soru.isEmpty())
        return;
    // While an answer is pending the typed text stays in the input. Clearing loses nothing of the
    // question, as soru is already a copy; a question from a chip or a card leaves a half-typed
    // text alone.
    if (girdiden && !sohbet_.mesgul())
        girdi_->clear();
    // The conversation keeps itself; the task may be let go.
    (void)sohbet_.gonder(soru);
    girdi_->setFocus(Qt::OtherFocusReason);
}

bool AsistanPaneli::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == girdi_ && olay->type() == QEvent::KeyPress) {
        const auto *tus = static_cast<QKeyEvent *>(olay);
        // Both the main and the keypad Enter send. With Shift held the key goes on to the field,
        // which starts a new line.
        if ((tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) &&
            !(tus->modifiers() & Qt::ShiftModifier)) {
            if (!mesgulMu(sohbet_))
                gonder();
            // The key is swallowed while busy too, otherwise it would put a line break into the
            // text that is waiting.
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void AsistanPaneli::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Show events also come when a hidden or minimised window returns; only the first may take the
    // focus and move the list.
    if (!ilkGosterim_)
        return;
    ilkGosterim_ = false;
    // The input takes the focus as the panel opens (a later take could land after an Esc that
    // already closed it); the list stands at its end once laid out.
    girdi_->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, this, [this] { sonaKaydir(false); });
}

void AsistanPaneli::sohbetDegisti() {
    const QList<AsistanMesaj> &mesajlar = sohbet_.mesajlar();
    // The position is read before the bubbles change, since they move the maximum. With a maximum
    // of 1000, a value of 976 or more counts as the end. A running scroll counts as well, because
    // its value still lags behind the end it is heading for.
    QScrollBar *kaydirici = liste_->verticalScrollBar();
    // Only a reader at the end follows the conversation; one who scrolled back keeps their place.
    const bool sondaydi =
        kaydirma_->state() == QAbstractAnimation::Running || kaydirici->value() >= kaydirici->maximum() - 24;
    // The bubbles that still show their message stay; the rest go and the new ones are added, so
    // an answer costs one bubble, however long the conversation.
    qsizetype ortak = 0;
    // The bubbles are compared from the front, message by message. If a question and its pending
    // bubble are shown and the answer replaces the pending message, the question matches, one
    // bubble is deleted and one is added. A change further up rebuilds everything after it.
    while (ortak < balonlar_.size() && ortak < mesajlar.size() &&
           balonlar_.at(ortak)->mesaj() == mesajlar.at(ortak))
        ++ortak;
    while (balonlar_.size() > ortak)
        delete balonlar_.takeLast();
    const auto cipTikla = [this](const AsistanCip &cip) {
        // The chips check the pending state at the moment of the click, as the bubble and this
        // handler live on after later questions.
        if (mesgulMu(sohbet_))
            return;
        asistanCipAc(oturum_, cip, [this](const QString &s) { gonder(s); });
    };
    for (qsizetype i = ortak; i < mesajlar.size(); ++i) {
        auto *balon = new AsistanBalonu(mesajlar.at(i), cipTikla, listeIcerigi_);
        balonYerlesimi_->addWidget(balon);
        balonlar_.append(balon);
    }
    hizliSorular_->setVisible(!soruVar(sohbet_));
    // Has to follow the loop above, so that the chips of bubbles just added get the busy state as
    // well.
    mesgulGoster();
    // A pending last message means a question was just asked: the list then goes to the end even
    // for a reader who had scrolled back. The scroll waits for the event loop, and is dropped if
    // the panel is destroyed first.
    const bool kendiSorusu = !mesajlar.isEmpty() && mesajlar.size() >= 2 && mesajlar.last().bekliyor;
    if (sondaydi || kendiSorusu)
        QTimer::singleShot(0, this, [this] { sonaKaydir(true); });
}

void AsistanPaneli::mesgulGoster() {
    const bool mesgul = mesgulMu(sohbet_);
    gonderDugmesi_->setMesgul(mesgul);
    gonderDugmesi_->setEnabled(!mesgul);
    yeniSohbet_->setEnabled(!mesgul);
    for (AsistanBalonu *b : std::as_const(balonlar_))
        b->mesgulAyarla(mesgul);
    for (AsistanCipDugmesi *d : std::as_const(hizliDugmeler_))
        d->etkinAyarla(!mesgul);
}

void AsistanPaneli::ozetDegisti() {
    // The day's name decides the subtitle: "Salı" with "29.12.2026" gives "Günlük Özet · Salı,
    // 29.12.2026"; no summary, or one with an empty day, gives the general invitation. The strip
    // gets the state in both cases, as it also shows loading and failure.
    const SaglayiciDurumu<AsistanOzet> &d = ozet_.durum();
    if (d.deger && !d.deger->gun.isEmpty())
        altBaslik_->setText(QStringLiteral("Günlük Özet · ") + d.deger->gun + QStringLiteral(", ") +
                            d.deger->tarih);
    else
        altBaslik_->setText(QStringLiteral("ERP verinize soru sorun"));
    serit_->goster(d);
}

void AsistanPaneli::sonaKaydir(bool canli) {
    QScrollBar *k = liste_->verticalScrollBar();
    if (!k)
        return;
    // The bubbles just added count in the range before it is read.
    listeIcerigi_->layout()->activate();
    // The scroll area adjusts its range when it handles a layout request; delivering the waiting
    // ones now makes maximum() below the new end, not the one before the last bubble.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // A scroll still running would go on writing its old values over the new position.
    kaydirma_->stop();
    if (!canli || !isVisible()) {
        k->setValue(k->maximum());
        return;
    }
    // Starts from where the list stands now, so a second change during a scroll bends it to the
    // new end without a jump back.
    kaydirma_->setStartValue(k->value());
    kaydirma_->setEndValue(k->maximum());
    kaydirma_->start();
}

void AsistanPaneli::girdiBoyunuAyarla() {
    // From one line to five, then it scrolls.
    const QFontMetrics fm(girdi_->font());
    // Counts lines as wrapped, not only line breaks; a block not laid out yet reports 0 and counts
    // as one. With a line spacing of 16, one line needs 36 and gets the minimum of 42, three get
    // 68, and five or more get 100.
    int satir = 0;
    for (QTextBlock b = girdi_->document()->begin(); b.isValid(); b = b.next())
        satir += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
    satir = std::clamp(satir, 1, 5);
    girdi_->setFixedHeight(std::max(42, satir * fm.lineSpacing() + 20));
}

} // namespace tarvix
