/*
 * Shows the orders of one ledger day and ends with the order number that was clicked. The drawer
 * watches the cached day read, and ciz() rebuilds its whole body at each change: a state card, an
 * empty notice or the table. A click on a number closes the dialog with that number, which
 * pzmFinansGunAc awaits and returns as a string.
 */
#include "app/ekranlar/pazaryeri/pzm_fgun_cekmece.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/ortak/fin_cekmece.h"
#include "app/ekranlar/pazaryeri/pzm_finans.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"

#include <QBoxLayout>
#include <QPointer>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// A cell with isaretli false passes an invalid QColor, so plain amounts such as net sales get no
// sign colour; the two profit columns pass true.
DpxHucre sayiHucresi(double x, bool isaretli, bool kalin = false) {
    return DpxHucre::metin(
        crSayi(x), {.agirlik = kalin ? QFont::Bold : 0, .renk = isaretli ? pzmIsaretRengi(x) : QColor()});
}

} // namespace

// The six costs behind the one-word "döküm" cell. Zero amounts are listed too, so the tooltip has
// the same parts for every order.
QString pzmFinansGiderIpucu(const PzmFinansSiparisi &s) {
    const auto tl = [](double x) {
        return crSayi(x) + QStringLiteral(" ₺");
    };
    return QStringLiteral("Komisyon ") + tl(s.komisyon) + QStringLiteral(" · kargo ") + tl(s.kargo) +
           QStringLiteral(" · hizmet ") + tl(s.hizmet) + QStringLiteral(" · ceza ") + tl(s.ceza) +
           QStringLiteral(" · maliyet ") + tl(s.maliyet) + QStringLiteral(" · iade kargo ") + tl(s.iadeKargo);
}

PzmFinansGunCekmecesi::PzmFinansGunCekmecesi(Kapsayici &oturum, QString kanal, QString tarih, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kanal_(std::move(kanal)), tarih_(std::move(tarih)) {
    setObjectName(QStringLiteral("pzm-fn-gun"));
    dpxDikeyDuzen(this);
    // The layout above must exist before the first ciz(), which adds the body to it. That first
    // call is made by hand so that a day already in the cache is drawn without waiting for a
    // change.
    izleme_ = pzmFinansGunProvider(oturum_).izle(PzmAyAnahtari{kanal_, tarih_});
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ciz(); });
    ciz();
}

void PzmFinansGunCekmecesi::ciz() {
    const SaglayiciDurumu<PzmFinansGunDetayi> &d = izleme_.durum();
    auto *yeni = new QWidget(this);
    auto *l = dpxDikeyDuzen(yeni, 10);
    // An error wins over a value: when a reload fails, the state card replaces the table even
    // though the old orders are still held.
    if (!d.deger || d.hata) {
        // While a load runs the earlier error is held back, so after a retry the card no longer
        // shows the failure being retried.
        const std::exception_ptr h = d.yukleniyor ? std::exception_ptr() : d.hata;
        QPointer<PzmFinansGunCekmecesi> ben(this);
        l->addWidget(pzmDurumKarti(
            h,
            [ben] {
                // The card's callback holds a QPointer, not this, and does nothing once the drawer
                // is gone.
                if (ben)
                    pzmFinansGunProvider(ben->oturum_).yenile(PzmAyAnahtari{ben->kanal_, ben->tarih_});
            },
            {}, true, yeni));
    } else if (d.deger->siparisler.isEmpty()) {
        l->addWidget(new DpxBos(Ikon{0xf07a}, QStringLiteral("Bu günde sipariş yok."), yeni));
    } else {
        auto *not_ =
            dpxPikselEtiketi(QStringLiteral("\"Ara kâr\" vergi öncesidir (defterle aynı taban); \"Net kâr\" "
                                            "KDV ve stopaj düşülmüş, cebe girendir."),
                             12, QFont::Normal, P::gri500, yeni);
        not_->setWordWrap(true);
        l->addWidget(not_);
        auto *t = new DpxTablo({DpxSutun::sabit(QStringLiteral("Sipariş"), 150),
                                DpxSutun::esnek(QStringLiteral("Müşteri"), 2),
                                DpxSutun::esnek(QStringLiteral("Net satış"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Gider"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Ara kâr"), 1, true),
                                DpxSutun::esnek(QStringLiteral("Net kâr"), 1, true)},
                               780, yeni);
        t->setObjectName(QStringLiteral("pzm-fn-gun-tablo"));
        QList<DpxSatir> satirlar;
        QPointer<PzmFinansGunCekmecesi> ben(this);
        for (const PzmFinansSiparisi &s : d.deger->siparisler) {
            QString musteri = s.musteri;
            // Returned pieces over all pieces: iadeAdet 1 and toplamAdet 3 append " (1/3 iade)" to
            // the customer.
            if (s.iadeAdet > 0)
                musteri += QStringLiteral(" (%1/%2 iade)").arg(s.iadeAdet).arg(s.toplamAdet);
            // The click handler runs long after this loop, so it needs its own copy of the number;
            // s refers into the provider's state, which a reload may replace.
            const QString no = s.siparisNo;
            const DpxParca gider{DpxParca::Metin{QStringLiteral("döküm"),
                                                 {.renk = QColor::fromRgba(P::mavi600)},
                                                 {-1, -1},
                                                 pzmFinansGiderIpucu(s)}};
            // The cells must follow the column order given to DpxTablo. An order without netKar
            // gets a dash there rather than a zero, which would read as a real result.
            satirlar << DpxSatir{DpxHucre::parca(DpxParca::ad(
                                     no,
                                     [ben, no] {
                                         // The drawer's top widget closes with the number; the hub opens it.
                                         if (ben)
                                             dpxDiyalogKapat(ben, no);
                                     },
                                     QFont::Bold)),
                                 DpxHucre::metin(musteri),
                                 sayiHucresi(s.netSatis, false),
                                 DpxHucre::parca(gider),
                                 sayiHucresi(s.araKar, true),
                                 s.netKar ? sayiHucresi(*s.netKar, true, true)
                                          : DpxHucre::metin(QStringLiteral("—"))};
        }
        t->satirlariAyarla(satirlar);
        l->addWidget(t);
    }
    l->addStretch(1);
    if (govde_) {
        // replaceWidget hands back the old layout item, which the caller then owns, hence the
        // delete; the widget itself is not deleted by it.
        delete layout()->replaceWidget(govde_, yeni);
        govde_->hide();
        // Deleted later because this redraw can start from the retry button inside the old body.
        // The hide before it takes the old body off the screen at once.
        govde_->deleteLater();
    } else {
        layout()->addWidget(yeni);
    }
    govde_ = yeni;
}

QCoro::Task<QString> pzmFinansGunAc(QWidget *cagiran, Kapsayici &oturum, QString kanal, QString tarih) {
    auto *icerik = new PzmFinansGunCekmecesi(oturum, kanal, tarih);
    auto *govde = new FinCekmeceGovde(
        {.baslik = QStringLiteral("Gün dökümü · ") + crTarih(tarih), .altBaslik = {}, .icerik = icerik});
    // Leaves 40 px of the caller's window free, up to 860 px: a 700 px window gives 660, a 1200 px
    // window 860, and no caller also 860.
    const int genislik = cagiran && cagiran->window() ? std::min(cagiran->window()->width() - 40, 860) : 860;
    const QVariant sonuc = co_await finCekmece(cagiran, govde, genislik);
    // A drawer closed without a choice that yields an invalid QVariant becomes an empty string
    // here.
    co_return sonuc.toString();
}

} // namespace tarvix
