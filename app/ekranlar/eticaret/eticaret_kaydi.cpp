/*
 * Ties the web store's paths to the screens that show them. For a matching path the route function
 * reads what it needs from the route's pieces and returns an EkranKurucu; the screen itself is
 * made only when that builder is run with a session and a parent widget. The builders therefore
 * hold their values as copies. eticaretKaydi hands the whole table on as a function and registers
 * nothing itself.
 */
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/rota_satirlari.h"
#include "app/ekranlar/eticaret/genel_bakis_ekrani.h"
#include "app/ekranlar/eticaret/kampanya_ekrani.h"
#include "app/ekranlar/eticaret/katalog_ekrani.h"
#include "app/ekranlar/eticaret/site_siparis_ekrani.h"
#include "app/ekranlar/eticaret/ssy_ekrani.h"
#include "app/ekranlar/eticaret/toplu_fiyat_ekrani.h"

namespace tarvix {

namespace {

using namespace rota_satirlari;

const QString kEticaret = QStringLiteral("E-Ticaret");

// Shared by the list path and the order link. q is the search text and no the order whose detail
// opens; both are copied, as the builder runs after this call has returned.
EkranKurucu siparisler(const QString &q, const std::optional<QString> &no) {
    return EkranKurucu{[q, no](Kapsayici &oturum, QWidget *ust) -> QWidget * {
        return new SiteSiparisEkrani(oturum, q, no, ust);
    }};
}

// The module's paths: the screens written so far, and the stand-ins of those still to come, as
// the resolver's own rows gave them.
void rotalar(EkranTablosu &t) {
    t.yol({QStringLiteral("/eticaret")}, [](const RotaParcalari &) {
        return EkranKurucu{[](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new EticaretGenelBakisEkrani(oturum, ust);
        }};
    });
    t.yol({QStringLiteral("/eticaret/ssy")}, [](const RotaParcalari &) {
        return EkranKurucu{[](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new SsyEkrani(oturum, ust);
        }};
    });
    t.yol({QStringLiteral("/eticaret/kategori-marka"), QStringLiteral("/eticaret/kategori-marka/kategoriler"),
           QStringLiteral("/eticaret/kategori-marka/markalar")},
          [](const RotaParcalari &r) {
              // The last piece of the path names the section: "/eticaret/kategori-marka/markalar"
              // gives "markalar".
              return EkranKurucu{[bolum = r.yol.section(QLatin1Char('/'), -1)](Kapsayici &oturum,
                                                                               QWidget *ust) -> QWidget * {
                  // The bare path ends in "kategori-marka", which is no section, so whatever is
                  // not "markalar" opens on the categories.
                  return new KatalogEkrani(oturum,
                                           bolum == u"markalar" ? bolum : QStringLiteral("kategoriler"), ust);
              }};
          });
    t.yol({QStringLiteral("/eticaret/toplu-fiyat"), QStringLiteral("/eticaret/pazaryeri-fiyat")},
          [](const RotaParcalari &) {
              return EkranKurucu{[](Kapsayici &oturum, QWidget *ust) -> QWidget * {
                  return new TopluFiyatEkrani(oturum, ust);
              }};
          });
    t.yol({QStringLiteral("/eticaret/site/kampanya/kampanyalar"),
           QStringLiteral("/eticaret/site/kampanya/indirimler"),
           QStringLiteral("/eticaret/site/kampanya/kuponlar")},
          [](const RotaParcalari &r) {
              // No default is needed here, since the three paths above end in "kampanyalar",
              // "indirimler" or "kuponlar" and there is no bare path among them.
              return EkranKurucu{[sekme = r.yol.section(QLatin1Char('/'), -1)](Kapsayici &oturum,
                                                                               QWidget *ust) -> QWidget * {
                  return new KampanyaEkrani(oturum, sekme, ust);
              }};
          });
    t.yol({QStringLiteral("/eticaret/site/siparisler")},
          [](const RotaParcalari &r) { return siparisler(metin(r, "q"), std::nullopt); });
    // Other modules link an order here: the same screen searching its number, its detail open.
    t.yol({QStringLiteral("/eticaret/site/siparisler/goruntule")}, [](const RotaParcalari &r) {
        // A number such as " 1234 " becomes both the search text and the open detail, "1234". A
        // missing or blank one must become none, so that the plain list opens instead of a detail
        // with an empty number.
        const QString no = metin(r, "no").trimmed();
        return siparisler(no, no.isEmpty() ? std::nullopt : std::optional<QString>(no));
    });
}

} // namespace

// The web store: the orders screen, its clients, records and cached reads (per-session services
// made on first use), and the module's paths.
ModulKaydi eticaretKaydi() {
    return {.ad = QStringLiteral("eticaret"), .rotalar = rotalar};
}

} // namespace tarvix
