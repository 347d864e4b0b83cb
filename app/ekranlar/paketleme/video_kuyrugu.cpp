#include "app/ekranlar/paketleme/video_kuyrugu.h"

#include "app/ekranlar/oturum_kimligi.h"
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_klasor.h"
#include "app/ekranlar/paketleme/video_yukleyici.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

VideoKuyrugu::VideoKuyrugu(Kapsayici &oturum)
    : oturum_(oturum),
      yukleyici_(std::make_unique<VideoYukleyici>(oturum.al<PaketlemeIstemci>(), varsayilanVideoKlasoru())) {
    connect(yukleyici_.get(), &VideoYukleyici::degisti, this, &VideoKuyrugu::yansit);
}

VideoKuyrugu::~VideoKuyrugu() {
    yukleyici_->kapat();
}

QCoro::Task<> VideoKuyrugu::baslat() {
    QPointer<VideoKuyrugu> ben(this);
    if (!basladi_) {
        basladi_ = true;
        co_await yukleyici_->yukle();
        if (!ben)
            co_return;
        const OturumKimligi *kimlik = oturum_.bul<OturumKimligi>();
        yukleyici_->firmaAyarla(kimlik ? std::optional<qint64>(kimlik->firmaId) : std::nullopt);
    }
    yukleyici_->tetikle();
}

void VideoKuyrugu::yansit() {
    gorunum_ = yukleyici_->gorunum();
    Q_EMIT degisti();
}

VideoKuyrugu &videoKuyruguProvider(Kapsayici &oturum) {
    return oturum.al<VideoKuyrugu>();
}

} // namespace tarvix
