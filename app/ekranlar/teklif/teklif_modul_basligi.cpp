#include "app/ekranlar/teklif/teklif_modul_basligi.h"

#include "app/ekranlar/ortak/modul_sekmesi.h"

namespace tarvix {

QList<DpxSekme> TeklifModulBasligi::sekmeler() {
    const auto sekme = [](const char *anahtar, const char *etiket, const char *hedef, char32_t simge) {
        DpxSekme s;
        s.anahtar = QString::fromLatin1(anahtar);
        s.etiket = QString::fromUtf8(etiket);
        s.hedef = QString::fromLatin1(hedef);
        s.simge = Ikon{simge};
        return s;
    };
    return {
        sekme("teklifler", "Teklifler", "/teklif/teklifler", 0xf573),
        sekme("sablonlar", "Belge Şablonları", "/teklif/sablonlar", 0xf5c3),
        sekme("sozlesmeler", "Sözleşmeler", "/teklif/sozlesmeler", 0xf56c),
        sekme("madde", "Madde Kütüphanesi", "/teklif/madde-kutuphanesi", 0xf518),
        sekme("gonderimler", "Gönderim Geçmişi", "/teklif/gonderimler", 0xf1d8),
        sekme("katalog", "Ürün Kataloğu", "/teklif/katalog", 0xf468),
        sekme("banka", "Banka Bilgileri", "/teklif/banka_bilgileri", 0xf19c),
        sekme("tanimlar", "Teklif Tanımları", "/teklif/odeme_plani", 0xf0ae),
        sekme("banner", "Firma Banner", "/teklif/firma_banner", 0xf03e),
        sekme("raporlar", "Raporlar", "/teklif/raporlar", 0xf080),
    };
}

TeklifModulBasligi::TeklifModulBasligi(Kapsayici &oturum, const QString &altBaslik, QList<QWidget *> eylemler,
                                       QWidget *ust)
    : DpxModulBaslik(
          [&] {
              Ayar ayar;
              ayar.simge = Ikon{0xf573};
              ayar.baslik = QStringLiteral("Zelpa Teklif");
              ayar.altBaslik = altBaslik;
              ayar.eylemler = std::move(eylemler);
              ayar.sekmeler = sekmeler();
              ayar.seciliAnahtar = QStringLiteral("teklifler");
              ayar.sekmeSecildi = [git = modulSekmesineGit(oturum)](const DpxSekme &s) {
                  git(s);
              };
              return ayar;
          }(),
          ust) {}

} // namespace tarvix
