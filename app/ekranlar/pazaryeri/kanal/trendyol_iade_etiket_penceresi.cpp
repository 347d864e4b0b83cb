/*
 * Shows the label window: the preview box, the printer and copies choice, and the print button.
 * The controller holds the state; the lists write into it, and its degisti() signal makes ciz()
 * redraw everything from it. The static ac() builds the body, puts it in a dialog, links the two
 * and waits for the close, returning true when the label was printed. Printing runs through
 * RedEtiketBaski, which closes the window on success and keeps it open on an error.
 */
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_etiket_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_etiket.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

// Used twice, for the height of the box and for the scaling in ciz(), so the two stay matched.
constexpr int kOnizlemeYuksekligi = 300;

QLabel *yazi(const QString &metin, int piksel, QRgb renk, QWidget *ust) {
    QLabel *l = dpxPikselEtiketi(metin, piksel, QFont::Normal, renk, ust);
    l->setWordWrap(true);
    return l;
}

} // namespace

// The print run of the window: its controller's run, then the toast and the close, or the error.
struct RedEtiketBaski {
    // Takes a QPointer by value because the window can be destroyed while the run waits; it is
    // checked again after the print.
    static QCoro::Task<> calistir(QPointer<RedEtiketPenceresi> p) {
        if (!p || !p->d_->etiket() || p->d_->basiyor())
            co_return;
        QCoro::Task<TyBaskiSonucu> is = p->d_->bas();
        const TyBaskiSonucu s = co_await std::move(is);
        if (!p)
            co_return;
        switch (s.tur) {
        case TyBaskiSonucu::yok:
            co_return;
        case TyBaskiSonucu::tamam: {
            // The window below is looked up before the close, since the toast belongs there and
            // this window may be gone afterwards.
            QWidget *ust = p->pencere_ ? p->pencere_->parentWidget() : nullptr;
            QPointer<QWidget> baglam(ust ? ust->window() : nullptr);
            // The true passed here is the value ac() waits for and returns to its caller.
            dpxDiyalogKapat(p, true);
            if (baglam)
                dpxBildirim(baglam, s.baslik, {.alt = s.metin});
            co_return;
        }
        case TyBaskiSonucu::secilmedi:
        case TyBaskiSonucu::hata: {
            // The window stays open after the message, so another printer can be chosen and the
            // print tried again.
            QCoro::Task<> h = dpxHata(p, s.baslik, s.metin);
            co_await std::move(h);
            co_return;
        }
        }
    }
};

// The controller is a child of the window and ends with it. The order number is copied into it,
// not moved, because the line of text below still needs it.
RedEtiketPenceresi::RedEtiketPenceresi(Kapsayici &oturum, QString claimId, QString siparisNo, QWidget *ust)
    : QWidget(ust), d_(new TyRedEtiketDenetleyici(KanalIstemci(oturum), std::move(claimId), siparisNo,
                                                  yerelBaskiAyariProvider(oturum).deger(), this)) {
    setObjectName(QStringLiteral("tyi-etiket-penceresi"));
    setFixedWidth(460);
    auto *d = dpxDikeyDuzen(this, 12);
    d->addWidget(
        yazi(QStringLiteral("Sipariş ") + siparisNo +
                 QStringLiteral(" · kargo etiketi şablonunuzla; barkod = geri gönderim takip no, alıcı = "
                                "müşteri."),
             12, P::gri500, this));
    // The light box keeps its height, so the lists below do not move when the preview comes.
    auto *kutu = new QFrame(this);
    kutu->setObjectName(QStringLiteral("tyiOnizleme"));
    // The selector names the box, so the border is not drawn around the labels inside it; it must
    // match the object name set above.
    kutu->setStyleSheet(QStringLiteral("#tyiOnizleme{background:%1;border:1px solid %2;border-radius:10px;}")
                            .arg(Tema::stilRengi(P::gri50), Tema::stilRengi(P::gri200)));
    // 300 for the picture plus the 8 above and 8 below it gives 316.
    kutu->setFixedHeight(kOnizlemeYuksekligi + 16);
    auto *kd = new QVBoxLayout(kutu);
    kd->setContentsMargins(8, 8, 8, 8);
    hata_ = yazi({}, 13, P::kirmizi600, kutu);
    hata_->setObjectName(QStringLiteral("tyi-etiket-hata"));
    hata_->setAlignment(Qt::AlignCenter);
    kd->addWidget(hata_);
    bekle_ = yazi(QStringLiteral("Etiket hazırlanıyor…"), 13, P::gri500, kutu);
    bekle_->setAlignment(Qt::AlignCenter);
    kd->addWidget(bekle_);
    onizleme_ = new QLabel(kutu);
    onizleme_->setObjectName(QStringLiteral("tyi-etiket-onizleme"));
    onizleme_->setAlignment(Qt::AlignCenter);
    kd->addWidget(onizleme_);
    d->addWidget(kutu);
    uyarilar_ = yazi({}, 12, P::amber600, this);
    d->addWidget(uyarilar_);

    auto *satir = new QHBoxLayout;
    satir->setSpacing(10);
    yazici_ = new DpxSecici<QString>(
        QString(), {}, [this](const QString &ad) { d_->yaziciSec(ad); }, this);
    yazici_->setObjectName(QStringLiteral("tyi-etiket-yazici"));
    satir->addWidget(new DpxAlan(QStringLiteral("Yazıcı"), false, yazici_), 3);
    QList<DpxSecenek<int>> kopyalar;
    for (int i = 1; i <= TyRedEtiketDenetleyici::kEnFazlaKopya; ++i)
        kopyalar.append({i, QString::number(i)});
    kopya_ = new DpxSecici<int>(
        1, kopyalar, [this](const int &n) { d_->kopyaSec(n); }, this);
    kopya_->setObjectName(QStringLiteral("tyi-etiket-kopya"));
    satir->addWidget(new DpxAlan(QStringLiteral("Kopya"), false, kopya_), 1);
    d->addLayout(satir);

    // Connected before ac(), which already emits degisti() while it runs. By now the widgets that
    // ciz() touches must exist; the button and the dialog are linked later and are checked there.
    connect(d_, &TyRedEtiketDenetleyici::degisti, this, &RedEtiketPenceresi::ciz);
    d_->ac();
    // The printers are known only after ac(). The empty first entry stands for no choice, and the
    // last ciz() sets the controller's choice over the filled list.
    QList<DpxSecenek<QString>> yazicilar{{QString(), QStringLiteral("Yazıcı seçin")}};
    for (const YaziciBilgisi &y : d_->yazicilar())
        yazicilar.append({y.ad, y.metin()});
    yazici_->setOgeler(yazicilar);
    ciz();
}

RedEtiketPenceresi::~RedEtiketPenceresi() {
    // The controller still exists here, as children are deleted after this body. A load that is
    // still waiting then finds it closed and stores nothing.
    d_->kapat();
}

void RedEtiketPenceresi::bas() {
    QCoro::Task<> t = RedEtiketBaski::calistir(this);
}

// Can be called at any time and as often as needed. Exactly one of the error, the waiting text and
// the preview is shown, with the error going first.
void RedEtiketPenceresi::ciz() {
    const QString &hata = d_->hata();
    hata_->setText(hata);
    hata_->setVisible(!hata.isEmpty());
    bekle_->setVisible(hata.isEmpty() && d_->onizleme().isNull());
    onizleme_->setVisible(hata.isEmpty() && !d_->onizleme().isNull());
    // The picture is scaled only once, while the label has none. isVisibleTo() is used because
    // isVisible() is false until the dialog is on screen. An 800 by 1200 image fits into 440 by
    // 300 as 200 by 300.
    if (onizleme_->isVisibleTo(this) && onizleme_->pixmap().isNull())
        onizleme_->setPixmap(QPixmap::fromImage(d_->onizleme().scaled(
            QSize(440, kOnizlemeYuksekligi), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    uyarilar_->setText(d_->uyarilar().join(u'\n'));
    uyarilar_->setVisible(!d_->uyarilar().isEmpty());
    yazici_->setDeger(d_->yazici());
    kopya_->setDeger(d_->kopya());
    const bool basiyor = d_->basiyor();
    yazici_->setEnabled(!basiyor);
    kopya_->setEnabled(!basiyor);
    // The button stays enabled during a print, although basabilir() is false then; a press has no
    // effect, as the action set below is empty.
    if (bas_)
        bas_->setEnabled(d_->basabilir() || basiyor);
    if (pencere_) {
        pencere_->mesgulAyarla(basiyor);
        QPointer<RedEtiketPenceresi> ben(this);
        // The action is set anew on each redraw, and it is empty while there is no label, an error
        // or a running print. It holds a QPointer, so a press after the body is gone does nothing.
        pencere_->birincilAyarla(QStringLiteral("Yazdır"), d_->basabilir() ? std::function<void()>([ben] {
                                     if (ben)
                                         ben->bas();
                                 })
                                                                           : std::function<void()>());
    }
}

QCoro::Task<bool> RedEtiketPenceresi::ac(QWidget *baglam, Kapsayici &oturum, QString claimId,
                                         QString siparisNo) {
    auto *govde = new RedEtiketPenceresi(oturum, std::move(claimId), std::move(siparisNo));
    QPointer<RedEtiketPenceresi> g(govde);
    auto *pencere = new DpxPencere({.baslik = QStringLiteral("İade geri gönderim etiketi"),
                                    .govde = govde,
                                    .enFazlaGenislik = 500,
                                    .birincilEtiket = QStringLiteral("Yazdır"),
                                    .mesgulEtiket = QStringLiteral("Yazdırılıyor…")});
    pencere->setObjectName(QStringLiteral("tyi-etiket-pencere"));
    govde->pencere_ = pencere;
    // The button is found by its text, which must equal birincilEtiket above; without a match bas_
    // is not set and the checks on it skip it.
    for (DpxDugme *b : pencere->findChildren<DpxDugme *>())
        if (b->etiket() == u"Yazdır")
            govde->bas_ = b;
    if (govde->bas_) {
        govde->bas_->setObjectName(QStringLiteral("tyi-etiket-bas"));
        govde->bas_->setSimge(Ikon{0xf02f});
    }
    // Drawn again because the constructor's redraws ran before the dialog and its button were
    // linked.
    govde->ciz();
    // A click outside does not close the window, and closing is refused while a print runs. Once
    // the body is gone there is nothing left to wait for, so closing is allowed.
    QCoro::Task<QVariant> acilis =
        dpxDiyalogAc(baglam, pencere, {.disariTiklaKapatir = false, .kapatmaIzni = [g] {
                                           return !g || !g->denetleyici().basiyor();
                                       }});
    const QVariant sonuc = co_await std::move(acilis);
    // A close without a value gives an invalid QVariant and counts as not printed.
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix
