#pragma once

// The bodies of FinYazici's members: included only where a writer instantiates it, so the
// coroutines compile once per writer and not in every file that names one.
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/finans/fin_yazici.h"
#include "app/ekranlar/finans/finans_istemci.h"
#include "app/ekranlar/finans/finans_yetki.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"

#include <QPointer>

#include <stdexcept>
#include <utility>

namespace tarvix {

template <class T>
FinYazici<T>::FinYazici(Kapsayici &oturum, Ayar ayar, QObject *ust)
    : FinYaziciTemeli(ust), oturum_(oturum), ayar_(std::move(ayar)),
      akis_(new Akis({},
                     ayar_.geriOku
                         ? typename Akis::Sonuclandirma([this](QString) { return acikYazmayiOku(); })
                         : typename Akis::Sonuclandirma(),
                     {}, this)),
      anahtar_(finIstekAnahtari()) {
    akis_->bekleyenDosyasiAyarla(finBekleyenYazmalar(oturum), ayar_.kayitAnahtari);
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &FinYaziciTemeli::degisti);
    oncekiOturumdan_ = akis_->bekleyeniGeriYukle(ayar_.gonderim);
    if (!oncekiOturumdan_)
        return;
    // The open write keeps its key: the same body goes again under it.
    if (const std::optional<Json> g = acikGovde()) {
        if (const QString k = crS(azAlan(*g, "istek_anahtari")); !k.isEmpty())
            anahtar_ = k;
        Json yalin = *g;
        yalin.erase("istek_anahtari");
        sonGovde_ = yalin;
    }
    // What became of it may already show: a record found stored is settled without asking.
    oncekiniOku();
}

template <class T> FinYazici<T>::~FinYazici() {
    // An open write stays in the pending file for the next window or start.
    akis_->kapat();
}

template <class T> QCoro::Task<FinYaziciTemeli::Sonuc> FinYazici<T>::gonder(Json govde) {
    QPointer<FinYaziciTemeli> ben(this);
    govde.erase("istek_anahtari");
    // While a write is open only the same body goes, again under its key and id.
    if (belirsiz() && govde != sonGovde_)
        co_return Sonuc::bekliyor;
    // The open write found stored is that record: the same body is not sent again under a new id.
    if (akis_->kayitBulundu() && govde == sonGovde_)
        co_return bitir(akis_->sonuc());
    // A changed body is another write: it gets a key of its own.
    if (govde != sonGovde_) {
        anahtar_ = finIstekAnahtari();
        sonGovde_ = govde;
    }
    Json tam = govde;
    if (ayar_.anahtarli)
        tam["istek_anahtari"] = anahtar_.toStdString();
    Json ek = Json::object();
    if (!belirsiz() && !mesgul() && ayar_.oncesi) {
        hazirlaniyor_ = true;
        Q_EMIT degisti();
        try {
            const std::function<QCoro::Task<Json>(Json)> oncesi = ayar_.oncesi;
            ek = co_await oncesi(tam);
        } catch (...) {
            ek = Json::object();
        }
        if (!ben)
            co_return Sonuc::belirsiz;
        hazirlaniyor_ = false;
        Q_EMIT degisti();
    } else if (hazirlaniyor_) {
        co_return Sonuc::bekliyor;
    }
    std::optional<T> s;
    try {
        typename Akis::Gonderim g = ayar_.gonderim(tam);
        s = co_await akis_->yaz(tam, std::move(g), std::move(ek));
    } catch (const std::logic_error &) {
        // The flow holds another write open: it waits until settled.
        co_return Sonuc::bekliyor;
    }
    if (!ben)
        co_return Sonuc::belirsiz;
    QCoro::Task<Sonuc> sonuc = sonuclandir(std::move(s));
    co_return co_await sonuc;
}

template <class T> QCoro::Task<FinYaziciTemeli::Sonuc> FinYazici<T>::yenidenGonder() {
    QPointer<FinYaziciTemeli> ben(this);
    std::optional<T> s = co_await akis_->tekrarDene();
    if (!ben)
        co_return Sonuc::belirsiz;
    QCoro::Task<Sonuc> sonuc = sonuclandir(std::move(s));
    co_return co_await sonuc;
}

template <class T> QCoro::Task<FinYaziciTemeli::Sonuc> FinYazici<T>::sonuclandir(std::optional<T> s) {
    QPointer<FinYaziciTemeli> ben(this);
    if (!s && co_await geriOkuyarakSonuclandir() && ben)
        co_return bitir(akis_->sonuc());
    if (!ben)
        co_return Sonuc::belirsiz;
    co_return bitir(s);
}

template <class T> QCoro::Task<bool> FinYazici<T>::geriOkuyarakSonuclandir() {
    if (!ayar_.geriOku || !belirsiz())
        co_return false;
    // Only a record found stored settles it: one found absent stays open, for the send may still
    // be on its way; the user's resend under the same id is safe either way.
    co_return co_await akis_->durumuSor() == YazmaSorgusu::tamamlandi;
}

template <class T> QCoro::Task<std::optional<T>> FinYazici<T>::acikYazmayiOku() const {
    const std::optional<Json> govde = akis_->govde();
    if (!govde)
        throw std::logic_error("no open body to read back");
    const std::function<QCoro::Task<std::optional<T>>(Json, Json)> oku = ayar_.geriOku;
    const Json ek = akis_->ek();
    co_return co_await oku(*govde, ek);
}

template <class T> QCoro::Task<> FinYazici<T>::oncekiniOku() {
    QPointer<FinYaziciTemeli> ben(this);
    const bool kaydedilmis = co_await geriOkuyarakSonuclandir();
    if (!ben || !kaydedilmis)
        co_return;
    oncekiKaydedildi_ = true;
    eskiyenleriBirak();
    finTazele(oturum_);
    Q_EMIT degisti();
}

template <class T> FinYaziciTemeli::Sonuc FinYazici<T>::bitir(const std::optional<T> &sonuc) {
    const YazmaAsamasi a = akis_->asama();
    if (sonuc || a == YazmaAsamasi::basarili) {
        eskiyenleriBirak();
        finTazele(oturum_);
        return Sonuc::kaydedildi;
    }
    if (a == YazmaAsamasi::belirsiz) {
        finTazele(oturum_);
        return Sonuc::belirsiz;
    }
    if (const std::optional<FinHata> &h = akis_->hata(); ayar_.catismadaTazele && h && h->kod() == 409)
        finTazele(oturum_);
    return Sonuc::reddedildi;
}

template <class T> void FinYazici<T>::eskiyenleriBirak() {
    if (ayar_.eskittigi.isEmpty())
        return;
    const std::shared_ptr<BekleyenYazmalar> dosya = finBekleyenYazmalar(oturum_);
    if (!dosya)
        return;
    const QStringList &eski = ayar_.eskittigi;
    bekleyenleriSonuclandir(*dosya, [&eski](const QString &anahtar, const BekleyenYazma &) {
        return eski.contains(anahtar) ? BekleyenDurumu::eskimis : BekleyenDurumu::acik;
    });
}

template <class T> QCoro::Task<> FinYazici<T>::kaydedildiSay() {
    QPointer<FinYaziciTemeli> ben(this);
    co_await akis_->kaydedildiSay();
    if (ben)
        finTazele(oturum_);
}

template <class T> QCoro::Task<> FinYazici<T>::vazgec() {
    co_await akis_->birak();
}

} // namespace tarvix
