#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/cari/cari_sorgusu.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/rota_satirlari.h"

namespace tarvix {

namespace {

using namespace rota_satirlari;

const QString kCari = QStringLiteral("Müşteriler ve Tedarikçiler");

EkranArgumanlari cariArgumanlari(const CariSorgusu &s) {
    return {a("tip", s.tip),           a("durum", s.durum), a("q", s.q),
            a("siralama", s.siralama), a("limit", s.limit), a("sayfa", s.sayfa)};
}

void rotalar(EkranTablosu &t) {
    t.yol({QStringLiteral("/musteriler")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("CariListeEkrani"), kCari,
                          cariArgumanlari(CariSorgusu::rotadan(r.sorgu)));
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
        return hazirlanan(r, QStringLiteral("CariDetayEkrani"), kCari,
                          {a("id", sayi(r, "id")), a("sekme", metin(r, "sekme"))});
    });
}

} // namespace

ModulKaydi cariKaydi() {
    return {.ad = QStringLiteral("cari"), .rotalar = rotalar};
}

} // namespace tarvix
