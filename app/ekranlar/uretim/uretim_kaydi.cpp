#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/hazirlanan_ekran.h"

namespace tarvix {

namespace {

// The production screens are not written yet: each of its paths gives the stand-in on its section.
EkranKurucu uretim(const RotaParcalari &r, const char *bolum) {
    return hazirlanan(r, QStringLiteral("UretimEkrani"), QStringLiteral("Üretim"),
                      {arguman(QStringLiteral("bolum"), QString::fromLatin1(bolum))});
}

void rotalar(EkranTablosu &t) {
    t.yol({QStringLiteral("/uretim")}, [](const RotaParcalari &r) { return uretim(r, "genel"); });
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
