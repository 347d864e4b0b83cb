/*
 * Connects the paths of the "dijital" module to the screens that show them. dijitalKaydi hands out
 * a record holding the module's name and the rotalar function, and rotalar fills the table it is
 * given. Each entry works in two steps: an outer function reads the values it needs from the
 * route, and the EkranKurucu it returns creates the widget once a container and a parent are
 * known. The values pass between the steps as copies, so the route need not outlive the first one.
 */
#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/dijital/dijital_musteriler_ekrani.h"
#include "app/ekranlar/dijital/dj_toplu_on_doldurma.h"
#include "app/ekranlar/dijital/dosya/dijital_dosyalar_ekrani.h"
#include "app/ekranlar/dijital/genel/dijital_genel_bakis_ekrani.h"
#include "app/ekranlar/dijital/gorev/dijital_gorevler_ekrani.h"
#include "app/ekranlar/dijital/hesap/dijital_sosyal_hesaplar_ekrani.h"
#include "app/ekranlar/dijital/gonderi/dijital_gonderi_hazirla_ekrani.h"
#include "app/ekranlar/dijital/odeme/dijital_odemeler_ekrani.h"
#include "app/ekranlar/dijital/paket/dijital_paketler_ekrani.h"
#include "app/ekranlar/dijital/plan/dijital_planlayici_ekrani.h"
#include "app/ekranlar/dijital/rapor/dijital_raporlar_ekrani.h"
#include "app/ekranlar/dijital/takvim/dijital_takvim_ekrani.h"
#include "app/ekranlar/dijital/reklam/dijital_reklamlar_ekrani.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/rota_satirlari.h"

namespace tarvix {

namespace {

using namespace rota_satirlari;

const QString kDijital = QStringLiteral("Dijital Operasyonlar");

// Only registers: no screen is created while this runs. A new screen needs its own entry here,
// with its values read in the outer function and captured by copy.
void rotalar(EkranTablosu &t) {
    // The route is left unnamed because this screen takes nothing from it; values added to the
    // path have no effect. The reports and packages entries do the same.
    t.yol({QStringLiteral("/dijital-operasyonlar")}, [](const RotaParcalari &) {
        return EkranKurucu{[](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DijitalGenelBakisEkrani(kapsayici, ust);
        }};
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/musteriler")}, [](const RotaParcalari &r) {
        const QString durum = metin(r, "durum");
        // Captures durum and not r: the builder can run after the outer function has returned,
        // when a reference to the route would dangle.
        return EkranKurucu{[durum](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DijitalMusterilerEkrani(kapsayici, durum, ust);
        }};
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/planlayici")}, [](const RotaParcalari &r) {
        const QString ay = metin(r, "ay");
        const qint64 cariId = sayi(r, "cari_id");
        return EkranKurucu{[ay, cariId](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            // Each call makes a new widget and hands back the raw pointer. Nothing is kept here,
            // so the table holds no screen.
            return new DijitalPlanlayiciEkrani(kapsayici, ay, cariId, ust);
        }};
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/takvim")}, [](const RotaParcalari &r) {
        const QString ay = metin(r, "ay");
        const qint64 cariId = sayi(r, "cari_id");
        const QString durum = metin(r, "durum");
        // Unlike the single values above, this is read from the whole query at once. It is
        // optional, and the screen is also built when there is nothing to fill in beforehand.
        const std::optional<DjTopluOnDoldurma> onDoldurma = DjTopluOnDoldurma::sorgudan(r.sorgu);
        return EkranKurucu{[ay, cariId, durum, onDoldurma](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DijitalTakvimEkrani(kapsayici, ay, cariId, durum, onDoldurma, ust);
        }};
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/gorevler")}, [](const RotaParcalari &r) {
        const qint64 cariId = sayi(r, "cari_id");
        return EkranKurucu{[cariId](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DijitalGorevlerEkrani(kapsayici, cariId, ust);
        }};
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/gonderi-hazirla")}, [](const RotaParcalari &r) {
        const qint64 cariId = sayi(r, "cari_id");
        const QString tarih = metin(r, "tarih");
        // A second id beside cariId, and of the same type.
        const qint64 duzenle = sayi(r, "duzenle");
        return EkranKurucu{[cariId, tarih, duzenle](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            // Keep the order of the arguments: cariId and duzenle are both qint64, so swapping
            // them would still compile and open the screen on the wrong record.
            return new DijitalGonderiHazirlaEkrani(kapsayici, cariId, tarih, duzenle, ust);
        }};
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/sosyal-hesaplar")}, [](const RotaParcalari &r) {
        const qint64 cariId = sayi(r, "cari_id");
        return EkranKurucu{[cariId](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DijitalSosyalHesaplarEkrani(kapsayici, cariId, ust);
        }};
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/odemeler")}, [](const RotaParcalari &r) {
        const QString durum = metin(r, "durum");
        const qint64 cariId = sayi(r, "cari_id");
        return EkranKurucu{[durum, cariId](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            // The state comes before the customer here, while the calendar entry passes the
            // customer first.
            return new DijitalOdemelerEkrani(kapsayici, durum, cariId, ust);
        }};
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/raporlar")}, [](const RotaParcalari &) {
        return EkranKurucu{[](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DijitalRaporlarEkrani(kapsayici, ust);
        }};
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/dosyalar")}, [](const RotaParcalari &r) {
        const qint64 cariId = sayi(r, "cari_id");
        return EkranKurucu{[cariId](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DijitalDosyalarEkrani(kapsayici, cariId, ust);
        }};
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/paketler")}, [](const RotaParcalari &) {
        return EkranKurucu{[](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DijitalPaketlerEkrani(kapsayici, ust);
        }};
    });
    t.yol({QStringLiteral("/dijital-operasyonlar/reklamlar")}, [](const RotaParcalari &r) {
        const qint64 cariId = sayi(r, "cari_id");
        return EkranKurucu{[cariId](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DijitalReklamlarEkrani(kapsayici, cariId, ust);
        }};
    });
}

} // namespace

ModulKaydi dijitalKaydi() {
    // Passes rotalar as a function without calling it; the routes exist only after the receiver of
    // the record has run it on a table. Designated initialisers must follow the order in which
    // ModulKaydi declares its fields, and fields not named here keep their defaults.
    return {.ad = QStringLiteral("dijital"), .rotalar = rotalar};
}

} // namespace tarvix
