/*
 * Turns a kitchen ticket into a print job and sends it to the chosen Windows printer. The ticket
 * is laid out as text rows once; the print mode then decides whether they become raw printer bytes
 * or a drawn page. Building the job and sending it are separate steps, so a ticket that cannot be
 * built fails before anything reaches the printer. The coroutines take ticket and settings by
 * value, which keeps them alive across each suspension.
 */
#include "app/ekranlar/kafe/kafe_mutfak_yazici.h"

#include "app/ekranlar/kafe/kafe_fis.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/fis/escpos.h"
#include "app/yazdirma/fis/fis_cizici.h"
#include "app/yazdirma/windows_yazici.h"
#include "app/yazdirma/yazici_hatasi.h"

namespace tarvix {

QByteArray KafeSatirBasici::escpos(const QList<KsFisSatiri> &satirlar, int sutun, bool kes, int kodSayfasi) {
    return EscPos::satirlar(satirlar, sutun, kes, kodSayfasi);
}

QImage KafeSatirBasici::goruntu(const QList<KsFisSatiri> &satirlar, int dpi, int sutun, int kagitMm) {
    return FisCizici::ciz(satirlar, dpi, sutun, kagitMm);
}

// Falls back to the Windows default printer when none is chosen. An empty result means there is no
// printer at all; cikti throws on it and sorun reports it with the same text.
QString KafeWindowsMutfakYazdirici::ad(const KafeYerelAyar &ayar) {
    const QString secili = ayar.mutfakYazici().trimmed();
    if (!secili.isEmpty())
        return secili;
    return WindowsYazici::varsayilanYazici().value_or(QString()).trimmed();
}

QCoro::Task<> KafeMutfakYazdirici::yazdir(KafeMutfakFisi fis, KafeYerelAyar ayar) {
    const QString ad = yazici(ayar);
    BaskiCiktisi cikis = co_await cikti(fis, ayar);
    co_await baskiCiktisiYazdir(ad, std::move(cikis));
}

QCoro::Task<BaskiCiktisi> KafeWindowsMutfakYazdirici::cikti(KafeMutfakFisi fis, KafeYerelAyar ayar) {
    const QString yazici = ad(ayar);
    if (yazici.isEmpty())
        throw YaziciHatasi(kYaziciYok);
    const QList<KsFisSatiri> satirlar = kafeMutfakFisSatirlari(fis);
    const int sutun = sutunSayisi(ayar.kagitMm());

    // In this mode the cut is part of the bytes, so no separate cut job is added.
    if (ayar.kip() == KasaBaskiKipi::escpos) {
        // Printed raw, so the queue is asked first whether it can print (baskiCiktisiYazdir).
        QByteArray bytes = KafeSatirBasici::escpos(satirlar, sutun, ayar.kes(), ayar.kodSayfasi());
        co_return BaskiCiktisi{
            .hamlar = {BaskiCiktisi::Ham{.bytes = std::move(bytes), .belgeAdi = kBelgeAdi}}};
    }

    // The image is drawn in the printer's own dots, so its resolution must be known first.
    const int dpi = co_await WindowsYazici::yaziciDpi(yazici);
    QImage resim = KafeSatirBasici::goruntu(satirlar, dpi, sutun, ayar.kagitMm());
    // Dots to millimetres, so the page is as long as the ticket: 1624 dots at 203 dpi are 8
    // inches, or 203.2 mm. It has to be worked out before the image is moved into the job.
    const double yukseklikMm = double(resim.height()) / dpi * 25.4;
    BaskiCiktisi cikis{.sayfalar = BaskiCiktisi::Sayfalar{.resimler = {std::move(resim)},
                                                          .belgeAdi = kBelgeAdi,
                                                          .yukseklikMm = yukseklikMm,
                                                          .genislikMm = double(ayar.kagitMm()),
                                                          .kopya = 1}};
    // A printer that takes no raw data still printed the ticket: the cut is a courtesy.
    if (ayar.kes())
        cikis.hamlar << BaskiCiktisi::Ham{
            .bytes = EscPos::kes(), .belgeAdi = kKesmeBelgeAdi, .zorunlu = false};
    co_return cikis;
}

// No value means nothing to report, not proof that the printer is ready: an exception other than
// YaziciHatasi while asking ends there too.
QCoro::Task<std::optional<QString>> KafeWindowsMutfakYazdirici::sorun(KafeYerelAyar ayar) {
    const QString yazici = ad(ayar);
    if (yazici.isEmpty())
        co_return kYaziciYok;
    try {
        const std::optional<QString> s = co_await WindowsYazici::durumSorunu(yazici);
        if (s && !s->trimmed().isEmpty())
            co_return s->trimmed();
    } catch (const YaziciHatasi &h) {
        co_return h.mesaj();
    } catch (...) {
    }
    co_return std::nullopt;
}

// The container goes unused, because the printer and paper settings arrive with each call.
std::unique_ptr<KafeMutfakYazdirici> KafeMutfakYazdirici::olustur(Kapsayici &) {
    return std::make_unique<KafeWindowsMutfakYazdirici>();
}

KafeMutfakYazdirici &kafeMutfakYazdiriciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KafeMutfakYazdirici>();
}

} // namespace tarvix
