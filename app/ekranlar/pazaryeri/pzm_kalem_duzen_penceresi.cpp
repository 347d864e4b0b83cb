/*
 * Builds the editor window for one finance line and leaves the amounts, the checks and the sending
 * to a PzmKalemDuzenDenetleyici that it owns. Typed text goes to the controller through metinYaz,
 * and its guncellendi signal brings the window back to ciz, which redraws the button, the inputs
 * and the error band from the controller's state. kaydet awaits the controller and then closes the
 * window or leaves it open. The finance of a save travels through a shared optional, which
 * pzmKalemDuzenle reads once the dialog has closed.
 */
#include "app/ekranlar/pazaryeri/pzm_kalem_duzen_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_kalem_duzen.h"
#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_yazi.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace P = Tema::Palet;

// The controller is a child of the window and is destroyed with it, so a coroutine that outlives
// the window must not touch d_.
PzmKalemDuzenlePenceresi::PzmKalemDuzenlePenceresi(Kapsayici &oturum, QString kanal, QString siparisNo,
                                                   PzmFinansKalemi kalem,
                                                   std::shared_ptr<std::optional<PzmSiparisFinansi>> sonuc,
                                                   std::shared_ptr<BekleyenYazmalar> bekleyen, QWidget *ust)
    : DpxFormPenceresi({.baslik = QStringLiteral("Kalem maliyetleri"),
                        .govde = new QWidget,
                        .enFazlaGenislik = 440,
                        .mesgulEtiket = QStringLiteral("Kaydediliyor")},
                       ust),
      d_(new PzmKalemDuzenDenetleyici(oturum, std::move(kanal), std::move(siparisNo), std::move(kalem), this,
                                      std::move(bekleyen))),
      sonuc_(std::move(sonuc)) {
    // Window and controller share one busy state, so this has to be set before a save can start.
    d_->durumAyarla(&durum());
    connect(this, &DpxFormPenceresi::kaydetIstendi, this, [this] { kaydet(); });
    // Dirty while a typed amount differs from the line's (or cannot be read): the close asks.
    kirliIslevAyarla([this] {
        // govde() always carries "kalem_id", so a size of 1 means nothing changed. With only the
        // cargo edited it holds "kalem_id" and "kargo", size 2, and the window counts as dirty. An
        // unreadable amount gives no body and is dirty too.
        const std::optional<Json> g = d_->govde();
        return !g || g->size() > 1;
    });
    setObjectName(QStringLiteral("pzm-kalem-duzen"));
    auto *d = new QVBoxLayout(govde());
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(12);
    QLabel *baslik = dpxPikselEtiketi(d_->kalem().baslik, 14, QFont::Bold, P::gri900, govde());
    baslik->setWordWrap(true);
    d->addWidget(baslik);
    // The order here and in adlar must match the Alan values 0, 1 and 2, because the loop turns
    // its index straight into an Alan.
    const QString etiketler[3] = {QStringLiteral("Birim maliyet (adetle çarpılır)"), QStringLiteral("Kargo"),
                                  QStringLiteral("Hizmet bedeli")};
    const char *adlar[3] = {"pzm-kalem-maliyet", "pzm-kalem-kargo", "pzm-kalem-hizmet"};
    for (int a = 0; a < 3; ++a) {
        const auto alan = PzmKalemDuzenDenetleyici::Alan(a);
        auto *g = new DpxGirdi({.metin = d_->metin(alan),
                                .ipucu = QStringLiteral("0,00"),
                                .sayisal = true,
                                .degisti = [this, alan](const QString &m) { d_->metinYaz(alan, m); },
                                .enter = [this] { kaydet(); },
                                .otomatikOdak = a == 0});
        g->setObjectName(QString::fromLatin1(adlar[a]));
        girdiler_[a] = g;
        d->addWidget(new DpxAlan(etiketler[a], false, g));
    }
    QLabel *not_ = dpxPikselEtiketi(
        QStringLiteral("Yalnız değiştirdiğiniz alan gönderilir; kâr sunucuda yeniden hesaplanır."), 12,
        QFont::Normal, P::gri500, govde());
    not_->setWordWrap(true);
    d->addWidget(not_);
    // The band's place is held by an unseen band of the longest usual text in the same cell, so
    // the dialog keeps its height and the buttons stay under the pointer whatever the error.
    auto *yer = new QGridLayout;
    yer->setContentsMargins(0, 0, 0, 0);
    auto *tutucu = new PzmBant(PzmHata::kBelirsiz, PzmBantTuru::tehlike);
    QSizePolicy sp = tutucu->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    tutucu->setSizePolicy(sp);
    tutucu->hide();
    yer->addWidget(tutucu, 0, 0);
    bant_ = new PzmBant(QString(), PzmBantTuru::tehlike);
    bant_->setObjectName(QStringLiteral("pzm-kalem-hata"));
    // Aligned to the top, a short error keeps its own height instead of stretching over the cell
    // that the hidden band holds open.
    yer->addWidget(bant_, 0, 0, Qt::AlignTop);
    d->addLayout(yer);
    connect(d_, &PzmKalemDuzenDenetleyici::guncellendi, this, &PzmKalemDuzenlePenceresi::ciz);
    // guncellendi reports only later changes, so the first state has to be drawn by hand.
    ciz();
}

PzmKalemDuzenlePenceresi::~PzmKalemDuzenlePenceresi() = default;

bool PzmKalemDuzenlePenceresi::kapatilabilir() const {
    return !d_->mesgul();
}

void PzmKalemDuzenlePenceresi::ciz() {
    // While an earlier save is open the button says that it asks the server first.
    const QString etiket = d_->akis() && d_->akis()->kontrolGerekli() ? QStringLiteral("Sorgula ve kaydet")
                                                                      : QStringLiteral("Kaydet");
    // ciz runs on each guncellendi, so the button is set again only when its label really changes.
    if (birincilEtiket() != etiket)
        birincilAyarla(etiket, [this] { Q_EMIT kaydetIstendi(); });
    for (int a = 0; a < 3; ++a)
        girdiler_[a]->setSaltOkunur(d_->mesgul());
    if (!d_->hata().isEmpty())
        bant_->metinAyarla(d_->hata());
    // The band's text is replaced only by a new error. Without one the band is just hidden and
    // keeps its old text.
    bant_->setVisible(!d_->hata().isEmpty());
}

QCoro::Task<> PzmKalemDuzenlePenceresi::kaydet() {
    // The button arrives here through kaydetIstendi and Enter calls directly, so a second trigger
    // during a running save has to end here.
    if (d_->mesgul())
        co_return;
    QPointer<PzmKalemDuzenlePenceresi> ben(this);
    PzmKalemDuzenDenetleyici *d = d_;
    const PzmKalemDuzenDenetleyici::Sonuc s = co_await d->kaydet();
    // Closed meanwhile: the answer is dropped (the flow still keeps its record).
    if (!ben)
        co_return;
    // Closing without a value makes pzmKalemDuzenle return none, so the caller sees no new
    // finance.
    if (s == PzmKalemDuzenDenetleyici::Sonuc::degisiklikYok) {
        dpxDiyalogKapat(this);
        co_return;
    }
    // On kalir the window stays open with the typed amounts, and ciz shows the controller's error.
    if (s != PzmKalemDuzenDenetleyici::Sonuc::kaydedildi)
        co_return;
    *sonuc_ = d_->finans();
    dpxBildirim(window(), d_->mesaj().isEmpty() ? QStringLiteral("Güncellendi") : d_->mesaj());
    // sonuc_ must be filled before this call, since the opener reads it as soon as the dialog has
    // closed.
    bitir(true);
}

QCoro::Task<std::optional<PzmSiparisFinansi>>
pzmKalemDuzenle(QWidget *baglam, Kapsayici &oturum, QString kanal, QString siparisNo, PzmFinansKalemi kalem) {
    // Both the window and this coroutine hold the optional, so it is still there to read after the
    // window is gone.
    auto sonuc = std::make_shared<std::optional<PzmSiparisFinansi>>();
    auto *p =
        new PzmKalemDuzenlePenceresi(oturum, std::move(kanal), std::move(siparisNo), std::move(kalem), sonuc);
    const QVariant kapanis = co_await formPenceresiAc(baglam, p);
    // An invalid value means the window closed without a save. After a save the optional can still
    // be empty, when the answer carried no finance.
    if (!kapanis.isValid())
        co_return std::nullopt;
    co_return *sonuc;
}

} // namespace tarvix
