/*
 * Holds one text input and moves its text to the server and back. Leaving the input, Enter in a
 * one-line field, the retry button and a preset all end in baslat, which starts _kaydet; that
 * coroutine writes through ayar_.yaz and loops while newer text is waiting. Its state lies in
 * three flags: kaydediliyor_ for a running write, tekrar_ for a save asked for during it,
 * basarisiz_ for an unknown outcome. goster draws the first and the last, so it has to follow a
 * change of them, while belgeAyarla reads all three to decide whether a new server value may enter
 * the field.
 */
#include "app/ekranlar/teklif/editor/tkl_alan_girdisi.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/editor/tkl_zengin_metin.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace tarvix {

namespace {
constexpr Ikon kTekrarSimgesi{0xf2f9};
}

TklAlanGirdisi::TklAlanGirdisi(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("tk-alan-") + ayar_.anahtar);
    auto *dizi = dpxDikeyDuzen(this, 4);
    if (!ayar_.etiket.isEmpty() || !ayar_.hazirlar.isEmpty()) {
        auto *ustSatir = dpxYatayDuzen();
        ustSatir->addWidget(new DpxEtiket(ayar_.etiket, false, this), 1);
        if (!ayar_.hazirlar.isEmpty()) {
            QList<DpxSecenek<qint64>> ogeler{{0, QStringLiteral("Hazır metin…")}};
            for (const TeklifSecenek &h : std::as_const(ayar_.hazirlar))
                ogeler.append({h.id, h.baslik});
            QPointer<TklAlanGirdisi> ben(this);
            hazirSecici_ = new DpxSecici<qint64>(
                qint64(0), ogeler,
                [ben](const qint64 &id) {
                    if (ben)
                        ben->_hazirSec(id);
                },
                this);
            hazirSecici_->setFixedWidth(190);
            ustSatir->addWidget(hazirSecici_);
        }
        dizi->addLayout(ustSatir);
    }
    auto *satir = dpxYatayDuzen(nullptr, 6);
    const QString ilk = ayar_.belge.alan(ayar_.anahtar.toStdString());
    if (ayar_.cokSatirli) {
        cokSatir_ = new QPlainTextEdit(this);
        cokSatir_->setPlainText(ilk);
        // Tab must leave the field, since leaving is what starts a save here; otherwise it would
        // type a tab character.
        cokSatir_->setTabChangesFocus(true);
        const int satirYuksekligi = cokSatir_->fontMetrics().lineSpacing();
        cokSatir_->setMinimumHeight(2 * satirYuksekligi + 16);
        cokSatir_->setMaximumHeight(6 * satirYuksekligi + 16);
        cokSatir_->installEventFilter(this);
        satir->addWidget(cokSatir_, 1);
    } else {
        tekSatir_ = new QLineEdit(ilk, this);
        tekSatir_->setMinimumHeight(34);
        tekSatir_->installEventFilter(this);
        connect(tekSatir_, &QLineEdit::returnPressed, this, [this] { baslat(); });
        satir->addWidget(tekSatir_, 1);
    }
    girdi()->setObjectName(QStringLiteral("tk-girdi-") + ayar_.anahtar);
    // The spinner and the retry button share one fixed place, so the field never changes width.
    auto *yer = new QWidget(this);
    yer->setFixedSize(22, 22);
    donen_ = new DpxDonenSimge(11, Tema::Palet::gri500, yer);
    donen_->setGeometry(0, 0, 22, 22);
    satir->addWidget(yer, 0, Qt::AlignVCenter);
    QPointer<TklAlanGirdisi> ben(this);
    tekrarDugme_ = new TklSimgeDugme(
        kTekrarSimgesi, QStringLiteral("Kaydedildiği doğrulanamadı — tekrar gönder"),
        [ben] {
            if (ben)
                ben->baslat();
        },
        Tema::Palet::kirmizi600, 12, yer);
    tekrarDugme_->setGeometry(0, 0, 22, 22);
    dizi->addLayout(satir);
    hataSatiri_ = dpxDuzEtiket(
        QStringLiteral("Kaydedildiği doğrulanamadı — tekrar gönder (alandan çıkınca / Enter)"), this);
    hataSatiri_->setFont(dpxYazi(11));
    hataSatiri_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
    // Its room is kept while hidden: the fields below never move when a write fails.
    QSizePolicy yerTut = hataSatiri_->sizePolicy();
    yerTut.setRetainSizeWhenHidden(true);
    hataSatiri_->setSizePolicy(yerTut);
    dizi->addWidget(hataSatiri_);
    goster();
}

QWidget *TklAlanGirdisi::girdi() const {
    return cokSatir_ ? static_cast<QWidget *>(cokSatir_) : tekSatir_;
}

QString TklAlanGirdisi::metinHam() const {
    return cokSatir_ ? cokSatir_->toPlainText() : tekSatir_->text();
}

void TklAlanGirdisi::metinKoy(const QString &metin) {
    if (metinHam() == metin)
        return;
    if (cokSatir_)
        cokSatir_->setPlainText(metin);
    else
        tekSatir_->setText(metin);
}

// _kaydet compares and sends this form: with "abc" stored, typing one more blank at the end still
// yields "abc" and causes no write.
QString TklAlanGirdisi::_metin() const {
    static const QRegularExpression sonBosluk(QStringLiteral("\\s+$"));
    QString t = metinHam();
    if (!ayar_.cokSatirli)
        return t.trimmed();
    return t.remove(sonBosluk);
}

QString TklAlanGirdisi::_sunucu() const {
    return ayar_.sunucu ? ayar_.sunucu(ayar_.anahtar) : QString();
}

bool TklAlanGirdisi::odakta() const {
    return girdi()->hasFocus();
}

// Dropping the task does not stop it: a QCoro task starts at once and runs on without its handle,
// so _kaydet itself must cope with the widget going away meanwhile.
void TklAlanGirdisi::baslat() {
    QCoro::Task<> is = _kaydet();
    Q_UNUSED(is);
}

QCoro::Task<> TklAlanGirdisi::_kaydet() {
    if (ayar_.saltOkunur || !ayar_.yaz)
        co_return;
    // One write at a time: a save asked for during a write is only noted, and the running loop
    // picks it up after the answer.
    if (kaydediliyor_) {
        tekrar_ = true;
        co_return;
    }
    QPointer<TklAlanGirdisi> ben(this);
    for (;;) {
        const QString t = _metin();
        // Nothing to send. An earlier unknown outcome is settled too once the server's value
        // equals the text, so the red state goes.
        if (t == _sunucu()) {
            if (basarisiz_) {
                basarisiz_ = false;
                goster();
            }
            co_return;
        }
        kaydediliyor_ = true;
        goster();
        // The local copy of the function lives in the coroutine frame, so it outlasts the widget
        // if that is destroyed during the await.
        const Yaz yaz = ayar_.yaz;
        QCoro::Task<TklKayit> yazma = yaz(ayar_.anahtar, t);
        const TklKayit r = co_await std::move(yazma);
        if (!ben)
            co_return;
        const bool tekrarVardi = tekrar_;
        tekrar_ = false;
        // Both are read after the await, since the write or the user may have changed them.
        // Example: "A" was sent, the user typed "AB" and left; then c differs from t, the field
        // has no focus, and the loop sends "AB".
        const QString s = _sunucu();
        const QString c = _metin();
        kaydediliyor_ = false;
        basarisiz_ = r == TklKayit::ulasilamadi;
        goster();
        if (r == TklKayit::ulasilamadi)
            co_return;
        if (!tekrarVardi && c == t) {
            // Stored while the user is still in the field: their text stays as typed; out of it,
            // or refused, the field shows what the server holds.
            if (r == TklKayit::tamam && odakta())
                co_return;
            metinKoy(s);
            co_return;
        }
        // Typed on during the write: saved again once the user has left the field.
        if (odakta() || c == s || ayar_.saltOkunur)
            co_return;
    }
}

void TklAlanGirdisi::_hazirSec(qint64 id) {
    for (const TeklifSecenek &h : std::as_const(ayar_.hazirlar)) {
        if (h.id != id || id == 0)
            continue;
        // A preset without a body puts in its title. The save is started here because setting text
        // from code gives no focus change to start it.
        metinKoy(h.metin.isEmpty() ? h.baslik : tklHtmldenIsaretleme(h.metin));
        baslat();
        return;
    }
}

void TklAlanGirdisi::belgeAyarla(const TeklifBelge &belge, bool saltOkunur) {
    const std::string anahtar = ayar_.anahtar.toStdString();
    const QString v = belge.alan(anahtar);
    // Has to be read before ayar_.belge is replaced: a change on the server is found by comparing
    // the old document's value with the new one's.
    const QString eski = ayar_.belge.alan(anahtar);
    const bool yeniSaltOkunur = saltOkunur && !ayar_.saltOkunur;
    ayar_.belge = belge;
    ayar_.saltOkunur = saltOkunur;
    // Turning read-only drops the user's unsaved text and the pending save in favour of the
    // document's value; a write already running goes on and ends in _kaydet.
    if (yeniSaltOkunur) {
        metinKoy(v);
        basarisiz_ = false;
        tekrar_ = false;
    } else if (!kaydediliyor_ && !tekrar_ && !odakta() && !basarisiz_ && v != metinHam() && v != eski) {
        metinKoy(v);
    }
    goster();
}

void TklAlanGirdisi::goster() {
    const bool ro = ayar_.saltOkunur;
    if (tekSatir_)
        tekSatir_->setReadOnly(ro);
    if (cokSatir_)
        cokSatir_->setReadOnly(ro);
    // basarisiz_ stays set during a retry, so the red border and the message remain next to the
    // spinner until the answer; only the button gives way.
    const bool hata = basarisiz_ && !ro;
    girdi()->setStyleSheet(
        QStringLiteral(
            "background: %1; color: %2; border: 1px solid %3; border-radius: 8px; padding: 4px 8px;")
            .arg(Tema::stilRengi(ro ? Tema::Palet::gri50 : Tema::Palet::beyaz),
                 Tema::stilRengi(ro ? Tema::Palet::gri500 : Tema::Palet::gri900),
                 Tema::stilRengi(hata ? Tema::Palet::kirmizi600 : Tema::Palet::gri200)));
    if (hazirSecici_)
        hazirSecici_->setVisible(!ro);
    // The spinner and the retry button share one place, so nothing beside them moves.
    donen_->setVisible(kaydediliyor_);
    tekrarDugme_->setVisible(hata && !kaydediliyor_);
    hataSatiri_->setVisible(hata);
}

bool TklAlanGirdisi::eventFilter(QObject *nesne, QEvent *olay) {
    // Losing focus to another window counts as leaving as well; unchanged text ends in _kaydet
    // without a write. The event still goes on to the input.
    if (nesne == girdi() && olay->type() == QEvent::FocusOut)
        baslat();
    return QWidget::eventFilter(nesne, olay);
}

} // namespace tarvix
