/*
 * Turns a cafe path into a factory for its screen. The lookup walks a table of path and screen
 * name pairs, and the name then picks the lambda to return; no widget exists until the caller runs
 * that lambda with the Kapsayici and a parent. Several paths may share one screen, and a path
 * outside the table gives a default-made EkranKurucu.
 */
#include "app/ekranlar/kafe/kafe_rotalari.h"

#include "app/ekranlar/kafe/kafe_kds_ekrani.h"
#include "app/ekranlar/kafe/kafe_menu_ekrani.h"
#include "app/ekranlar/kafe/kafe_qr_ayar_ekrani.h"
#include "app/ekranlar/kafe/kafe_pos_ekrani.h"
#include "app/ekranlar/kafe/kafe_rapor_ekrani.h"
#include "app/ekranlar/kafe/kafe_rezervasyon_ekrani.h"
#include "app/ekranlar/kafe/kafe_salon_ekrani.h"

#include <QWidget>

namespace tarvix {

namespace {

struct KafeRotasi {
    const char *yol;
    const char *ekran; // the screen the path shows
};

// A new screen name here needs its own branch in kafeEkraniUret: a name that no branch knows falls
// through the loop and ends in the empty result, as an unknown path does.
const KafeRotasi kRotalar[] = {
    {"/zelpa-kafem", "KafePosEkrani"},
    {"/zelpa-kafem/garson", "KafePosEkrani"},
    {"/zelpa-kafem/mutfak", "KafeKdsEkrani"},
    {"/zelpa-kafem/menu", "KafeMenuEkrani"},
    {"/zelpa-kafem/menu-yonetimi", "KafeMenuEkrani"},
    {"/zelpa-kafem/salonlar", "KafeSalonEkrani"},
    {"/zelpa-kafem/qr-ayarlar", "KafeQrAyarEkrani"},
    {"/zelpa-kafem/qr-yonetim", "KafeQrAyarEkrani"},
    {"/zelpa-kafem/raporlar", "KafeRaporEkrani"},
    {"/zelpa-kafem/rezervasyonlar", "KafeRezervasyonEkrani"},
};

} // namespace

EkranKurucu kafeEkraniUret(const RotaParcalari &rota) {
    for (const KafeRotasi &r : kRotalar) {
        // The whole path must be equal, so "/zelpa-kafem/menu" does not also catch
        // "/zelpa-kafem/menu-yonetimi" and the order of the table does not matter.
        if (rota.yol != QLatin1String(r.yol))
            continue;
        if (QLatin1String(r.ekran) == QLatin1String("KafeKdsEkrani"))
            return {[](Kapsayici &k, QWidget *ust) -> QWidget * {
                return new KafeKdsEkrani(k, ust);
            }};
        if (QLatin1String(r.ekran) == QLatin1String("KafeRaporEkrani"))
            return {[](Kapsayici &k, QWidget *ust) -> QWidget * {
                return new KafeRaporEkrani(k, ust);
            }};
        if (QLatin1String(r.ekran) == QLatin1String("KafeSalonEkrani"))
            return {[](Kapsayici &k, QWidget *ust) -> QWidget * {
                return new KafeSalonEkrani(k, ust);
            }};
        if (QLatin1String(r.ekran) == QLatin1String("KafeRezervasyonEkrani"))
            return {[](Kapsayici &k, QWidget *ust) -> QWidget * {
                return new KafeRezervasyonEkrani(k, ust);
            }};
        if (QLatin1String(r.ekran) == QLatin1String("KafeMenuEkrani"))
            return {[](Kapsayici &k, QWidget *ust) -> QWidget * {
                return new KafeMenuEkrani(k, ust);
            }};
        if (QLatin1String(r.ekran) == QLatin1String("KafeQrAyarEkrani"))
            return {[](Kapsayici &k, QWidget *ust) -> QWidget * {
                return new KafeQrAyarEkrani(k, ust);
            }};
        // The two keys differ, so switching between cashier and waiter builds the screen afresh.
        if (QLatin1String(r.ekran) == QLatin1String("KafePosEkrani")) {
            // Worked out now and copied into the lambda, since rota is a reference that may be
            // gone when the factory runs. "/zelpa-kafem/garson" gives true, "/zelpa-kafem" false.
            const bool garson = rota.yol.endsWith(QLatin1String("/garson"));
            return {[garson](Kapsayici &k, QWidget *ust) -> QWidget * {
                return new KafePosEkrani(k, garson, ust);
            }};
        }
    }
    return {};
}

} // namespace tarvix
