/*
 * Supplies the calendar screens with their tabs and header, a button bound to a permission, and
 * the card shown instead of content. The button follows the session's permissions for as long as
 * it lives. The card is chosen from the error alone: none, a refusal or another failure.
 */
#include "app/ekranlar/takvim/takvim_baslik.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/modul_basligi_ayari.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "app/ekranlar/takvim/tk_hata_metni.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>

namespace tarvix {

QList<DpxSekme> tkSekmeleri() {
    return {
        modulSekmesi("takvim", "Tam Sayfa Takvim", "/takvim", 0xf073),
        modulSekmesi("hatirlaticilar", "Hatırlatıcılar", "/takvim/hatirlaticilar", 0xf0f3),
        modulSekmesi("ozel", "Özel Günler", "/takvim/ozel-gunler", 0xf005),
        modulSekmesi("bildirim", "Bildirim Geçmişi", "/takvim/bildirim-gecmisi", 0xf1da),
        modulSekmesi("ayarlar", "Ayarlar", "/takvim/ayarlar", 0xf1de),
    };
}

TakvimBaslik::TakvimBaslik(Kapsayici &oturum, const QString &aktif, QList<QWidget *> eylemler, QWidget *ust)
    : DpxModulBaslik(modulBaslikAyari(oturum, Ikon{0xf073}, QStringLiteral("Takvim & Hatırlatma"),
                                      QStringLiteral("Etkinlikler, hatırlatmalar ve özel günler"),
                                      tkSekmeleri(), aktif, std::move(eylemler)),
                     ust) {}

TkYetkiliDugme::TkYetkiliDugme(Kapsayici &oturum, QString yetenek, DpxDugme::Ayar ayar, QWidget *ust)
    : QWidget(ust) {
    // Replaces any padding the caller has set.
    ayar.ic = QMargins(14, 7, 14, 7);
    // Read before ayar is moved into the button, after which its eylem can no longer be relied on.
    const bool eylemli = static_cast<bool>(ayar.eylem);
    dugme_ = new DpxDugme(std::move(ayar), this);
    // Without an action the button is shown but disabled; the permission decides only whether it
    // is visible.
    dugme_->setEnabled(eylemli);
    auto *d = dpxYatayDuzen(this);
    d->addWidget(dugme_);
    TkYetkiNotifier &yetki = takvimYetkiProvider(oturum);
    // Sets the first state by hand, as the signal below tells only of later changes.
    guncelle(yetki.deger().izin(yetenek));
    connect(&yetki, &TkYetkiNotifier::degisti, this,
            [this, yetenek](const TkYetki &y) { guncelle(y.izin(yetenek)); });
}

void TkYetkiliDugme::guncelle(bool var) {
    // Hidden, a widget takes no room in its layout.
    setVisible(var);
}

// A null error means the data is still loading.
DpxDurumKarti *tkDurumKarti(std::exception_ptr hata, std::function<void()> yenile, QWidget *ust) {
    if (!hata)
        return DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::kart, ust);
    // A refused right is the refused card: its lock and title, no retry.
    if (TkHata::den(hata).kod() == 403)
        return DpxDurumKarti::yetkisiz(tkHataMetni(hata), DpxDurumKarti::Cerceve::kart, ust);
    DpxDurumKarti::Ayar a;
    a.metin = tkHataMetni(hata);
    a.ton = Tema::Palet::kirmizi600;
    // Without yenile the card shows the error text and no button.
    if (yenile)
        a.eylemler = {DpxDurumKarti::tekrarDeneDugmesi(std::move(yenile))};
    return new DpxDurumKarti(std::move(a), ust);
}

QWidget *tkDetayIsareti(const QString &ipucu, QWidget *ust) {
    auto *isaret = new IkonEtiketi(Ikon{0xf054}, 10, QColor::fromRgba(Tema::Palet::gri400), ust);
    isaret->setToolTip(ipucu);
    return isaret;
}

} // namespace tarvix
