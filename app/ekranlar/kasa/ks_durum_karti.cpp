/*
 * Turns an error or a missing right into a status card and swaps cards in a stacked layout.
 * ksHataKarti and ksYetkisizKarti only fill in an Ayar; both finish in ksDurumKarti, which sets
 * the frame, the palette colours and the object name. ksKartDegistir works on the caller's own
 * pointer, so that pointer and the stack change together.
 */
#include "app/ekranlar/kasa/ks_durum_karti.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QStackedLayout>

namespace tarvix {

namespace {

constexpr Ikon kBulutSimgesi{0xF0C2, IkonStili::Dolu};  // cloud: not served yet
constexpr Ikon kKilitSimgesi{0xF023, IkonStili::Dolu};  // lock: no right
constexpr Ikon kUyariSimgesi{0xF071, IkonStili::Dolu};  // triangle: failed
constexpr Ikon kDisariSimgesi{0xF35D, IkonStili::Dolu}; // up-right from square

} // namespace

DpxDurumKarti *ksDurumKarti(DpxDurumKarti::Ayar ayar, QWidget *ust) {
    ayar.cerceve = DpxDurumKarti::Cerceve::ortali;
    // A function rather than fixed colours, so each call looks the palette up anew from the
    // widget.
    ayar.renkler = [](const QWidget *w) {
        const KsPalet &p = KsPalet::of(w);
        return DpxDurumKarti::Renkler{p.yuzey, p.kenar, p.metin, p.ikincilMetin};
    };
    ayar.renkOlayi = ksPaletOlayi();
    auto *kart = new DpxDurumKarti(std::move(ayar), ust);
    kart->setObjectName(QStringLiteral("ks-durum-karti"));
    return kart;
}

DpxDurumKarti *ksHataKarti(const KsHata &hata, std::function<void()> onYenile, QString webYolu,
                           QWidget *ust) {
    DpxDurumKarti::Ayar a;
    // Asked before the status: such an error carries 404 and would otherwise end in the general
    // branch below.
    if (hata.ucYok()) {
        a.simge = kBulutSimgesi;
        a.baslik = QStringLiteral("Sunucuda henüz etkin değil");
        a.metin = QStringLiteral("Zelpa Market masaüstü uçları sunucuda henüz etkin değil.\n"
                                 "Yayın tamamlanınca bu ekran kendiliğinden çalışır.");
        a.ton = Tema::Palet::amber600;
        if (onYenile)
            a.eylemler << DpxDurumKarti::tekrarDeneDugmesi(onYenile, true);
        // Added even without onYenile, so this card has a button in any case. webYolu is copied
        // into the lambda, which outlives this call.
        a.eylemler << new DpxDugme(
            {.etiket = QStringLiteral("Web panelinde aç"), .simge = kDisariSimgesi, .eylem = [webYolu] {
                 siteyiAc(webYolu);
             }});
    } else if (hata.kod() == 403) {
        a.simge = kKilitSimgesi;
        a.baslik = QStringLiteral("Yetkiniz yok");
        a.metin = hata.mesaj();
        a.ton = Tema::hata;
    } else {
        a.simge = kUyariSimgesi;
        a.baslik = QStringLiteral("Yüklenemedi");
        a.metin = hata.mesaj();
        a.ton = Tema::hata;
        if (onYenile)
            a.eylemler << DpxDurumKarti::tekrarDeneDugmesi(onYenile, true);
    }
    return ksDurumKarti(std::move(a), ust);
}

DpxDurumKarti *ksYetkisizKarti(Ikon simge, const QString &metin, QWidget *ust) {
    return ksDurumKarti({.simge = simge,
                         .baslik = QStringLiteral("Yetkiniz yok"),
                         .metin = metin,
                         .ton = Tema::hata,
                         .eylemler = {}},
                        ust);
}

void ksKartDegistir(QStackedLayout *yigin, QWidget *&kart, QWidget *yeni) {
    if (kart) {
        // removeWidget only takes the card out of the layout; it keeps its parent, so deleteLater
        // is needed to get rid of it.
        yigin->removeWidget(kart);
        kart->deleteLater();
    }
    kart = yeni;
    if (kart) {
        yigin->addWidget(kart);
        // addWidget makes a page current only when the stack has none, so the new card must be
        // chosen here.
        yigin->setCurrentWidget(kart);
    }
}

} // namespace tarvix
