/*
 * Ties three finance paths to the functions that build their screens. When a path is resolved, its
 * handler turns the query part into that screen's own query object and returns a builder holding
 * the result by copy. The builder runs later, with a session and a parent widget, and needs
 * nothing more of the route. The module record carries the function that fills the table, so no
 * path exists until that function is called.
 */
#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/finans/cek_senet/cek_senet_ekrani.h"
#include "app/ekranlar/finans/cek_senet/cs_sorgusu.h"
#include "app/ekranlar/finans/kasa_banka/kasa_banka_ekrani.h"
#include "app/ekranlar/finans/kasa_banka/kb_hareket_sorgusu.h"
#include "app/ekranlar/finans/masraf/masraf_sorgusu.h"
#include "app/ekranlar/finans/masraf/masraflar_ekrani.h"
#include "app/ekranlar/rota_satirlari.h"

namespace tarvix {

namespace {

using namespace rota_satirlari;

void rotalar(EkranTablosu &t) {
    t.yol({QStringLiteral("/kasa-banka")}, [](const RotaParcalari &r) {
        const KbHareketSorgusu s = KbHareketSorgusu::rotadan(r.sorgu);
        return EkranKurucu{[s](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new KasaBankaEkrani(oturum, s, ust);
        }};
    });
    t.yol({QStringLiteral("/masraflar")}, [](const RotaParcalari &r) {
        const MasrafSorgusu s = MasrafSorgusu::rotadan(r.sorgu);
        // Read here together with the query, as the builder below is given no route parts.
        const qint64 id = sayi(r, "id");
        return EkranKurucu{[s, id](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new MasraflarEkrani(oturum, s, id, ust);
        }};
    });
    t.yol({QStringLiteral("/cek-senet")}, [](const RotaParcalari &r) {
        const CsSorgusu s = CsSorgusu::rotadan(r.sorgu);
        const qint64 id = sayi(r, "id");
        return EkranKurucu{[s, id](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new CekSenetEkrani(oturum, s, id, ust);
        }};
    });
}

} // namespace

ModulKaydi finansKaydi() {
    return {.ad = QStringLiteral("finans"), .rotalar = rotalar};
}

} // namespace tarvix
