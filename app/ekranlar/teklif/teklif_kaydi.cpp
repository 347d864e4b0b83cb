#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/teklif/teklif_rotalari.h"

namespace tarvix {

// Quotes: the list and its small screens answer their routes; the paths whose screens are not
// written yet still go to the resolver's quote placeholder. The client, the records and the
// cached reads are per-session services made on first use. The top bar names the screens no menu
// entry names.
ModulKaydi teklifKaydi() {
    return {
        .ad = QStringLiteral("teklif"),
        .rotaFabrikasi = teklifEkraniUret,
        .basliklar = {{QStringLiteral("/teklif/duzenle"), QStringLiteral("Teklif Düzenle")},
                      {QStringLiteral("/teklif/goster"), QStringLiteral("Teklif")},
                      {QStringLiteral("/teklif/gonder"), QStringLiteral("Teklif Gönderimi")},
                      {QStringLiteral("/teklif/yeni"), QStringLiteral("Yeni Teklif")},
                      {QStringLiteral("/teklif/tasarim"), QStringLiteral("Teklif Stüdyosu")},
                      {QStringLiteral("/teklif/sozlesme"), QStringLiteral("Sözleşme")},
                      {QStringLiteral("/teklif/madde-kutuphanesi"), QStringLiteral("Madde Kütüphanesi")}}};
}

} // namespace tarvix
