/*
 * Chooses which quick actions and shortcuts the home page offers by looking up their routes in a
 * menu tree. A route is tried against the user's menu first, then against the built-in one, and
 * only then by its parent page. The result holds positions rather than items, so the caller must
 * index the same action and shortcut lists, unchanged and in the same order. The overload that
 * takes the session only supplies the menu and the rights query to the other one.
 */
#include "app/ekranlar/ana_sayfa/ana_sayfa_erisim.h"

#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/core/utils/rota_parcalari.h"
#include "app/tarvix_shared/features/menu/rota_bul.h"
#include "app/tarvix_shared/features/menu/yerlesik_menu.h"

namespace tarvix {

namespace {

// Two tries, because an entry may carry the route in full or only its path.
bool girisiVar(const SunucuMenuAgaci &menu, const QString &rota, const QString &yol) {
    return rotaBul(menu, rota) || rotaBul(menu, yol);
}

// Whether the path lies below the page of an entry's route (never below the root).
bool altindaMi(const QString &yol, const QString &girisRotasi) {
    // With "/depo" as the entry, "/depo/urunler" lies below it, but "/depolar" does not, as the
    // character after the prefix must be a slash, and neither does "/depo" itself. The size test
    // comes before at(), which must not read past the end.
    const QString ust = rotaYolu(girisRotasi);
    return ust.size() > 1 && yol.startsWith(ust) && yol.size() > ust.size() && yol.at(ust.size()) == u'/';
}

bool ustSayfasiVar(const SunucuMenuAgaci &menu, const QString &yol) {
    if (altindaMi(yol, menu.destek.rota))
        return true;
    for (const SunucuMenuModul &m : menu.moduller) {
        if (altindaMi(yol, m.rota))
            return true;
        // Separators are skipped, so whatever route one carries opens nothing.
        for (const SunucuMenuAlt &a : m.altlar)
            if (!a.ayrac && altindaMi(yol, a.rota))
                return true;
    }
    return false;
}

} // namespace

const QList<AnaHizliEylem> &anaHizliEylemler() {
    static const QList<AnaHizliEylem> kEylemler{
        {QStringLiteral("Fatura Oluştur"), QStringLiteral("/faturalar/olustur"), 0xf570,
         QStringLiteral("/faturalar/olustur"), QStringLiteral("invoices.create")},
        {QStringLiteral("Cari Oluştur"), QStringLiteral("/musteriler/yeni"), 0xf234,
         QStringLiteral("/musteriler/yeni"), QStringLiteral("customers.create")},
        {QStringLiteral("Tahsilat & Ekstre"), QStringLiteral("/musteriler"), 0xf4c0,
         QStringLiteral("/musteriler"), QString()},
        {QStringLiteral("Teklif Hazırla"), QStringLiteral("/teklif/yeni"), 0xf573,
         QStringLiteral("/teklif/teklifler"), QStringLiteral("quotes.create")},
        {QStringLiteral("Stok Yönetimi"), QStringLiteral("/depo"), 0xf468, QStringLiteral("/depo"),
         QString()},
        {QStringLiteral("Takvim"), QStringLiteral("/takvim"), 0xf073, QStringLiteral("/takvim"), QString()},
        {QStringLiteral("Destek"), QStringLiteral("/destek"), 0xf590, QStringLiteral("/destek"), QString()},
    };
    return kEylemler;
}

bool anaMenudeAcik(const SunucuMenuAgaci &menu, const QString &rota) {
    const QString yol = rotaYolu(rota);
    if (girisiVar(menu, rota, yol))
        return true;
    // Built once, at the first route the user's menu lacks, and kept for the whole run. This test
    // must come before the parent test, or a page left out for the user would open again through
    // its parent's entry.
    static const SunucuMenuAgaci kProgramin = yerlesikMenuAgaci();
    if (girisiVar(kProgramin, rota, yol))
        return false;
    return ustSayfasiVar(menu, yol);
}

AnaSunulanlar anaSunulanlar(const SunucuMenuAgaci &menu, const AnaHakSorgusu &hak,
                            const QList<AnaKisayol> &kisayollar) {
    AnaSunulanlar s;
    const QList<AnaHizliEylem> &eylemler = anaHizliEylemler();
    for (int i = 0; i < eylemler.size(); ++i) {
        const AnaHizliEylem &e = eylemler[i];
        // The right is asked for only when the menu allows the action and the action names one, so
        // an empty right never reaches the query.
        if (anaMenudeAcik(menu, e.menuRotasi) && (e.yetki.isEmpty() || hak(e.yetki)))
            s.eylemler << i;
    }
    for (int i = 0; i < kisayollar.size(); ++i)
        if (!kisayollar[i].ic || anaMenudeAcik(menu, kisayollar[i].hedef))
            s.kisayollar << i;
    return s;
}

AnaSunulanlar anaSunulanlar(Kapsayici &oturum, const QList<AnaKisayol> &kisayollar) {
    // The lambda refers to the session but is used only during this call.
    return anaSunulanlar(
        oturum.al<MenuDurumu>().agac(),
        [&oturum](const QString &yetki) { return oturumHakki(oturum, yetki); }, kisayollar);
}

} // namespace tarvix
