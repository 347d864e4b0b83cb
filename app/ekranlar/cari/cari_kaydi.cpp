#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/cari/cari_detay_ekrani.h"
#include "app/ekranlar/cari/cari_liste_ekrani.h"
#include "app/ekranlar/cari/cari_sorgusu.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/rota_satirlari.h"

namespace tarvix {

namespace {

using namespace rota_satirlari;

const QString kCari = QStringLiteral("Müşteriler ve Tedarikçiler");

void rotalar(EkranTablosu &t) {
    t.yol({QStringLiteral("/musteriler")}, [](const RotaParcalari &r) {
        const CariSorgusu sorgu = CariSorgusu::rotadan(r.sorgu);
        return EkranKurucu{[sorgu](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new CariListeEkrani(kapsayici, sorgu, ust);
        }};
    });
    t.yol({QStringLiteral("/musteriler/yeni")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("CariFormEkrani"), kCari,
                          {a("id", qint64(0)), a("tip", metin(r, "tip"))});
    });
    t.yol({QStringLiteral("/musteriler/duzenle")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("CariFormEkrani"), kCari,
                          {a("id", sayi(r, "id")), a("tip", QString())});
    });
    t.yol({QStringLiteral("/musteriler/detay")}, [](const RotaParcalari &r) {
        const qint64 id = sayi(r, "id");
        const QString sekme = metin(r, "sekme");
        return EkranKurucu{[id, sekme](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new CariDetayEkrani(kapsayici, id, sekme, ust);
        }};
    });
}

} // namespace

ModulKaydi cariKaydi() {
    return {.ad = QStringLiteral("cari"), .rotalar = rotalar};
}

} // namespace tarvix
