#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/kargo/elle_yazdir_ekrani.h"
#include "app/ekranlar/kargo/etiket_sablon_ekrani.h"
#include "app/ekranlar/kargo/etiket/ke_bildirilecekler.h"
#include "app/ekranlar/kargo/etiket_yazici_rozeti.h"
#include "app/ekranlar/kargo/kargo_yonetim_ekrani.h"
#include "app/ekranlar/kargo/otomatik_etiket_ekrani.h"

namespace tarvix {

namespace {

void rotalar(EkranTablosu &t) {
    t.yol({QStringLiteral("/kargo-etiket")}, [](const RotaParcalari &) {
        return EkranKurucu{[](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new OtomatikEtiketEkrani(oturum, ust);
        }};
    });
    t.yol({QStringLiteral("/kargo-etiket/elle")}, [](const RotaParcalari &r) {
        const QString kanal = r.sorgu.value(QStringLiteral("kanal")).trimmed();
        return EkranKurucu{[kanal](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new ElleYazdirEkrani(oturum, kanal, ust);
        }};
    });
    // The template editor: "sablon" names the template to open first (not a number: none).
    t.yol({QStringLiteral("/kargo-etiket/sablon")}, [](const RotaParcalari &r) {
        const qint64 id = r.sorgu.value(QStringLiteral("sablon")).trimmed().toLongLong();
        return EkranKurucu{[id](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new EtiketSablonEkrani(oturum, id, ust);
        }};
    });
    // Shipping management.
    t.yol({QStringLiteral("/kargo-yonetimi")}, [](const RotaParcalari &) {
        return EkranKurucu{[](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new KargoYonetimEkrani(oturum, ust);
        }};
    });
}

} // namespace

// The label screens and the top bar's label-printer badge.
ModulKaydi kargoKaydi() {
    return {.ad = QStringLiteral("kargo"),
            .rotalar = rotalar,
            // The menu names only "/kargo-etiket"; its other tabs are titled as their tabs read.
            .basliklar = {{QStringLiteral("/kargo-etiket/elle"), QStringLiteral("Elle Yazdır")},
                          {QStringLiteral("/kargo-etiket/sablon"), QStringLiteral("Etiket Şablonu")}},
            // A hand print's report the server never took goes again at the start.
            .kabukHizmetleri = keBildirilecekleriGonder,
            .ustCubukDugmeleri = [](Kapsayici &oturum, QWidget *ust) {
                return QList<QWidget *>{new EtiketYaziciRozeti(oturum, ust)};
            }};
}

} // namespace tarvix
