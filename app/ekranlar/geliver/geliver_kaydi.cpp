#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/geliver/gl_sorgu.h"
#include "app/ekranlar/rota_satirlari.h"

namespace tarvix {

namespace {

using namespace rota_satirlari;

void rotalar(EkranTablosu &t) {
    t.yol({QStringLiteral("/geliver")}, [](const RotaParcalari &r) {
        const GlSorgu s = GlSorgu::rotadan(r.sorgu);
        return hazirlanan(
            r, QStringLiteral("GeliverEkrani"), QStringLiteral("Geliver"),
            {a("q", s.q), a("grup", s.grup), a("durum", s.durum), a("sayfa", s.sayfa), a("adet", s.adet)});
    });
    t.yol({QStringLiteral("/geliver/ayarlar")},
          yalinSatir("GeliverAyarlarEkrani", QStringLiteral("Geliver")));
}

} // namespace

ModulKaydi geliverKaydi() {
    return {.ad = QStringLiteral("geliver"), .rotalar = rotalar};
}

} // namespace tarvix
