/*
 * Draws the edit cell of a product row and asks, in a form window, for the stock a listing opens
 * with. The cell reports typing and Enter through callbacks, and its owner writes the text, the
 * changed mark and the read-only state back through ayarla. The question puts its box in a window,
 * ties the confirm button and Enter to one check, and waits: a valid number closes the window and
 * becomes the answer.
 */
#include "app/ekranlar/pazaryeri/pzm_urun_pencereleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace tarvix {

namespace P = Tema::Palet;

PzmHucreGirdi::PzmHucreGirdi(Tur tur, QWidget *ust) : QWidget(ust), alan_(new QLineEdit(this)) {
    setFixedHeight(32);
    auto *d = dpxYatayDuzen(this, 2, {8, 0, 8, 0});
    alan_->setFrame(false);
    alan_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    alan_->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette p = alan_->palette();
    // The edit's own background is cleared so that the frame and fill drawn in paintEvent show
    // through it.
    p.setColor(QPalette::Base, Qt::transparent);
    alan_->setPalette(p);
    // The pattern only limits the characters and the length: "1.2.,3" and empty text both pass, so
    // the text still has to be read as a number before use.
    const QRegularExpression desen(tur == Tur::fiyat ? QStringLiteral("[0-9.,]{0,16}")
                                                     : QStringLiteral("[0-9]{0,9}"));
    alan_->setValidator(new QRegularExpressionValidator(desen, alan_));
    d->addWidget(alan_, 1);
    if (tur == Tur::fiyat) {
        auto *tl = new QLabel(QStringLiteral("₺"), this);
        pzmYaziStili(tl, QStringLiteral("color:%1;font-size:12px;").arg(Tema::stilRengi(P::gri500)));
        d->addWidget(tl);
    }
    // textEdited comes from the user's typing and not from setText, so a text written by ayarla
    // doesn't return to the owner as an edit.
    connect(alan_, &QLineEdit::textEdited, this, [this](const QString &m) {
        if (degisti_)
            degisti_(m);
    });
    connect(alan_, &QLineEdit::returnPressed, this, [this] {
        if (enter_)
            enter_();
    });
}

QString PzmHucreGirdi::metin() const {
    return alan_->text();
}

void PzmHucreGirdi::ayarla(const QString &metin, bool degisti, bool saltOkunur) {
    // setText moves the cursor to the end and drops the undo history, so writing back an equal
    // text would disturb someone typing in the middle of a number.
    if (alan_->text() != metin)
        alan_->setText(metin);
    alan_->setReadOnly(saltOkunur);
    if (isaretli_ != degisti) {
        isaretli_ = degisti;
        update();
    }
}

void PzmHucreGirdi::paintEvent(QPaintEvent *) {
    QPainter r(this);
    r.setRenderHint(QPainter::Antialiasing);
    const qreal kalem = isaretli_ ? 1.4 : 1.0;
    // A pen is centred on its path, so the rectangle is drawn in by half the pen's width, 0.7 on
    // each side at 1.4; otherwise the frame's outer half would be cut off at the widget's edge.
    const QRectF alan = QRectF(rect()).adjusted(kalem / 2, kalem / 2, -kalem / 2, -kalem / 2);
    r.setPen(QPen(QColor::fromRgba(isaretli_ ? P::amber600 : P::gri300), kalem));
    r.setBrush(QColor::fromRgba(isaretli_ ? P::amber50 : P::beyaz));
    r.drawRoundedRect(alan, 7, 7);
}

PzmAcilisStoguPenceresi::PzmAcilisStoguPenceresi(const QString &baslik, const QString &kanalAdi,
                                                 qint64 varsayilan, QWidget *ust)
    : QWidget(ust), alan_(new QLineEdit(this)), hata_(new QLabel(this)) {
    setObjectName(QStringLiteral("pzm-satisa-ac-pencere"));
    auto *d = dpxDikeyDuzen(this, 8);
    auto *ad = dpxDuzEtiket(baslik, this);
    ad->setWordWrap(true);
    pzmYaziStili(ad,
                 QStringLiteral("color:%1;font-size:14px;font-weight:700;").arg(Tema::stilRengi(P::gri900)));
    d->addWidget(ad);
    auto *etiket = dpxDuzEtiket(kanalAdi + QStringLiteral("'a gönderilecek stok"), this);
    pzmYaziStili(etiket,
                 QStringLiteral("color:%1;font-size:12px;font-weight:600;").arg(Tema::stilRengi(P::gri600)));
    d->addWidget(etiket);
    alan_->setObjectName(QStringLiteral("pzm-satisa-ac-stok"));
    alan_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), alan_));
    alan_->setText(QString::number(varsayilan));
    // Selected whole so that the first key replaces the suggestion: with 12 suggested, typing 5
    // gives 5 and not 125.
    alan_->selectAll();
    d->addWidget(alan_);
    hata_->setTextFormat(Qt::PlainText);
    pzmYaziStili(hata_, QStringLiteral("color:%1;font-size:12px;").arg(Tema::stilRengi(P::kirmizi600)));
    // The error line keeps its room, so nothing moves when it shows.
    hata_->setMinimumHeight(hata_->fontMetrics().height());
    d->addWidget(hata_);
    auto *not_ =
        new QLabel(QStringLiteral("Ortak stoka bağlı üründe bu adet yerine depo stoğu gönderilir."), this);
    not_->setWordWrap(true);
    pzmYaziStili(not_, QStringLiteral("color:%1;font-size:12px;").arg(Tema::stilRengi(P::gri500)));
    d->addWidget(not_);
    // The refusal's text goes with the next edit, so it doesn't stand beside a number that has
    // changed since.
    connect(alan_, &QLineEdit::textEdited, hata_, &QLabel::clear);
}

std::optional<qint64> PzmAcilisStoguPenceresi::onayla() {
    bool tamam = false;
    const qint64 n = alan_->text().trimmed().toLongLong(&tamam);
    // Empty text fails the conversion and 0 fails the range; both show the same line and give
    // none, which leaves the window open. "007" is read as 7.
    if (!tamam || n < 1) {
        hata_->setText(QStringLiteral("0’dan büyük bir adet girin."));
        return std::nullopt;
    }
    return n;
}

QCoro::Task<std::optional<qint64>> pzmAcilisStoguSor(QWidget *baglam, QString baslik, QString kanalAdi,
                                                     qint64 varsayilan) {
    auto *kutu = new PzmAcilisStoguPenceresi(baslik, kanalAdi, varsayilan);
    // QPointer turns null when its object is destroyed, so the handlers below test it before they
    // use the box or the window.
    QPointer<PzmAcilisStoguPenceresi> k(kutu);
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Ürün satışa açılsın mı?"),
                                          .govde = kutu,
                                          .enFazlaGenislik = 380,
                                          .birincilEtiket = QStringLiteral("Satışa aç")});
    const QPointer<DpxFormPenceresi> p(pencere);
    const auto onay = [k, p] {
        if (!k || !p)
            return;
        if (const std::optional<qint64> n = k->onayla())
            p->bitir(QVariant::fromValue(*n));
    };
    // The primary button is found by its object name and then renamed, so a later search for
    // "birincil" no longer finds it.
    if (QWidget *b = pencere->findChild<QWidget *>(QStringLiteral("birincil")))
        b->setObjectName(QStringLiteral("pzm-satisa-ac-onay"));
    // The button and Enter share one handler, so neither can close the window past the check. With
    // kutu as the context, both connections end when the box does.
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, kutu, onay);
    QObject::connect(kutu->alan(), &QLineEdit::returnPressed, kutu, onay);
    // A stock typed over the suggested one is the user's: Esc and × ask before it goes.
    const QString ilk = kutu->alan()->text();
    // The texts are compared, not a flag that an edit happened: 5 changed to 8 counts as unsaved,
    // and typed back to 5 it no longer does.
    pencere->kirliIslevAyarla([k, ilk] { return k && k->alan()->text() != ilk; });
    kutu->alan()->setFocus();
    QCoro::Task<QVariant> ac = formPenceresiAc(baglam, pencere);
    const QVariant sonuc = co_await std::move(ac);
    // Tested before the conversion, since toLongLong would turn an invalid QVariant into 0, which
    // would look like a stock.
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toLongLong();
}

} // namespace tarvix
