/*
 * Builds the quote module's header by handing the shared DpxModulBaslik one settings value from
 * modulBaslikAyari. The static sekmeler() supplies the tabs, and the constructor adds the icon,
 * title, subtitle and the caller's action widgets.
 */
#include "app/ekranlar/teklif/teklif_modul_basligi.h"

#include "app/ekranlar/ortak/modul_basligi_ayari.h"

namespace tarvix {

// Routes are plain text that teklifEkraniUret compares exactly, so renaming one such as
// "/teklif/odeme_plani" here means renaming it there too.
QList<DpxSekme> TeklifModulBasligi::sekmeler() {
    return {
        modulSekmesi("teklifler", "Teklifler", "/teklif/teklifler", 0xf573),
        modulSekmesi("sablonlar", "Belge Şablonları", "/teklif/sablonlar", 0xf5c3),
        modulSekmesi("sozlesmeler", "Sözleşmeler", "/teklif/sozlesmeler", 0xf56c),
        modulSekmesi("madde", "Madde Kütüphanesi", "/teklif/madde-kutuphanesi", 0xf518),
        modulSekmesi("gonderimler", "Gönderim Geçmişi", "/teklif/gonderimler", 0xf1d8),
        modulSekmesi("katalog", "Ürün Kataloğu", "/teklif/katalog", 0xf468),
        modulSekmesi("banka", "Banka Bilgileri", "/teklif/banka_bilgileri", 0xf19c),
        modulSekmesi("tanimlar", "Teklif Tanımları", "/teklif/odeme_plani", 0xf0ae),
        modulSekmesi("banner", "Firma Banner", "/teklif/firma_banner", 0xf03e),
        modulSekmesi("raporlar", "Raporlar", "/teklif/raporlar", 0xf080),
    };
}

// sekmeler() is static, so it can run before the base exists. The selected key must equal one of
// its keys.
TeklifModulBasligi::TeklifModulBasligi(Kapsayici &oturum, const QString &altBaslik, QList<QWidget *> eylemler,
                                       QWidget *ust)
    : DpxModulBaslik(modulBaslikAyari(oturum, Ikon{0xf573}, QStringLiteral("Zelpa Teklif"), altBaslik,
                                      sekmeler(), QStringLiteral("teklifler"), std::move(eylemler)),
                     ust) {}

} // namespace tarvix
