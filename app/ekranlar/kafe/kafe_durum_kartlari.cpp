/*
 * Turns a failed load into a status card whose icon, text and buttons depend on the kind of error.
 * The checks run from the most specific to the general: a missing endpoint, a refused permission,
 * then everything else.
 */
#include "app/ekranlar/kafe/kafe_durum_kartlari.h"

#include "app/core/siteyi_ac.h"
#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"

namespace tarvix {

namespace {

// Font Awesome: plug, lock, triangle-exclamation, rotate, arrow-up-right-from-square.
constexpr Ikon kFis{0xF1E6};
constexpr Ikon kKilit{0xF023};
constexpr Ikon kUyari{0xF071};
constexpr Ikon kYenile{0xF2F1};
constexpr Ikon kDisBaglanti{0xF08E};

// Shared by the cards that offer a retry; the fixed object name lets the button be found on
// either.
KfDugme *tekrarDugmesi(std::function<void()> tekrar) {
    auto *d = new KfDugme({.etiket = QStringLiteral("Tekrar dene"),
                           .simge = kYenile,
                           .eylem = std::move(tekrar),
                           .tur = KfDugmeTuru::ikincil});
    d->setObjectName(QStringLiteral("kafe-durum-tekrar"));
    return d;
}

} // namespace

KfDurumKarti *kafeDurumKarti(const KafeHata &hata, std::function<void()> tekrar, QString webYolu,
                             QWidget *ust) {
    // Tested before the code, so such an error gets this card whatever its code is.
    if (hata.ucYok()) {
        // The lambda keeps its own copy of webYolu, since the click comes long after this function
        // has returned.
        auto *web = new KfDugme({.etiket = QStringLiteral("Web panelinde aç"),
                                 .simge = kDisBaglanti,
                                 .eylem = [webYolu] { siteyiAc(webYolu); },
                                 .tur = KfDugmeTuru::ikincil});
        web->setObjectName(QStringLiteral("kafe-durum-web"));
        return new KfDurumKarti(
            {.simge = kFis,
             .baslik = QStringLiteral("Sunucuda henüz etkin değil"),
             .metin =
                 KafeHata::kUcYok + QStringLiteral("\nYayın tamamlanınca bu ekran kendiliğinden çalışır."),
             .ton = kfTonUyari,
             .eylemler = {tekrarDugmesi(std::move(tekrar)), web}},
            ust);
    }
    // No retry button here, and tekrar is dropped unused: the card shows just the error's message.
    if (hata.kod() == 403)
        return new KfDurumKarti({.simge = kKilit,
                                 .baslik = QStringLiteral("Yetkiniz yok"),
                                 .metin = hata.mesaj(),
                                 .ton = kfTonTehlike},
                                ust);
    // tekrar is moved here as well as above, which is fine because each branch returns and a call
    // reaches one of them.
    return new KfDurumKarti({.simge = kUyari,
                             .baslik = QStringLiteral("Yüklenemedi"),
                             .metin = hata.mesaj(),
                             .ton = kfTonTehlike,
                             .eylemler = {tekrarDugmesi(std::move(tekrar))}},
                            ust);
}

// Same look as the 403 card, for a caller that has an explanation to show but no KafeHata.
KfDurumKarti *kafeYetkiYokKarti(const QString &aciklama, QWidget *ust) {
    return new KfDurumKarti(
        {.simge = kKilit, .baslik = QStringLiteral("Yetkiniz yok"), .metin = aciklama, .ton = kfTonTehlike},
        ust);
}

} // namespace tarvix
