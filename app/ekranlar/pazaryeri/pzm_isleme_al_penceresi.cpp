/*
 * Confirms a batch of orders, sends it through a write flow and shows the outcome in a dialog.
 * pzmIslemeAl prepares the list, opens the window and waits for it to close; the first showEvent
 * queues baslat, which starts the flow. Each degisti signal of the flow leads to ciz, which
 * rebuilds the body from the flow's current state, so the window holds no outcome of its own. A
 * second listener on the same signal, in pzmIslemeAl, collects what the caller will get.
 */
#include "app/ekranlar/pazaryeri/pzm_isleme_al_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_isleme_al.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

QWidget *donerek(QWidget *ust) {
    return new DpxDonenSimge(12, P::mavi600, ust);
}

} // namespace

PzmIslemeAlPenceresi::PzmIslemeAlPenceresi(Kapsayici &oturum, QString kanal, QList<QString> nolar,
                                           QWidget *ust)
    : QWidget(ust), kanal_(std::move(kanal)), nolar_(std::move(nolar)) {
    setObjectName(QStringLiteral("pzm-isleme-al"));
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#pzm-isleme-al{background:%1;border-radius:14px;}").arg(Tema::stilRengi(P::beyaz)));
    setFixedWidth(520);
    const PzmIstemci istemci = pzmIstemciProvider(oturum);
    // Both callbacks hold copies of the client, channel and list instead of this, so a request
    // under way never reads the window's members. The first sends under the id the flow hands it,
    // the second reads the orders back.
    const QString k = kanal_;
    const QList<QString> n = nolar_;
    akis_ = new PzmYazmaAkisi<PzmIslemeAlSonucu>(
        [istemci, k, n](QString id) { return istemci.islemeAl(k, n, std::move(id)); },
        [istemci, k, n] { return pzmIslemeAlKontrol(istemci, k, n); }, this);
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &PzmIslemeAlPenceresi::ciz);

    auto *d = dpxDikeyDuzen(this, 12, {20, 18, 20, 16});
    auto *bas = new QHBoxLayout;
    bas->addWidget(new IkonEtiketi(Ikon{0xf46d}, 16, QColor::fromRgba(P::mavi600), this));
    bas->addWidget(
        pzmSarilanYazi(
            QStringLiteral("İşleme Al · %1 sipariş").arg(nolar_.size()),
            QStringLiteral("font-size:16px;font-weight:800;color:%1;").arg(Tema::stilRengi(P::gri900))),
        1);
    auto *bilgi = new IkonEtiketi(Ikon{0xf05a}, 12, QColor::fromRgba(P::gri400), this);
    bilgi->setObjectName(QStringLiteral("pzm-istek-kimligi"));
    bilgi->setToolTip(QStringLiteral("İstek kimliği: ") + akis_->istekKimligi());
    bas->addWidget(bilgi);
    d->addLayout(bas);
    kaydirma_ = new QScrollArea(this);
    auto *kaydirma = kaydirma_;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setMaximumHeight(420);
    kaydirma->viewport()->setAutoFillBackground(false);
    auto *alan = new QWidget;
    alan->setObjectName(QStringLiteral("pzmIslemeAlani"));
    // The id selector keeps the transparency on this widget; a bare rule would pass down to the
    // banners and pills inside it.
    alan->setStyleSheet(QStringLiteral("#pzmIslemeAlani{background:transparent;}"));
    govdeYeri_ = dpxDikeyDuzen(alan);
    kaydirma->setWidget(alan);
    d->addWidget(kaydirma, 1);
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    // Calls gonder directly: baslat would do nothing here, as basladi_ is already set by the first
    // send.
    tekrar_ = new DpxDugme({.etiket = QStringLiteral("Tekrar dene (aynı istek)"),
                            .simge = Ikon{0xf2f9},
                            .eylem =
                                [this] {
                                    akis_->gonder();
                                }},
                           this);
    tekrar_->setObjectName(QStringLiteral("pzm-isleme-tekrar"));
    kapat_ = new DpxDugme({.etiket = QStringLiteral("Kapat"),
                           .eylem =
                               [this] {
                                   // What there is to hand on (an answer, or the check's
                                   // processed orders) is pzmIslemeAl's to tell.
                                   dpxDiyalogKapat(this, QVariant(true));
                               }},
                          this);
    kapat_->setObjectName(QStringLiteral("pzm-isleme-kapat"));
    alt->addWidget(tekrar_);
    alt->addWidget(kapat_);
    d->addLayout(alt);
    // Draws the first state, for which no signal has come. It has to stay last, because ciz uses
    // govdeYeri_, kaydirma_, tekrar_ and kapat_, and these pointers have no value until the lines
    // above set them.
    ciz();
}

PzmIslemeAlPenceresi::~PzmIslemeAlPenceresi() {
    // The flow is a child of this widget and is deleted later, by the base destructor, so it still
    // exists here.
    akis_->dispose();
}

void PzmIslemeAlPenceresi::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    kapat_->setFocus();
    // The zero timer lets the show finish before the send begins, and with this as its context the
    // call is dropped if the window is destroyed first.
    if (!basladi_)
        QTimer::singleShot(0, this, [this] { baslat(); });
}

void PzmIslemeAlPenceresi::baslat() {
    // Tested again because two shows can each queue a call before the first one runs. The flag is
    // set before gonder, so a nested call cannot send a second time.
    if (basladi_)
        return;
    basladi_ = true;
    akis_->gonder();
}

// Builds the body of an answered request: a notice if it is a repeat, the three counts, then
// failed, skipped and processed orders. The widget has no parent yet; the layout it is added to in
// ciz adopts it.
QWidget *PzmIslemeAlPenceresi::sonucGovdesi(const PzmIslemeAlSonucu &s) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 8);
    if (s.tekrar)
        d->addWidget(
            new PzmBant(QStringLiteral("Bu istek daha önce işlenmişti; ilk sonuç gösteriliyor (pazaryerine "
                                       "yeniden gönderilmedi)."),
                        PzmBantTuru::bilgi));
    auto *sayac = new QHBoxLayout;
    // The counts appear even at zero, while the lists further down are left out when empty. The
    // label is also part of the object name, so changing it renames the pill.
    const auto pill = [&](const QString &ad, qsizetype n, QRgb zemin, QRgb yazi) {
        auto *p = new PzmPill(ad + QStringLiteral(": ") + QString::number(n), QColor::fromRgba(zemin),
                              QColor::fromRgba(yazi));
        p->setObjectName(QStringLiteral("pzm-sayac-") + ad);
        sayac->addWidget(p);
    };
    pill(QStringLiteral("İşlenen"), s.islenen.size(), P::yesil50, P::yesil700);
    pill(QStringLiteral("Atlanan"), s.atlanan.size(), P::amber50, P::amber700);
    pill(QStringLiteral("Hatalı"), s.hatali.size(), P::kirmizi50, P::kirmizi700);
    sayac->addStretch(1);
    d->addLayout(sayac);
    // Drops empty parts before joining, so a missing message leaves no stray space: {"", "(x)"}
    // gives "(x)". The list is taken by value because it is changed here.
    const auto birles = [](QStringList parcalar) {
        parcalar.removeAll(QString());
        return parcalar.join(u' ');
    };
    if (!s.hatali.isEmpty()) {
        d->addWidget(
            pzmSarilanYazi(QStringLiteral("Hatalı"),
                           QStringLiteral("font-weight:800;color:%1;").arg(Tema::stilRengi(P::kirmizi600))));
        for (const PzmHatali &h : s.hatali)
            d->addWidget(pzmSatirMetin(
                h.no, birles({h.mesaj,
                              h.tekrarDenenebilir ? QStringLiteral("(yeniden denenebilir)") : QString()})));
    }
    if (!s.atlanan.isEmpty()) {
        d->addWidget(
            pzmSarilanYazi(QStringLiteral("Atlanan"),
                           QStringLiteral("font-weight:800;color:%1;").arg(Tema::stilRengi(P::amber600))));
        for (const PzmAtlanan &a : s.atlanan) {
            // A status without a label is shown as its raw key, and an empty one yields an empty
            // string that birles removes, so no "()" appears.
            const QString durum = a.durum.isEmpty()
                                      ? QString()
                                      : QStringLiteral("(%1)").arg(pzmDurumEtiketi(a.durum).isEmpty()
                                                                       ? a.durum
                                                                       : pzmDurumEtiketi(a.durum));
            d->addWidget(pzmSatirMetin(a.no, birles({a.mesaj, durum})));
        }
    }
    if (!s.islenen.isEmpty())
        d->addWidget(
            pzmSarilanYazi(QStringLiteral("İşlenen: ") + QStringList(s.islenen).join(QStringLiteral(", ")),
                           QStringLiteral("color:%1;font-size:11px;").arg(Tema::stilRengi(P::gri500))));
    return w;
}

void PzmIslemeAlPenceresi::ciz() {
    // Deletion waits for the event loop because ciz may run from a click on the query button,
    // which belongs to this body and would otherwise be destroyed during its own handler. Hiding
    // the old body takes it out of the layout at once, so the two are not shown together.
    if (govde_) {
        govde_->hide();
        govde_->deleteLater();
    }
    // The button belonged to the old body, so the pointer would dangle. It stays null in phases
    // that draw no such button, and callers of sorgula() must expect that.
    sorgula_ = nullptr;
    govde_ = new QWidget;
    auto *d = dpxDikeyDuzen(govde_, 8);
    const PzmYazmaAsamasi a = akis_->asama();
    const auto sorgulaDugmesi = [this] {
        sorgula_ =
            new DpxDugme({.etiket = QStringLiteral("Durumu sorgula"), .birincil = true, .eylem = [this] {
                              akis_->kontrolEt();
                          }});
        sorgula_->setObjectName(QStringLiteral("pzm-isleme-sorgula"));
        sorgula_->setEnabled(akis_->kontrolEdilebilir());
        return sorgula_;
    };
    switch (a) {
    case PzmYazmaAsamasi::bekliyor:
    case PzmYazmaAsamasi::gonderiliyor:
        d->addWidget(new PzmBant(QStringLiteral("Pazaryerine gönderiliyor… Pencereyi kapatmayın."),
                                 PzmBantTuru::bilgi, donerek(nullptr)));
        break;
    case PzmYazmaAsamasi::basarili:
        if (akis_->sonuc())
            d->addWidget(sonucGovdesi(*akis_->sonuc()));
        break;
    case PzmYazmaAsamasi::belirsiz: {
        // Falls back to the general text when the flow has no error or the error has no message,
        // so the banner is not blank.
        const QString m = akis_->sonHata() && !akis_->sonHata()->message().isEmpty()
                              ? akis_->sonHata()->message()
                              : PzmHata::kBelirsiz;
        d->addWidget(new PzmBant(m, PzmBantTuru::uyari));
        d->addWidget(sorgulaDugmesi(), 0, Qt::AlignLeft);
        break;
    }
    case PzmYazmaAsamasi::kontrolEdiliyor:
        d->addWidget(new PzmBant(QStringLiteral("Siparişlerin güncel durumu okunuyor…"), PzmBantTuru::bilgi,
                                 donerek(nullptr)));
        break;
    case PzmYazmaAsamasi::hata:
    case PzmYazmaAsamasi::dogrulandi:
        // A finished check takes precedence over the error of the send that led to it: its
        // verdicts are shown and the error text is not. Without a check the error is shown, with
        // the query button if the flow allows one.
        if (const std::optional<PzmKontrol> &k = akis_->kontrol()) {
            d->addWidget(new PzmBant(k->mesaj, k->tamam ? PzmBantTuru::basari : PzmBantTuru::uyari, nullptr,
                                     {}, Ikon{0xf46c}));
            for (const auto &[no, hukum] : k->satirlar)
                d->addWidget(pzmSatirMetin(no, hukum));
        } else if (akis_->sonHata()) {
            d->addWidget(new PzmBant(akis_->sonHata()->message(), PzmBantTuru::tehlike));
            if (akis_->kontrolEdilebilir())
                d->addWidget(sorgulaDugmesi(), 0, Qt::AlignLeft);
        }
        break;
    }
    // Drawn under the body whatever the phase, so it can stand next to the banner and button of
    // the switch above.
    if (!akis_->kontrolMesaji().isEmpty())
        d->addWidget(new PzmBant(akis_->kontrolMesaji(), PzmBantTuru::tehlike));
    // Added once its content is complete, as the height below comes from its size hint: a hint of
    // 200 gives a minimum of 202, one of 700 gives 420, the same limit the constructor sets as
    // maximum.
    govdeYeri_->addWidget(govde_);
    // The body is as tall as its content up to the limit, then it scrolls.
    kaydirma_->setMinimumHeight(std::min(govde_->sizeHint().height() + 2, 420));
    // Hidden until a first attempt has been made, and again once the orders are known to be
    // processed, by an answer or by the check.
    tekrar_->setVisible(akis_->deneme() > 0 && akis_->gonderebilir() && a != PzmYazmaAsamasi::basarili &&
                        a != PzmYazmaAsamasi::dogrulandi);
    // This governs the button alone; Escape is decided by kapatilabilir through the dialog's
    // kapatmaIzni.
    kapat_->setEnabled(a != PzmYazmaAsamasi::gonderiliyor && a != PzmYazmaAsamasi::kontrolEdiliyor);
}

QCoro::Task<std::optional<PzmIslemeAlSonucu>> pzmIslemeAl(QWidget *baglam, Kapsayici &oturum, QString kanal,
                                                          QList<QString> nolar, qint64 azami,
                                                          QString onayBasligi) {
    const QList<QString> temiz = pzmNolariTemizle(nolar);
    if (temiz.isEmpty())
        co_return std::nullopt;
    // The caller's widget may be destroyed during any wait below, so it is tested through this
    // pointer after the confirmation and again after the dialog.
    QPointer<QWidget> ben(baglam);
    // The limit applies to the cleaned list: with azami 100, 101 numbers of which two are equal
    // still pass.
    if (temiz.size() > azami) {
        const auto [baslik, metin] = pzmIslemeAlSiniri(azami);
        co_await dpxHata(baglam, baslik, metin);
        co_return std::nullopt;
    }
    const PzmIslemeAlOnayi onay = pzmIslemeAlOnayi(kanal, temiz, onayBasligi);
    const bool evet =
        co_await pzmOnay(baglam, onay.baslik, QStringLiteral("İşleme Al"), onay.metin, onay.maddeler, true);
    if (!evet || !ben)
        co_return std::nullopt;
    auto *pencere = new PzmIslemeAlPenceresi(oturum, kanal, temiz);
    QPointer<PzmIslemeAlPenceresi> p(pencere);
    // The answer is kept apart from the window, which goes with its dialog. After a lost answer the
    // status check's processed orders stand in for it, so the caller treats them as processed (they
    // leave a selection, their labels follow); a later answer replaces them.
    auto sonuc = std::make_shared<std::optional<PzmIslemeAlSonucu>>();
    // With the window as context the connection ends with it. The stored value is replaced but
    // never cleared, so a later state with neither an answer nor processed orders leaves the
    // earlier one in place. Orders from the check fill islenen alone.
    QObject::connect(&pencere->akis(), &YazmaAkisiTemeli::degisti, pencere, [p, sonuc] {
        if (!p)
            return;
        if (p->akis().sonuc())
            *sonuc = *p->akis().sonuc();
        else if (const std::optional<PzmKontrol> &k = p->akis().kontrol(); k && !k->tamamlananlar.isEmpty())
            *sonuc = PzmIslemeAlSonucu{.islenen = k->tamamlananlar};
    });
    // A click outside never closes the dialog. A window already gone does not hold it open.
    DpxDiyalogAyari ayar{.disariTiklaKapatir = false, .kapatmaIzni = [p] {
                             return !p || p->kapatilabilir();
                         }};
    const QVariant kapanis = co_await dpxDiyalogAc(baglam, pencere, std::move(ayar));
    // Reloads after Escape as well, since the orders may have changed whichever way the dialog was
    // closed. The false leaves the capabilities alone.
    if (ben)
        pzmTazele(oturum, false);
    // Only "Kapat" hands the answer on; Escape closes with none, whatever the outcome.
    if (!kapanis.toBool())
        co_return std::nullopt;
    // Still empty if the send failed and no check found a processed order, so "Kapat" alone does
    // not mean success.
    co_return *sonuc;
}

} // namespace tarvix
