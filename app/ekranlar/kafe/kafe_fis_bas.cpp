/*
 * Prints a receipt through the till's printer, waits for the result, then shows it as a toast and
 * returns it as a bool.
 */
#include "app/ekranlar/kafe/kafe_fis_bas.h"

#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis_yazdirici.h"
#include "app/kit/dpx_bildirim.h"

#include <QPointer>
#include <QWidget>

namespace tarvix {

QCoro::Task<bool> kafeFisBas(QWidget *baglam, Kapsayici &ref, KasaFis fis, std::optional<KasaAyar> ayar,
                             QString basari) {
    // The widget can be destroyed while the print is awaited; the guarded pointer then turns null
    // and the toast is skipped.
    QPointer<QWidget> ekran(baglam);
    const KasaAyar kullanilan = ayar ? *ayar : kafeYerelAyarProvider(ref).deger().fisBaskiAyari();
    const KsBaskiSonucu sonuc = co_await ksFisYazdir(ref, std::move(fis), kullanilan);
    // A screen closed meanwhile hears nothing; the receipt printed or not all the same.
    if (ekran) {
        DpxBildirimAyari bildirim;
        if (sonuc.hata) {
            bildirim.alt = *sonuc.hata;
            bildirim.hata = true;
            dpxBildirim(ekran, QStringLiteral("Fiş yazdırılamadı"), bildirim);
        } else {
            // A remark leaves the print a success: it goes under basari and the result stays true.
            bildirim.alt = sonuc.uyari.value_or(QString());
            dpxBildirim(ekran, basari, bildirim);
        }
    }
    co_return !sonuc.hata;
}

} // namespace tarvix
