/*
 * Builds the module header by handing DpxModulBaslik a finished settings object, so the
 * constructor body stays empty. The tab list comes from one static function and the caller
 * supplies the key of its own tab, which is passed on with that list.
 */
#include "app/ekranlar/dijital/dijital_baslik.h"

#include "app/ekranlar/ortak/modul_basligi_ayari.h"

namespace tarvix {

// A tab's key, label and route may differ, as with "paketler", shown as "Anlaşmalar". The first
// route is a prefix of the other eleven, so matching a route by prefix alone would also hit
// "genel".
QList<DpxSekme> DijitalBaslik::sekmeler() {
    return {
        modulSekmesi("genel", "Genel Bakış", "/dijital-operasyonlar", 0xf3fd),
        modulSekmesi("musteriler", "Müşteri Operasyonları", "/dijital-operasyonlar/musteriler", 0xf0c0),
        modulSekmesi("planlayici", "Sosyal Medya Planlayıcı", "/dijital-operasyonlar/planlayici", 0xf073),
        modulSekmesi("takvim", "İçerik Takvimi", "/dijital-operasyonlar/takvim", 0xf133),
        modulSekmesi("gorevler", "Görevler", "/dijital-operasyonlar/gorevler", 0xf0ae),
        modulSekmesi("gonderi", "Gönderi Hazırla", "/dijital-operasyonlar/gonderi-hazirla", 0xf304),
        modulSekmesi("hesaplar", "Sosyal Hesaplar", "/dijital-operasyonlar/sosyal-hesaplar", 0xf1e0),
        modulSekmesi("odemeler", "Ödeme ve Tahsilat", "/dijital-operasyonlar/odemeler", 0xf53a),
        modulSekmesi("raporlar", "Raporlar", "/dijital-operasyonlar/raporlar", 0xf080),
        modulSekmesi("dosyalar", "Dosya Arşivi", "/dijital-operasyonlar/dosyalar", 0xf07b),
        modulSekmesi("paketler", "Anlaşmalar", "/dijital-operasyonlar/paketler", 0xf56c),
        modulSekmesi("reklamlar", "Reklam Yönetimi", "/dijital-operasyonlar/reklamlar", 0xf0a1),
    };
}

// sekmeler() runs while the base is being initialised, so it has to stay static.
DijitalBaslik::DijitalBaslik(Kapsayici &oturum, const QString &seciliAnahtar, QList<QWidget *> eylemler,
                             QWidget *ust)
    : DpxModulBaslik(
          modulBaslikAyari(oturum, Ikon{0xf0a1}, QStringLiteral("Dijital Operasyonlar"),
                           QStringLiteral("Müşteri adına sosyal medya, içerik ve yayın operasyonu"),
                           sekmeler(), seciliAnahtar, std::move(eylemler)),
          ust) {}

} // namespace tarvix
