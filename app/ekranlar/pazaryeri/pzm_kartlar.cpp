#include "app/ekranlar/pazaryeri/pzm_kartlar.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_onay.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

const Ikon kWeb{0xf35d};
const Ikon kTekrar{0xf2f9};

} // namespace

QWidget *pzmBilgiKarti(Ikon ikon, QRgb renk, const QString &baslik, const QString &metin,
                       QList<QWidget *> dugmeler, bool kompakt, QWidget *ust) {
    auto *kart =
        new DpxDurumKarti({.simge = ikon,
                           .baslik = baslik,
                           .metin = metin,
                           .ton = renk,
                           .eylemler = std::move(dugmeler),
                           .cerceve = kompakt ? DpxDurumKarti::Cerceve::yok : DpxDurumKarti::Cerceve::kart},
                          ust);
    if (!kompakt)
        kart->setMaximumWidth(620);
    return kart;
}

PzmDurumSecimi pzmDurumSecimi(std::exception_ptr hata) {
    const PzmHata h = PzmHata::den(std::move(hata));
    const int d = h.kod().value_or(0);
    if (h.rotaYok())
        return {QStringLiteral("Sunucuda henüz etkin değil"), true, true};
    if (d == 403)
        return {h.karYetkisiYok() ? QStringLiteral("Kâr/maliyet için yetki gerekir")
                                  : QStringLiteral("Bu bölüm için yetkiniz yok"),
                false, false};
    if (d == 404)
        return {QStringLiteral("Bulunamadı"), false, true};
    if (d == 409 || d == 422)
        return {QStringLiteral("Bu işlem şu an yapılamaz"), false, true};
    if (d == 501)
        return {QStringLiteral("Yakında"), true, false};
    return {QStringLiteral("Yüklenemedi"), false, true};
}

QWidget *pzmDurumKarti(std::exception_ptr hata, std::function<void()> tekrar, const QString &webYolu,
                       bool kompakt, QWidget *ust) {
    if (!hata)
        return DpxDurumKarti::yukleniyor(kompakt ? DpxDurumKarti::Cerceve::yok : DpxDurumKarti::Cerceve::kart,
                                         ust);
    const PzmHata h = PzmHata::den(hata);
    const PzmDurumSecimi s = pzmDurumSecimi(hata);
    const int d = h.kod().value_or(0);
    Ikon ikon{0xf06a};
    QRgb renk = P::kirmizi600;
    if (h.rotaYok())
        ikon = Ikon{0xf1e6}, renk = P::amber600;
    else if (d == 403)
        ikon = Ikon{0xf023}, renk = P::gri500;
    else if (d == 404)
        ikon = Ikon{0xf002}, renk = P::gri500;
    else if (d == 409 || d == 422)
        ikon = Ikon{0xf05a}, renk = P::amber600;
    else if (d == 501)
        ikon = Ikon{0xf254}, renk = P::gri500;
    QList<QWidget *> dugmeler;
    if (s.web && !webYolu.trimmed().isEmpty() && pzmWebAcilabilir(webYolu))
        dugmeler << new DpxDugme(
            {.etiket = QStringLiteral("Web panelinde aç"), .simge = kWeb, .eylem = [webYolu] {
                 pzmWebAc(webYolu);
             }});
    if (s.tekrar && tekrar)
        dugmeler << new DpxDugme(
            {.etiket = QStringLiteral("Tekrar dene"), .simge = kTekrar, .eylem = tekrar});
    return pzmBilgiKarti(ikon, renk, s.baslik, h.message(), dugmeler, kompakt, ust);
}

QWidget *pzmYakindaKarti(const QString &bolum, const QString &aciklama, const QString &webYolu,
                         QWidget *ust) {
    QList<QWidget *> dugmeler;
    if (!webYolu.trimmed().isEmpty() && pzmWebAcilabilir(webYolu))
        dugmeler << new DpxDugme(
            {.etiket = QStringLiteral("Web panelinde aç"), .simge = kWeb, .eylem = [webYolu] {
                 pzmWebAc(webYolu);
             }});
    return pzmBilgiKarti(Ikon{0xf254}, P::gri400, bolum + QStringLiteral(" · yakında"),
                         aciklama.isEmpty()
                             ? QStringLiteral("Bu bölüm masaüstünde sonraki fazda gelecek; şimdilik web "
                                              "panelinden kullanın.")
                             : aciklama,
                         dugmeler, false, ust);
}

DpxDugme *pzmDugme(const QString &etiket, Ikon ikon, std::function<void()> eylem, const QString &kapaliNeden,
                   const QString &ipucu, QWidget *ust) {
    const bool etkin = bool(eylem);
    auto *d = new DpxDugme({.etiket = etiket, .simge = ikon, .eylem = std::move(eylem)}, ust);
    d->setEnabled(etkin);
    d->setToolTip(!etkin && !kapaliNeden.isEmpty() ? kapaliNeden : ipucu);
    return d;
}

QCoro::Task<bool> pzmOnay(QWidget *baglam, QString baslik, QString onayEtiketi, QString metin,
                          QStringList maddeler, bool tehlike) {
    DpxOnayAyari ayar{.metin = std::move(metin), .maddeler = std::move(maddeler), .tehlike = tehlike};
    const bool sonuc = co_await dpxOnay(baglam, std::move(baslik), std::move(onayEtiketi), std::move(ayar));
    co_return sonuc;
}

void pzmSonra(QObject *baglam, std::function<void()> is) {
    QTimer::singleShot(0, baglam, std::move(is));
}

bool pzmKapiReddi(std::exception_ptr hata) {
    const std::optional<int> d = PzmHata::den(std::move(hata)).kod();
    return d == 401 || d == 403;
}

bool pzmWebAcilabilir(const QString &yol) {
    return !yol.trimmed().isEmpty() && siteAdresi(yol).has_value();
}

void pzmWebAc(const QString &yol) {
    if (!pzmWebAcilabilir(yol))
        return;
    try {
        siteyiAc(yol);
    } catch (...) {
    }
}

QString pzmTutar(std::optional<double> tutar) {
    return tutar ? crPara(*tutar, QStringLiteral("TRY")) : QStringLiteral("—");
}

} // namespace tarvix
