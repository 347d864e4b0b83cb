#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/muhasebe/raporlar/raporlar_ekrani.h"

namespace tarvix {

namespace {

// The report routes: the whole route string, query included, goes to a new screen each time.
void rotalar(EkranTablosu &t) {
    t.yol({QStringLiteral("/raporlar"), QStringLiteral("/raporlar/finans"), QStringLiteral("/raporlar/kdv"),
           QStringLiteral("/raporlar/vergi"), QStringLiteral("/raporlar/nakit-akis"),
           QStringLiteral("/raporlar/vade-analizi")},
          [](const RotaParcalari &r) {
              const QString rota = r.metin;
              return EkranKurucu{[rota](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
                  return new RaporlarEkrani(kapsayici, rota, ust);
              }};
          });
}

} // namespace

// The reports answer their routes; "/muhasebe…" still opens the seam's placeholders until the
// accounting screens come.
ModulKaydi muhasebeKaydi() {
    return {.ad = QStringLiteral("muhasebe"), .rotalar = rotalar};
}

} // namespace tarvix
