#include "app/giris/giris_hatasi.h"

#include "app/giris/giris_metni.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include <QRegularExpression>

namespace tarvix {

namespace {

const QString kKimlikHatali = QStringLiteral("E-posta veya şifre hatalı.");
const QString kOturumSonaErdi = QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.");

constexpr int kKarsilastirmaUzunlugu = 40;
constexpr int kDetayUzunlugu = 240;

// Statuses in the 4xx range that say nothing about the credentials: a missing sign-in address,
// a proxy, a time-out on the way, an upgrade demand, too many requests.
bool kimlikDisiDurum(int kod) {
    return kod == 404 || kod == 407 || kod == 408 || kod == 426 || kod == 429;
}

// The detail line of a connection error: the technical text on one line, at most 240 characters,
// and nothing when it only repeats the title.
std::optional<QString> detay(const QString &baslik, const std::optional<QString> &ham) {
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    QString metin = ham.value_or(QString());
    metin.replace(bosluk, QStringLiteral(" "));
    metin = metin.trimmed();
    if (metin.isEmpty())
        return std::nullopt;
    if (baslik.contains(metin.left(kKarsilastirmaUzunlugu)))
        return std::nullopt;
    if (metin.size() <= kDetayUzunlugu)
        return metin;
    return metin.left(kDetayUzunlugu - 1) + QChar(0x2026);
}

} // namespace

GirisHatasi girisHatasiniCoz(const AuthState &durum, const GirisMetni &metin) {
    const QString mesaj = durum.errorMessage.value_or(QString()).trimmed();
    const std::optional<int> kod = durum.errorCode;
    const std::optional<ApiErrorKind> tur = durum.errorKind;

    const bool kimlik =
        kod ? (*kod >= 400 && *kod <= 499 && !kimlikDisiDurum(*kod) && tur != ApiErrorKind::invalidResponse)
            : mesaj == kKimlikHatali;
    if (kimlik) {
        const bool yerelMetin =
            mesaj.isEmpty() || mesaj == kKimlikHatali || (kod == 401 && mesaj == kOturumSonaErdi);
        return {GirisHataTuru::kimlik, yerelMetin ? metin.kimlikHatali : mesaj, std::nullopt};
    }

    QString baslik;
    if (tur == ApiErrorKind::invalidResponse && kod) {
        baslik = metin.beklenmeyenYanit;
        baslik.replace(QStringLiteral("{kod}"), QString::number(*kod));
    } else if (!mesaj.isEmpty()) {
        baslik = mesaj == api_hata::kIslemTamamlanamadi ? metin.istekGonderilemedi : mesaj;
    } else {
        baslik = metin.genelHata;
    }
    return {GirisHataTuru::baglanti, baslik, detay(baslik, durum.errorDetail)};
}

} // namespace tarvix
