/*
 * Draws one web-service user's webhook endpoints as rows and runs the pause, test and delete
 * actions on them. The state is the last loaded list, the last load error and the set of busy ids;
 * ciz() rebuilds the whole body from these three, so code here changes the state first and redraws
 * after. yukle() fills the list or the error. The three actions check the row against the list and
 * then go through calistir(), which loads again on success, so a row's new state comes from the
 * server and not from a local edit.
 */
#include "app/ekranlar/ayarlar/ekran/webhook_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ayarlar/veri/dis_erisim_kayitlari.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

// Delegates so that the body widget exists before the base class is built: the same pointer goes
// to DpxPencere and stays in icerik_.
WebhookPenceresi::WebhookPenceresi(Kapsayici &oturum, qint64 kullaniciId, QWidget *ust)
    : WebhookPenceresi(oturum, kullaniciId, ust, new QWidget) {}

WebhookPenceresi::WebhookPenceresi(Kapsayici &oturum, qint64 kullaniciId, QWidget *ust, QWidget *govde)
    : DpxPencere({.baslik = QStringLiteral("Webhook uç noktaları"),
                  .govde = govde,
                  .enFazlaGenislik = 680,
                  .birincilEylem = {},
                  .birincilEtiket = {},
                  .kapatIstendi = {},
                  .vazgecEtiketi = QStringLiteral("Kapat")},
                 ust),
      oturum_(oturum), kullaniciId_(kullaniciId), icerik_(govde) {
    setObjectName(QStringLiteral("WebhookPenceresi"));
    dpxDikeyDuzen(icerik_);
    // Drawn before the load, since yukle() redraws at its start only when there is an error to
    // clear; without this call the spinner would not show while the first reply is awaited.
    ciz();
    yukle();
}

WebhookPenceresi::~WebhookPenceresi() = default;

// The pointer leads into uclar_ and dies when yukle() replaces the list, so callers must finish
// reading it before their first co_await. Null when nothing is loaded yet or the id is gone.
const Json *WebhookPenceresi::uc(qint64 id) const {
    if (uclar_)
        for (const Json &u : *uclar_)
            if (azI(azAlan(u, "id")) == id)
                return &u;
    return nullptr;
}

void WebhookPenceresi::ciz() {
    auto *d = static_cast<QVBoxLayout *>(icerik_->layout());
    while (QLayoutItem *o = d->takeAt(0)) {
        // deleteLater, because a redraw can start inside a click on a widget being removed:
        // "Yeniden dene" calls yukle(), which clears hata_ and calls ciz() while that button's
        // handler is still running. The layout item itself belongs to the caller after takeAt()
        // and is deleted at once.
        if (QWidget *w = o->widget())
            w->deleteLater();
        delete o;
    }
    // The order of the cases matters. An error hides a list that is still held from an earlier
    // load; an unset uclar_ means no load has succeeded yet, while an empty one means the server
    // answered with no endpoints.
    if (hata_) {
        auto *b = new DpxBos(Ikon{0xf071}, *hata_);
        b->setObjectName(QStringLiteral("wh-hata"));
        d->addWidget(b);
        auto *tekrar = new DpxDugme({.etiket = QStringLiteral("Yeniden dene"), .eylem = [this] {
                                         yukle();
                                     }});
        tekrar->setObjectName(QStringLiteral("wh-yeniden"));
        d->addWidget(tekrar, 0, Qt::AlignHCenter);
    } else if (!uclar_) {
        auto *y = new QWidget;
        y->setFixedHeight(80);
        auto *yd = new QHBoxLayout(y);
        yd->addWidget(new DpxDonenSimge(18, Tema::Palet::gri500), 0, Qt::AlignCenter);
        d->addWidget(y);
    } else if (uclar_->isEmpty()) {
        auto *b = new DpxBos(Ikon{0xf0c1}, QStringLiteral("Webhook yok."));
        b->setObjectName(QStringLiteral("wh-bos"));
        d->addWidget(b);
    } else {
        for (const Json &u : *uclar_) {
            const qint64 id = azI(azAlan(u, "id"));
            const QString kimlik = QString::number(id);
            auto *satir = new QWidget;
            satir->setObjectName(QStringLiteral("wh-uc-") + kimlik);
            auto *sd = dpxYatayDuzen(satir, -1, {0, 6, 0, 6});
            auto *sol = new QVBoxLayout;
            sol->setSpacing(2);
            const QString adres = azS(azAlan(u, "url"));
            auto *url = new QLabel;
            // Plain text, as QLabel would otherwise guess the format and could render an address
            // that holds markup. The label is cut at 380 pixels; the tooltip keeps the full
            // address.
            url->setTextFormat(Qt::PlainText);
            url->setMinimumWidth(120);
            url->setText(url->fontMetrics().elidedText(adres, Qt::ElideRight, 380));
            url->setToolTip(adres);
            sol->addWidget(url);
            auto *alt = new QLabel(wsUcAltSatiri(u));
            alt->setObjectName(QStringLiteral("wh-alt-") + kimlik);
            alt->setTextFormat(Qt::PlainText);
            QFont f = alt->font();
            f.setPointSizeF(f.pointSizeF() * 0.85);
            alt->setFont(f);
            alt->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
            sol->addWidget(alt);
            sd->addLayout(sol, 1);
            // A busy row gets a spinner in place of its three buttons. The handlers below capture
            // the id and not the Json, because the list may be replaced before a click.
            if (mesgul_.contains(id)) {
                sd->addWidget(new DpxDonenSimge(14, Tema::Palet::gri500));
            } else {
                auto *durum =
                    new DpxDugme({.etiket = wsUcAktif(u) ? QStringLiteral("Durdur") : QStringLiteral("Aç"),
                                  .eylem = [this, id] {
                                      durumDegistir(id);
                                  }});
                durum->setObjectName(QStringLiteral("wh-durum-") + kimlik);
                sd->addWidget(durum);
                // A test delivery sends company data to the address: only to a web address.
                const bool gecerli = wsWebhookAdresiGecerli(adres);
                // The local variable hides the method of the same name even inside its own
                // initialiser, hence this->dene(id); the same holds for sil below.
                auto *dene = new DpxDugme(
                    {.etiket = QStringLiteral("Dene"),
                     .eylem = gecerli ? std::function<void()>([this, id] { this->dene(id); })
                                      : std::function<void()>(),
                     .ipucu = gecerli ? QString() : QStringLiteral("Adres http(s) bir web adresi değil")});
                dene->setObjectName(QStringLiteral("wh-dene-") + kimlik);
                dene->setEnabled(gecerli);
                sd->addWidget(dene);
                auto *sil = new DpxDugme({.etiket = QStringLiteral("Sil"), .eylem = [this, id] {
                                              this->sil(id);
                                          }});
                sil->setObjectName(QStringLiteral("wh-sil-") + kimlik);
                sd->addWidget(sil);
            }
            d->addWidget(satir);
        }
    }
    // Sent after every redraw, whatever caused it. The first one fires inside the constructor,
    // before outside code can connect.
    Q_EMIT degisti();
}

QCoro::Task<> WebhookPenceresi::yukle() {
    // The window may be destroyed while the reply is awaited; ben turns null then, and no member
    // may be touched after that.
    QPointer<WebhookPenceresi> ben(this);
    // A new load clears an earlier failure: a passing error must not hide the endpoints for good.
    if (hata_) {
        hata_.reset();
        ciz();
    }
    const AzSorgu sorgu{{QStringLiteral("id"), QString::number(kullaniciId_)}};
    QCoro::Task<DisYanit> gorev = disOku(oturum_, QStringLiteral("/web-servis/webhooklar"), sorgu);
    const DisYanit okuma = co_await std::move(gorev);
    if (!ben)
        co_return;
    if (okuma.deger) {
        // Replaces the whole list, which ends the life of pointers handed out by uc().
        uclar_ = azL(azAlan(*okuma.deger, "uclar"));
        hata_.reset();
    } else {
        // uclar_ is left as it was, so a failed reload loses nothing: on "Yeniden dene" the error
        // is cleared and the old rows are back while the new reply is awaited.
        hata_ = disHataMetni(okuma.hata);
    }
    ciz();
}

// Shared path of the three writes. disSatirYaz gets the busy set and a redraw callback along with
// the row's id, the request and the text for a failure.
QCoro::Task<bool> WebhookPenceresi::calistir(qint64 id, QString yol, Json govde) {
    QCoro::Task<DisYazim> gorev =
        disSatirYaz({this, &mesgul_,
                     [this] {
                         ciz();
                     }},
                    oturum_, id, std::move(yol), std::move(govde), QStringLiteral("İşlem yapılamadı"));
    const DisYazim sonuc = co_await std::move(gorev);
    if (sonuc == DisYazim::tamam)
        yukle();
    // True means something was sent, not that it worked: a result other than tamam and yapilmadi
    // gives true without a reload.
    co_return sonuc != DisYazim::yapilmadi;
}

QCoro::Task<bool> WebhookPenceresi::durumDegistir(qint64 id) {
    const Json *u = uc(id);
    if (!u || mesgul_.contains(id))
        co_return false;
    // Sends the wanted state, not a toggle: an active endpoint sends aktif 0, a paused one 1. The
    // value is taken from the list before the await, while u is still valid.
    Json govde{{"uc_id", id}, {"aktif", wsUcAktif(*u) ? 0 : 1}};
    const QString yol = QStringLiteral("/web-servis/webhook-durum");
    const bool g = co_await calistir(id, yol, std::move(govde));
    co_return g;
}

QCoro::Task<bool> WebhookPenceresi::dene(qint64 id) {
    const Json *u = uc(id);
    // The address is checked again here, because the method is public and can be reached without
    // the disabled button.
    if (!u || mesgul_.contains(id) || !wsWebhookAdresiGecerli(azS(azAlan(*u, "url"))))
        co_return false;
    Json govde{{"uc_id", id}};
    const QString yol = QStringLiteral("/web-servis/webhook-dene");
    const bool g = co_await calistir(id, yol, std::move(govde));
    co_return g;
}

QCoro::Task<bool> WebhookPenceresi::sil(qint64 id) {
    if (!uc(id) || mesgul_.contains(id))
        co_return false;
    QPointer<WebhookPenceresi> ben(this);
    DpxOnayAyari ayar{.metin = QStringLiteral("Teslim geçmişi de silinir."), .maddeler = {}, .tehlike = true};
    const QString baslik = QStringLiteral("Webhook silinsin mi?");
    const QString dugme = QStringLiteral("Sil");
    bool tamam = false;
    if (onay_) {
        // A copy in the coroutine frame, so the callable outlives the await even if onayAyarla()
        // replaces the member or the window goes meanwhile.
        const DisOnay onay = onay_;
        tamam = co_await onay(this, baslik, dugme, ayar);
    } else {
        tamam = co_await dpxOnay(this, baslik, dugme, ayar);
    }
    // ben is tested first: the window may have closed under the question, and calistir() needs it
    // alive.
    if (!ben || !tamam)
        co_return false;
    Json govde{{"uc_id", id}};
    const QString yol = QStringLiteral("/web-servis/webhook-sil");
    const bool g = co_await calistir(id, yol, std::move(govde));
    co_return g;
}

QCoro::Task<> WebhookPenceresi::ac(QWidget *baglam, Kapsayici &oturum, qint64 kullaniciId) {
    auto *p = new WebhookPenceresi(oturum, kullaniciId);
    co_await dpxDiyalogAc(baglam, p);
}

} // namespace tarvix
