/*
 * Answers the shell's questions by walking the module records in list order. Lookups stop at the
 * first match, so an earlier module wins when two claim the same name, while buttons and menu
 * entries are gathered from the records that supply them. modulListesiniKoy stores the list and
 * modulListesi reads it back.
 */
#include "app/ekranlar/modul_listesi.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/core/utils/rota_parcalari.h"
#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"

namespace tarvix {

// The pointer aims into moduller_, so it must not outlive this list.
const ModulRozeti *ModulListesi::rozet(const QString &yer) const {
    for (const ModulKaydi &modul : moduller_)
        for (const ModulRozeti &rozet : modul.rozetler)
            if (rozet.yer == yer)
                return &rozet;
    return nullptr;
}

std::optional<QString> ModulListesi::baslik(const QString &rota) const {
    // Titles are keyed by path alone: "/faturalar/detay?id=5" is looked up as "/faturalar/detay".
    const QString yol = rotaYolu(rota);
    for (const ModulKaydi &modul : moduller_)
        for (const auto &[ad, baslik] : modul.basliklar)
            if (ad == yol)
                return baslik;
    return std::nullopt;
}

QList<QWidget *> ModulListesi::ustCubukDugmeleri(Kapsayici &oturum, QWidget *ust) const {
    QList<QWidget *> dugmeler;
    for (const ModulKaydi &modul : moduller_)
        if (modul.ustCubukDugmeleri)
            dugmeler += modul.ustCubukDugmeleri(oturum, ust);
    return dugmeler;
}

QWidget *ModulListesi::kabuk(const QString &ad, Kapsayici &oturum, QWidget *ust) const {
    for (const ModulKaydi &modul : moduller_)
        if (modul.kabuk && modul.kabukAdi == ad)
            return modul.kabuk(oturum, ust);
    return nullptr;
}

SunucuMenuAgaci ModulListesi::menuyeEkle(const SunucuMenuAgaci &agac) const {
    SunucuMenuAgaci sonuc = agac;
    // Every module receives the tree the previous one returned, so later modules see earlier
    // entries.
    for (const ModulKaydi &modul : moduller_)
        if (modul.menuEklemesi)
            sonuc = modul.menuEklemesi(sonuc);
    return sonuc;
}

const ModulListesi &modulListesi(Kapsayici &kapsayici) {
    return kapsayici.al<ModulListesi>();
}

void modulListesiniKoy(Kapsayici &kapsayici, std::vector<ModulKaydi> moduller) {
    // A container without a surec() takes the list itself.
    Kapsayici &surec = kapsayici.surec() ? *kapsayici.surec() : kapsayici;
    surec.koy(std::make_unique<ModulListesi>(std::move(moduller)));
}

} // namespace tarvix
