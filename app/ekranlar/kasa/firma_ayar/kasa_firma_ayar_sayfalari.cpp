/*
 * Maps the two settings paths to functions that build their views. The path must match whole, and
 * no view exists until the caller runs the returned function with its container and parent.
 */
#include "app/ekranlar/kasa/firma_ayar/kasa_firma_ayar_sayfalari.h"

#include "app/ekranlar/kasa/firma_ayar/kasa_barkod_ayar_gorunumu.h"
#include "app/ekranlar/kasa/firma_ayar/kasa_fis_ayar_gorunumu.h"

namespace tarvix {

KasaModulSayfasi::GovdeKurucu kasaFirmaAyarGovdesi(const QString &yol) {
    if (yol == u"/kasa-satis/ayarlar/fis")
        return [](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new KasaFisAyarGorunumu(k, ust);
        };
    if (yol == u"/kasa-satis/ayarlar/barkod")
        return [](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new KasaBarkodAyarGorunumu(k, ust);
        };
    return {};
}

} // namespace tarvix
