/*
 * Sends a kept picture request again and shows its progress in a small window, ending with the new
 * picture or a choice to retry. dijitalAiGorselYenidenUret builds the window and ac waits on the
 * dialog; the first show starts calistir, which sends the body and then either closes the window
 * or stores the error and has ciz swap the scene for the error view. While calisiyor_ is set,
 * closing and retrying are refused; once kapandi_ is set, late answers and clicks do nothing. The
 * picture travels through the shared cikis_, which outlives the window.
 */
#include "app/ekranlar/dijital/dijital_ai_gorsel_yeniden.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_ai_uretim_sahnesi.h"
#include "app/ekranlar/dijital/ai/dj_ai_secenekleri.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_diyalog.h"
#include "app/ekranlar/dijital/dj_istek_sonucu.h"
#include "app/ekranlar/dijital/gonderi/dj_stil.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

// Takes the client by value so that the coroutine holds its own copy across the await, whatever
// becomes of the lambda that called it.
QCoro::Task<DjMedya> gorselAl(DijitalIstemci c, Json govde) {
    const DjAiGorsel g = co_await c.gorsel(std::move(govde));
    co_return g.medya;
}

} // namespace

QCoro::Task<std::optional<DjMedya>> dijitalAiGorselYenidenUret(QWidget *baglam, Kapsayici &oturum,
                                                               DjAiGorselIstegi istek) {
    auto *p = new DijitalGorselYenidenPencere(
        std::move(istek), [c = dijitalIstemciProvider(oturum)](Json g) { return gorselAl(c, std::move(g)); });
    co_return co_await DijitalGorselYenidenPencere::ac(baglam, p);
}

QCoro::Task<std::optional<DjMedya>> DijitalGorselYenidenPencere::ac(QWidget *baglam,
                                                                    DijitalGorselYenidenPencere *pencere) {
    // Holds the result box itself, since the window may be gone when djDiyalogAc ends; the box
    // stays empty unless calistir stored a picture.
    const std::shared_ptr<std::optional<DjMedya>> cikis = pencere->cikis_;
    // A window that no longer exists must not hold the dialog open, so a null pointer counts as
    // permission.
    std::function<bool()> izin = [p = QPointer(pencere)] {
        return !p || p->kapatmaIzni();
    };
    co_await djDiyalogAc(baglam, pencere, std::move(izin));
    co_return *cikis;
}

DijitalGorselYenidenPencere::DijitalGorselYenidenPencere(DjAiGorselIstegi istek, Gonderim gonderim,
                                                         QWidget *ust, DjSahneSaati *saat)
    : QWidget(ust), istek_(std::move(istek)), gonderim_(std::move(gonderim)), saat_(saat) {
    setObjectName(QStringLiteral("gorselYenidenPencere"));
    setAttribute(Qt::WA_NoSystemBackground);
    setMaximumWidth(kEnFazlaGenislik);
    setMinimumWidth(460);
    auto *d = dpxDikeyDuzen(this, 12, {20, 16, 20, 18});
    auto *b = new QLabel(QStringLiteral("Görsel yeniden üretiliyor"));
    b->setFont(dpxYazi(16, QFont::ExtraBold));
    b->setStyleSheet(djStil(QStringLiteral("color:{gri900};")));
    d->addWidget(b);
    govde_ = new QWidget;
    new QVBoxLayout(govde_);
    govde_->layout()->setContentsMargins(0, 0, 0, 0);
    govde_->layout()->setSpacing(10);
    d->addWidget(govde_);
    ciz();
}

DijitalGorselYenidenPencere::~DijitalGorselYenidenPencere() {
    // QPointers to this window are cleared only in the base destructors, after this body, so the
    // flag covers the time between.
    kapandi_ = true;
}

void DijitalGorselYenidenPencere::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
    p.drawRoundedRect(QRectF(rect()), 16, 16);
}

void DijitalGorselYenidenPencere::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // A widget can be shown again after being hidden; basladi_ limits the automatic send to the
    // first show.
    if (basladi_)
        return;
    basladi_ = true;
    // Right after the first frame, without a further question.
    QPointer<DijitalGorselYenidenPencere> ben(this);
    QTimer::singleShot(0, this, [ben] {
        if (ben)
            ben->calistir();
    });
}

void DijitalGorselYenidenPencere::ciz() {
    QLayout *l = govde_->layout();
    while (QLayoutItem *o = l->takeAt(0)) {
        // deleteLater, because a retry gets here from the click of the "Tekrar dene" button that
        // is being removed; deleting it at once would destroy it inside its own handler.
        if (QWidget *w = o->widget())
            w->deleteLater();
        delete o;
    }
    sahne_ = nullptr;
    tekrar_ = kapat_ = nullptr;
    QPointer<DijitalGorselYenidenPencere> ben(this);
    if (!hata_) {
        sahne_ = new DijitalAiUretimSahnesi({.adim = DjUretimAdimi::gorsel,
                                             .metinSatiri = false,
                                             .gorselSatiri = true,
                                             .metinBitti = false,
                                             .oran = djAiOranDegeri(istek_.oran())},
                                            saat_);
        l->addWidget(sahne_);
        return;
    }
    auto *k = new QFrame;
    k->setObjectName(QStringLiteral("yenidenHata"));
    k->setStyleSheet(
        djStil(QStringLiteral("#yenidenHata{background:{kirmizi50};border:1px solid {kirmizi200};"
                              "border-radius:10px;}")));
    auto *s = dpxYatayDuzen(k, -1, {12, 10, 12, 10});
    s->addWidget(new IkonEtiketi(Ikon{0xf06a}, 15, QColor::fromRgba(Tema::Palet::kirmizi600)), 0,
                 Qt::AlignTop);
    auto *m = new QLabel(hata_->message());
    m->setObjectName(QStringLiteral("yenidenHataMetni"));
    m->setTextFormat(Qt::PlainText);
    m->setWordWrap(true);
    m->setStyleSheet(djStil(QStringLiteral("color:{kirmizi700};")));
    s->addWidget(m, 1);
    l->addWidget(k);
    auto *satir = new QWidget;
    auto *a = dpxYatayDuzen(satir);
    a->addStretch(1);
    kapat_ = new DpxDugme({.etiket = QStringLiteral("Kapat"), .eylem = [ben] {
                               if (ben)
                                   ben->kapat();
                           }});
    a->addWidget(kapat_);
    tekrar_ = new DpxDugme({.etiket = QStringLiteral("Tekrar dene"), .birincil = true, .eylem = [ben] {
                                if (ben)
                                    ben->tekrar();
                            }});
    tekrar_->setEnabled(!calisiyor_);
    a->addWidget(tekrar_);
    l->addWidget(satir);
}

// Sends the request and waits for the answer. On the first run the scene from the constructor is
// already there, so ciz is called up front only when an earlier error has to be cleared. A failure
// followed by one retry leaves gonderimSayisi_ at 2. calisiyor_ is true from construction on and
// can't be tested here; the guard against a parallel send lies in tekrar.
QCoro::Task<> DijitalGorselYenidenPencere::calistir() {
    if (kapandi_ || !gonderim_)
        co_return;
    if (hata_) {
        hata_.reset();
        calisiyor_ = true;
        ciz();
    }
    calisiyor_ = true;
    QPointer<DijitalGorselYenidenPencere> ben(this);
    Json govde = istek_.tamGovde();
    // A copy in the coroutine frame keeps the function and its captures alive if the window is
    // deleted during the await.
    const Gonderim gonder = gonderim_;
    ++gonderimSayisi_;
    QCoro::Task<DjIstekSonucu<DjMedya>> gorev = djIstekSonucu(gonder(std::move(govde)));
    DjIstekSonucu<DjMedya> yanit = co_await std::move(gorev);
    auto &[m, hata] = yanit;
    // No member may be touched before this test: the window can be gone by now.
    if (!ben || ben->kapandi_)
        co_return;
    if (m) {
        dpxBildirim(parentWidget() ? parentWidget() : this, QStringLiteral("Yeni görsel hazır"));
        *cikis_ = std::move(m);
        // The picture is stored and the flag set before the dialog closes: ac reads cikis_ once it
        // ends, and kapatmaIzni agrees although calisiyor_ is still true.
        kapandi_ = true;
        dpxDiyalogKapat(this);
        co_return;
    }
    hata_ = std::move(hata);
    calisiyor_ = false;
    ciz();
}

QCoro::Task<> DijitalGorselYenidenPencere::tekrar() {
    if (calisiyor_ || kapandi_)
        co_return;
    co_await calistir();
}

// More than a question: a granted permission sets kapandi_, after which calistir, tekrar and kapat
// return at once.
bool DijitalGorselYenidenPencere::kapatmaIzni() {
    if (kapandi_)
        return true;
    if (calisiyor_) {
        dpxBildirim(this, QStringLiteral("Zelpa AI çalışıyor"),
                    {.alt = QStringLiteral("Üretim tamamlanınca pencere kapanır.")});
        return false;
    }
    kapandi_ = true;
    return true;
}

void DijitalGorselYenidenPencere::kapat() {
    if (calisiyor_ || kapandi_)
        return;
    kapandi_ = true;
    dpxDiyalogKapat(this);
}

} // namespace tarvix
