/*
 * Builds the screen that lists the invoices waiting for the user's approval, one card per task,
 * with buttons to open, approve or reject each one and to approve all actionable ones together.
 * The screen watches two providers, and a change signal from either makes it discard its content
 * widget and rebuild it from the current state. Cards make no decisions themselves: they call back
 * into the screen, which opens a dialog as a coroutine and asks for a refresh if the dialog
 * reports that one is needed. Because content is replaced while callbacks and dialogs may still be
 * pending, they hold guarded pointers and copies of the task.
 */
#include "app/ekranlar/fatura/fat_onay_kutusu.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_baslik.h"
#include "app/ekranlar/fatura/fat_durum.h"
#include "app/ekranlar/fatura/fat_gezinti.h"
#include "app/ekranlar/fatura/fat_onay_pencereleri.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

const QString kRota = QStringLiteral("/fatura-onaylarim");

// Builds the notice for an invoice that needs a GİB reply. An expired deadline turns the whole box
// red and changes its icon and object name; before that it is amber. The caller checks that a
// reply is required.
QWidget *gibKutusu(const FatGibYanit &gib, QWidget *ust) {
    const bool doldu = gib.suresiDoldu;
    auto *f = new QFrame(ust);
    auto *d = dpxYatayDuzen(f, 10, {12, 10, 12, 10});
    const QRgb renk = doldu ? kirmizi600 : amber700;
    d->addWidget(
        new IkonEtiketi(Ikon{doldu ? char32_t(0xf06a) : char32_t(0xf071)}, 14, QColor::fromRgba(renk), f), 0,
        Qt::AlignTop);
    auto *m = new QVBoxLayout;
    m->setSpacing(4);
    QLabel *baslik = fatYazi(QStringLiteral("Ticari fatura · GİB yanıtı bekliyor"), 12.5,
                             doldu ? kirmizi700 : amber800, f, QFont::Bold);
    baslik->setObjectName(QStringLiteral("fat-gib-baslik"));
    m->addWidget(baslik);
    m->addWidget(fatYazi(
        QStringLiteral("Bu faturada iki ayrı onay var: firma içi onay ve Trendyol e-Faturam üzerinden "
                       "GİB'e gönderilecek resmî kabul yanıtı. Nihai onay verdiğinizde kabul yanıtı da "
                       "gönderilir."),
        12, gri700, f));
    // The remaining-time text can be empty, in which case the line is left out instead of taking
    // up an empty row.
    const QString sure = fatGibSureMetni(gib);
    if (!sure.isEmpty()) {
        QLabel *s = fatYazi(sure, 12, renk, f, QFont::DemiBold);
        s->setObjectName(QStringLiteral("fat-gib-sure"));
        m->addWidget(s);
    }
    d->addLayout(m, 1);
    // The name must be set before the style sheet, which reads it back for its selector. Selecting
    // by name keeps the border and background off the labels inside, since QLabel is itself a
    // QFrame.
    f->setObjectName(doldu ? QStringLiteral("fat-gib-kutusu-doldu") : QStringLiteral("fat-gib-kutusu"));
    f->setStyleSheet(
        QStringLiteral("QFrame#%3 { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(Tema::stilRengi(doldu ? kirmizi50 : amber50), Tema::stilRengi(doldu ? kirmizi300 : amber200),
                 f->objectName()));
    return f;
}

} // namespace

// Returns the background colour first and the text colour second. The code is trimmed and
// upper-cased before comparing, so " approved " gets the green pair just like "APPROVED".
std::pair<QRgb, QRgb> fatOnayDurumRengi(const QString &durum) {
    const QString d = durum.trimmed().toUpper();
    if (d == u"PENDING_EMPLOYEE")
        return {turuncu50, turuncu700};
    if (d == u"PENDING_OWNER")
        return {mor50, mor700};
    if (d == u"APPROVED")
        return {zumrut50, zumrut700};
    if (d == u"REJECTED" || d == u"CANCELLED")
        return {kirmizi50, kirmizi700};
    // An empty or unknown code ends here, so a new status still gets a readable pill, in blue.
    return {mavi50, mavi700};
}

// ---- the task card ----

FatOnayGorevKarti::FatOnayGorevKarti(const FatOnayGorevi &g, bool sahip, bool onayYetkisi, Eylemler eylemler,
                                     QWidget *ust)
    : QWidget(ust), gecmisSayisi_(int(g.gecmis.size())) {
    // The invoice id makes the name distinct per card, while the parts inside carry the same names
    // on every card and have to be looked up within one card.
    setObjectName(QStringLiteral("fat-onay-gorev-") + QString::number(g.faturaId));
    auto *ic = new QWidget;
    auto *d = dpxDikeyDuzen(ic, 10, {16, 14, 16, 14});

    auto *ust1 = new QHBoxLayout;
    ust1->setSpacing(12);
    auto *sol = new QVBoxLayout;
    sol->setSpacing(4);
    QLabel *baslik =
        fatYazi(fatGorevNo(g) + QStringLiteral(" · ") +
                    (g.gonderen.ad.isEmpty() ? QStringLiteral("Gönderen bilgisi yok") : g.gonderen.ad),
                14, gri900, ic, QFont::Bold);
    baslik->setTextInteractionFlags(Qt::TextSelectableByMouse);
    baslik->setObjectName(QStringLiteral("fat-onay-baslik"));
    sol->addWidget(baslik);
    QString ikinci = g.tarih.isEmpty() ? QStringLiteral("Tarih yok") : crTarih(g.tarih);
    if (!g.gonderen.vkn.isEmpty())
        ikinci += QStringLiteral(" · ") + g.gonderen.vkn;
    sol->addWidget(fatYazi(ikinci, 12, gri500, ic));
    const auto [arka, yazi] = fatOnayDurumRengi(g.durum);
    // The given label wins, then the raw code, then a dash. With an empty label and the code
    // "PENDING_OWNER" the pill reads "PENDING_OWNER"; its purple colour comes from the code in
    // either case.
    const QString etiket = !g.durumEtiket.isEmpty() ? g.durumEtiket
                           : g.durum.isEmpty()      ? QStringLiteral("—")
                                                    : g.durum;
    auto *pill = new DpxPill(etiket, QColor::fromRgba(arka), QColor::fromRgba(yazi), {}, ic);
    pill->setObjectName(QStringLiteral("fat-onay-durum"));
    auto *pillSatiri = new QHBoxLayout;
    pillSatiri->addWidget(pill);
    pillSatiri->addStretch(1);
    sol->addLayout(pillSatiri);
    ust1->addLayout(sol, 1);
    QLabel *tutar = fatYazi(crPara(g.tutar, g.paraBirimi), 16, gri900, ic, QFont::Bold, false);
    tutar->setObjectName(QStringLiteral("fat-onay-tutar"));
    ust1->addWidget(tutar, 0, Qt::AlignTop);
    d->addLayout(ust1);

    if (g.gibYanit.gerekli)
        d->addWidget(gibKutusu(g.gibYanit, ic));

    auto *cizgi = new QFrame(ic);
    cizgi->setFixedHeight(1);
    cizgi->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(gri100)));
    d->addWidget(cizgi);

    auto *eylemSatiri = new QWidget(ic);
    auto *es = new SarmaliDuzen(8, 6, false, eylemSatiri);
    es->setContentsMargins(0, 0, 0, 0);
    es->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    auto *gor =
        new DpxDugme({.etiket = QStringLiteral("Faturayı Gör"), .simge = Ikon{0xf06e}, .eylem = eylemler.ac});
    gor->setObjectName(QStringLiteral("fat-onay-gor"));
    es->addWidget(gor);
    // Three cases: an actionable task gets approve and reject; one assigned to a user without the
    // approval permission gets a note saying which permission is missing; any other shows just the
    // view button. Being the owner changes the wording of the approve button, not whether it
    // appears.
    if (g.islemYapabilir) {
        auto *onay = new DpxDugme({.etiket = sahip ? QStringLiteral("Nihai Onayla")
                                                   : QStringLiteral("Onayla ve Firma Sahibine Gönder"),
                                   .simge = Ikon{0xf00c},
                                   .birincil = true,
                                   .eylem = eylemler.onayla});
        onay->setObjectName(QStringLiteral("fat-onay-onayla"));
        es->addWidget(onay);
        auto *red = new DpxDugme({.etiket = QStringLiteral("Reddet"),
                                  .simge = Ikon{0xf00d},
                                  .birincil = true,
                                  .eylem = eylemler.reddet,
                                  .tehlike = true});
        red->setObjectName(QStringLiteral("fat-onay-reddet"));
        es->addWidget(red);
    } else if (g.atanmis && !onayYetkisi) {
        kilit_ = fatYazi(
            QStringLiteral("\U0001F512 Onaylamak için \"Faturalar › Onayla\" yetkisi gerekir (firma sahibi "
                           "verebilir)."),
            12, gri500, eylemSatiri, QFont::Normal, false);
        kilit_->setObjectName(QStringLiteral("fat-onay-kilit"));
        es->addWidget(kilit_);
    }
    d->addWidget(eylemSatiri);

    QPointer<FatOnayGorevKarti> ben(this);
    auto *cevir = new DpxBaglanti(
        QStringLiteral("▸ Onay geçmişi (") + QString::number(gecmisSayisi_) + QStringLiteral(" işlem)"),
        [ben] {
            if (ben)
                ben->gecmisiCevir();
        },
        ic);
    // gecmisiCevir finds the toggle by this name, so the two must stay the same.
    cevir->setObjectName(QStringLiteral("fat-onay-gecmis-ac"));
    d->addWidget(cevir, 0, Qt::AlignLeft);
    gecmis_ = new QWidget(ic);
    gecmis_->setObjectName(QStringLiteral("fat-onay-gecmis"));
    auto *gd = dpxDikeyDuzen(gecmis_, 8, {16, 0, 0, 0});
    if (g.gecmis.isEmpty())
        gd->addWidget(fatYazi(QStringLiteral("Henüz işlem yok."), 12, gri500, gecmis_));
    for (const FatGecmisSatiri &s : g.gecmis) {
        // The step's own label is preferred; without one, the text is derived from the status
        // code.
        const QString sonraki = !s.sonrakiEtiket.isEmpty() ? s.sonrakiEtiket : fatAkisEtiketi(s.sonraki);
        // The label is shown as rich text, so names, labels and notes are escaped. A note such as
        // "a < b" would otherwise be read as the start of a tag and could vanish from the history.
        QString html = QStringLiteral("<b>") +
                       (s.aktorAd.isEmpty() ? QStringLiteral("—") : s.aktorAd.toHtmlEscaped()) +
                       QStringLiteral("</b> · ") + sonraki.toHtmlEscaped() + QStringLiteral("<br>");
        if (!s.notu.isEmpty())
            html += s.notu.toHtmlEscaped() + u' ';
        html += QStringLiteral("<span style=\"color:%1\">").arg(Tema::stilRengi(gri400)) +
                crTarihSaat(s.zaman).toHtmlEscaped() + QStringLiteral("</span>");
        QLabel *p = fatYazi(html, 12, gri700, gecmis_);
        p->setTextFormat(Qt::RichText);
        gd->addWidget(p);
    }
    // The history starts closed, in step with the right-pointing caret drawn above; gecmisiCevir
    // changes both together.
    gecmis_->hide();
    d->addWidget(gecmis_);

    auto *kok = dpxDikeyDuzen(this);
    kok->addWidget(new DpxKart(ic));
}

QList<DpxDugme *> FatOnayGorevKarti::dugmeler() const {
    // Searches the card's widget tree on each call, so the result follows the buttons this task
    // was given.
    return findChildren<DpxDugme *>();
}

// Flips the history open or closed and swaps the toggle link for a new one, since the caret is
// part of the link's text. The new link calls this method again, so each click replaces the link
// that was clicked.
void FatOnayGorevKarti::gecmisiCevir() {
    gecmisAcik_ = !gecmisAcik_;
    gecmis_->setVisible(gecmisAcik_);
    // The toggle is drawn anew with its caret.
    auto *eski = findChild<DpxBaglanti *>(QStringLiteral("fat-onay-gecmis-ac"));
    if (!eski)
        return;
    QPointer<FatOnayGorevKarti> ben(this);
    auto *yeni = new DpxBaglanti(
        QString(gecmisAcik_ ? QStringLiteral("▾ ") : QStringLiteral("▸ ")) +
            QStringLiteral("Onay geçmişi (") + QString::number(gecmisSayisi_) + QStringLiteral(" işlem)"),
        [ben] {
            if (ben)
                ben->gecmisiCevir();
        },
        eski->parentWidget());
    yeni->setObjectName(QStringLiteral("fat-onay-gecmis-ac"));
    // Replacing in the layout keeps the toggle in its place above the history; adding the new link
    // would put it below.
    eski->parentWidget()->layout()->replaceWidget(eski, yeni);
    // The old link stays a child until the event loop deletes it. Without its name removed, a
    // search by name could still return it instead of the new one.
    eski->setObjectName(QString());
    eski->hide();
    // This runs inside the old link's own click callback, so deleting it at once would destroy the
    // object whose code is still on the stack.
    eski->deleteLater();
}

// ---- the screen ----

FatOnayKutusuEkrani::FatOnayKutusuEkrani(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kutu_(fatOnaylarimProvider(oturum).izle(0)),
      secenekler_(fatSeceneklerProvider(oturum).izle(0)) {
    setObjectName(QStringLiteral("fat-onay-kutusu-ekrani"));
    // Lets the screen itself take keyboard focus, which it needs to receive F5 in keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    auto *dizi = dpxDikeyDuzen(this, 12, {20, 16, 20, 16});
    baslik_ = new FatModulBaslik(oturum,
                                 {.aktif = QStringLiteral("onay"),
                                  .aciklama = QStringLiteral("Size yönlendirilen gelen faturaların onayı.")});
    dizi->addWidget(baslik_);
    QScrollArea *kaydirma = fatKaydirma(this);
    auto *sutun = new QWidget;
    auto *orta = dpxYatayDuzen(sutun);
    auto *icSutun = new QWidget(sutun);
    icSutun->setMaximumWidth(1180);
    govde_ = dpxDikeyDuzen(icSutun, 12);
    // Centred once the column reaches its width: the two sides share what is left.
    orta->addStretch(1);
    // The weight of 1000 against 1 gives the column nearly all the width until it reaches its
    // maximum of 1180. In a 1400-wide area 220 are left over, about 110 on each side.
    orta->addWidget(icSutun, 1000);
    orta->addStretch(1);
    kaydirma->setWidget(sutun);
    kaydirma->viewport()->setAutoFillBackground(false);
    dizi->addWidget(kaydirma, 1);
    // The second provider is watched too because ciz reads its state when deciding which error to
    // show; a change there alone can alter the picture.
    for (SaglayiciSinyali *s : {&kutu_.sinyal(), &secenekler_.sinyal()})
        connect(s, &SaglayiciSinyali::degisti, this, &FatOnayKutusuEkrani::ciz);
    // Draws the present state at once, so the screen has content before the first signal arrives.
    ciz();
}

FatOnayKutusuEkrani::~FatOnayKutusuEkrani() = default;

// Asks for fresh data without drawing anything; the result reaches the screen through the signals
// connected in the constructor.
void FatOnayKutusuEkrani::tazele() {
    fatTazele(oturum_);
}

void FatOnayKutusuEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Focus is taken on the next turn of the event loop, after the show event has been handled.
    // With this as the context object, the call is dropped if the screen is destroyed first.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

void FatOnayKutusuEkrani::keyPressEvent(QKeyEvent *olay) {
    // Keys that the refresh helper does not take go on to the base class, so they can still reach
    // the parent.
    if (!fatF5Tazele(olay, [this] { tazele(); }))
        QWidget::keyPressEvent(olay);
}

QList<FatOnayGorevKarti *> FatOnayKutusuEkrani::kartlar() const {
    // Searches just the current content widget. Cards from an earlier drawing may still await
    // deletion under the screen and must not be returned.
    return icerik_ ? icerik_->findChildren<FatOnayGorevKarti *>() : QList<FatOnayGorevKarti *>();
}

// Reads the provider's state and not the cards, so it gives an empty list while no value has been
// loaded.
QList<FatOnayGorevi> FatOnayKutusuEkrani::islenebilir() const {
    QList<FatOnayGorevi> l;
    if (const auto &d = kutu_.durum(); d.deger)
        for (const FatOnayGorevi &g : d.deger->gorevler)
            if (g.islemYapabilir)
                l.append(g);
    return l;
}

// The task is taken by value because the coroutine is suspended while the dialog is open, and a
// redraw in that time can delete the card it came from. The owner flag is likewise read before the
// wait.
QCoro::Task<> FatOnayKutusuEkrani::karar(FatOnayGorevi gorev, bool red) {
    const auto &d = kutu_.durum();
    const bool sahip = d.deger && d.deger->sahip;
    QPointer<FatOnayKutusuEkrani> ben(this);
    const bool yenile = co_await fatKararPenceresi(this, oturum_, std::move(gorev), sahip, red);
    // The screen may have been closed while the dialog was open, so the guard is tested before the
    // refresh.
    if (ben && yenile)
        ben->tazele();
}

// The actionable tasks are collected when the button is pressed, and the dialog gets that list;
// tasks that arrive while it is open are not added to it.
QCoro::Task<> FatOnayKutusuEkrani::topluOnay() {
    const auto &d = kutu_.durum();
    const bool sahip = d.deger && d.deger->sahip;
    QPointer<FatOnayKutusuEkrani> ben(this);
    const bool yenile = co_await fatTopluOnayPenceresi(this, oturum_, islenebilir(), sahip);
    if (ben && yenile)
        ben->tazele();
}

// Rebuilds everything below the module header from the current state. Without a value it shows one
// state card and stops; with a value it shows shortcuts, banner, any refresh error, then the empty
// message or the cards.
void FatOnayKutusuEkrani::ciz() {
    if (icerik_) {
        // The old content is hidden first because it stays in the layout until its delayed
        // deletion, and would otherwise appear above the new one. The delay also lets a callback
        // of one of its buttons finish if the redraw comes from there.
        icerik_->hide();
        icerik_->deleteLater();
    }
    // This pointed into the content just discarded. It is set again further down only if there is
    // something to approve, so it must not keep the old address.
    toplu_ = nullptr;
    icerik_ = new QWidget;
    auto *d = dpxDikeyDuzen(icerik_, 12);
    govde_->addWidget(icerik_);
    const auto &durum = kutu_.durum();
    QPointer<FatOnayKutusuEkrani> ben(this);
    if (!durum.deger) {
        // An error counts only once loading has ended; during a retry the waiting card is shown in
        // place of the previous error.
        if (durum.hata && !durum.yukleniyor) {
            const std::optional<std::exception_ptr> hata =
                fatOturumUcuHatasi(secenekler_.durum(), durum.hata);
            // The helper weighs this error together with the other provider's state and may return
            // nothing. The card is then built exactly as it is while loading, with no error and no
            // retry action.
            if (!hata) {
                d->addWidget(new FatDurumKarti(nullptr, {}, kRota));
            } else {
                auto *kart = new FatDurumKarti(
                    *hata,
                    [ben] {
                        if (ben)
                            ben->tazele();
                    },
                    kRota);
                kart->setObjectName(QStringLiteral("fat-durum-karti"));
                d->addWidget(kart);
            }
        } else {
            d->addWidget(new FatDurumKarti(nullptr, {}, kRota));
        }
        d->addStretch(1);
        return;
    }
    // This refers into the provider's state and is good for this drawing only. The callbacks below
    // therefore copy the id or the task instead of capturing it.
    const FatOnaylarim &kutu = *durum.deger;
    Kapsayici *o = &oturum_;

    auto *kisayollar = new QWidget(icerik_);
    auto *ks = dpxYatayDuzen(kisayollar, 8);
    const auto kisayol = [&](const QString &etiket, const QString &rota, bool vurgu) {
        auto *b = new DpxDugme({.etiket = etiket,
                                .birincil = vurgu,
                                .eylem =
                                    [o, rota] {
                                        ekranaGit(*o, rota);
                                    }},
                               kisayollar);
        ks->addWidget(b);
    };
    kisayol(QStringLiteral("Gelen Faturalar"), QStringLiteral("/faturalar/gelen"), false);
    kisayol(QStringLiteral("Giden Faturalar"), QStringLiteral("/faturalar/giden"), false);
    kisayol(QStringLiteral("Fatura Kes"), QStringLiteral("/faturalar/olustur"), true);
    ks->addStretch(1);
    d->addWidget(kisayollar);

    // The banner.
    auto *bant = new QWidget;
    auto *bd = dpxYatayDuzen(bant, 14, {18, 16, 18, 16});
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(4);
    QLabel *bBaslik = fatYazi(kutu.sahip ? QStringLiteral("Firma Sahibi Fatura Onayları")
                                         : QStringLiteral("Fatura Onaylarım"),
                              17, gri900, bant, QFont::Bold);
    bBaslik->setObjectName(QStringLiteral("fat-onay-bant-baslik"));
    metinler->addWidget(bBaslik);
    metinler->addWidget(
        fatYazi(kutu.sahip ? QStringLiteral("Firma sahibi olarak aktif faturaları beklemeden doğrudan nihai "
                                            "onaylayabilirsiniz.")
                           : QStringLiteral("Yalnızca size yönlendirilen ve bildirim aldığınız faturalar "
                                            "listelenir."),
                12.5, gri500, bant));
    bd->addLayout(metinler, 1);
    // A reload keeps the list already loaded on screen and adds just a spinner to the banner.
    if (durum.yukleniyor)
        bd->addWidget(new DpxDonenSimge(14, mavi600, bant), 0, Qt::AlignVCenter);
    const QList<FatOnayGorevi> islenebilirler = islenebilir();
    // The count covers actionable tasks, while the large number beside it covers all tasks. With
    // five tasks of which three are actionable, the button says 3 and the number says 5.
    if (!islenebilirler.isEmpty()) {
        toplu_ = new DpxDugme(
            {.etiket = QStringLiteral("Tümünü Onayla (") + QString::number(islenebilirler.size()) + u')',
             .simge = Ikon{0xf560},
             .birincil = true,
             .eylem =
                 [ben] {
                     if (ben)
                         ben->topluOnay();
                 }},
            bant);
        toplu_->setObjectName(QStringLiteral("fat-onay-toplu"));
        bd->addWidget(toplu_, 0, Qt::AlignVCenter);
    }
    QLabel *sayi = fatYazi(QString::number(kutu.gorevler.size()), 30, gri900, bant, QFont::Bold, false);
    sayi->setObjectName(QStringLiteral("fat-onay-sayi"));
    bd->addWidget(sayi, 0, Qt::AlignVCenter);
    d->addWidget(new DpxKart(bant));

    // A failed reload does not clear the list: the last loaded tasks stay below this note and can
    // still be acted on.
    if (durum.hata && !durum.yukleniyor) {
        auto *not_ = new FatNot(QStringLiteral("Liste tazelenemedi: ") + fatHataMetni(durum.hata),
                                QStringLiteral("hata"));
        not_->setObjectName(QStringLiteral("fat-onay-tazelenemedi"));
        d->addWidget(not_);
    }

    if (kutu.gorevler.isEmpty()) {
        auto *bos = new QWidget;
        auto *b = dpxYatayDuzen(bos, 10, {18, 22, 18, 22});
        b->addWidget(new IkonEtiketi(Ikon{0xf058}, 18, QColor::fromRgba(zumrut500), bos));
        QLabel *m =
            fatYazi(QStringLiteral("Şu anda bekleyen fatura onayınız bulunmuyor."), 13.5, gri700, bos);
        m->setObjectName(QStringLiteral("fat-onay-bos"));
        b->addWidget(m, 1);
        d->addWidget(new DpxKart(bos));
    }
    for (const FatOnayGorevi &g : kutu.gorevler) {
        const qint64 id = g.faturaId;
        FatOnayGorevKarti::Eylemler e;
        e.ac = [o, id] {
            fatDetayaGit(*o, id, kRota);
        };
        // The whole task is copied into the callback, as the loop's reference would not outlive
        // this drawing. The returned task object is not kept: a QCoro coroutine starts when called
        // and goes on without it.
        e.onayla = [ben, g] {
            if (ben)
                ben->karar(g, false);
        };
        e.reddet = [ben, g] {
            if (ben)
                ben->karar(g, true);
        };
        d->addWidget(new FatOnayGorevKarti(g, kutu.sahip, kutu.onayYetkisi, std::move(e)));
    }
    // Takes up the spare height, so a short list stays at the top instead of being stretched over
    // the window.
    d->addStretch(1);
}

} // namespace tarvix
