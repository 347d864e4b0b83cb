/*
 * Shows one channel's hub: strip, header, tab pills, an optional band, and below them either a
 * stack of tab bodies or a card in its place. Changes of the registry, the session's rights or the
 * chosen tab end in ciz, which draws the upper parts and passes on to _govde unless access is
 * refused or the first load is running. _govde picks a card or a body, and kartKoy swaps between
 * card and stack. Two members carry state across redraws: govdeler_ keeps the built bodies, and
 * kartAnahtari_ names the card now showing so that an unchanged one is not rebuilt.
 */
#include "app/ekranlar/pazaryeri/pazaryeri_merkezi_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_ekrani.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_sekmesi.h"
#include "app/ekranlar/pazaryeri/pzm_sorular_sekmesi.h"
#include "app/ekranlar/pazaryeri/pzm_finans_sekmesi.h"
#include "app/ekranlar/pazaryeri/pzm_urun_satis_sekmesi.h"
#include "app/ekranlar/pazaryeri/pzm_urunler_sekmesi.h"
#include "app/ekranlar/pazaryeri/pzm_ana_sayfa.h"
#include "app/ekranlar/pazaryeri/pzm_sip_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sekme.h"
#include "app/ekranlar/pazaryeri/pzm_baslik.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/pencere_kisayolu.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tarvix {

namespace {

const QString kRotaYokBandi = QStringLiteral("Pazaryeri Merkezi sunucuda henüz etkin değil; sekmeler "
                                             "varsayılan kayıtla gösteriliyor. Ürünler, Finans, "
                                             "Sorular ve sipariş detayı mevcut uçlarla çalışır.");

QWidget *kaydirilan(QWidget *icerik) {
    return dpxKaydirilanSayfa(icerik, {18, 24, 18, 24}, Qt::AlignHCenter | Qt::AlignTop);
}

// A refusal of the registry itself: 403, not route-missing, naming no right or the view right.
bool kayitReddi(const PzmHata &h) {
    return h.kod() == 403 && !h.rotaYok() && (h.yetenek().isEmpty() || h.yetenek() == u"marketplace.view");
}

} // namespace

PazaryeriMerkeziEkrani::GovdeYapici &PazaryeriMerkeziEkrani::_sekmeGovdesi() {
    // One static table serves all screens and is handed out by reference, so assigning to it
    // changes what later tab openings build, in screens already open too. Bodies that are already
    // built stay as they are.
    static GovdeYapici yapici = [](PazaryeriMerkeziEkrani &e, const QString &anahtar, const PzmKanal &kanal,
                                   const PzmIzinler &izinler) -> QWidget * {
        // The callbacks given to the tabs hold a QPointer, not the bare reference, so a call that
        // arrives after the screen is gone does nothing. The home tab can pass a query as well as
        // an order number; the questions and finance tabs pass the number with a default query.
        if (anahtar == u"anasayfa")
            return new PzmAnaSayfaSekmesi(e.oturum_, kanal, izinler,
                                          [ekran = QPointer<PazaryeriMerkeziEkrani>(&e)](
                                              const PzmSiparisSorgusu &s, const QString &no) {
                                              if (ekran)
                                                  ekran->_siparislereGit(s, no);
                                          });
        // The query and the order to open are handed over when the body is built. A later jump
        // with another query therefore needs a new body, which _siparislereGit brings about
        // through siparisSurumu_.
        if (anahtar == u"siparisler")
            return new PzmSiparislerSekmesi(e.oturum_, kanal, izinler, e.siparisSorgusu_, e.siparisAc_);
        if (anahtar == u"urunler")
            return new PzmUrunlerSekmesi(e.oturum_, kanal, izinler);
        if (anahtar == u"sorular")
            return new PzmSorularSekmesi(e.oturum_, kanal, izinler, e.girdi_.soru,
                                         [ekran = QPointer<PazaryeriMerkeziEkrani>(&e)](const QString &no) {
                                             if (ekran)
                                                 ekran->_siparislereGit(PzmSiparisSorgusu(), no);
                                         });
        if (anahtar == u"reklam")
            return new PzmKampanyaSekmesi(e.oturum_, kanal, izinler);
        if (anahtar == u"finans")
            return new PzmFinansSekmesi(e.oturum_, kanal, e.girdi_.tarih,
                                        [ekran = QPointer<PazaryeriMerkeziEkrani>(&e)](const QString &no) {
                                            if (ekran)
                                                ekran->_siparislereGit(PzmSiparisSorgusu(), no);
                                        });
        if (anahtar == u"urun_satis_detay")
            return new PzmUrunSatisSekmesi(e.oturum_, kanal);
        // Returns have a body for this one channel; for the others the key falls through to null
        // and _govde shows the coming-soon card.
        if (anahtar == u"iadeler" && kanal.kod == u"trendyol")
            return trendyolIadelerGovdesi(e.oturum_);
        return nullptr;
    };
    return yapici;
}

PazaryeriMerkeziEkrani::PazaryeriMerkeziEkrani(Kapsayici &oturum, PzmMerkezGirdisi girdi, QWidget *ust)
    : QWidget(ust), oturum_(oturum), girdi_(std::move(girdi)) {
    setObjectName(QStringLiteral("pazaryeri-merkezi"));
    sekme_ = girdi_.sekme.isEmpty() ? QStringLiteral("anasayfa") : girdi_.sekme;
    siparisSorgusu_ = girdi_.sorgu;
    siparisAc_ = girdi_.siparis;
    auto *d = dpxDikeyDuzen(this, 0, {16, 12, 16, 16});
    serit_ = new PzmKanalSeridi(oturum_, girdi_.kanal, sekme_, this);
    d->addWidget(serit_);
    baslik_ = new PzmBaslik(
        oturum_, girdi_.kanal, [this] { _tazele(); }, this);
    d->addWidget(baslik_);
    sekmeSeridi_ = new PzmSekmeSeridi([this](const QString &a) { _sekmeSec(a); }, this);
    sekmeSeridi_->setObjectName(QStringLiteral("pzm-sekmeler"));
    d->addWidget(sekmeSeridi_);
    bantYeri_ = new QVBoxLayout;
    bantYeri_->setContentsMargins(0, 10, 0, 0);
    d->addLayout(bantYeri_);
    cerceve_ = new QWidget(this);
    // kartKoy later adds its cards to the layout of cerceve_, so this call has to leave the frame
    // with a layout that holds the stack.
    yigin_ = pzmGovdeKarti(cerceve_, QStringLiteral("pzmGovde"));
    yigin_->setObjectName(QStringLiteral("pzm-sekme-yigini"));
    d->addSpacing(10);
    d->addWidget(cerceve_, 1);

    QShortcut *f5 = pencereKisayolu(this, QKeySequence(Qt::Key_F5));
    connect(f5, &QShortcut::activated, this, &PazaryeriMerkeziEkrani::_tazele);
    // Lets the screen take focus by click or Tab, without which keyPressEvent would see just the
    // keys its children pass up.
    setFocusPolicy(Qt::StrongFocus);

    // The watch has to be in place before the first ciz, which reads its state. The session's
    // rights are watched as well because they stand in while the registry has no value.
    kayit_ = pzmYeteneklerProvider(oturum_).izle(0);
    connect(&kayit_.sinyal(), &SaglayiciSinyali::degisti, this, &PazaryeriMerkeziEkrani::ciz);
    connect(&pzmOturumIzinleriProvider(oturum_), &PzmOturumIzinleri::degisti, this,
            &PazaryeriMerkeziEkrani::ciz);
    ciz();
}

PazaryeriMerkeziEkrani::~PazaryeriMerkeziEkrani() = default;

void PazaryeriMerkeziEkrani::ciz() {
    const SaglayiciDurumu<PzmYetenekler> &d = kayit_.durum();
    const std::optional<PzmYetenekler> &kayit = d.deger;
    // Without a registry value the built-in table describes the channel, so the tabs can be used
    // while the registry is missing.
    const PzmKanal kanal =
        pzmFinansSekmesiAcik(kayit ? kayit->kanal(girdi_.kanal) : pzmYedekKanal(girdi_.kanal));
    const PzmIzinler izinler = kayit ? kayit->izinler : pzmOturumIzinleriProvider(oturum_).izinler();
    std::optional<PzmHata> ret, not_;
    // An error counts only when there is no value and no load is running. After a failed reload
    // that still holds an earlier value, the screen goes on with that value and shows neither band
    // nor refusal.
    if (!kayit && d.hata && !d.yukleniyor) {
        const PzmHata h = PzmHata::den(d.hata);
        // A refusal of the registry takes over the whole body. Other failures, including a 403
        // that names some other right, merely raise the band over the fallback tabs.
        if (kayitReddi(h))
            ret = h;
        else
            not_ = h;
    }
    serit_->ayarla(sekme_, kayit);
    baslik_->ayarla(kanal, izinler, d.yukleniyor, ret ? ret->message() : QString());
    sekmeSeridi_->setVisible(!ret);
    if (!ret)
        sekmeSeridi_->ayarla(kanal, sekme_);

    const QString bantMetni =
        !not_             ? QString()
        : not_->rotaYok() ? kRotaYokBandi
                          : QStringLiteral("Yetenek bilgisi alınamadı (%1); varsayılan kayıt kullanılıyor.")
                                .arg(not_->message());
    // The band is replaced when its text changes and left alone otherwise; an empty text removes
    // it.
    if (bant_ && bant_->metin() != bantMetni) {
        delete bant_;
        bant_ = nullptr;
    }
    if (!bant_ && !bantMetni.isEmpty()) {
        auto *yeniden = new DpxBaglanti(QStringLiteral("Yeniden dene"), [this] { _tazele(); });
        bant_ = new PzmBant(bantMetni, PzmBantTuru::notr, yeniden, {}, {}, this);
        bant_->setObjectName(QStringLiteral("pzm-bant"));
        bantYeri_->addWidget(bant_);
    }

    if (ret) {
        // Set without a comparison, unlike the other cards, so a redraw always shows the latest
        // refusal. The key still matters: the next state sees that another card is up and replaces
        // it.
        kartAnahtari_ = QStringLiteral("ret");
        kartKoy(kaydirilan(pzmDurumKarti(
            std::make_exception_ptr(*ret), [this] { _tazele(); }, kanal.webKoku())));
        return;
    }
    // The loading card belongs to a load with no value and no earlier error. A retry that still
    // carries the old error goes on to the tabs with the built-in table, so the open tab does not
    // disappear.
    if (!kayit && d.yukleniyor && !d.hata) {
        if (kartAnahtari_ != u"yukleniyor") {
            kartAnahtari_ = QStringLiteral("yukleniyor");
            kartKoy(DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::ortali));
        }
        return;
    }
    _govde(kanal, izinler);
}

void PazaryeriMerkeziEkrani::kartKoy(QWidget *kart) {
    if (kart_) {
        // Hidden at once because deleteLater waits for the event loop, and until then the old card
        // would share the frame with the new one. The delay also lets a click handler inside the
        // card finish.
        kart_->hide();
        kart_->deleteLater();
    }
    kart_ = kart;
    // No card means the stack is shown again.
    if (!kart) {
        yigin_->show();
        return;
    }
    kart->setObjectName(QStringLiteral("pzm-sekme-karti"));
    kart->setParent(cerceve_);
    cerceve_->layout()->addWidget(kart);
    yigin_->hide();
    // A widget given a parent that is already visible stays hidden until it is shown.
    kart->show();
}

void PazaryeriMerkeziEkrani::_govde(const PzmKanal &kanal, const PzmIzinler &izinler) {
    // Null when the channel's table lacks this tab, for example a key that came with the route. It
    // then gets the coming-soon card with no reason and a link to the channel's web root.
    const PzmSekme *sekme = kanal.sekme(sekme_);
    QString etiket = sekme && !sekme->etiket.isEmpty() ? sekme->etiket : sekme_;
    if (!sekme || sekme->yakinda()) {
        // The tab is part of the key, so moving between two coming-soon tabs draws a new card,
        // while a redraw on the same tab keeps the card.
        const QString anahtar = QStringLiteral("yakinda:") + sekme_;
        if (kartAnahtari_ != anahtar) {
            kartAnahtari_ = anahtar;
            kartKoy(kaydirilan(pzmYakindaKarti(etiket, sekme ? sekme->neden : QString(),
                                               sekme ? sekme->webYolu : kanal.webKoku())));
        }
        return;
    }
    if (sekme->yetkiYok()) {
        const QString anahtar = QStringLiteral("ret:") + sekme_;
        if (kartAnahtari_ != anahtar) {
            kartAnahtari_ = anahtar;
            // The refused right is named for these three tabs only. The registry's own reason,
            // when it gives one, takes precedence over the general text.
            const bool finans = sekme_ == u"finans" || sekme_ == u"urun_satis_detay" || sekme_ == u"reklam";
            const QString hak = finans ? QStringLiteral("marketplace.finance") : QString();
            const QString mesaj = sekme->neden.isEmpty() ? PzmHata::yetkiMetni(hak) : sekme->neden;
            // The refusal is wrapped as a 403 error so that the card function used for failed
            // reads can draw it.
            const PzmHata h(mesaj, 403, ApiErrorKind::unknown, Json::object(), {}, hak);
            kartKoy(kaydirilan(pzmDurumKarti(std::make_exception_ptr(h))));
        }
        return;
    }
    acilanSekmeler_.insert(sekme_);
    // Built when first opened and kept, with its data and scroll position, while other tabs show.
    const QString govdeAnahtari =
        sekme_ == u"siparisler" ? QStringLiteral("siparisler-%1").arg(siparisSurumu_) : sekme_;
    // The key of the orders tab carries a version: after one jump it is "siparisler-1", so the
    // body stored as "siparisler-0" is not found and a new one is built. The other tabs use their
    // bare key and keep their first body.
    QWidget *govde = govdeler_.value(govdeAnahtari);
    if (!govde) {
        if (sekme_ == u"siparisler") {
            // Bodies of earlier versions go before the new one is made, so the stack holds one
            // orders body at a time. erase already returns the next entry, hence the step forward
            // only in the other branch.
            for (auto it = govdeler_.begin(); it != govdeler_.end();) {
                if (it.key().startsWith(QStringLiteral("siparisler-"))) {
                    it.value()->deleteLater();
                    it = govdeler_.erase(it);
                } else {
                    ++it;
                }
            }
        }
        govde = _sekmeGovdesi()(*this, sekme_, kanal, izinler);
        if (!govde) {
            // A tab the desktop knows whose body has not landed yet.
            const QString anahtar = QStringLiteral("gelecek:") + sekme_;
            // Nothing is stored for a null body, so the table is asked again at the next redraw.
            if (kartAnahtari_ != anahtar) {
                kartAnahtari_ = anahtar;
                kartKoy(kaydirilan(pzmYakindaKarti(etiket, {}, sekme->webYolu)));
            }
            return;
        }
        govde->setObjectName(QStringLiteral("pzm-sekme-") + sekme_);
        govdeler_.insert(govdeAnahtari, govde);
        yigin_->addWidget(govde);
    }
    // Forgetting the key goes with removing the card. If it stayed, a return to the same
    // coming-soon tab would match it, skip drawing, and leave this body on screen.
    kartAnahtari_.clear();
    kartKoy(nullptr);
    yigin_->setCurrentWidget(govde);
}

void PazaryeriMerkeziEkrani::_sekmeSec(const QString &anahtar) {
    // Choosing the current tab again does nothing; in particular it does not reload.
    if (anahtar == sekme_)
        return;
    sekme_ = anahtar;
    ciz();
}

void PazaryeriMerkeziEkrani::_siparislereGit(const PzmSiparisSorgusu &sorgu, const QString &siparis) {
    // The query, order and version have to be set before ciz, which builds the body from them.
    // Raising the version forces a fresh orders body even for the same query, whereas a click on
    // the pill through _sekmeSec returns to the existing one with its selection and scroll
    // position.
    siparisSorgusu_ = sorgu;
    siparisAc_ = siparis;
    ++siparisSurumu_;
    sekme_ = QStringLiteral("siparisler");
    ciz();
}

void PazaryeriMerkeziEkrani::_tazele() {
    // There is no redraw here: the new state arrives through the signals that ciz is connected to.
    pzmTazele(oturum_, true);
}

void PazaryeriMerkeziEkrani::keyPressEvent(QKeyEvent *olay) {
    // The cast gives null when another tab is in front. isVisible also rules out an orders body
    // that lies behind a card, where clearing the selection would go unseen. Without a selection,
    // Esc goes on to the default handling.
    auto *siparisler = qobject_cast<PzmSiparislerSekmesi *>(yigin_->currentWidget());
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier && siparisler &&
        siparisler->isVisible() && !siparisler->denetleyici().secim().isEmpty()) {
        siparisler->denetleyici().tumunuSec(false);
        olay->accept();
        return;
    }
    QWidget::keyPressEvent(olay);
}

} // namespace tarvix
