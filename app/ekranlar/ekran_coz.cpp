#include "app/ekranlar/ekran_coz.h"

#include "app/ekranlar/ek_rotalar.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/rota_satirlari.h"
#include "app/ekranlar/tasinmadi_ekrani.h"
#include "app/ekranlar/yer_tutucu_fabrikalar.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

using namespace rota_satirlari;

// The owning modules, as the stand-in screens name them.
const QString kAnaSayfa = QStringLiteral("Ana Sayfa");
const QString kEticaret = QStringLiteral("E-Ticaret");
const QString kAyarlar = QStringLiteral("Ayarlar");

EkranTablosu tabloKur(const ModulListesi &liste) {
    EkranTablosu t;
    // The modules first: their exact paths, and their route factories in the order of the list.
    for (const ModulKaydi &modul : liste.moduller())
        if (modul.rotalar)
            modul.rotalar(t);
    for (const ModulKaydi &modul : liste.moduller())
        if (modul.rotaFabrikasi)
            t.fabrika(modul.rotaFabrikasi);

    // Then the stand-ins of the modules not written yet, each path held by one of them only. A
    // module that lands answers its paths above, so it takes them over with nothing changed here;
    // its stand-in still serves a container without it (another module's tests), where a link to
    // it stays in the program. The invoice module's stand-in is one such.
    t.yol({QStringLiteral("/dashboard")}, yalinSatir("AnaSayfaEkrani", kAnaSayfa));
    t.yol({QStringLiteral("/eticaret")}, yalinSatir("EticaretGenelBakisEkrani", kEticaret));
    t.yol({QStringLiteral("/eticaret/ssy")}, yalinSatir("SsyEkrani", kEticaret));
    t.yol(
        {QStringLiteral("/eticaret/kategori-marka"), QStringLiteral("/eticaret/kategori-marka/kategoriler")},
        [](const RotaParcalari &r) {
            return hazirlanan(r, QStringLiteral("KatalogEkrani"), kEticaret,
                              {a("bolum", QStringLiteral("kategoriler"))});
        });
    t.yol({QStringLiteral("/eticaret/kategori-marka/markalar")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("KatalogEkrani"), kEticaret,
                          {a("bolum", QStringLiteral("markalar"))});
    });
    t.yol({QStringLiteral("/eticaret/toplu-fiyat"), QStringLiteral("/eticaret/pazaryeri-fiyat")},
          yalinSatir("TopluFiyatEkrani", kEticaret));
    t.yol({QStringLiteral("/eticaret/site/kampanya/kampanyalar"),
           QStringLiteral("/eticaret/site/kampanya/indirimler"),
           QStringLiteral("/eticaret/site/kampanya/kuponlar")},
          [](const RotaParcalari &r) {
              return hazirlanan(r, QStringLiteral("KampanyaEkrani"), kEticaret,
                                {a("bolum", r.yol.section(QLatin1Char('/'), -1))});
          });
    t.yol({QStringLiteral("/siparis-kontrol")},
          yalinSatir("SiparisKontrolEkrani", QStringLiteral("Sipariş Kontrol")));
    t.yol({QStringLiteral("/ayarlar/kullanicilar")}, yalinSatir("KullanicilarEkrani", kAyarlar));
    t.yol({QStringLiteral("/ayarlar/roller")}, yalinSatir("KullaniciGruplariEkrani", kAyarlar));
    t.yol({QStringLiteral("/ayarlar/bagli-cihazlar")}, yalinSatir("BagliCihazlarEkrani", kAyarlar));
    t.yol({QStringLiteral("/ayarlar/tanimlar")}, yalinSatir("TanimlarEkrani", kAyarlar));
    t.yol({QStringLiteral("/ayarlar/firma-bilgileri")}, yalinSatir("FirmaBilgileriEkrani", kAyarlar));
    t.yol({QStringLiteral("/personel"), QStringLiteral("/personel/personeller"),
           QStringLiteral("/personel/departmanlar"), QStringLiteral("/personel/pozisyonlar"),
           QStringLiteral("/personel/izin"), QStringLiteral("/personel/mesai"),
           QStringLiteral("/personel/avans"), QStringLiteral("/personel/zimmet"),
           QStringLiteral("/personel/performans"), QStringLiteral("/personel/cihaz-ayarlar")},
          personelYerTutucusu);
    t.fabrika(faturaYerTutucusu);
    t.fabrika(pazaryeriYerTutucusu);
    t.fabrika(geriBildirimYerTutucusu);
    t.fabrika(teklifYerTutucusu);
    t.fabrika([](const RotaParcalari &r) { return ekEkranUret(r); });
    return t;
}

// The process's table, made from its list at the first question.
class RotaTablosu {
public:
    explicit RotaTablosu(Kapsayici &kapsayici) : tablo_(tabloKur(modulListesi(kapsayici))) {}
    const EkranTablosu &tablo() const { return tablo_; }

private:
    EkranTablosu tablo_;
};

const EkranTablosu &tablo(Kapsayici &kapsayici) {
    return kapsayici.al<RotaTablosu>().tablo();
}

} // namespace

EkranKurucu ekranCoz(Kapsayici &kapsayici, const QString &rota) {
    if (EkranKurucu kurucu = tablo(kapsayici).coz(RotaParcalari::ayristir(rota)))
        return kurucu;
    return {[rota](Kapsayici &k, QWidget *ust) -> QWidget * { return new TasinmadiEkrani(k, rota, ust); },
            true};
}

QWidget *ekranUret(Kapsayici &kapsayici, const QString &rota, QWidget *ust) {
    return ekranCoz(kapsayici, rota).kur(kapsayici, ust);
}

bool masaustuEkraniVar(Kapsayici &kapsayici, const QString &rota) {
    return !ekranCoz(kapsayici, rota).yerTutucu;
}

RotaTuru rotaTuru(Kapsayici &kapsayici, const QString &rota) {
    // Only the table's fall-through is the path the desktop never has; every row of the table,
    // the modules' stand-ins included, is a screen of the desktop to navigate to.
    const EkranKurucu kurucu = tablo(kapsayici).coz(RotaParcalari::ayristir(rota));
    if (!kurucu)
        return RotaTuru::tasinmadi;
    return kurucu.yerTutucu ? RotaTuru::hazirlanan : RotaTuru::ekran;
}

} // namespace tarvix
