#include "app/ekranlar/pazaryeri/kanal/kanal_form_kaydi.h"

#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/kit/dpx_form_durumu.h"

namespace tarvix {

namespace {

using KanalKaydi = FormKaydi<KanalYazimSonucu, PzmHata>;

} // namespace

QCoro::Task<std::optional<KanalYazimSonucu>>
kanalKaydet(DpxFormDurumu &durum, std::function<QCoro::Task<KanalYazimSonucu>()> yazim) {
    KanalKaydi::Yazma yazma = [yazim = std::move(yazim)] {
        return formIstegi(yazim());
    };
    // The write reads its own failure into its outcome; the window shows it, not its fields.
    KanalKaydi::Ayar ayar{.reddet = [](const QString &, const std::optional<PzmHata> &) {
    }};
    QCoro::Task<KanalKaydi::Sonuc> gorev = KanalKaydi::kaydet(durum, std::move(yazma), std::move(ayar));
    const KanalKaydi::Sonuc s = co_await std::move(gorev);
    if (s.gonderilmedi)
        co_return std::nullopt;
    if (s.sonuc)
        co_return *s.sonuc;
    // Only a write that threw past its outcome rule comes here: read as the module reads it.
    if (s.hata)
        co_return KanalYazimSonucu{s.hata->belirsiz() ? KanalSonuc::belirsiz : KanalSonuc::hata,
                                   s.hata->message()};
    co_return KanalYazimSonucu{KanalSonuc::hata, s.durumHatasi};
}

} // namespace tarvix
