#pragma once

#include "demo_sunucu/demo_sunucu.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tarvix::demo {

inline constexpr quint16 kVarsayilanPort = 8787;

struct KomutSatiri {
    enum class Sonuc { Calistir, Yardim, Hata };
    Sonuc sonuc = Sonuc::Calistir;
    quint16 port = kVarsayilanPort;
    DemoSunucuAyarlari ayarlar;
    QString metin; // the help text or the error
};

// tarvix-demo-sunucu [--port N] [--veri DIR] [--gecikme MS] [--hata STATUS] [--yaz-ve-dusur]
//                    [--pazaryeri-demo SN] [--etiket-demo SN] [--kafe-mutfak-demo SN] [--kafe-qr-demo SN]
//                    [--cok-cari]
//                    [--kasa-urun-sayisi N]
//                    [--teklif-sayisi N] [--teklif-kalem N] [--teklif-eski-sunucu]
//                    [--teklif-baglantisiz]
//                    [--eticaret-siparis N] [--eticaret-kurulu-degil]
//                    [--eticaret-kategori N] [--eticaret-marka N] [--eticaret-katalog-eski]
//                    [--eticaret-kupon N]
//                    [--takvim-etkinlik N] [--takvim-eski-sunucu] [--takvim-rapor-buyuk]
//                    [--guncelleme yok|istege-bagli|zorunlu|bozuk-ozet|bozuk-imza]
//                    [--bugun YYYY-MM-DD[THH:MM]]
// The switches given here apply to every request until changed at run time.
KomutSatiri komutSatiriniCoz(const QStringList &argumanlar);

// The one line the program prints once it listens; scripts wait for it.
QByteArray dinliyorSatiri(quint16 port);

} // namespace tarvix::demo
