/*
 * Turns the state of a query into the widget a report shows. A value flag and an exception are
 * first reduced to one state, and the frame then replaces its content to suit, calling the body
 * builder only when a value exists. The page helper puts such a frame into a scrolling column and
 * ties retry and F5 to the same reload.
 */
#include "app/core/tema.h"
#include "app/ekranlar/muhasebe/raporlar/rp_veri.h"

#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_tasiyici.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"

#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The type behind an exception_ptr can be read only by rethrowing it. A failure of another type
// gives none and is then treated as an ordinary error.
std::optional<RpHata> rpHatasi(const std::exception_ptr &hata) {
    if (!hata)
        return std::nullopt;
    try {
        std::rethrow_exception(hata);
    } catch (const RpHata &h) {
        return h;
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace

// A missing route or a refused right wins over a held value; other failures keep it. With a value
// present, a refused right gives yetki, while a dropped connection gives degerVeHata.
RpVeriHali rpVeriHali(bool degerVar, const std::exception_ptr &hata) {
    if (hata) {
        if (const std::optional<RpHata> h = rpHatasi(hata)) {
            if (h->ucYok())
                return RpVeriHali::ucYok;
            if (h->yetkiReddi())
                return RpVeriHali::yetki;
        }
        return degerVar ? RpVeriHali::degerVeHata : RpVeriHali::hata;
    }
    return degerVar ? RpVeriHali::deger : RpVeriHali::yukleniyor;
}

RpVeriCercevesi::RpVeriCercevesi(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    dizi_ = dpxDikeyDuzen(this, 10);
    // The progress line keeps its room, so nothing moves when a reload starts or ends.
    ilerleme_ = new QWidget;
    ilerleme_->setObjectName(QStringLiteral("rpIlerleme"));
    ilerleme_->setFixedHeight(2);
    dizi_->addWidget(ilerleme_);
}

void RpVeriCercevesi::goster(bool yukleniyor, bool degerVar, const std::exception_ptr &hata,
                             const std::function<QWidget *()> &govde) {
    hal_ = rpVeriHali(degerVar, hata);
    // The line is coloured only for a reload over a value, since the first load has the busy card.
    // An empty style makes it transparent again.
    ilerleme_->setStyleSheet(yukleniyor && degerVar
                                 ? QStringLiteral("background:%1;").arg(Tema::stilRengi(Tema::Palet::mavi500))
                                 : QString());
    // Deletion is deferred because the retry link that started this change may sit inside the old
    // content.
    if (icerik_) {
        icerik_->hide();
        icerik_->deleteLater();
    }
    // The old body goes with its container, so the pointer is cleared first and stays null in
    // states that show no body.
    govde_ = nullptr;
    icerik_ = new QWidget;
    auto *d = dpxDikeyDuzen(icerik_, 12);
    switch (hal_) {
    case RpVeriHali::yukleniyor:
        d->addWidget(DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::kart));
        break;
    case RpVeriHali::yetki:
        d->addWidget(rpYetkiKarti(ayar_.yetkisizMetni));
        break;
    case RpVeriHali::ucYok:
        d->addWidget(rpUcYokKarti(ayar_.webYolu));
        break;
    case RpVeriHali::hata:
        d->addWidget(DpxDurumKarti::hata(rpHataMetni(hata), ayar_.tekrarDene, DpxDurumKarti::Cerceve::kart));
        break;
    case RpVeriHali::degerVeHata:
        // Without a retry function the band gets no link text, so it offers nothing to click.
        d->addWidget(new RpBant({.ton = QStringLiteral("hata"),
                                 .metin = QStringLiteral("Güncel veri alınamadı: ") + rpHataMetni(hata),
                                 .baglanti = ayar_.tekrarDene ? QStringLiteral("Tekrar dene") : QString(),
                                 .baglantiAc = ayar_.tekrarDene}));
        // The last good body follows under the band.
        [[fallthrough]];
    case RpVeriHali::deger:
        // Both states reaching this point imply a value, which the builder from rpVeri relies on
        // when it dereferences it.
        govde_ = govde();
        d->addWidget(govde_);
        break;
    }
    dizi_->addWidget(icerik_);
}

RpVeriCercevesi *rpSayfaCercevesi(QWidget *sayfa, QVBoxLayout *dizi, Kapsayici &oturum, QString webYolu,
                                  QString yetkisizMetni, const QString &alanAdi, QWidget *ust) {
    auto *kaydirma = dpxKaydirmaAlani();
    if (!alanAdi.isEmpty())
        kaydirma->setObjectName(alanAdi);
    Kapsayici *k = &oturum;
    auto *cerceve = new RpVeriCercevesi(
        {.webYolu = std::move(webYolu), .yetkisizMetni = std::move(yetkisizMetni), .tekrarDene = [k] {
             rpTazele(*k);
         }});
    // With a header, both go into one column so they scroll together, and the frame takes the
    // remaining height.
    if (ust) {
        auto *sutun = new QWidget;
        auto *d = dpxDikeyDuzen(sutun, 12);
        d->addWidget(ust);
        d->addWidget(cerceve, 1);
        kaydirma->setWidget(sutun);
    } else {
        kaydirma->setWidget(cerceve);
    }
    dizi->addWidget(kaydirma, 1);
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), sayfa);
    // Limits F5 to focus within this page, so other pages with the same key do not reload or make
    // the shortcut ambiguous.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f5, &QShortcut::activated, sayfa, [k] { rpTazele(*k); });
    return cerceve;
}

} // namespace tarvix
