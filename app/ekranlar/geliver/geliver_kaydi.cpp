/*
 * Registers the shipments and settings screens under their routes, each as a builder that creates
 * the widget later with the session and parent it is given.
 */
#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/geliver/geliver_ayarlar_ekrani.h"
#include "app/ekranlar/geliver/geliver_ekrani.h"
#include "app/ekranlar/geliver/gl_sorgu.h"

namespace tarvix {

namespace {

void rotalar(EkranTablosu &t) {
    t.yol({QStringLiteral("/geliver")}, [](const RotaParcalari &r) {
        // The query is parsed here and captured by value, because the builder may run after r is
        // gone.
        const GlSorgu s = GlSorgu::rotadan(r.sorgu);
        return EkranKurucu{[s](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new GeliverEkrani(oturum, s, ust);
        }};
    });
    t.yol({QStringLiteral("/geliver/ayarlar")}, [](const RotaParcalari &) {
        return EkranKurucu{[](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new GeliverAyarlarEkrani(oturum, ust);
        }};
    });
}

} // namespace

ModulKaydi geliverKaydi() {
    return {.ad = QStringLiteral("geliver"), .rotalar = rotalar};
}

} // namespace tarvix
