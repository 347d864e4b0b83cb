#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/muhasebe/ana/muhasebe_ekrani.h"
#include "app/ekranlar/muhasebe/beyanname/beyannameler_ekrani.h"
#include "app/ekranlar/muhasebe/vergi/vergi_devir_ekrani.h"
#include "app/ekranlar/rota_satirlari.h"
#include "app/ekranlar/muhasebe/raporlar/pazar_gider_ekrani.h"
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
    // "baslangic" and "bitis": the period, "" when absent (the server then chooses it).
    t.yol({QStringLiteral("/raporlar/pazaryeri-giderleri")}, [](const RotaParcalari &r) {
        const QString bas = metin(r, "baslangic");
        const QString bit = metin(r, "bitis");
        return EkranKurucu{[bas, bit](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new PazarGiderEkrani(kapsayici, bas, bit, ust);
        }};
    });
    t.yol({QStringLiteral("/muhasebe")}, [](const RotaParcalari &) {
        return EkranKurucu{[](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new MuhasebeEkrani(kapsayici, ust);
        }};
    });
    t.yol({QStringLiteral("/muhasebe/vergiler/acilis-devir")}, [](const RotaParcalari &) {
        return EkranKurucu{[](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new VergiDevirEkrani(kapsayici, ust);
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

// The reports and the accounting screens (home, declarations, carry-overs) answer their routes.
ModulKaydi muhasebeKaydi() {
    return {.ad = QStringLiteral("muhasebe"), .rotalar = rotalar};
}

} // namespace tarvix
