#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/rota_satirlari.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_paleti.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayarlari_ekrani.h"
#include "app/ekranlar/takvim/rapor/bildirim_gecmisi_ekrani.h"
#include "app/ekranlar/takvim/rapor/hatirlaticilar_ekrani.h"
#include "app/ekranlar/takvim/hatirlatma_servisi.h"
#include "app/ekranlar/takvim/ozel_gunler/ozel_gunler_ekrani.h"
#include "app/ekranlar/takvim/takvim_ekrani.h"
#include "app/ekranlar/takvim/tepsi_hatirlatma_baglantisi.h"
#include "app/ekranlar/takvim/tepsi_hatirlatma_katkisi.h"
#include "app/ekranlar/takvim/ust/hatirlatma_zili.h"
#include "app/ekranlar/takvim/ust/mini_takvim_dugmesi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDate>

namespace tarvix {

namespace {

using namespace rota_satirlari;

// "tarih" as a day only when written as four, two and two ASCII digits and not of year 0000.
std::optional<QDate> takvimTarihi(const QString &tarih) {
    if (tarih.size() != 10 || tarih[4] != u'-' || tarih[7] != u'-')
        return std::nullopt;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (tarih[i] < u'0' || tarih[i] > u'9')
            return std::nullopt;
    if (tarih.startsWith(QLatin1String("0000")))
        return std::nullopt;
    const QDate gun(tarih.left(4).toInt(), tarih.mid(5, 2).toInt(), tarih.mid(8, 2).toInt());
    return gun.isValid() ? std::optional<QDate>(gun) : std::nullopt;
}

// The calendar itself, its report tabs, its special days and its settings tab.
void rotalar(EkranTablosu &t) {
    t.yol({QStringLiteral("/takvim"), QStringLiteral("/takvim/etkinlikler")}, [](const RotaParcalari &r) {
        const std::optional<QDate> tarih = takvimTarihi(metin(r, "tarih"));
        const QString tur = metin(r, "event_type");
        return EkranKurucu{[tarih, tur](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new TakvimEkrani(oturum, tur, tarih, ust);
        }};
    });
    t.yol({QStringLiteral("/takvim/hatirlaticilar")}, [](const RotaParcalari &) {
        return EkranKurucu{[](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new HatirlaticilarEkrani(oturum, ust);
        }};
    });
    t.yol({QStringLiteral("/takvim/ozel-gunler")}, [](const RotaParcalari &) {
        return EkranKurucu{[](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new OzelGunlerEkrani(oturum, ust);
        }};
    });
    t.yol({QStringLiteral("/takvim/bildirim-gecmisi"), QStringLiteral("/takvim/sms-hatirlatmalari")},
          [](const RotaParcalari &) {
              return EkranKurucu{[](Kapsayici &oturum, QWidget *ust) -> QWidget * {
                  return new BildirimGecmisiEkrani(oturum, ust);
              }};
          });
    t.yol({QStringLiteral("/takvim/ayarlar")}, [](const RotaParcalari &) {
        return EkranKurucu{[](Kapsayici &oturum, QWidget *ust) -> QWidget * {
            return new TakvimAyarlariEkrani(oturum, ust);
        }};
    });
}

} // namespace

// The company calendar: its client, rights and reminders, its screen and its tabs' stand-ins. The reminder
// service, and what the tray shows of the reminders, run while the main shell is up; the top bar
// shows the mini calendar's button and the reminder bell; Ctrl+K reaches the settings' sections.
ModulKaydi takvimKaydi() {
    return {
        .ad = QStringLiteral("takvim"),
        .rotalar = rotalar,
        .kabukHizmetleri =
            [](Kapsayici &oturum, QObject *kabuk) {
                hatirlatmaServisiniTut(oturum, kabuk);
                tepsiHatirlatmalariniBagla(oturum, kabuk);
            },
        // The bell takes its room only while the reminder service runs.
        .kabukHizmetleriUstCubukta = true,
        .tepsi = {.katki = [](Kapsayici &oturum) { return hatirlatmaTepsiKatkisi(oturum); },
                  .izle =
                      [](Kapsayici &oturum, QObject *baglam, std::function<void()> degisti) {
                          QObject::connect(&oturum.al<TepsiHatirlatmalari>(), &TepsiHatirlatmalari::degisti,
                                           baglam, std::move(degisti));
                      }},
        // The settings' sections by their titles and captions.
        .paletKaynaklari = {tkAyarPaletKaynagi()},
        .ustCubukDugmeleri =
            [](Kapsayici &oturum, QWidget *ust) {
                return QList<QWidget *>{new MiniTakvimDugmesi(oturum, ust), new HatirlatmaZili(oturum, ust)};
            }};
}

} // namespace tarvix
