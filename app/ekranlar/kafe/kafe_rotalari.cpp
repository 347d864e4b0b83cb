#include "app/ekranlar/kafe/kafe_rotalari.h"

#include "app/ekranlar/hazirlanan_ekran.h"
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
    const char *ekran;   // the screen the path shows
    const char *anahtar; // the screen's element key; null: none of its own
};

// The two point-of-sale paths are one screen with two keys, so switching builds it afresh.
const KafeRotasi kRotalar[] = {
    {"/zelpa-kafem", "KafePosEkrani", "kafe-pos-kasa"},
    {"/zelpa-kafem/garson", "KafePosEkrani", "kafe-pos-garson"},
    {"/zelpa-kafem/mutfak", "KafeKdsEkrani", nullptr},
    {"/zelpa-kafem/menu", "KafeMenuEkrani", nullptr},
    {"/zelpa-kafem/menu-yonetimi", "KafeMenuEkrani", nullptr},
    {"/zelpa-kafem/salonlar", "KafeSalonEkrani", nullptr},
    {"/zelpa-kafem/qr-ayarlar", "KafeQrAyarEkrani", nullptr},
    {"/zelpa-kafem/qr-yonetim", "KafeQrAyarEkrani", nullptr},
    {"/zelpa-kafem/raporlar", "KafeRaporEkrani", nullptr},
    {"/zelpa-kafem/rezervasyonlar", "KafeRezervasyonEkrani", nullptr},
};

} // namespace

EkranKurucu kafeEkraniUret(const RotaParcalari &rota) {
    for (const KafeRotasi &r : kRotalar) {
        if (rota.yol != QLatin1String(r.yol))
            continue;
        if (QLatin1String(r.ekran) == QLatin1String("KafeKdsEkrani"))
            return {[](Kapsayici &k, QWidget *ust) -> QWidget * { return new KafeKdsEkrani(k, ust); }};
        if (QLatin1String(r.ekran) == QLatin1String("KafeRaporEkrani"))
            return {[](Kapsayici &k, QWidget *ust) -> QWidget * { return new KafeRaporEkrani(k, ust); }};
        if (QLatin1String(r.ekran) == QLatin1String("KafeSalonEkrani"))
            return {[](Kapsayici &k, QWidget *ust) -> QWidget * { return new KafeSalonEkrani(k, ust); }};
        if (QLatin1String(r.ekran) == QLatin1String("KafeRezervasyonEkrani"))
            return {[](Kapsayici &k, QWidget *ust) -> QWidget * { return new KafeRezervasyonEkrani(k, ust); }};
        if (QLatin1String(r.ekran) == QLatin1String("KafeMenuEkrani"))
            return {[](Kapsayici &k, QWidget *ust) -> QWidget * { return new KafeMenuEkrani(k, ust); }};
        if (QLatin1String(r.ekran) == QLatin1String("KafeQrAyarEkrani"))
            return {[](Kapsayici &k, QWidget *ust) -> QWidget * { return new KafeQrAyarEkrani(k, ust); }};
        // The two keys differ, so switching between cashier and waiter builds the screen afresh.
        if (QLatin1String(r.ekran) == QLatin1String("KafePosEkrani")) {
            const bool garson = rota.yol.endsWith(QLatin1String("/garson"));
            return {[garson](Kapsayici &k, QWidget *ust) -> QWidget * { return new KafePosEkrani(k, garson, ust); }};
        }
        EkranArgumanlari argumanlar;
        // The other screens still wait for their issues: the placeholder of the screen that will be
        // here.
        EkranKurucu yerTutucu = hazirlanan(rota, QString::fromLatin1(r.ekran), QStringLiteral("Zelpa Kafe"),
                                           std::move(argumanlar));
        if (!r.anahtar)
            return yerTutucu;
        const QString anahtar = QString::fromLatin1(r.anahtar);
        auto kur = std::move(yerTutucu.kur);
        yerTutucu.kur = [kur, anahtar](Kapsayici &k, QWidget *ust) -> QWidget * {
            QWidget *ekran = kur(k, ust);
            ekran->setObjectName(anahtar);
            return ekran;
        };
        return yerTutucu;
    }
    return {};
}

} // namespace tarvix
