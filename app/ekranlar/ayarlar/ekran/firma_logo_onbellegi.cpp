#include "app/ekranlar/ayarlar/ekran/firma_logo_onbellegi.h"

#include <QCoreApplication>
#include <QList>

#include <utility>

namespace tarvix::firma_logo_onbellegi {

namespace {

// One company's logo is what a session opens; a handful covers signing in to another and back.
constexpr qsizetype kEnFazla = 4;

// The newest last. Emptied with the application: a picture outliving it cannot be let go.
QList<std::pair<QString, FirmaLogoResmi>> &kayitlar() {
    static QList<std::pair<QString, FirmaLogoResmi>> k;
    static const bool temizlenir = [] {
        qAddPostRoutine(bosalt);
        return true;
    }();
    Q_UNUSED(temizlenir);
    return k;
}

qsizetype yeri(const QString &adres) {
    const auto &k = kayitlar();
    for (qsizetype i = 0; i < k.size(); ++i)
        if (k[i].first == adres)
            return i;
    return -1;
}

} // namespace

std::optional<FirmaLogoResmi> bul(const QString &adres) {
    const qsizetype i = yeri(adres);
    if (i < 0)
        return std::nullopt;
    return kayitlar()[i].second;
}

void koy(const QString &adres, FirmaLogoResmi resim) {
    auto &k = kayitlar();
    if (const qsizetype i = yeri(adres); i >= 0)
        k.removeAt(i);
    k.append({adres, std::move(resim)});
    while (k.size() > kEnFazla)
        k.removeFirst();
}

void sil(const QString &adres) {
    if (const qsizetype i = yeri(adres); i >= 0)
        kayitlar().removeAt(i);
}

void bosalt() {
    kayitlar().clear();
}

} // namespace tarvix::firma_logo_onbellegi
