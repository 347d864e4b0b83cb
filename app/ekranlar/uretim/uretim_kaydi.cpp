#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/hazirlanan_ekran.h"
#include "app/ekranlar/uretim/uretim_ekrani.h"

namespace tarvix {

namespace {

EkranKurucu sekme(const char *ad) {
    return EkranKurucu{[s = QString::fromLatin1(ad)](Kapsayici &oturum, QWidget *ust) -> QWidget * {
        return new UretimEkrani(oturum, s, ust);
    }};
}

// The material-needs tab gives the stand-in on its section until it is written.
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
    t.yol({QStringLiteral("/uretim/receteler")}, [](const RotaParcalari &) { return sekme("receteler"); });
    t.yol({QStringLiteral("/uretim/emirler")}, [](const RotaParcalari &) { return sekme("emirler"); });
    t.yol({QStringLiteral("/uretim/malzeme-ihtiyaci")},
          [](const RotaParcalari &r) { return uretim(r, "ihtiyac"); });
}

} // namespace

ModulKaydi uretimKaydi() {
    return {.ad = QStringLiteral("uretim"), .rotalar = rotalar};
}

} // namespace tarvix
