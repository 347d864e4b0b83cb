#include "app/ekranlar/dijital/dijital_baslik.h"

#include "app/ekranlar/ortak/modul_sekmesi.h"

namespace tarvix {

QList<DpxSekme> DijitalBaslik::sekmeler() {
    const auto sekme = [](const char *anahtar, const char *etiket, const char *hedef, char32_t simge) {
        DpxSekme s;
        s.anahtar = QString::fromLatin1(anahtar);
        s.etiket = QString::fromUtf8(etiket);
        s.hedef = QString::fromLatin1(hedef);
        s.simge = Ikon{simge};
        return s;
    };
    return {
        sekme("genel", "Genel Bakış", "/dijital-operasyonlar", 0xf3fd),
        sekme("musteriler", "Müşteri Operasyonları", "/dijital-operasyonlar/musteriler", 0xf0c0),
        sekme("planlayici", "Sosyal Medya Planlayıcı", "/dijital-operasyonlar/planlayici", 0xf073),
        sekme("takvim", "İçerik Takvimi", "/dijital-operasyonlar/takvim", 0xf133),
        sekme("gorevler", "Görevler", "/dijital-operasyonlar/gorevler", 0xf0ae),
        sekme("gonderi", "Gönderi Hazırla", "/dijital-operasyonlar/gonderi-hazirla", 0xf304),
        sekme("hesaplar", "Sosyal Hesaplar", "/dijital-operasyonlar/sosyal-hesaplar", 0xf1e0),
        sekme("odemeler", "Ödeme ve Tahsilat", "/dijital-operasyonlar/odemeler", 0xf53a),
        sekme("raporlar", "Raporlar", "/dijital-operasyonlar/raporlar", 0xf080),
        sekme("dosyalar", "Dosya Arşivi", "/dijital-operasyonlar/dosyalar", 0xf07b),
        sekme("paketler", "Anlaşmalar", "/dijital-operasyonlar/paketler", 0xf56c),
        sekme("reklamlar", "Reklam Yönetimi", "/dijital-operasyonlar/reklamlar", 0xf0a1),
    };
}

DijitalBaslik::DijitalBaslik(Kapsayici &oturum, const QString &seciliAnahtar, QList<QWidget *> eylemler,
                             QWidget *ust)
    : DpxModulBaslik(
          [&] {
              Ayar ayar;
              ayar.simge = Ikon{0xf0a1};
              ayar.baslik = QStringLiteral("Dijital Operasyonlar");
              ayar.altBaslik = QStringLiteral("Müşteri adına sosyal medya, içerik ve yayın operasyonu");
              ayar.eylemler = std::move(eylemler);
              ayar.sekmeler = sekmeler();
              ayar.seciliAnahtar = seciliAnahtar;
              ayar.sekmeSecildi = [git = modulSekmesineGit(oturum)](const DpxSekme &s) {
                  git(s);
              };
              return ayar;
          }(),
          ust) {}

} // namespace tarvix
