#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/muhasebe/beyanname/beyannameler_ekrani.h"
#include "app/ekranlar/rota_satirlari.h"
#include "app/ekranlar/muhasebe/raporlar/raporlar_ekrani.h"

namespace tarvix {

namespace {

// The report routes: the whole route string, query included, goes to a new screen each time.
void rotalar(EkranTablosu &t) {
    using rota_satirlari::metin;
    t.yol({QStringLiteral("/raporlar"), QStringLiteral("/raporlar/finans"), QStringLiteral("/raporlar/kdv"),
           QStringLiteral("/raporlar/vergi"), QStringLiteral("/raporlar/nakit-akis"),
           QStringLiteral("/raporlar/vade-analizi")},
          [](const RotaParcalari &r) {
              const QString rota = r.metin;
              return EkranKurucu{[rota](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
                  return new RaporlarEkrani(kapsayici, rota, ust);
              }};
          });
    // "cop" "1" is the trash; "durum" one of the four states, any other value all of them.
    t.yol({QStringLiteral("/muhasebe/beyannameler")}, [](const RotaParcalari &r) {
        const bool cop = metin(r, "cop") == u"1";
        const QString durum = metin(r, "durum");
        return EkranKurucu{[cop, durum](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new BeyannamelerEkrani(kapsayici, cop, durum, ust);
        }};
    });
}

} // namespace

// The reports and the declarations answer their routes; "/muhasebe" and the carry-overs still
// open the seam's placeholders.
ModulKaydi muhasebeKaydi() {
    return {.ad = QStringLiteral("muhasebe"), .rotalar = rotalar};
}

} // namespace tarvix
