/*
 * Builds two dialogs as coroutines that a caller awaits for an answer. Each one makes its content
 * and buttons, wraps them in a KfPencere, suspends in dpxDiyalogAc and turns the QVariant the
 * dialog ends with into an optional. An invalid variant becomes nullopt, so callers can tell a
 * dismissed dialog from an answer. The chooser's rows close it with a line's id, which is looked
 * up again in the coroutine's own list; the question's buttons close it with a short answer
 * string.
 */
#include "app/ekranlar/kafe/kafe_pos_pencereleri.h"

#include "app/ekranlar/kafe/kafe_pos_adisyon.h"
#include "app/ekranlar/kafe/kafe_pos_gorunum.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

QString kafeIkramAdetMetni(double adet) {
    return dpxSay(adet) + QStringLiteral("×");
}

namespace {

// A row of the chooser: one tap target.
class IkramSatiri : public QWidget {
public:
    IkramSatiri(const KafeKalem &k, std::function<void()> sec) : sec_(std::move(sec)) {
        setObjectName(QStringLiteral("kafe-ikram-sec-%1").arg(k.id));
        setMinimumHeight(52);
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the row when the pointer enters or leaves. paintEvent reads
        // underMouse() and nothing here calls update(), so without it the hover colours would lag
        // behind.
        setAttribute(Qt::WA_Hover);
        auto *d = dpxYatayDuzen(this, 10, {14, 8, 14, 8});
        auto *adet = new KfYazi(kafeIkramAdetMetni(k.adet), dpxYazi(14, QFont::Bold), kfRenk(KfPalet::marka));
        adet->setObjectName(QStringLiteral("kafe-ikram-adet-%1").arg(k.id));
        d->addWidget(adet);
        auto *ad =
            kfEtiket(k.ad, dpxYazi(14, QFont::DemiBold), KfPalet::murekkep, Qt::AlignLeft | Qt::AlignVCenter);
        // Room for two lines of the name plus 2 px of slack; a longer name is cut there instead of
        // making the row taller.
        ad->setMaximumHeight(QFontMetrics(ad->font()).lineSpacing() * 2 + 2);
        d->addWidget(ad, 1);
        const auto [etiket, ton] = kafeKalemRozeti(k);
        d->addWidget(new KfRozet({.metin = etiket, .ton = ton, .nokta = true}));
        d->addWidget(new KfPara(k.tutar, dpxYazi(14, QFont::Bold)));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kfRenk(underMouse() ? KfPalet::gucluCizgi : KfPalet::cizgi), 1));
        p.setBrush(kfRenk(underMouse() ? KfPalet::uzerinde : KfPalet::beyaz));
        // The half-pixel inset centres the 1 px border on whole pixels and keeps it inside the
        // widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // A press that slides off the row before the release chooses nothing.
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && sec_) {
            // Runs a copy, because the callback closes the dialog and the row that owns sec_ may
            // go with it during the call.
            const auto s = sec_;
            s();
        }
    }

private:
    std::function<void()> sec_;
};

} // namespace

// The list is taken by value: the coroutine's frame then keeps its own copy while the dialog is
// open, and the lookup after the await doesn't depend on the caller's list.
QCoro::Task<std::optional<KafeKalem>> kafeIkramKalemiSec(QWidget *baglam, QList<KafeKalem> kalemler) {
    auto *icerik = new kafe::PencereIcerigi;
    auto *liste = new QWidget;
    auto *ld = dpxDikeyDuzen(liste, 8);
    QPointer<kafe::PencereIcerigi> p(icerik);
    for (const KafeKalem &k : kalemler) {
        const qint64 id = k.id;
        // The row hands back the id alone; the guarded pointer makes a late tap harmless once the
        // content is gone.
        ld->addWidget(new IkramSatiri(k, [p, id] {
            if (p)
                p->kapat(QVariant::fromValue(id));
        }));
    }
    ld->addStretch(1);
    auto *alan = dpxDikeyKaydirma();
    alan->viewport()->setAutoFillBackground(false);
    alan->setWidget(liste);
    // The list may take half the height of the opener's window, or 400 px when there is no opener
    // to measure.
    const int yarim = baglam && baglam->window() ? baglam->window()->height() / 2 : 400;
    alan->setMaximumHeight(yarim);
    // 60 px a row is the row's least height of 52 plus the gap of 8. In a window 900 px high the
    // cap is 450: three rows ask for 180, eight would ask for 480 and get 450, and the rest
    // scrolls.
    alan->setMinimumHeight(std::min(yarim, int(kalemler.size()) * 60));
    icerik->dizi()->addWidget(alan);
    auto *pencere =
        new KfPencere({.baslik = QStringLiteral("Hangi kalem ikram edilsin?"),
                       .altBaslik = QStringLiteral(
                           "Kalemin tutarı adisyondan düşer. (Adisyonun tamamı için ödeme penceresinde "
                           "\"Tamamı ikram\".)"),
                       .simge = pos::kHediye,
                       .ton = kfTonMarka,
                       .icerik = icerik,
                       .eylemler = {kafe::vazgecDugmesi(icerik, QStringLiteral("kafe-ikram-vazgec"), 44)},
                       .enGenis = 480});
    pencere->setObjectName(QStringLiteral("kafe-ikram-secici"));
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    if (!sonuc.isValid())
        co_return std::nullopt;
    const qint64 id = sonuc.toLongLong();
    // An id that matches no line falls through to nullopt, the same answer as a dismissal.
    for (const KafeKalem &k : kalemler)
        if (k.id == id)
            co_return k;
    co_return std::nullopt;
}

// Lays out only the warning line. The buttons are created without a parent and merely collected in
// dugmeler_, for the caller to hand to the window's action row.
KafeGonderilmemisPenceresi::KafeGonderilmemisPenceresi(bool gonderebilir) {
    if (!gonderebilir) {
        auto *satir = kfEtiket(QStringLiteral("Mutfağa göndermek için garson yetkisi gerekir."),
                               dpxYazi(13, QFont::DemiBold), KfPalet::tehlike);
        satir->setObjectName(QStringLiteral("kafe-gonderilmemis-yetki"));
        dizi()->addWidget(satir);
    }
    // The answer string is also the end of the button's object name, so "gonder" gives
    // "kafe-gonderilmemis-gonder"; changing an answer renames the button too.
    const auto dugme = [](const QString &etiket, const QString &cevap, KfDugmeTuru tur, Ikon simge) {
        auto *d = new KfDugme({.etiket = etiket, .simge = simge, .tur = tur});
        QPointer<KfDugme> b(d);
        // The button closes the dialog it stands in.
        d->eylemAyarla([b, cevap] {
            if (b)
                dpxDiyalogKapat(b, cevap);
        });
        d->setObjectName(QStringLiteral("kafe-gonderilmemis-") + cevap);
        return d;
    };
    dugmeler_ << dugme(QStringLiteral("Vazgeç"), QStringLiteral("vazgec"), KfDugmeTuru::ikincil, {});
    dugmeler_ << dugme(QStringLiteral("Göndermeden devam"), QStringLiteral("gonderme"), KfDugmeTuru::ikincil,
                       {});
    if (gonderebilir) {
        KfDugme *gonder = dugme(QStringLiteral("Mutfağa gönder"), QStringLiteral("gonder"),
                                KfDugmeTuru::birincil, pos::kOcak);
        gonder->setProperty("dpxIlkOdak", true);
        dugmeler_ << gonder;
    }
}

QCoro::Task<std::optional<QString>> kafeGonderilmemisSor(QWidget *baglam, QString baslik, QString metin,
                                                         bool gonderebilir) {
    // With the right to send, this object serves just to make the buttons and isn't passed as
    // content.
    auto *icerik = new KafeGonderilmemisPenceresi(gonderebilir);
    auto *pencere = new KfPencere({.baslik = baslik,
                                   .altBaslik = metin,
                                   .simge = pos::kOcak,
                                   .ton = kfTonUyari,
                                   .icerik = gonderebilir ? nullptr : icerik,
                                   .eylemler = icerik->dugmeler(),
                                   .enGenis = 460});
    pencere->setObjectName(QStringLiteral("kafe-gonderilmemis"));
    // Without the warning line the window has no content: its buttons close it themselves.
    if (gonderebilir)
        icerik->deleteLater();
    // The deferred deletion above doesn't touch the buttons: they were never children of icerik,
    // and they close the dialog through themselves.
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toString();
}

} // namespace tarvix
