#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/hazirlanan_ekran.h"
#include "app/ekranlar/uretim/uretim_ekrani.h"

namespace tarvix {

namespace {

// The overview is the desktop's; the recipe, order and material-needs tabs give the stand-in on
// their section until they are written.
EkranKurucu uretim(const RotaParcalari &r, const char *bolum) {
    return hazirlanan(r, QStringLiteral("UretimEkrani"), QStringLiteral("Üretim"),
                      {arguman(QStringLiteral("bolum"), QString::fromLatin1(bolum))});
}

void rotalar(EkranTablosu &t) {
    t.yol({QStringLiteral("/uretim")}, [](const RotaParcalari &) {
        return EkranKurucu{[](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new UretimEkrani(oturum, QStringLiteral("genel"), ust);
        }};
    });
    t.yol({QStringLiteral("/uretim/receteler")},
          [](const RotaParcalari &r) { return uretim(r, "receteler"); });
    t.yol({QStringLiteral("/uretim/emirler")}, [](const RotaParcalari &r) { return uretim(r, "emirler"); });
    t.yol({QStringLiteral("/uretim/malzeme-ihtiyaci")},
          [](const RotaParcalari &r) { return uretim(r, "ihtiyac"); });
}

} // namespace

ModulKaydi uretimKaydi() {
    return {.ad = QStringLiteral("uretim"), .rotalar = rotalar};
}

} // namespace tarvix
