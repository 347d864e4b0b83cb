/*
 * Prints one receipt by the path the settings choose and turns the outcome into text for the
 * screen. ksFisYazdir takes the printer object from the container and awaits yazdir, whose
 * returned text becomes the warning and whose exceptions become the error. yazdir settles the
 * printer, paper width and cutting first, then either sends ESC/POS bytes after the status
 * question, or draws through the driver and sends the cut as a job of its own.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_fis_yazdirici.h"

#include "app/ekranlar/kasa/cekirdek/kasa_escpos.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis_cizici.h"
#include "app/ekranlar/kasa/cekirdek/kasa_ham_yazici.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/windows_yazici.h"
#include "app/yazdirma/yazici_hatasi.h"

namespace tarvix {

QString KsBaskiSonucu::durum(const QString &basariMetni) const {
    if (hata)
        return QStringLiteral("!") + *hata;
    if (uyari)
        return QStringLiteral("!") + *uyari;
    return basariMetni;
}

// An empty function stands for the real printing step, so a default-built object prints for real
// and a test replaces just the steps it passes.
KasaWindowsYazdirici::KasaWindowsYazdirici(DurumSorunu durumSorunu, HamGonder hamGonder,
                                           SurucuBaski surucuBaski)
    : durumSorunu_(durumSorunu ? std::move(durumSorunu) : DurumSorunu(&WindowsYazici::durumSorunu)),
      hamGonder_(hamGonder ? std::move(hamGonder) : HamGonder(&KasaHamYazici::gonder)),
      surucuBaski_(surucuBaski ? std::move(surucuBaski) : SurucuBaski(&KasaWindowsYazdirici::gdiBas)) {}

QCoro::Task<std::optional<QString>> KasaWindowsYazdirici::yazdir(KasaFis fis, KasaAyar ayar) {
    QString yazici = ayar.yazici().trimmed();
    if (yazici.isEmpty())
        yazici = WindowsYazici::varsayilanYazici().value_or(QString());
    if (yazici.isEmpty())
        throw YaziciHatasi(
            QStringLiteral("Fiş yazıcısı seçilmedi ve bu bilgisayarda varsayılan yazıcı yok."));
    // The receipt's own width and cut wish win over the settings, and the columns follow the width
    // chosen here: 80 mm gives 48 columns, 58 mm gives 32.
    const int kagitMm = fis.kagitMm.value_or(ayar.kagitMm());
    const int sutun = sutunSayisi(kagitMm);
    const bool kes = fis.kes.value_or(ayar.kes());
    // The steps are copied: the printer may go while a job waits.
    const DurumSorunu durumSorunu = durumSorunu_;
    const HamGonder hamGonder = hamGonder_;
    const SurucuBaski surucuBaski = surucuBaski_;

    if (ayar.kip() == KasaBaskiKipi::escpos) {
        // Raw bytes to a queue that cannot print would wait there and come out at any later
        // moment: ask first, and send nothing on a problem.
        const std::optional<QString> sorun = co_await durumSorunu(yazici);
        if (sorun)
            throw YaziciHatasi(*sorun);
        const QByteArray bytes = KasaEscPos::fis(fis, sutun, kes, ayar.kodSayfasi());
        const QString belgeAdi = QStringLiteral("Kasa fişi");
        co_await hamGonder(yazici, bytes, belgeAdi);
        co_return std::nullopt;
    }

    co_await surucuBaski(yazici, fis, kagitMm, sutun);
    if (!kes)
        co_return std::nullopt;
    bool kesilemedi = false;
    // The receipt has already gone to the driver here, so a failed cut is returned as a warning;
    // thrown as an error, it would read as a receipt that was not printed and invite a second
    // copy.
    try {
        const QByteArray kesme = KasaEscPos::kes();
        const QString belgeAdi = QStringLiteral("Kasa fişi kesme");
        co_await hamGonder(yazici, kesme, belgeAdi);
    } catch (...) {
        kesilemedi = true;
    }
    if (kesilemedi)
        co_return QStringLiteral("Fiş basıldı; kesme komutu gönderilemedi (ayarlardan kesmeyi kapatın).");
    co_return std::nullopt;
}

QStringList KasaWindowsYazdirici::yazicilar() {
    QStringList adlar;
    try {
        for (const YaziciBilgisi &y : WindowsYazici::yazicilar())
            adlar.append(y.ad);
    } catch (...) {
        // A failure midway drops the names gathered so far too.
        return {};
    }
    return adlar;
}

QCoro::Task<> KasaWindowsYazdirici::gdiBas(QString yazici, KasaFis fis, int kagitMm, int sutun) {
    const int dpi = co_await WindowsYazici::yaziciDpi(yazici);
    QList<QImage> resimler{KasaFisCizici::ciz(fis, dpi, sutun, kagitMm)};
    // Pixels to millimetres: 812 px at 203 dpi are 4 inches, so 101.6 mm. The height is read
    // before the list is moved into the print call.
    const double yukseklikMm = double(resimler.first().height()) / dpi * 25.4;
    const QString belgeAdi = QStringLiteral("Kasa fişi");
    co_await WindowsYazici::yazdir(yazici, std::move(resimler), belgeAdi, yukseklikMm, double(kagitMm));
}

std::unique_ptr<KasaFisYazdirici> KasaFisYazdirici::olustur(Kapsayici &) {
    return std::make_unique<KasaWindowsYazdirici>();
}

KasaFisYazdirici &kasaYazdiriciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaFisYazdirici>();
}

QCoro::Task<KsBaskiSonucu> ksFisYazdir(Kapsayici &ref, KasaFis fis, KasaAyar ayar) {
    const KasaAyar kullanilan = ayar;
    KasaFisYazdirici &yazdirici = kasaYazdiriciProvider(ref);
    KsBaskiSonucu sonuc;
    // A YaziciHatasi brings a text fit for the screen and is shown as it is; other exceptions get
    // a prefix saying that the print failed.
    try {
        sonuc.uyari = co_await yazdirici.yazdir(std::move(fis), kullanilan);
    } catch (const YaziciHatasi &h) {
        sonuc.hata = h.mesaj();
    } catch (const std::exception &e) {
        sonuc.hata = QStringLiteral("Fiş yazdırılamadı: ") + QString::fromUtf8(e.what());
    } catch (...) {
        sonuc.hata = QStringLiteral("Fiş yazdırılamadı: bilinmeyen hata");
    }
    co_return sonuc;
}

} // namespace tarvix
