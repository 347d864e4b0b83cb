#include "app/ekranlar/finans/kasa_banka/kb_yazma.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/finans/finans_istemci.h"
#include "app/ekranlar/finans/finans_yetki.h"
#include "app/ekranlar/finans/kasa_banka/kb_istemci.h"
#include "app/ekranlar/oturum_kimligi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QPointer>

#include <stdexcept>

namespace tarvix {

std::shared_ptr<BekleyenYazmalar> finBekleyenYazmalar(Kapsayici &oturum) {
    AuthNotifier *auth = oturum.bul<AuthNotifier>();
    const std::optional<OturumKimligi> kimlik = auth ? OturumKimligi::durumdan(auth->state()) : std::nullopt;
    if (!kimlik)
        return nullptr;
    return std::make_shared<BekleyenYazmalar>(QStringLiteral("finans"), kimlik->firmaId, kimlik->kullaniciId);
}

KbKimlikler &kbKimlikler(Kapsayici &oturum) {
    return oturum.al<KbKimlikler>();
}

KbYazici::KbYazici(Kapsayici &oturum, Tur tur, qint64 hareketId, QObject *ust)
    : QObject(ust), oturum_(oturum), tur_(tur), hareketId_(tur == Tur::virman ? 0 : hareketId),
      akis_(new KbYazmaAkisi({}, {}, {}, this)), anahtar_(finIstekAnahtari()) {
    akis_->bekleyenDosyasiAyarla(finBekleyenYazmalar(oturum), kayitAnahtari());
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &KbYazici::degisti);
    oncekiOturumdan_ = akis_->bekleyeniGeriYukle([this](const Json &govde) { return gonderim(govde); });
    if (oncekiOturumdan_) {
        // The open write keeps its key: the same body goes again under it.
        if (const std::optional<Json> g = acikGovde()) {
            if (const QString k = crS(azAlan(*g, "istek_anahtari")); !k.isEmpty())
                anahtar_ = k;
            Json yalin = *g;
            yalin.erase("istek_anahtari");
            sonGovde_ = yalin;
        }
    }
}

KbYazici::~KbYazici() {
    // An open write stays in the pending file for the next window or start.
    akis_->kapat();
}

QString KbYazici::kayitAnahtari() const {
    if (tur_ == Tur::virman)
        return QStringLiteral("kb:virman");
    return hareketId_ > 0 ? QStringLiteral("kb:hareket:%1").arg(hareketId_)
                          : QStringLiteral("kb:hareket:yeni");
}

std::optional<Json> KbYazici::acikGovde() const {
    return akis_->govde();
}

KbYazmaAkisi::Gonderim KbYazici::gonderim(const Json &govde) const {
    KbIstemci *istemci = &kbIstemciProvider(oturum_);
    if (tur_ == Tur::virman)
        return [istemci, govde](QString islemId) {
            return istemci->virman(govde, std::move(islemId));
        };
    const qint64 id = hareketId_;
    return [istemci, id, govde](QString islemId) {
        return istemci->hareketKaydet(id, govde, std::move(islemId));
    };
}

QCoro::Task<KbYazici::Sonuc> KbYazici::kaydet(Json govde) {
    QPointer<KbYazici> ben(this);
    // While a write is open only the same body goes, again under its key and id.
    if (belirsiz() && govde != sonGovde_)
        co_return Sonuc::bekliyor;
    // A changed body is another write: it gets a key of its own.
    if (govde != sonGovde_) {
        anahtar_ = finIstekAnahtari();
        sonGovde_ = govde;
    }
    Json tam = govde;
    if (tur_ == Tur::virman || hareketId_ < 1)
        tam["istek_anahtari"] = anahtar_.toStdString();
    std::optional<KbYazmaSonucu> s;
    try {
        KbYazmaAkisi::Gonderim g = gonderim(tam);
        s = co_await akis_->yaz(tam, std::move(g));
    } catch (const std::logic_error &) {
        // The flow holds another write open: it waits until settled.
        co_return Sonuc::bekliyor;
    }
    if (!ben)
        co_return Sonuc::belirsiz;
    co_return co_await bitir(std::move(s));
}

QCoro::Task<KbYazici::Sonuc> KbYazici::yenidenGonder() {
    QPointer<KbYazici> ben(this);
    std::optional<KbYazmaSonucu> s = co_await akis_->tekrarDene();
    if (!ben)
        co_return Sonuc::belirsiz;
    co_return co_await bitir(std::move(s));
}

QCoro::Task<KbYazici::Sonuc> KbYazici::bitir(std::optional<KbYazmaSonucu> sonuc) {
    const YazmaAsamasi a = akis_->asama();
    if (sonuc || a == YazmaAsamasi::basarili) {
        finTazele(oturum_);
        co_return Sonuc::kaydedildi;
    }
    if (a == YazmaAsamasi::belirsiz) {
        // The lists behind show at once whether the first attempt was stored.
        finTazele(oturum_);
        co_return Sonuc::belirsiz;
    }
    co_return Sonuc::reddedildi;
}

QCoro::Task<> KbYazici::kaydedildiSay() {
    QPointer<KbYazici> ben(this);
    co_await akis_->kaydedildiSay();
    if (ben)
        finTazele(oturum_);
}

QCoro::Task<> KbYazici::vazgec() {
    co_await akis_->birak();
}

QString KbYazici::hataMetni() const {
    return akis_->hata() ? akis_->hata()->message() : QString();
}

} // namespace tarvix
