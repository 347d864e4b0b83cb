/*
 * Runs the drawer and the notice as coroutines that open a kit dialog and resume when it closes.
 * finCekmece() sizes the body, adds a closing permission and passes on the dialog's result, while
 * FinCekmeceGovde frames content and buttons inside such a drawer. The frame's busy flag is what
 * joins them: the drawer's permission reads it for Escape and outside clicks, and the corner
 * button checks it for itself. finUyariPenceresi() builds its own small box and returns no value.
 */
#include "app/ekranlar/finans/ortak/fin_cekmece.h"

#include "app/core/tema.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

QCoro::Task<QVariant> finCekmece(QWidget *cagiran, QWidget *icerik, int genislik,
                                 std::function<bool()> kapatmaIzni) {
    // Without a body no dialog opens, and the caller gets the same invalid value as from a drawer
    // closed without a result.
    if (!icerik)
        co_return QVariant();
    if (cagiran) {
        // With genislik 480, a window 1000 wide leaves 960, so minimum and maximum are both 480
        // and the width is fixed. A window 400 wide leaves 360, which becomes the minimum while
        // the maximum stays 480. The outer max keeps the minimum from going negative in windows
        // narrower than 40.
        const int alan = cagiran->window()->width() - 40;
        icerik->setMaximumWidth(genislik);
        icerik->setMinimumWidth(std::max(0, std::min(genislik, alan)));
    }
    DpxDiyalogAyari ayar;
    ayar.sagCekmece = true;
    ayar.kenarBoslugu = 0;
    // The permission holds the body weakly, so a deleted body reads as null and counts as not
    // busy.
    QPointer<QWidget> ic = icerik;
    // A busy body keeps the drawer open against Escape and a click outside.
    ayar.kapatmaIzni = [ic, izin = std::move(kapatmaIzni)] {
        // The frame may be the body itself or sit deeper inside it; findChild looks only at
        // descendants, hence the separate cast. The caller's izin comes last in the condition, so
        // a busy body refuses without asking the user anything.
        const auto *g = ic ? ic->findChild<FinCekmeceGovde *>() : nullptr;
        const auto *kendi = qobject_cast<FinCekmeceGovde *>(ic.data());
        return !(kendi && kendi->mesgul()) && !(g && g->mesgul()) && (!izin || izin());
    };
    const QVariant sonuc = co_await dpxDiyalogAc(cagiran, icerik, ayar);
    co_return sonuc;
}

FinCekmeceGovde::FinCekmeceGovde(Ayar ayar, QWidget *ust) : QWidget(ust), icerik_(ayar.icerik) {
    setObjectName(QStringLiteral("fin-cekmece"));
    auto *dizi = dpxDikeyDuzen(this, 0);
    auto *ust_ = new QWidget(this);
    auto *ud = dpxYatayDuzen(ust_, 10, {20, 16, 14, 12});
    auto *yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    baslik_ = new QLabel(ayar.baslik, ust_);
    QFont bf = dpxYazi(16);
    bf.setWeight(QFont::Bold);
    baslik_->setFont(bf);
    baslik_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(gri900)));
    yazilar->addWidget(baslik_);
    if (!ayar.altBaslik.isEmpty()) {
        auto *alt = new QLabel(ayar.altBaslik, ust_);
        alt->setFont(dpxYazi(12.5));
        alt->setWordWrap(true);
        alt->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(gri500)));
        yazilar->addWidget(alt);
    }
    ud->addLayout(yazilar, 1);
    kapat_ = new DpxKapatDugmesi({.ipucu = QStringLiteral("Kapat")}, ust_);
    QPointer<FinCekmeceGovde> ben(this);
    connect(kapat_, &QAbstractButton::clicked, this, [ben] {
        // The busy test is repeated here although the button is hidden while busy, so a click that
        // still arrives does nothing.
        if (!ben || ben->mesgul_)
            return;
        // izin is a copy, so the function survives its own call even if that replaces izin_ or
        // deletes the frame. This is also why ben is tested again before closing.
        if (const auto izin = ben->izin_; izin && !izin()) // it may close (delete) the drawer later
            return;
        if (ben)
            dpxDiyalogKapat(ben);
    });
    ud->addWidget(kapat_, 0, Qt::AlignTop);
    dizi->addWidget(ust_);
    auto *kaydirma = dpxDikeyKaydirma(this);
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    kaydirma->viewport()->setAutoFillBackground(false);
    if (icerik_) {
        // The scroll area takes over the wrapper, and with it the content. The stretch below the
        // content keeps a short form at the top instead of spreading it over the full height.
        auto *sarici = new QWidget;
        auto *sd = dpxDikeyDuzen(sarici, -1, {20, 4, 20, 16});
        sd->addWidget(icerik_);
        sd->addStretch(1);
        kaydirma->setWidget(sarici);
    }
    dizi->addWidget(kaydirma, 1);
    auto *alt = new QWidget(this);
    alt->setObjectName(QStringLiteral("fin-cekmece-dugmeler"));
    auto *ad = dpxYatayDuzen(alt, 8, {20, 12, 20, 16});
    ad->addStretch(1);
    for (QWidget *d : ayar.dugmeler)
        ad->addWidget(d);
    dizi->addWidget(alt);
    // Comes last because mesgulAyarla() touches kapat_, which has to exist by then.
    mesgulAyarla(ayar.mesgul);
}

QString FinCekmeceGovde::baslik() const {
    return baslik_->text();
}

// The flag is what blocks closing, both in the corner button's handler and in finCekmece()'s
// permission; hiding the button only shows it. Work that sets the flag has to clear it again, or
// the drawer stays shut to the user's closing.
void FinCekmeceGovde::mesgulAyarla(bool mesgul) {
    mesgul_ = mesgul;
    kapat_->setVisible(!mesgul);
}

void FinCekmeceGovde::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), QColor(beyaz));
    p.setPen(QColor(gri200));
    // A grey line down the left edge separates the white drawer from the dimmed window beside it.
    p.drawLine(0, 0, 0, height());
}

namespace {

// The notice's white box.
class UyariKutusu : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Only the rounded shape is filled, so the four corners outside the 16 px radius are left
    // unpainted.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(beyaz));
        p.drawRoundedRect(QRectF(rect()), 16, 16);
    }
};

} // namespace

// Title and text are taken by value, so the suspended coroutine owns its copies whatever happens
// to the caller's strings. The box starts without a parent and is handed to dpxDiyalogAc() at the
// end.
QCoro::Task<> finUyariPenceresi(QWidget *cagiran, QString baslik, QString metin) {
    auto *kutu = new UyariKutusu;
    kutu->setObjectName(QStringLiteral("fin-uyari"));
    kutu->setMaximumWidth(440);
    kutu->setMinimumWidth(360);
    auto *d = dpxDikeyDuzen(kutu, 12, {22, 20, 22, 18});
    auto *ust = new QHBoxLayout;
    ust->setSpacing(12);
    ust->addWidget(new IkonEtiketi(Ikon{0xf071}, 22, QColor(amber600), kutu), 0, Qt::AlignTop);
    auto *yazilar = new QVBoxLayout;
    yazilar->setSpacing(6);
    auto *b = new QLabel(baslik, kutu);
    QFont bf = dpxYazi(15);
    bf.setWeight(QFont::Bold);
    b->setFont(bf);
    b->setWordWrap(true);
    b->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(gri900)));
    yazilar->addWidget(b);
    auto *m = new QLabel(metin, kutu);
    m->setWordWrap(true);
    m->setFont(dpxYazi(13));
    m->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(gri700)));
    m->setTextInteractionFlags(Qt::TextSelectableByMouse);
    yazilar->addWidget(m);
    ust->addLayout(yazilar, 1);
    d->addLayout(ust);
    auto *tamam = new DpxDugme({.etiket = QStringLiteral("Anladım"), .birincil = true}, kutu);
    tamam->setObjectName(QStringLiteral("fin-uyari-tamam"));
    tamam->setProperty("dpxIlkOdak", true);
    QPointer<DpxDugme> tp = tamam;
    // Closing the dialog around the button is what lets the co_await below finish. The button is
    // held weakly because it belongs to the box being closed.
    tamam->setEylem([tp] {
        if (tp)
            dpxDiyalogKapat(tp);
    });
    d->addWidget(tamam, 0, Qt::AlignRight);
    co_await dpxDiyalogAc(cagiran, kutu);
}

} // namespace tarvix
