/*
 * Hooks the support centre into the shell through one record: a screen factory for its routes, a
 * service held by the shell, a palette source for tickets and a sidebar badge. The record keeps
 * nothing of a session; its callbacks are handed the container and look up what they need when
 * they are called. Palette hits lead back to the screen factory, since they open a ticket by its
 * route.
 */
#include "app/ekranlar/modul_kaydi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include "app/ekranlar/destek/bildirim/destek_bildirim_servisi.h"
#include "app/ekranlar/destek/destek_okunmamis_canli.h"
#include "app/ekranlar/destek/destek_rotasi.h"
#include "app/ekranlar/destek/ekran/destek_merkezi_ekrani.h"
#include "app/ekranlar/destek/veri/destek_kurallari.h"
#include "app/ekranlar/destek/veri/destek_repository.h"
#include "app/ekranlar/secili_rota.h"

namespace tarvix {

namespace {

// The sidebar's support card: the live count of unread replies, selected on support routes.
ModulRozeti destekKartiRozeti() {
    return {.yer = QStringLiteral("destekKarti"),
            .deger = [](Kapsayici &oturum) { return oturum.al<DestekOkunmamisCanli>().deger(); },
            .izle =
                [](Kapsayici &oturum, QObject *baglam, std::function<void()> degisti) {
                    // The connection ends with baglam. The signal's count is dropped, because the
                    // badge is told only that something changed and reads the number through
                    // deger.
                    QObject::connect(&oturum.al<DestekOkunmamisCanli>(), &DestekOkunmamisCanli::degisti,
                                     baglam, [degisti = std::move(degisti)] { degisti(); });
                },
            .rotaBizim = destekRotasi};
}

// The support centre on its routes: the filter and the selected ticket read from the route.
EkranKurucu destekEkraniUret(const RotaParcalari &rota) {
    // A route that yields no settings gets an empty creator instead of a screen.
    std::optional<DestekMerkeziEkrani::Ayar> ayar = destekRotaAyari(rota.metin);
    if (!ayar)
        return {};
    // The settings are copied into the creator, which runs after this function's local is gone.
    return {[ayar = *ayar](Kapsayici &oturum, QWidget *ust) -> QWidget * {
        return new DestekMerkeziEkrani(oturum, ayar, ust);
    }};
}

// The palette finds tickets by number or subject in the user's list and opens the ticket's route.
QCoro::Task<QList<PaletSatiri>> talepAra(Kapsayici &oturum, QString q) {
    DestekRepository &repo = destekRepositoryProvider(oturum);
    // Only the search text is set; the other filter fields keep their defaults.
    DestekRepository::ListeSuzgeci suzgec{.q = destekAramaKirp(q)};
    const DestekListe liste = co_await repo.fetchList(std::move(suzgec));
    QList<PaletSatiri> satirlar;
    // The second line falls back to the raw status when the server sent no label for it.
    for (const DestekTalep &t : liste.items)
        satirlar.append({.baslik = t.konu,
                         .altBaslik = t.talepNo + QStringLiteral(" · ") +
                                      (t.durumEtiket.isEmpty() ? t.durum : t.durumEtiket),
                         .id = t.id});
    co_return satirlar;
}

PaletKaynagi talepKaynagi() {
    return {.grup = QStringLiteral("DESTEK TALEPLERİ"),
            .enFazla = 6,
            .ara = talepAra,
            .ac = [](Kapsayici &oturum, QWidget *, qint64 id) {
                // Ticket 42 opens "/destek/42".
                ekranaGit(oturum, QStringLiteral("/destek/%1").arg(id));
            }};
}

} // namespace

ModulKaydi destekKaydi() {
    return {.ad = QStringLiteral("destek"),
            .rotaFabrikasi = destekEkraniUret,
            .kabukHizmetleri = [](Kapsayici &oturum,
                                  QObject *kabuk) { oturum.al<DestekBildirimKaynagi>().tut(kabuk); },
            .paletKaynaklari = {talepKaynagi()},
            .rozetler = {destekKartiRozeti()}};
}

} // namespace tarvix
