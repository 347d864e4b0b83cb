/*
 * Assembles the parts the calendar's report tabs have in common. A derived screen calls
 * basligiKur, creates its own baslik_, cubuk_ and date pickers, and then calls kartKur, which lays
 * the first two out; tarihleriCiz serves each later redraw.
 */
#include "app/ekranlar/takvim/rapor/tk_rapor_ekrani.h"

#include "app/ekranlar/takvim/takvim_baslik.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"

#include <QVBoxLayout>

#include <utility>

namespace tarvix {

TkRaporEkrani::TkRaporEkrani(Kapsayici &oturum, const QString &ad, QWidget *ust)
    : DpxListeEkrani(ust), oturum_(oturum) {
    setObjectName(ad);
}

void TkRaporEkrani::basligiKur(const QString &sekme, const QString &tur, const QString &dosyaAdi,
                               std::function<TakvimIstemci::Suzgec()> harita, std::function<void()> tazele) {
    csv_ = new TkCsvDugmesi(oturum_, tur, dosyaAdi, std::move(harita));
    // The button gets a copy of tazele, because the original is moved into tazelemeAyarla at the
    // end; moving it here would leave the other refresh path empty.
    auto *yenile =
        new DpxDugme({.simge = Ikon{0xf2f1}, .eylem = tazele, .ipucu = QStringLiteral("Yenile (F5)")});
    yenile->setObjectName(QStringLiteral("tk-yenile"));
    baslikKoy(new TakvimBaslik(oturum_, sekme, {csv_, yenile}));
    tazelemeAyarla(std::move(tazele));
}

// baslik_ and cubuk_ are null until the derived constructor sets them, so it must do that first.
DpxListeKarti *TkRaporEkrani::kartKur(QList<DpxSutun> sutunlar, int enAz, const QString &ad) {
    auto *kart = new DpxListeKarti(std::move(sutunlar), enAz);
    kart->setObjectName(ad);
    auto *ustu = new QWidget;
    auto *ud = dpxDikeyDuzen(ustu, 0);
    ud->addWidget(baslik_);
    ud->addWidget(cubuk_);
    kart->ustKoy(ustu);
    kartKoy(kart);
    return kart;
}

// Each picker receives its own date and the other one as its limit; an unset date leaves the other
// side open.
void TkRaporEkrani::tarihleriCiz(std::optional<QDate> bas, std::optional<QDate> bit) {
    bas_->ayarla(bas, std::nullopt, bit);
    bit_->ayarla(bit, bas, std::nullopt);
}

} // namespace tarvix
