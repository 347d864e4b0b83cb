/*
 * Finds the menu entry whose route equals a given text and makes a title of its caption.
 * rotaEtiketi asks rotaBul twice, first with the whole text and then with what rotaYolu makes of
 * it, and turns to a fixed table only when both find nothing. The tree is only read, and a result
 * holds its own copy of the module.
 */
#include "app/tarvix_shared/features/menu/rota_bul.h"

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHash>

namespace tarvix {

std::optional<RotaBilgisi> rotaBul(const SunucuMenuAgaci &agac, const QString &metin) {
    // Sub-entries go first because a module can share its route with one of them: in the built-in
    // menu "/depo" gives "Depo Paneli", not the module's "Stok & Depo Yönetimi".
    for (const SunucuMenuModul &modul : agac.moduller)
        for (const SunucuMenuAlt &alt : modul.altlar)
            if (!alt.ayrac && alt.rota == metin)
                return RotaBilgisi{alt.etiket, modul};
    for (const SunucuMenuModul &modul : agac.moduller)
        if (modul.rota == metin)
            return RotaBilgisi{modul.etiket, modul};
    if (agac.destek.rota == metin)
        return RotaBilgisi{agac.destek.etiket, std::nullopt};
    return std::nullopt;
}

namespace {

// A menu entry's "+ " says that it makes something new; as a title it is left off.
QString baslikMetni(const QString &etiket) {
    QString t = etiket.trimmed();
    if (t.startsWith(u'+'))
        t = t.mid(1).trimmed();
    // A caption of nothing but "+" would leave an empty title, so it is returned as it came.
    return t.isEmpty() ? etiket : t;
}

} // namespace

std::optional<QString> rotaEtiketi(const SunucuMenuAgaci &agac, const QString &rota) {
    if (const auto bilgi = rotaBul(agac, rota))
        return baslikMetni(bilgi->etiket);
    const QString yol = rotaYolu(rota);
    if (const auto bilgi = rotaBul(agac, yol))
        return baslikMetni(bilgi->etiket);
    // Built once, on the first call that gets this far. The menu wins over it: "/depo/doviz" reads
    // "Döviz" only when the tree has no entry for that path.
    static const QHash<QString, QString> sabitler = {
        {QStringLiteral("/destek/yeni"), QStringLiteral("Yeni Destek Talebi")},
        {QStringLiteral("/destek/detay"), QStringLiteral("Destek Talebi")},
        {QStringLiteral("/depo/detay"), QStringLiteral("Depo Detayı")},
        {QStringLiteral("/depo/urun/detay"), QStringLiteral("Ürün Detayı")},
        {QStringLiteral("/depo/urun/hareketler"), QStringLiteral("Ürün Hareketleri")},
        {QStringLiteral("/depo/transfer"), QStringLiteral("Transfer")},
        {QStringLiteral("/depo/zimmet"), QStringLiteral("Zimmet")},
        {QStringLiteral("/depo/sayim"), QStringLiteral("Sayım")},
        {QStringLiteral("/depo/doviz"), QStringLiteral("Döviz")},
        {QStringLiteral("/siparis"), QStringLiteral("Tüm Siparişler")},
        {QStringLiteral("/profil"), QStringLiteral("Profilim")},
    };
    if (const auto it = sabitler.constFind(yol); it != sabitler.cend())
        return *it;
    return std::nullopt;
}

} // namespace tarvix
