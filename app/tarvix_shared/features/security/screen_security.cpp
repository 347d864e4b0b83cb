#include "app/tarvix_shared/features/security/screen_security.h"

#include "app/tarvix_shared/core/json.h"
#include "motor/haberci.h"
#include "motor/yontem_kanali.h"

#include <QDebug>

namespace tarvix {

namespace {

// The answer is not awaited: a sign-in must never hang on a native side that keeps a call
// unanswered, and nothing the answer could say changes what this side does.
void gonder(Haberci *haberci, bool enabled) {
    YontemKanali kanal(haberci, QString::fromLatin1(ScreenSecurity::kKanal));
    kanal.cagir(QStringLiteral("setSecure"), Json{{"enabled", enabled}}, [](const YontemSonucu &sonuc) {
        if (sonuc.tur == YontemSonucu::Tur::Hata)
            qDebug().noquote() << "[guvenlik] ekran koruması reddedildi:" << sonuc.hataKodu
                               << sonuc.hataMesaji;
    });
}

} // namespace

void ScreenSecurity::haberciAta(Haberci *haberci) {
    haberci_ = haberci;
}

QCoro::Task<> ScreenSecurity::setSecure(bool enabled) {
    if (haberci_)
        gonder(haberci_.data(), enabled);
    co_return;
}

} // namespace tarvix
