#include "app/ekranlar/finans/cek_senet/cs_yazma.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/finans/cek_senet/cs_istemci.h"
#include "app/ekranlar/finans/finans_yetki.h"
#include "app/ekranlar/finans/kasa_banka/kb_yazma.h"

#include <QPointer>

#include <stdexcept>

namespace tarvix {

namespace {

QCoro::Task<CsYazmaSonucu> kayitGonder(const CsIstemci *c, qint64 id, Json govde, QString islemId) {
    const CsKayitSonucu s = co_await c->kaydet(id, std::move(govde), std::move(islemId));
    co_return CsYazmaSonucu{.id = s.id, .mesaj = s.mesaj, .uyari = s.uyari};
}

QCoro::Task<CsYazmaSonucu> durumGonder(const CsIstemci *c, qint64 id, Json govde, QString islemId) {
    const CsDurumSonucu s = co_await c->durumDegistir(id, std::move(govde), std::move(islemId));
    co_return CsYazmaSonucu{.id = id, .durum = s.durum, .mesaj = s.mesaj, .uyari = s.uyari};
}

QCoro::Task<CsYazmaSonucu> silGonder(const CsIstemci *c, qint64 id, QString islemId) {
    const CsKayitSonucu s = co_await c->sil(id, std::move(islemId));
    co_return CsYazmaSonucu{.id = id, .mesaj = s.mesaj, .uyari = s.uyari};
}

} // namespace

CsYazici::CsYazici(Kapsayici &oturum, Tur tur, qint64 kayitId, QObject *ust)
    : QObject(ust), oturum_(oturum), tur_(tur), kayitId_(kayitId), akis_(new CsYazmaAkisi({}, {}, {}, this)),
      anahtar_(finIstekAnahtari()) {
    akis_->bekleyenDosyasiAyarla(finBekleyenYazmalar(oturum), kayitAnahtari());
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &CsYazici::degisti);
    oncekiOturumdan_ = akis_->bekleyeniGeriYukle([this](const Json &govde) { return gonderim(govde); });
    if (oncekiOturumdan_)
        if (const std::optional<Json> g = acikGovde()) {
            // The open write keeps its key: the same body goes again under it.
            if (const QString k = crS(azAlan(*g, "istek_anahtari")); !k.isEmpty())
                anahtar_ = k;
            Json yalin = *g;
            yalin.erase("istek_anahtari");
            sonGovde_ = yalin;
        }
}

CsYazici::~CsYazici() {
    // An open write stays in the pending file for the next window or start.
    akis_->kapat();
}

QString CsYazici::kayitAnahtari() const {
    switch (tur_) {
    case Tur::kayit:
        return kayitId_ > 0 ? QStringLiteral("cs:%1").arg(kayitId_) : QStringLiteral("cs:yeni");
    case Tur::durum:
        return QStringLiteral("cs:%1:durum").arg(kayitId_);
    case Tur::sil:
        return QStringLiteral("cs:%1:sil").arg(kayitId_);
    }
    return {};
}

CsYazmaAkisi::Gonderim CsYazici::gonderim(const Json &govde) const {
    const CsIstemci *c = &csIstemciProvider(oturum_);
    const qint64 id = kayitId_;
    switch (tur_) {
    case Tur::kayit:
        return [c, id, govde](QString islemId) {
            return kayitGonder(c, id, govde, std::move(islemId));
        };
    case Tur::durum:
        return [c, id, govde](QString islemId) {
            return durumGonder(c, id, govde, std::move(islemId));
        };
    case Tur::sil:
        break;
    }
    return [c, id](QString islemId) {
        return silGonder(c, id, std::move(islemId));
    };
}

QCoro::Task<CsYazici::Sonuc> CsYazici::gonder(Json govde) {
    QPointer<CsYazici> ben(this);
    if (belirsiz() && govde != sonGovde_)
        co_return Sonuc::bekliyor;
    // A changed body is another write: a new record gets a key of its own.
    if (govde != sonGovde_) {
        anahtar_ = finIstekAnahtari();
        sonGovde_ = govde;
    }
    Json tam = govde;
    if (tur_ == Tur::kayit && kayitId_ < 1)
        tam["istek_anahtari"] = anahtar_.toStdString();
    std::optional<CsYazmaSonucu> s;
    try {
        CsYazmaAkisi::Gonderim g = gonderim(tam);
        s = co_await akis_->yaz(tam, std::move(g));
    } catch (const std::logic_error &) {
        co_return Sonuc::bekliyor;
    }
    if (!ben)
        co_return Sonuc::belirsiz;
    co_return bitir(s);
}

QCoro::Task<CsYazici::Sonuc> CsYazici::yenidenGonder() {
    QPointer<CsYazici> ben(this);
    const std::optional<CsYazmaSonucu> s = co_await akis_->tekrarDene();
    if (!ben)
        co_return Sonuc::belirsiz;
    co_return bitir(s);
}

CsYazici::Sonuc CsYazici::bitir(const std::optional<CsYazmaSonucu> &sonuc) {
    const YazmaAsamasi a = akis_->asama();
    if (sonuc || a == YazmaAsamasi::basarili) {
        finTazele(oturum_);
        return Sonuc::kaydedildi;
    }
    if (a == YazmaAsamasi::belirsiz) {
        finTazele(oturum_);
        return Sonuc::belirsiz;
    }
    // A step refused because the record moved on meanwhile: the list and drawer show where it is.
    if (const std::optional<FinHata> &h = akis_->hata(); h && h->kod() == 409)
        finTazele(oturum_);
    return Sonuc::reddedildi;
}

QCoro::Task<> CsYazici::kaydedildiSay() {
    QPointer<CsYazici> ben(this);
    co_await akis_->kaydedildiSay();
    if (ben)
        finTazele(oturum_);
}

QCoro::Task<> CsYazici::vazgec() {
    co_await akis_->birak();
}

QString CsYazici::hataMetni() const {
    return akis_->hata() ? akis_->hata()->message() : QString();
}

} // namespace tarvix
